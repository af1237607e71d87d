#include "table/AppMessages.h"

namespace quintrel::table {

namespace {
TAppHook& Hook() {
  static TAppHook hook;
  return hook;
}
}  // namespace

void InstallAppHook(TAppHook hook) { Hook() = std::move(hook); }
void RemoveAppHook() { Hook() = nullptr; }

bool SendToApplication(int message) {
  // A copy, so that a hook removing itself while it runs stays alive.
  const TAppHook hook = Hook();
  return hook ? hook(message) : false;
}

}  // namespace quintrel::table
