// The hand-drawn letters and digits of the card indices. At 14 pixels high a
// font's outlines come out blotchy, so each glyph is drawn pixel by pixel.
#pragma once

#include <QImage>

#include <string_view>

namespace quintrel::pictures {

inline constexpr int kIndexHeight = 14;  // rows of an index glyph

// An index glyph ("2".."9", "10", "J", "Q", "K", "A", "B", "D", "E", "V",
// "R", "F", "Kn", "1", "x") in `colour` on a transparent ground, 14 rows high.
QImage IndexGlyph(std::string_view name, QRgb colour);

// The small word printed in the corners of the void card, 8 rows high.
QImage VoidWord(QRgb colour);

// `image` stretched from 14 to 15 rows the way a plain scaled copy does it
// (each target row takes the source row under its centre).
QImage StretchedToFifteenRows(const QImage& image);

}  // namespace quintrel::pictures
