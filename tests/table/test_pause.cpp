// The timer pauser: the program goes on from the event loop once the time
// has passed, and the window keeps running meanwhile.
#include <QElapsedTimer>
#include <QTimer>

#include "TableTestSupport.h"

namespace quintrel::table::testing {
namespace {

TEST(Pause, GoesOnFromTheEventLoopOnceTheTimeHasPassed) {
  TestApp();
  SetProgramClock(nullptr);
  SetPauser(nullptr);
  const double start = ProgramClock().Now();
  bool done = false, loopRan = false;
  double doneAt = 0;
  Pauser().After(start, 0.2, [&] {
    done = true;
    doneAt = ProgramClock().Now();
  });
  EXPECT_FALSE(done);
  QTimer::singleShot(20, [&] { loopRan = true; });  // the loop is not blocked
  QElapsedTimer guard;
  guard.start();
  while (!done && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_TRUE(done);
  EXPECT_TRUE(loopRan);
  EXPECT_GE(doneAt - start, 0.2);
  // A pause whose time has already passed goes on at once.
  bool atOnce = false;
  Pauser().After(start, 0.1, [&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
}

}  // namespace
}  // namespace quintrel::table::testing
