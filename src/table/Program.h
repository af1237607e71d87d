// The program's start and run: the module set-up, the splash window, the
// main window and the event loop.
#pragma once

#include <string>

namespace quintrel::table {

// The set-up that runs before any window: the program's version for the
// application object, the pictures of the program,
// the card-symbol font from the installed fonts, the window's sound and
// message services, and the program's folders (with the developer marker
// tested there).
void InitModules(const std::string& programDir);

int RunProgram(int argc, char** argv);

}  // namespace quintrel::table
