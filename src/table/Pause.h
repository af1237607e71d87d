// Pauses that keep the window alive. Where the program waits (the splash
// window's stay at start-up, and the pauses of the auction), it asks the
// pauser to go on once the time has passed, measured on the program clock
// from the pause's start; meanwhile the event loop runs, so the window
// paints. Tests install a pauser of their own and decide when time passes.
#pragma once

#include <functional>

namespace quintrel::table {

class TPauser {
 public:
  virtual ~TPauser() = default;
  // Calls then from the event loop once `seconds` have passed since
  // `start` (seconds on the program clock); at once when they already have.
  virtual void After(double start, double seconds, std::function<void()> then);
};

TPauser& Pauser();
void SetPauser(TPauser* pauser);  // nullptr: the timer pauser

}  // namespace quintrel::table
