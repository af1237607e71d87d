// Colours as the settings and the game state keep them: 32-bit values
// $00BBGGRR (red in the low byte). A top byte of $02 marks a
// palette-relative value; on a true-colour screen the nearest palette
// colour is the colour itself, so only the low three bytes count. A
// negative value (-1) means "no colour of its own" (a card back keeping its
// design's colours). Every colour the window draws from such a value goes
// through these functions.
#pragma once

#include <QColor>
#include <cstdint>

namespace quintrel::table {

inline constexpr std::int32_t NoColour = -1;

// The colour of a value; an invalid QColor for a negative value.
QColor ColourOf(std::int32_t value);
// The same as an opaque 0xAARRGGBB pixel; fallback for a negative value.
QRgb RgbOf(std::int32_t value, QRgb fallback = 0xFF000000u);
// The value ($00BBGGRR, top byte 0) of a colour or pixel.
std::int32_t ValueOf(QColor colour);
std::int32_t ValueOfRgb(QRgb rgb);
// Whether two values name the same colour (palette-relative or not).
bool SameColour(std::int32_t a, std::int32_t b);

}  // namespace quintrel::table
