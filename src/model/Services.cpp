#include "model/Services.h"

namespace quintrel {

namespace {
TServices silentServices;
TServices* installedServices = nullptr;
}  // namespace

TServices& Services() { return installedServices ? *installedServices : silentServices; }

void SetServices(TServices* services) { installedServices = services; }

}  // namespace quintrel
