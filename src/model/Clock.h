// Elapsed time on a monotonic clock. Every pause of the program and the
// engine's time limit measure elapsed seconds through a TClock, so a pause
// across midnight ends on time and tests can inject their own clock.
#pragma once

namespace quintrel {

class TClock {
 public:
  virtual ~TClock() = default;
  // Seconds since an arbitrary fixed start, never going backwards.
  virtual double Now() const = 0;
  double SecondsSince(double start) const { return Now() - start; }
};

// The real clock (std::chrono::steady_clock).
class TSteadyClock final : public TClock {
 public:
  double Now() const override;
};

// A clock that moves only when told to; for tests and deterministic tools.
class TManualClock final : public TClock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0;
};

// The program's clock: the steady clock unless a test has put another in.
TClock& ProgramClock();
void SetProgramClock(TClock* clock);  // nullptr restores the steady clock

}  // namespace quintrel
