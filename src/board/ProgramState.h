// The whole program's state back to where it starts: for tests, which
// begin (and end) each case from the start values of every module.
#pragma once

namespace quintrel::board {

// The game state and the hands' display model, the dealer (its tables stay
// loaded), the engine, the board on the table and the saved-hands file
// (forgotten, not written) back to their start values. What is installed
// (services, clocks, the window's tables and display, the engine's
// observers) stays installed.
void ResetProgramState();

}  // namespace quintrel::board
