// The card-chosen message: a card control that has stored the learner's
// card in ChosenCard tells the application window, whose hook (installed
// by the main window) hands it to the table. The call is synchronous: the
// whole answer to the card runs before SendToApplication returns.
#pragma once

#include <functional>

namespace quintrel::table {

// The first user message number (1024) plus 100.
inline constexpr int WM_CARDCHOSEN = 1124;

// The hook answers whether it handled the message.
using TAppHook = std::function<bool(int message)>;
void InstallAppHook(TAppHook hook);
void RemoveAppHook();
// Sends a message to the application window; false when no hook handled it.
bool SendToApplication(int message);

}  // namespace quintrel::table
