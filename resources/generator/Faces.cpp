// Card faces: indices, pips laid out as on printed cards, aces, and the two
// special faces (the void card and the small card). Court figures are in
// Courts.cpp.
#include "Courts.h"
#include "Deck.h"
#include "Pips.h"
#include "PixelFont.h"
#include "Raster.h"

#include <QPainterPathStroker>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace quintrel::pictures {
namespace {

constexpr int kPipWidth = 13, kPipHeight = 15;       // pips in the middle of a card
constexpr int kCornerPipWidth = 9, kCornerPipHeight = 11;
constexpr int kIndexTop = 3;    // index rows 3..17
constexpr int kCornerPipTop = 20;
constexpr int kCornerPipLeft = 2;

QRgb SuitColour(int suit) { return IsRed(suit) ? kRed : kBlack; }

// Copies the top-left corner block turned by a half turn into the bottom-right
// corner, pixel (x, y) going to (70 - x, 95 - y): the same rule by which the
// program copies the honour letters, so all indices line up.
void CopyCornerTurned(QImage& card, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) PutPixel(card, 70 - x, 95 - y, card.pixel(x, y));
}

void PutIndex(QImage& card, const QImage& glyph, int left) {
  Blit(card, StretchedToFifteenRows(glyph), left, kIndexTop);
}

void PutCornerPip(QImage& card, int suit) {
  Blit(card, PipSprite(suit, kCornerPipWidth, kCornerPipHeight, SuitColour(suit)), kCornerPipLeft, kCornerPipTop);
}

// Pip places for two to ten, as sprite top-left corners; a pip whose top lies
// below the card's middle row is printed upside down, as on real cards.
struct Place {
  int x, y;
};
constexpr int kLeft = 15, kMiddle = 29, kRight = 43;  // columns, symmetric about column 35
constexpr int kTop = 8, kBottom = 72;                 // first and last row, symmetric about row 47
constexpr int kCentre = 40;                           // a pip centred on row 47
constexpr int kUpper4 = 29, kLower4 = 51;             // the inner rows of the nine and ten
constexpr int kUpper7 = 24, kLower8 = 56;             // the extra middle pips of the seven and eight
constexpr int kUpper10 = 19, kLower10 = 61;           // the extra middle pips of the ten

std::vector<Place> PipPlaces(int rank) {
  const std::vector<Place> sides3 = {{kLeft, kTop},    {kRight, kTop},    {kLeft, kCentre},
                                     {kRight, kCentre}, {kLeft, kBottom}, {kRight, kBottom}};
  const std::vector<Place> sides4 = {{kLeft, kTop},     {kRight, kTop},     {kLeft, kUpper4}, {kRight, kUpper4},
                                     {kLeft, kLower4},  {kRight, kLower4},  {kLeft, kBottom}, {kRight, kBottom}};
  auto with = [](std::vector<Place> places, std::initializer_list<Place> more) {
    places.insert(places.end(), more);
    return places;
  };
  switch (rank) {
    case 2: return {{kMiddle, kTop}, {kMiddle, kBottom}};
    case 3: return {{kMiddle, kTop}, {kMiddle, kCentre}, {kMiddle, kBottom}};
    case 4: return {{kLeft, kTop}, {kRight, kTop}, {kLeft, kBottom}, {kRight, kBottom}};
    case 5: return {{kLeft, kTop}, {kRight, kTop}, {kMiddle, kCentre}, {kLeft, kBottom}, {kRight, kBottom}};
    case 6: return sides3;
    case 7: return with(sides3, {{kMiddle, kUpper7}});
    case 8: return with(sides3, {{kMiddle, kUpper7}, {kMiddle, kLower8}});
    case 9: return with(sides4, {{kMiddle, kCentre}});
    default: return with(sides4, {{kMiddle, kUpper10}, {kMiddle, kLower10}});
  }
}

void PutPips(QImage& card, int suit, int rank) {
  const QImage pip = PipSprite(suit, kPipWidth, kPipHeight, SuitColour(suit));
  for (const Place& place : PipPlaces(rank)) {
    if (place.y > kCentre)
      BlitTurned(card, pip, place.x, place.y);
    else
      Blit(card, pip, place.x, place.y);
  }
}

// The number cards' corners: the index at columns 3..10 (the ten at 2..12)
// over a small pip, and the same turned round in the opposite corner.
void PutNumberCorners(QImage& card, int suit, int rank) {
  if (rank == 10)
    PutIndex(card, IndexGlyph("10", SuitColour(suit)), 2);
  else
    PutIndex(card, IndexGlyph(std::string(1, char('0' + rank)), SuitColour(suit)), 3);
  PutCornerPip(card, suit);
  CopyCornerTurned(card, 1, kIndexTop, 13, kCornerPipTop + kCornerPipHeight - 1);
}

