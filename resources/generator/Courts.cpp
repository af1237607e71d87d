// Court figures. Each is a half figure inside a frame (card columns 13..57,
// rows 8..86): the upper half is drawn, the lower half is the same turned
// round, with a line between them, as on double-headed printed cards. Fills
// are drawn flat and then outlined in black one pixel wide, like the
// woodcut-style figures of traditional decks, in the face colours only.
//
// The figure's body is drawn for the whole width and then made symmetric
// about card column 35 (pixel x mirrors to 70 - x); what the figure holds is
// drawn on a second layer over it.
#include "Courts.h"

#include "Deck.h"
#include "Pips.h"
#include "Raster.h"

#include <QTransform>

#include <initializer_list>
#include <utility>
#include <vector>

namespace quintrel::pictures {
namespace {

// The upper half: card columns 14..56, rows 9..46. Row 46 stays white and
// row 47 is the line between the halves.
constexpr int kHalfLeft = 14, kHalfTop = 9, kHalfWidth = 43, kHalfHeight = 38;
constexpr double kWaist = 45.5;  // the figure's lower edge

// One layer of the upper half, drawn in card coordinates.
class Layer {
 public:
  Layer() : canvas_(kHalfWidth, kHalfHeight, 8) { canvas_.painter().translate(-kHalfLeft, -kHalfTop); }

  void Fill(const QPainterPath& path, QRgb colour) { canvas_.Fill(path, colour); }
  void Outline(const QPainterPath& path) { outlines_.push_back(path); }
  // A filled shape with a black outline.
  void Shape(const QPainterPath& path, QRgb colour) {
    Fill(path, colour);
    Outline(path);
  }
  void Thick(const QPainterPath& path, double width, QRgb colour) { canvas_.Stroke(path, width, colour); }
  void Dot(int x, int y, QRgb colour) { dots_.push_back({{x, y}, colour}); }

  QImage Finish() const {
    QImage image = canvas_.Reduce({kBlack, kRed, kYellow, kWhite});
    const QTransform shift = QTransform::fromTranslate(-kHalfLeft, -kHalfTop);
    for (const QPainterPath& path : outlines_) PixelPath(image, shift.map(path), kBlack);
    for (const auto& [at, colour] : dots_) PutPixel(image, at.first - kHalfLeft, at.second - kHalfTop, colour);
    return image;
  }

