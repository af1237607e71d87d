#include "table/Pause.h"

#include <QCoreApplication>
#include <QTimer>
#include <cmath>

#include "model/Clock.h"

namespace quintrel::table {

namespace {

TPauser timerPauser;
TPauser* installedPauser = nullptr;

}  // namespace

void TPauser::After(double start, double seconds, std::function<void()> then) {
  const double left = seconds - ProgramClock().SecondsSince(start);
  if (left <= 0) {
    then();
    return;
  }
  // A timer may fire a little early on a coarse clock: look again then.
  QTimer::singleShot(int(std::ceil(left * 1000)), QCoreApplication::instance(),
                     [this, start, seconds, then = std::move(then)]() mutable {
                       After(start, seconds, std::move(then));
                     });
}

TPauser& Pauser() { return installedPauser ? *installedPauser : timerPauser; }

void SetPauser(TPauser* pauser) { installedPauser = pauser; }

}  // namespace quintrel::table