QImage AceCard(int suit) {
  QImage card = BlankCard(kWhite);
  const QRgb colour = SuitColour(suit);
  if (suit == kSpades) {
    // The ace of spades carries the large spade inside a ring of its own
    // outline, with a star in the middle.
    constexpr int w = 33, h = 39, margin = 5, size = w + 2 * margin;
    const QPainterPath spade = SuitPath(kSpades, QRectF(margin, margin, w, h));
    auto grown = [&](double by) {
      QPainterPathStroker stroker;
      stroker.setWidth(2 * by);
      stroker.setJoinStyle(Qt::RoundJoin);
      return spade.united(stroker.createStroke(spade));
    };
    FlatCanvas canvas(size, h + 2 * margin, 8);
    canvas.Fill(grown(4.4), kBlack);
    canvas.Fill(grown(2.9), kWhite);
    canvas.Fill(spade, kBlack);
    QPainterPath star;
    const double cx = size / 2.0, cy = margin + h * 0.50;
    for (int i = 0; i < 8; ++i) {
      const double angle = i * 3.14159265358979 / 4;
      const double r = i % 2 ? 2.6 : 6.5;
      const QPointF p(cx + r * std::sin(angle), cy - r * std::cos(angle));
      if (i == 0)
        star.moveTo(p);
      else
        star.lineTo(p);
    }
    star.closeSubpath();
    canvas.Fill(star, kWhite);
    canvas.FillEllipse(cx, cy, 1.6, 1.6, kRed);
    QImage big = canvas.Reduce({kRed, kWhite, kBlack});
    MirrorLeftHalf(big);
    Blit(card, big, 35 - size / 2, 47 - (h + 2 * margin) / 2);
  } else {
    constexpr int w = 27, h = 31;
    Blit(card, PipSprite(suit, w, h, colour), 35 - w / 2, 47 - h / 2);
  }
  PutCornerPip(card, suit);
  CopyCornerTurned(card, 1, kCornerPipTop, 13, kCornerPipTop + kCornerPipHeight - 1);
  return card;
}

QImage VoidCard(int suit) {
  QImage card = BlankCard(kWhite);
  const QRgb colour = SuitColour(suit);
  // "Void" in the top-left corner; its first stroke covers pixel (4, 9),
  // by which the program tells light faces from dark ones.
  Blit(card, VoidWord(colour), 2, 3);
  Blit(card, PipSprite(suit, kCornerPipWidth, kCornerPipHeight, colour), kCornerPipLeft, 14);
  CopyCornerTurned(card, 1, 3, 30, 24);
  // A large V in the middle.
  FlatCanvas canvas(kCardWidth, kCardHeight, 8);
  canvas.Fill(Polygon({{18, 26}, {28, 26}, {35.5, 58}, {43, 26}, {53, 26}, {40.5, 69}, {30.5, 69}}), colour);
  QImage big = canvas.Reduce({colour});
  MirrorLeftHalf(big);
  Blit(card, big, 0, 0);
  return card;
}

QImage SmallCard(int suit) {
  QImage card = BlankCard(kWhite);
  const QRgb colour = SuitColour(suit);
  PutIndex(card, IndexGlyph("x", colour), 3);
  PutCornerPip(card, suit);
  CopyCornerTurned(card, 1, kIndexTop, 13, kCornerPipTop + kCornerPipHeight - 1);
  // A large x in the middle.
  FlatCanvas canvas(kCardWidth, kCardHeight, 8);
  QPainterPath cross;
  cross.moveTo(23, 33);
  cross.lineTo(48, 62);
  cross.moveTo(48, 33);
  cross.lineTo(23, 62);
  canvas.Stroke(cross, 6.5, colour, Qt::FlatCap);
  QImage big = canvas.Reduce({colour});
  MirrorLeftHalf(big);
  Blit(card, big, 0, 0);
  return card;
}

}  // namespace

QImage BlankCard(QRgb fill) {
  QImage card(kCardWidth, kCardHeight, QImage::Format_ARGB32);
  card.fill(fill);
  const int r = kCardWidth - 1, b = kCardHeight - 1;
  for (int x = 2; x <= r - 2; ++x) {
    card.setPixel(x, 0, kBlack);
    card.setPixel(x, b, kBlack);
  }
  for (int y = 2; y <= b - 2; ++y) {
    card.setPixel(0, y, kBlack);
    card.setPixel(r, y, kBlack);
  }
  card.setPixel(1, 1, kBlack);
  card.setPixel(r - 1, 1, kBlack);
  card.setPixel(1, b - 1, kBlack);
  card.setPixel(r - 1, b - 1, kBlack);
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {r, 0}, {r - 1, 0}, {r, 1},
                      {0, b}, {1, b}, {0, b - 1}, {r, b}, {r - 1, b}, {r, b - 1}})
    card.setPixel(x, y, kSilver);
  return card;
}

QImage FaceCard(int suit, int rank) {
  switch (rank) {
    case 0: return VoidCard(suit);
    case 1: return SmallCard(suit);
    case 14: return AceCard(suit);
    case 11:
    case 12:
    case 13: {
      QImage card = BlankCard(kWhite);
      PaintCourt(card, suit, rank);
      PutCornerPip(card, suit);
      CopyCornerTurned(card, 1, kCornerPipTop, 13, kCornerPipTop + kCornerPipHeight - 1);
      return card;
    }
    default: {
      QImage card = BlankCard(kWhite);
      PutPips(card, suit, rank);
      PutNumberCorners(card, suit, rank);
      return card;
    }
  }
}

}  // namespace quintrel::pictures
