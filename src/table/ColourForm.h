// Colouring a window by the four screen colours of the settings: the
// window itself takes colour 0, and every panel (unless its Tag is 99),
// group box, label and list box takes the colour its Tag names (Tag 0..3),
// or keeps its own for any other Tag.
#pragma once

#include <cstdint>

class QWidget;

namespace quintrel::table {

void ColourForm(QWidget* form, bool refresh);
// Sets a plain widget's background colour ($00BBGGRR).
void SetBackground(QWidget* widget, std::int32_t colour);
std::int32_t BackgroundOf(const QWidget* widget);

}  // namespace quintrel::table
