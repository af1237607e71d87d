// Menu flags, the question mark, the pointer and the logo. These are never
// recoloured, so unlike the cards they may be drawn smoothly.
#include "Icons.h"

#include "Deck.h"
#include "Raster.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>
#include <functional>

namespace quintrel::pictures {
namespace {

// Menu bitmaps are 16 x 16: a flag of 16 x 12 pixels in rows 2..13, edged
// in grey, with the rest transparent.
constexpr int kIconSize = 16, kFlagTop = 2, kFlagWidth = 16, kFlagHeight = 12;
constexpr QRgb kFlagEdge = Rgb(96, 96, 96);

// Paints the flag's field (pixel x, y of the 14 x 10 inside) and frames it.
QImage Flag(const std::function<QRgb(int x, int y)>& field) {
  QImage image = ClearImage(kIconSize, kIconSize);
  for (int y = 0; y < kFlagHeight; ++y)
    for (int x = 0; x < kFlagWidth; ++x) {
      const bool edge = x == 0 || y == 0 || x == kFlagWidth - 1 || y == kFlagHeight - 1;
      image.setPixel(x, kFlagTop + y, edge ? kFlagEdge : field(x - 1, y - 1));
    }
  return image;
}

// A Nordic cross: the upright in columns 4..5, the bar in rows 4..5 of the
// 14 x 10 field; `inner` draws a narrower cross of another colour inside.
QImage NordicFlag(QRgb ground, QRgb cross, QRgb inner, bool twoColours) {
  return Flag([=](int x, int y) {
    const bool wide = (x >= 3 && x <= 6) || (y >= 3 && y <= 6);
    const bool narrow = (x >= 4 && x <= 5) || (y >= 4 && y <= 5);
    if (twoColours) return narrow ? inner : wide ? cross : ground;
    return narrow ? cross : ground;
  });
}

QImage Stripes(QRgb a, QRgb b, QRgb c, bool upright) {
  return Flag([=](int x, int y) {
    const int band = upright ? (x * 3) / 14 : (y * 3) / 10;
    return band == 0 ? a : band == 1 ? b : c;
  });
}

QImage UnionFlag() {
  constexpr QRgb blue = Rgb(1, 33, 105), red = Rgb(200, 16, 46);
  FlatCanvas canvas(14, 10, 8);
  canvas.FillRect(0, 0, 14, 10, blue);
  QPainterPath saltire(QPointF(0, 0));
  saltire.lineTo(14, 10);
  saltire.moveTo(14, 0);
  saltire.lineTo(0, 10);
  canvas.Stroke(saltire, 2.6, kWhite, Qt::FlatCap);
  canvas.Stroke(saltire, 1.0, red, Qt::FlatCap);
  canvas.FillRect(0, 3.5, 14, 3, kWhite);
  canvas.FillRect(5.5, 0, 3, 10, kWhite);
  canvas.FillRect(0, 4, 14, 2, red);
  canvas.FillRect(6, 0, 2, 10, red);
  const QImage field = canvas.Reduce({red, kWhite, blue});
  return Flag([&](int x, int y) { return field.pixel(x, y); });
}

QImage StarsAndStripes() {
  constexpr QRgb red = Rgb(178, 34, 52), blue = Rgb(60, 59, 110);
  return Flag([=](int x, int y) {
    if (x < 6 && y < 5) {  // the canton with rows of stars
      const bool star = (x % 2 == 1 && y % 2 == 1) || (x % 2 == 0 && y % 2 == 0 && x > 0 && y > 0);
      return star ? kWhite : blue;
    }
    return y % 2 == 0 ? red : kWhite;
  });
}

// A white question mark on a red disc.
QImage QuestionMark() {
  QImage image = ClearImage(kIconSize, kIconSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(128, 0, 0), 1.0));
  painter.setBrush(QColor(220, 32, 32));
  painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  QPainterPath hook;
  hook.moveTo(5.2, 6.0);
  hook.cubicTo(5.2, 3.0, 10.8, 3.0, 10.8, 6.0);
  hook.cubicTo(10.8, 7.8, 8.0, 7.8, 8.0, 10.0);
  QPen pen(Qt::white, 2.2);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hook);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(8.0, 12.6), 1.3, 1.3);
  painter.end();
  return image;
}

