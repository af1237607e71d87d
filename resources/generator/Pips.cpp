#include "Pips.h"

#include "Raster.h"

#include <QTransform>

#include <cmath>

namespace quintrel::pictures {
namespace {

// The point where a line from `from` touches the circle (centre, radius);
// `side` +1 or -1 picks one of the two touching points.
QPointF TouchPoint(QPointF centre, double radius, QPointF from, int side) {
  const double dx = from.x() - centre.x(), dy = from.y() - centre.y();
  const double distance = std::hypot(dx, dy);
  const double toward = std::atan2(dy, dx);
  const double spread = std::acos(radius / distance);
  const double angle = toward + side * spread;
  return {centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle)};
}

// Two round lobes joined to a point: the heart, or upside down the body of the spade.
QPainterPath Lobes(double lobeY, double radius, QPointF tip) {
  const QPointF left(radius, lobeY), right(1.0 - radius, lobeY);
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addEllipse(left, radius, radius);
  path.addEllipse(right, radius, radius);
  // The outer touching points: below the lobes for the heart, above for the spade.
  const int side = tip.y() > lobeY ? 1 : -1;
  const QPointF touchLeft = TouchPoint(left, radius, tip, side);
  const QPointF touchRight = TouchPoint(right, radius, tip, -side);
  // The sides swell a little, as printed pips do.
  const QPointF bulgeLeft((touchLeft.x() + tip.x()) / 2 - 0.05, (touchLeft.y() + tip.y()) / 2);
  const QPointF bulgeRight((touchRight.x() + tip.x()) / 2 + 0.05, (touchRight.y() + tip.y()) / 2);
  QPainterPath body;
  body.moveTo(left);
  body.lineTo(touchLeft);
  body.quadTo(bulgeLeft, tip);
  body.quadTo(bulgeRight, touchRight);
  body.lineTo(right);
  body.closeSubpath();
  return path.united(body);
}

// The stem with its flared foot under the spade and the club.
QPainterPath Stem(double top, double halfWidth) {
  QPainterPath path;
  path.moveTo(0.5 - halfWidth, top);
  path.lineTo(0.5 + halfWidth, top);
  path.quadTo(0.5 + halfWidth, 0.93, 0.76, 1.0);
  path.lineTo(0.24, 1.0);
  path.quadTo(0.5 - halfWidth, 0.93, 0.5 - halfWidth, top);
  path.closeSubpath();
  return path;
}

QPainterPath UnitSuit(int suit) {
  switch (suit) {
    case kHearts:
      return Lobes(0.28, 0.265, {0.5, 1.0});
    case kSpades:
      return Lobes(0.60, 0.24, {0.5, 0.0}).united(Stem(0.62, 0.06));
    case kDiamonds: {
      QPainterPath path;
      path.moveTo(0.5, 0.0);
      path.quadTo(0.73, 0.27, 1.0, 0.5);
      path.quadTo(0.73, 0.73, 0.5, 1.0);
      path.quadTo(0.27, 0.73, 0.0, 0.5);
      path.quadTo(0.27, 0.27, 0.5, 0.0);
      path.closeSubpath();
      return path;
    }
    default: {  // clubs
      const double radius = 0.235;
      QPainterPath path;
      path.setFillRule(Qt::WindingFill);
      path.addEllipse(QPointF(0.5, radius), radius, radius);
      path.addEllipse(QPointF(radius, 0.60), radius, radius);
      path.addEllipse(QPointF(1.0 - radius, 0.60), radius, radius);
      QPainterPath middle;
      middle.addEllipse(QPointF(0.5, 0.52), 0.16, 0.16);
      return path.united(middle).united(Stem(0.6, 0.06));
    }
  }
}

}  // namespace

QPainterPath SuitPath(int suit, const QRectF& box) {
  QTransform toBox;
  toBox.translate(box.left(), box.top());
  toBox.scale(box.width(), box.height());
  return toBox.map(UnitSuit(suit));
}

QImage PipSprite(int suit, int width, int height, QRgb colour) {
  FlatCanvas canvas(width, height, 8);
  canvas.Fill(SuitPath(suit, QRectF(0, 0, width, height)), colour);
  QImage sprite = canvas.Reduce({colour});
  MirrorLeftHalf(sprite);
  return sprite;
}

}  // namespace quintrel::pictures
