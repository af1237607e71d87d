#include "table/ColourForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include "model/GameState.h"
#include "model/Options.h"
#include "table/ColourValue.h"
#include "table/Widgets.h"

namespace quintrel::table {

void SetBackground(QWidget* widget, std::int32_t colour) {
  if (auto* panel = qobject_cast<TPanel*>(widget)) {
    panel->SetColour(colour);
    return;
  }
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ColourOf(colour));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

std::int32_t BackgroundOf(const QWidget* widget) {
  if (auto* panel = qobject_cast<const TPanel*>(widget)) return panel->Colour();
  return ValueOf(widget->palette().color(QPalette::Window));
}

void ColourForm(QWidget* form, bool refresh) {
  SetBackground(form, Game.Options.ScreenColors[0]);
  for (QWidget* component : form->findChildren<QWidget*>()) {
    const bool panel = qobject_cast<TPanel*>(component) && TagOf(component) != KeepColourTag;
    const bool coloured = panel || qobject_cast<QGroupBox*>(component) ||
                          qobject_cast<QLabel*>(component) ||
                          qobject_cast<QListWidget*>(component);
    if (!coloured) continue;
    SetBackground(component, ColourByTag(TagOf(component), BackgroundOf(component)));
  }
  if (refresh) form->update();
}

}  // namespace quintrel::table
