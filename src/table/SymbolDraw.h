// Drawing captions with suit escapes ("3~N"): plain text in the caption
// face, each escape as a suit symbol in the card-symbol font, by the runs
// the core decides (model/SymbolText.h). The faces the captions name are
// those of the program's first platform; here "Arial" and "MS Sans Serif"
// are drawn in Liberation Sans (Arial's metrics), and the "Symbol" face's
// suit symbols are the Unicode suit characters of DejaVu Sans.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <string_view>

#include "model/SymbolText.h"

class QPainter;

namespace quintrel::table {

// The installed family that stands for a face name of the captions.
QString FontFamily(std::string_view face);
// The caption font of every window ("MS Sans Serif" of size 8).
QFont WindowFont();

// True when the screen's horizontal resolution is above 100 pixels per inch.
bool LargeFonts();

// Sets the painter's font to the Symbol face and sizes it so that a club
// is as high as a "2" in the painter's current font (within the bounded
// size search of the core).
void FitSymbolFont(QPainter& canvas);

// Draws text (Windows-1252) with its top-left corner at (x, y) in the given
// colour ($00BBGGRR) and style; the caller has set the font size. The
// painter's font is left as the last piece needed it. Returns the x just
// after the last piece.
int DrawSymbolText(QPainter& canvas, int x, int y, std::string_view text, std::int32_t colour,
                   TFontStyle style);

// The installed font families, for the choice of the card-symbol font.
void InitSymbolFontFromSystem();

}  // namespace quintrel::table
