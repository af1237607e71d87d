// The program's start and run: the module set-up, the splash window, the
// main window and the event loop.
#pragma once

#include <string>

#include "model/Paths.h"

namespace quintrel::table {

// The set-up that runs before any window: the program's version for the
// application object, the pictures of the program,
// the card-symbol font from the installed fonts, the window's sound and
// message services, and the program's folders (with the developer marker
// tested there), the saved hands and the dealer's tables. The result is
// the loading of the dealer's tables, which the program tells of once the
// settings' language is known.
TIoResult InitModules(const std::string& programDir);

int RunProgram(int argc, char** argv);

}  // namespace quintrel::table
