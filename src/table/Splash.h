// The splash window: shown while the program starts, before the main
// window exists, and freed by the main window when it is ready. Its
// creation reads the settings file, so the window's language is known
// before anything else needs it.
#pragma once

#include <QWidget>

namespace quintrel::table {

class TSplashScreen final : public QWidget {
  Q_OBJECT

 public:
  TSplashScreen();

  // Shows the window over the whole screen and paints it at once.
  void ShowNow();
};

}  // namespace quintrel::table