 private:
  FlatCanvas canvas_;
  std::vector<QPainterPath> outlines_;
  std::vector<std::pair<std::pair<int, int>, QRgb>> dots_;
};

// Colours of one figure's clothes.
struct Dress {
  QRgb mantle;   // the robe over the shoulders
  QRgb tunic;    // the panel down the middle
  QRgb pattern;  // the small marks on the tunic
};

Dress DressFor(int suit, int rank) {
  const bool alternate = suit % 2 == 1;  // diamonds and spades
  if (rank == 12)  // the queen's golden hair needs a red robe beside it
    return alternate ? Dress{kRed, kWhite, kRed} : Dress{kRed, kYellow, kBlack};
  // Alternate the colours by suit and rank so the figures do not all look alike.
  if ((suit + rank) % 2 == 0) return {kRed, kYellow, kBlack};
  return {kYellow, kRed, kBlack};
}

void Dots(Layer& layer, std::initializer_list<std::pair<int, int>> dots, QRgb colour) {
  for (auto [x, y] : dots) layer.Dot(x, y, colour);
}

// Shoulders and robe down to the waist line, with a patterned front panel.
void Robe(Layer& body, const Dress& dress, double neckY) {
  QPainterPath mantle;
  mantle.moveTo(30, neckY);
  mantle.lineTo(21, neckY + 3.5);
  mantle.quadTo(16.5, neckY + 5, 16, neckY + 9);
  mantle.lineTo(16, kWaist);
  mantle.lineTo(55, kWaist);
  mantle.lineTo(55, neckY + 9);
  mantle.quadTo(54.5, neckY + 5, 50, neckY + 3.5);
  mantle.lineTo(41, neckY);
  mantle.closeSubpath();
  body.Shape(mantle, dress.mantle);
  // Sleeves with cuffs in the panel's colour.
  body.Outline(Polygon({{22, neckY + 6}, {22, kWaist}}, false));
  body.Shape(Polygon({{16, kWaist - 4}, {22, kWaist - 4}, {22, kWaist}, {16, kWaist}}), dress.tunic);

  const QPainterPath tunic = Polygon({{31, neckY}, {40, neckY}, {44, kWaist}, {27, kWaist}});
  body.Shape(tunic, dress.tunic);
  // A column of small diamonds down the middle of the panel.
  for (int y = int(neckY) + 4; y <= int(kWaist) - 3; y += 5)
    Dots(body, {{35, y - 1}, {34, y}, {35, y}, {35, y + 1}}, dress.pattern);
  // Borders of the panel.
  body.Outline(Polygon({{32, neckY + 1}, {29, kWaist}}, false));
}

// A white fur collar with black tails.
void FurCollar(Layer& body, double y) {
  body.Shape(Ellipse(35.5, y, 8.5, 2.6), kWhite);
  Dots(body, {{30, int(y)}, {33, int(y) + 1}, {35, int(y)}}, kBlack);
}

// A face seen from the front: eyes, brows and nose; the mouth is left to
// the figure.
void Face(Layer& body, double cy, double rx, double ry) {
  body.Shape(Ellipse(35.5, cy, rx, ry), kWhite);
  const int eyeY = int(cy) - 1;
  Dots(body, {{33, eyeY}, {32, eyeY - 2}, {33, eyeY - 2}, {34, eyeY - 2}}, kBlack);
  Dots(body, {{35, eyeY + 1}, {35, eyeY + 2}}, kBlack);
}

void Mouth(Layer& body, int y) { Dots(body, {{34, y}, {35, y}}, kRed); }

// A hand holding something upright: a fist with its knuckles.
void Hand(Layer& props, double x, double y) {
  QPainterPath fist;
  fist.addRoundedRect(QRectF(x - 2.5, y - 2, 5, 4.5), 1.5, 1.5);
  props.Shape(fist, kWhite);
  props.Outline(Polygon({{x - 1.5, y + 0.5}, {x + 1.5, y + 0.5}}, false));
}

void King(Layer& body, Layer& props, const Dress& dress) {
  Robe(body, dress, 30);
  // White hair at the sides and a full white beard, as an old king wears them.
  body.Shape(Polygon({{28, 14}, {31, 14}, {31, 27}, {27, 29}}), kWhite);
  Face(body, 20.5, 5, 6);
  QPainterPath beard;
  beard.moveTo(30.5, 20.5);
  beard.quadTo(29.5, 30, 35.5, 33);
  beard.quadTo(41.5, 30, 40.5, 20.5);
  beard.quadTo(40, 24, 38, 24);
  beard.lineTo(33, 24);
  beard.quadTo(31, 24, 30.5, 20.5);
  beard.closeSubpath();
  body.Shape(beard, kWhite);
  body.Outline(Polygon({{32, 24}, {34, 25}}, false));  // moustache
  Mouth(body, 26);
  Dots(body, {{33, 28}, {34, 30}, {35, 29}}, kBlack);  // strands of the beard
  FurCollar(body, 31);
  // Crown with five points and jewels.
  body.Shape(Polygon({{29, 16}, {28.5, 10}, {31.5, 13}, {33.5, 9.5}, {35.5, 12}, {37.5, 9.5}, {39.5, 13}, {42.5, 10},
                   {42, 16}}),
             kYellow);
  body.Outline(Polygon({{29, 14}, {42, 14}}, false));
  Dots(body, {{31, 15}, {34, 15}, {35, 15}}, kRed);

  // The raised sword.
  props.Shape(Polygon({{49.5, 13}, {51, 10}, {52.5, 13}, {52.5, 33}, {49.5, 33}}), kWhite);
  props.Outline(Polygon({{51, 13}, {51, 32}}, false));
  props.Shape(Polygon({{46, 33}, {56, 33}, {56, 35}, {46, 35}}), kYellow);
  props.Shape(Polygon({{50, 35}, {52, 35}, {52, 41}, {50, 41}}), kBlack);
  props.Shape(Ellipse(51, 42.5, 1.8, 1.8), kYellow);
  Hand(props, 51, 37.5);
}

void Queen(Layer& body, Layer& props, const Dress& dress) {
  // Long hair falling onto the shoulders, behind everything else.
  QPainterPath hair;
  hair.moveTo(35.5, 12);
  hair.quadTo(27, 12, 27, 21);
  hair.quadTo(27, 28, 24.5, 33);
  hair.lineTo(46.5, 33);
  hair.quadTo(44, 28, 44, 21);
  hair.quadTo(44, 12, 35.5, 12);
  hair.closeSubpath();
  body.Shape(hair, kYellow);
  body.Outline(Polygon({{29, 23}, {28, 30}}, false));
  Robe(body, dress, 32);
  // A low white neckline with a necklace.
  QPainterPath neckline;
  neckline.moveTo(30, 31);
  neckline.quadTo(35.5, 40, 41, 31);
  neckline.closeSubpath();
  body.Shape(neckline, kWhite);
  Dots(body, {{32, 33}, {34, 34}}, kRed);
  Face(body, 22, 4.8, 5.8);
  Mouth(body, 26);
  // A small crown.
  body.Shape(Polygon({{30.5, 17}, {30, 12}, {32.5, 14}, {35.5, 10}, {38.5, 14}, {41, 12}, {40.5, 17}}), kYellow);
  Dots(body, {{35, 15}}, kRed);

  // A rose on a stem, held up in one hand.
  props.Thick(Polygon({{50, 26}, {51, 31}, {50.5, 36}}, false), 1.4, kBlack);
  props.Shape(Polygon({{51, 30}, {55, 28}, {52.5, 32}}), kBlack);
  props.Shape(Ellipse(50, 23, 3.8, 3.5), kRed);
  props.Outline(Polygon({{48, 23}, {50, 21.5}, {52, 23.5}, {50, 25}}, false));
  Hand(props, 51, 37.5);
}

void Jack(Layer& body, Layer& props, const Dress& dress) {
  // Golden curls at the sides of the face.
  for (double y : {18.5, 22.5, 26.5}) body.Shape(Ellipse(29, y, 2.3, 2.3), kYellow);
  Robe(body, dress, 31);
  // A plain collar.
  body.Shape(Polygon({{29.5, 30}, {41.5, 30}, {39, 34}, {32, 34}}), kWhite);
  Face(body, 22, 5, 6);
  Mouth(body, 26);
  // A flat cap with a band.
  QPainterPath cap;
  cap.moveTo(27.5, 17);
  cap.quadTo(28, 9.5, 35.5, 9.5);
  cap.quadTo(43, 9.5, 43.5, 17);
  cap.closeSubpath();
  body.Shape(cap, dress.tunic);
  body.Shape(Polygon({{27.5, 14}, {43.5, 14}, {43.5, 17.5}, {27.5, 17.5}}), dress.mantle);

  // A feather in the cap.
  QPainterPath feather;
  feather.moveTo(41, 13);
  feather.quadTo(45, 7, 50, 10);
  feather.quadTo(46, 11, 43, 15);
  feather.closeSubpath();
  props.Shape(feather, kWhite);
  // A pike held upright.
  props.Shape(Polygon({{50.5, 17}, {52, 17}, {52, 45.5}, {50.5, 45.5}}), kYellow);
  props.Shape(Polygon({{51.25, 9.5}, {53.5, 14}, {51.25, 18}, {49, 14}}), kWhite);
  props.Shape(Polygon({{48.5, 18}, {54, 18}, {54, 19.5}, {48.5, 19.5}}), kBlack);
  Hand(props, 51.2, 37.5);
}

}  // namespace

void PaintCourt(QImage& card, int suit, int rank) {
  Layer body, props;
  const Dress dress = DressFor(suit, rank);
  if (rank == 13)
    King(body, props, dress);
  else if (rank == 12)
    Queen(body, props, dress);
  else
    Jack(body, props, dress);

  QImage half = body.Finish();
  MirrorLeftHalf(half);
  Blit(half, props.Finish(), 0, 0);
  // The suit beside the head.
  Blit(half, PipSprite(suit, 9, 11, IsRed(suit) ? kRed : kBlack), 16 - kHalfLeft, 11 - kHalfTop);

  // Frame, the two halves and the line between them.
  for (int x = 13; x <= 57; ++x) {
    card.setPixel(x, 8, kBlack);
    card.setPixel(x, 47, kBlack);
    card.setPixel(x, 86, kBlack);
  }
  for (int y = 8; y <= 86; ++y) {
    card.setPixel(13, y, kBlack);
    card.setPixel(57, y, kBlack);
  }
  Blit(card, half, kHalfLeft, kHalfTop);
  BlitTurned(card, half, 70 - (kHalfLeft + kHalfWidth - 1), 94 - (kHalfTop + kHalfHeight - 1));
}

}  // namespace quintrel::pictures