// A fat arrow pointing up and to the right, where the Language menu is.
QImage Pointer() {
  constexpr int width = 48, height = 32;
  QImage image = ClearImage(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath arrow;
  arrow.moveTo(0, 5);
  arrow.lineTo(26, 5);
  arrow.lineTo(26, -2);
  arrow.lineTo(40, 9);
  arrow.lineTo(26, 20);
  arrow.lineTo(26, 13);
  arrow.lineTo(0, 13);
  arrow.closeSubpath();
  QTransform turn;
  turn.rotate(-28);
  QPainterPath placed = turn.map(arrow);
  const QRectF box = placed.boundingRect();
  const double fit = std::min((width - 4) / box.width(), (height - 4) / box.height());
  QTransform place;
  place.translate(1.5, 1.5);
  place.scale(fit, fit);
  place.translate(-box.left(), -box.top());
  placed = place.map(placed);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 80));
  painter.drawPath(placed.translated(1.5, 1.5));  // soft shadow
  painter.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(255, 214, 0));
  painter.drawPath(placed);
  painter.end();
  return image;
}

// The splash window's logo: the five honours of spades fanned out, as in
// the hand of a lucky player.
QImage Logo() {
  QImage deck = CardDeck();
  PaintHonourLetters(deck, HonoursPicture(), 0);
  constexpr int width = 300, height = 230;
  QImage image = ClearImage(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  const double scale = 1.6;
  for (int i = 0; i < 5; ++i) {
    const int rank = 10 + i;
    QImage card = deck.copy(rank * kCardWidth, 3 * kCardHeight, kCardWidth, kCardHeight);
    card = card.convertToFormat(QImage::Format_ARGB32);
    // Round the corners: the corner pixels show what lies behind the card.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}})
      for (auto [fx, fy] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}})
        card.setPixel(fx ? kCardWidth - 1 - x : x, fy ? kCardHeight - 1 - y : y, kClear);
    card = card.scaled(kCardWidth * 2, kCardHeight * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QTransform place;
    place.translate(width / 2.0, height + 40);
    place.rotate(-32 + i * 16);
    place.translate(-kCardWidth * scale / 2, -kCardHeight * scale - 70);
    place.scale(scale / 2, scale / 2);
    painter.setTransform(place);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(QRectF(5, 5, kCardWidth * 2, kCardHeight * 2), 6, 6);  // shadow
    painter.drawImage(0, 0, card);
  }
  painter.end();
  return image;
}

}  // namespace

std::vector<Icon> Icons() {
  constexpr QRgb danishRed = Rgb(200, 16, 46);
  return {
      {"Logo.png", Logo()},
      {"QuestionMark.png", QuestionMark()},
      {"Pointer.png", Pointer()},
      {"FlagBritain.png", UnionFlag()},
      {"FlagDenmark.png", NordicFlag(danishRed, kWhite, kWhite, false)},
      {"FlagFrance.png", Stripes(Rgb(0, 35, 149), kWhite, Rgb(237, 41, 57), true)},
      {"FlagGermany.png", Stripes(kBlack, Rgb(221, 0, 0), Rgb(255, 206, 0), false)},
      {"FlagItaly.png", Stripes(Rgb(0, 146, 70), kWhite, Rgb(206, 43, 55), true)},
      {"FlagNorway.png", NordicFlag(Rgb(186, 12, 47), kWhite, Rgb(0, 32, 91), true)},
      {"FlagSweden.png", NordicFlag(Rgb(0, 106, 167), Rgb(254, 204, 0), Rgb(254, 204, 0), false)},
      {"FlagUsa.png", StarsAndStripes()},
  };
}

}  // namespace quintrel::pictures
