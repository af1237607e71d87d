// The four suit symbols as outlines and as flat sprites.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>

namespace quintrel::pictures {

enum Suit { kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3 };

constexpr bool IsRed(int suit) { return suit == kDiamonds || suit == kHearts; }

// The outline of a suit symbol filling `box`.
QPainterPath SuitPath(int suit, const QRectF& box);

// A suit symbol `width` x `height` pixels in `colour` on a transparent
// ground, left-right symmetric to the pixel.
QImage PipSprite(int suit, int width, int height, QRgb colour);

}  // namespace quintrel::pictures
