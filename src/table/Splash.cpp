#include "table/Splash.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "model/GameState.h"
#include "model/Options.h"
#include "table/ColourForm.h"
#include "table/Resources.h"
#include "table/Widgets.h"
#include "table/WindowTexts.h"

namespace quintrel::table {

namespace {

constexpr std::int32_t Teal = 0x808000;

QLabel* AddLabel(QWidget* parent, QVBoxLayout* layout, const char* name, int points, bool bold) {
  QLabel* label = FontLabel(parent, name, points, bold);
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  layout->addWidget(label);
  return label;
}

}  // namespace

TSplashScreen::TSplashScreen() : QWidget(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("SplashScreen"));
  SetBackground(this, Teal);

  auto* layout = new QVBoxLayout(this);
  layout->addStretch(2);
  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("Logo"));
  logo->setAlignment(Qt::AlignCenter);
  const QPixmap picture(LogoResource());
  if (!picture.isNull()) logo->setPixmap(picture);
  layout->addWidget(logo);
  AddLabel(this, layout, "Label1", 48, true);
  AddLabel(this, layout, "Label2", 18, false);
  layout->addSpacing(24);
  AddLabel(this, layout, "Label5", 12, false);
  layout->addStretch(1);
  AddLabel(this, layout, "Label3", 10, false);
  AddLabel(this, layout, "Label4", 10, false);
  layout->addStretch(1);

  // The settings are read here, before any other window needs them; a
  // failure to write their defaults is reported by the start-up of the
  // main window, which reads them again.
  LoadOptions();
  SplashTexts().Apply(this, Game.Options.Language);
}

void TSplashScreen::ShowNow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(screen->geometry());
  show();
  raise();
  repaint();
  QCoreApplication::processEvents();
}

}  // namespace quintrel::table
