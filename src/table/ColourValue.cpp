#include "table/ColourValue.h"

namespace quintrel::table {

QColor ColourOf(std::int32_t value) {
  if (value < 0) return QColor();
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QRgb RgbOf(std::int32_t value, QRgb fallback) {
  if (value < 0) return fallback;
  return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::int32_t ValueOfRgb(QRgb rgb) {
  return std::int32_t(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

std::int32_t ValueOf(QColor colour) { return ValueOfRgb(colour.rgb()); }

bool SameColour(std::int32_t a, std::int32_t b) {
  if (a < 0 || b < 0) return a == b;
  return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

}  // namespace quintrel::table
