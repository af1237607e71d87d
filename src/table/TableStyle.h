// The window style of the program: the platform's own look, with two
// things of the first platform the program relies on. A menu of the menu
// bar that carries a bitmap shows it beside its caption (the Language menu
// shows the chosen language's flag, or a question mark while no player
// name is set), and hints appear after half a second.
#pragma once

#include <QProxyStyle>

namespace quintrel::table {

class TTableStyle final : public QProxyStyle {
 public:
  TTableStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

  // The hint pause in milliseconds.
  int HintPause = 500;
};

// Gives the application the program's style (once).
void InstallTableStyle();

}  // namespace quintrel::table
