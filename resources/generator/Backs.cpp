// The fifteen card backs. Each has the black edge of every card, a band of
// the design's own colour just inside it, a thin white frame and the
// pattern or picture inside the frame. The design's own colour is the one
// the player can change: it shows at (10, 10) and wherever the picture's
// ground is, and no other part of the picture uses it.
#include "Deck.h"
#include "Pips.h"
#include "Raster.h"

#include <QPainterPath>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace quintrel::pictures {
namespace {

constexpr double kPi = 3.14159265358979323846;

int Mod(int a, int m) { return ((a % m) + m) % m; }

// The frame line and the area inside it.
constexpr int kInnerLeft = 4, kInnerTop = 4, kInnerRight = 66, kInnerBottom = 90;

QImage FramedBack(QRgb key) {
  QImage card = BlankCard(key);
  for (int x = 3; x <= 67; ++x) {
    card.setPixel(x, 3, kWhite);
    card.setPixel(x, 91, kWhite);
  }
  for (int y = 3; y <= 91; ++y) {
    card.setPixel(3, y, kWhite);
    card.setPixel(67, y, kWhite);
  }
  return card;
}

// Draws a picture over the ground of the inner area.
QImage PictureBack(QRgb key, const std::function<void(FlatCanvas&)>& draw) {
  QImage card = FramedBack(key);
  FlatCanvas canvas(kCardWidth, kCardHeight, 8);
  const QRectF inner(kInnerLeft, kInnerTop, kInnerRight - kInnerLeft + 1, kInnerBottom - kInnerTop + 1);
  canvas.painter().setClipRect(inner);
  draw(canvas);
  Blit(card, canvas.Reduce(), 0, 0);
  return card;
}

// Small squares of the design's colour and white.
QImage Checks(QRgb key) {
  QImage card = FramedBack(key);
  for (int y = kInnerTop; y <= kInnerBottom; ++y)
    for (int x = kInnerLeft; x <= kInnerRight; ++x)
      card.setPixel(x, y, ((x - kInnerLeft) / 3 + (y - kInnerTop) / 3) % 2 == 0 ? key : kWhite);
  return card;
}

// A white diagonal lattice with a dot in each diamond, centred on the card.
QImage Hatch(QRgb key) {
  QImage card = FramedBack(key);
  for (int y = kInnerTop; y <= kInnerBottom; ++y)
    for (int x = kInnerLeft; x <= kInnerRight; ++x) {
      const int a = x - 35, b = y - 47;
      const bool line = Mod(a + b, 6) == 3 || Mod(a - b, 6) == 3;
      const bool dot = Mod(a + b, 6) == 0 && Mod(a - b, 6) == 0;
      if (line || dot) card.setPixel(x, y, kWhite);
    }
  return card;
}

QPainterPath RoundedRect(double x, double y, double w, double h, double r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), r, r);
  return path;
}

QPainterPath Outline(const QPainterPath& path, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setJoinStyle(Qt::RoundJoin);
  stroker.setCapStyle(Qt::RoundCap);
  return stroker.createStroke(path);
}

// Fills a shape and draws a dark edge round it.
void Inked(FlatCanvas& canvas, const QPainterPath& path, QRgb fill, QRgb ink = kBlack, double width = 1.1) {
  canvas.Fill(path, fill);
  canvas.Fill(Outline(path, width), ink);
}

void Robot(FlatCanvas& c) {
  constexpr QRgb steel = Rgb(196, 200, 210), shade = Rgb(120, 126, 140), dark = Rgb(60, 64, 76);
  // Antenna.
  QPainterPath mast(QPointF(35.5, 13));
  mast.lineTo(35.5, 21);
  c.Stroke(mast, 1.4, dark);
  Inked(c, Ellipse(35.5, 12, 2.6, 2.6), kRed);
  // Head with eyes and a grille for a mouth.
  Inked(c, RoundedRect(24.5, 20, 22, 18, 3), steel);
  Inked(c, Ellipse(30.5, 27, 3.3, 3.3), kYellow);
  Inked(c, Ellipse(40.5, 27, 3.3, 3.3), kYellow);
  c.FillEllipse(30.5, 27, 1.3, 1.3, kBlack);
  c.FillEllipse(40.5, 27, 1.3, 1.3, kBlack);
  Inked(c, RoundedRect(29.5, 32.5, 12, 3, 0.5), dark);
  for (double x : {32.5, 35.5, 38.5}) c.FillRect(x - 0.5, 32.5, 1, 3, steel);
  Inked(c, RoundedRect(21.5, 25, 3, 7, 1), shade);  // ears
  Inked(c, RoundedRect(46.5, 25, 3, 7, 1), shade);
  // Neck and body with a control panel.
  Inked(c, RoundedRect(31.5, 38, 8, 4, 0.5), shade);
  Inked(c, RoundedRect(20.5, 42, 30, 29, 3), steel);
  Inked(c, RoundedRect(25.5, 46, 20, 13, 1.5), dark);
  Inked(c, Ellipse(30, 50, 2, 2), kRed, kBlack, 0.8);
  Inked(c, Ellipse(35.5, 50, 2, 2), kYellow, kBlack, 0.8);
  Inked(c, Ellipse(41, 50, 2, 2), Rgb(40, 200, 60), kBlack, 0.8);
  c.FillRect(27.5, 54.5, 16, 1.5, Rgb(40, 200, 60));
  for (double y : {63.0, 66.0}) c.FillRect(25.5, y, 20, 1.2, shade);
  // Arms, bent up at the elbows, with claw hands.
  QPainterPath leftArm(QPointF(21, 46));
  leftArm.lineTo(14.5, 55);
  leftArm.lineTo(14.5, 63);
  QPainterPath rightArm(QPointF(50, 46));
  rightArm.lineTo(56.5, 55);
  rightArm.lineTo(56.5, 63);
  for (const QPainterPath* arm : {&leftArm, &rightArm}) {
    c.Stroke(*arm, 5.2, kBlack, Qt::RoundCap);
    c.Stroke(*arm, 3.2, shade, Qt::RoundCap);
  }
  Inked(c, Ellipse(14.5, 66, 3, 2.6), dark);
  Inked(c, Ellipse(56.5, 66, 3, 2.6), dark);
  // Legs and feet.
  Inked(c, RoundedRect(25, 71, 7, 11, 1), shade);
  Inked(c, RoundedRect(39, 71, 7, 11, 1), shade);
  Inked(c, RoundedRect(21.5, 82, 12, 5, 2), dark);
  Inked(c, RoundedRect(37.5, 82, 12, 5, 2), dark);
}

void Rose(FlatCanvas& c, double x, double y, double r) {
  constexpr QRgb leaf = Rgb(96, 176, 64), deepRed = Rgb(150, 0, 24), rose = Rgb(222, 24, 48);
  for (int i = 0; i < 3; ++i) {
    const double angle = kPi / 2 + i * 2 * kPi / 3 + kPi / 6;
    QPainterPath blade;
    const QPointF tip(x + 1.9 * r * std::cos(angle), y + 1.9 * r * std::sin(angle));
    const QPointF base(x + 0.6 * r * std::cos(angle), y + 0.6 * r * std::sin(angle));
    const QPointF side(-std::sin(angle) * 0.45 * r, std::cos(angle) * 0.45 * r);
    blade.moveTo(base);
    blade.quadTo((base + tip) / 2 + side, tip);
    blade.quadTo((base + tip) / 2 - side, base);
    c.Fill(blade, leaf);
  }
  c.FillEllipse(x, y, r, r, rose);
  // Petals drawn as a dark spiral.
  QPainterPath spiral;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    const double angle = t * 4.2 * kPi;
    const double radius = r * (0.15 + 0.7 * t);
    const QPointF p(x + radius * std::cos(angle), y + radius * std::sin(angle));
    if (i == 0)
      spiral.moveTo(p);
    else
      spiral.lineTo(p);
  }
  c.Stroke(spiral, 1.0, deepRed);
}

void Roses(FlatCanvas& c) {
  for (auto [x, y] : {std::pair{19.0, 19.0}, {52.0, 19.0}, {35.5, 47.0}, {19.0, 75.0}, {52.0, 75.0}})
    Rose(c, x, y, 7.5);
  for (auto [x, y] : {std::pair{35.5, 19.0}, {19.0, 47.0}, {52.0, 47.0}, {35.5, 75.0}}) Rose(c, x, y, 4.0);
}

QPainterPath Leaf(QPointF base, double angle, double length, double width) {
  const QPointF dir(std::cos(angle), std::sin(angle)), across(-dir.y(), dir.x());
  const QPointF tip = base + dir * length;
  QPainterPath path(base);
  path.cubicTo(base + dir * (length * 0.3) + across * width, tip - dir * (length * 0.3) + across * width * 0.8, tip);
  path.cubicTo(tip - dir * (length * 0.3) - across * width * 0.8, base + dir * (length * 0.3) - across * width, base);
  return path;
}

void LeafWithVein(FlatCanvas& c, QPointF base, double angle, double length, double width, QRgb fill, QRgb vein) {
  c.Fill(Leaf(base, angle, length, width), fill);
  QPainterPath line(base);
  line.lineTo(base + QPointF(std::cos(angle), std::sin(angle)) * (length * 0.85));
  c.Stroke(line, 0.9, vein);
}

// Sprays of green leaves along a winding stem.
void LeavesGreen(FlatCanvas& c) {
  constexpr QRgb light = Rgb(72, 160, 64), dark = Rgb(24, 104, 48), stem = Rgb(96, 72, 32);
  for (int column = 0; column < 2; ++column) {
    const double x0 = column == 0 ? 20 : 51;
    QPainterPath vine(QPointF(x0, 2));
    for (int i = 1; i <= 24; ++i) {
      const double y = 2 + i * 4.0;
      vine.lineTo(x0 + 5 * std::sin(y / 9.0 + column * kPi), y);
    }
    c.Stroke(vine, 1.3, stem);
    for (int i = 0; i < 8; ++i) {
      const double y = 8 + i * 11.5;
      const double x = x0 + 5 * std::sin(y / 9.0 + column * kPi);
      const bool right = i % 2 == 0;
      LeafWithVein(c, {x, y}, right ? -0.5 : kPi + 0.5, 12, 4.2, i % 3 == 0 ? dark : light, stem);
    }
  }
}

// Autumn leaves scattered over the ground.
void LeavesAutumn(FlatCanvas& c) {
  const QRgb colours[] = {Rgb(236, 128, 24), Rgb(240, 200, 40), Rgb(204, 48, 32), Rgb(150, 88, 40)};
  constexpr QRgb vein = Rgb(96, 48, 16);
  struct Fall {
    double x, y, angle;
  };
  const Fall falls[] = {{16, 18, 0.6},  {40, 9, 2.2},   {58, 22, 1.4}, {26, 28, -0.8}, {48, 40, 0.2},
                        {14, 46, 2.8},  {34, 55, -1.9}, {58, 62, 2.5}, {20, 70, 0.9},  {44, 76, -0.3},
                        {10, 88, -1.2}, {56, 86, 1.9},  {30, 88, 3.0}};
  int i = 0;
  for (const Fall& f : falls) {
    // A maple-like leaf of five lobes round a short stalk.
    const QRgb colour = colours[i++ % 4];
    const QPointF centre(f.x, f.y);
    for (int lobe = -2; lobe <= 2; ++lobe) {
      const double angle = f.angle + lobe * 0.75;
      const double length = lobe == 0 ? 9.0 : (std::abs(lobe) == 1 ? 7.5 : 5.5);
      c.Fill(Leaf(centre, angle, length, length * 0.42), colour);
    }
    QPainterPath stalk(centre);
    stalk.lineTo(centre - QPointF(std::cos(f.angle), std::sin(f.angle)) * 4.5);
    c.Stroke(stalk, 1.0, vein);
    for (int lobe = -1; lobe <= 1; ++lobe) {
      QPainterPath line(centre);
      line.lineTo(centre + QPointF(std::cos(f.angle + lobe * 0.75), std::sin(f.angle + lobe * 0.75)) * 6.0);
      c.Stroke(line, 0.8, vein);
    }
  }
}

void Fish(FlatCanvas& c, double x, double y, double length, bool facingLeft, QRgb body, QRgb stripes) {
  const double s = facingLeft ? -1 : 1;
  const double h = length * 0.42;
  QPainterPath fish(QPointF(x + s * length / 2, y));
  fish.cubicTo(QPointF(x + s * length * 0.25, y - h), QPointF(x - s * length * 0.25, y - h * 0.9),
               QPointF(x - s * length * 0.32, y));
  fish.cubicTo(QPointF(x - s * length * 0.25, y + h * 0.9), QPointF(x + s * length * 0.25, y + h),
               QPointF(x + s * length / 2, y));
  QPainterPath tail(QPointF(x - s * length * 0.28, y));
  tail.lineTo(x - s * length * 0.55, y - h * 0.75);
  tail.lineTo(x - s * length * 0.50, y);
  tail.lineTo(x - s * length * 0.55, y + h * 0.75);
  tail.closeSubpath();
  c.Fill(tail, body);
  c.Fill(fish, body);
  for (double t : {0.05, -0.15}) {
    QPainterPath stripe(QPointF(x + s * length * t, y - h * 0.72));
    stripe.quadTo(QPointF(x + s * length * (t - 0.06), y), QPointF(x + s * length * t, y + h * 0.72));
    c.Stroke(stripe, length * 0.07, stripes, Qt::FlatCap);
  }
  c.FillEllipse(x + s * length * 0.3, y - h * 0.18, length * 0.06, length * 0.06, kBlack);
}

void Bubbles(FlatCanvas& c, std::initializer_list<std::pair<double, double>> places, QRgb colour) {
  double r = 1.4;
  for (auto [x, y] : places) {
    c.Fill(Outline(Ellipse(x, y, r, r), 0.9), colour);
    r = r > 2.2 ? 1.4 : r + 0.4;
  }
}

void FishBack(FlatCanvas& c) {
  constexpr QRgb sand = Rgb(232, 208, 144), weed = Rgb(40, 150, 80), bubble = Rgb(200, 235, 255);
  QPainterPath floor(QPointF(0, 84));
  floor.quadTo(20, 80, 36, 84);
  floor.quadTo(52, 88, 71, 82);
  floor.lineTo(71, 95);
  floor.lineTo(0, 95);
  floor.closeSubpath();
  c.Fill(floor, sand);
  for (auto [x, height] : {std::pair{10.0, 26.0}, {16.0, 18.0}, {56.0, 30.0}, {62.0, 20.0}}) {
    QPainterPath plant(QPointF(x, 88));
    for (int i = 1; i <= 8; ++i) plant.lineTo(x + (i % 2 ? 2.0 : -2.0), 88 - height * i / 8);
    c.Stroke(plant, 2.2, weed);
  }
  Fish(c, 24, 24, 22, false, Rgb(255, 140, 0), kWhite);
  Fish(c, 47, 50, 24, true, Rgb(250, 210, 40), Rgb(40, 60, 140));
  Fish(c, 25, 70, 16, false, Rgb(230, 60, 60), kWhite);
  Bubbles(c, {{40, 20}, {42, 14}, {39, 9}, {20, 45}, {22, 40}, {55, 70}, {53, 64}}, bubble);
}

void ConchBack(FlatCanvas& c) {
  constexpr QRgb sand = Rgb(236, 214, 160), shell = Rgb(250, 232, 204), pink = Rgb(240, 160, 150),
                 line = Rgb(150, 92, 60), foam = Rgb(220, 245, 245);
  // Sand and a line of surf.
  QPainterPath beach(QPointF(0, 70));
  beach.quadTo(35, 62, 71, 70);
  beach.lineTo(71, 95);
  beach.lineTo(0, 95);
  beach.closeSubpath();
  c.Fill(beach, sand);
  QPainterPath surf(QPointF(0, 69));
  surf.quadTo(35, 61, 71, 69);
  c.Stroke(surf, 1.6, foam);
  // The shell: a spiral crown above, a wide body tapering to the point.
  QPainterPath body(QPointF(35, 22));
  body.cubicTo(QPointF(54, 26), QPointF(58, 48), QPointF(46, 66));
  body.quadTo(40, 76, 30, 82);
  body.quadTo(33, 70, 22, 60);
  body.cubicTo(QPointF(12, 48), QPointF(18, 26), QPointF(35, 22));
  c.Fill(body, shell);
  c.Fill(Outline(body, 1.2), line);
  QPainterPath spire(QPointF(26, 26));
  spire.lineTo(35, 8);
  spire.lineTo(44, 26);
  spire.closeSubpath();
  c.Fill(spire, shell);
  c.Fill(Outline(spire, 1.2), line);
  for (double y : {14.0, 19.0}) {
    QPainterPath whorl(QPointF(35 - (y - 8) * 0.5, y));
    whorl.quadTo(35, y + 2.5, 35 + (y - 8) * 0.5, y);
    c.Stroke(whorl, 1.0, line);
  }
  // The pink opening and the ribs of the body.
  QPainterPath lip(QPointF(36, 34));
  lip.cubicTo(QPointF(46, 40), QPointF(46, 58), QPointF(34, 74));
  lip.quadTo(36, 56, 30, 44);
  lip.quadTo(30, 38, 36, 34);
  c.Fill(lip, pink);
  for (double t : {0.0, 1.0, 2.0}) {
    QPainterPath rib(QPointF(21 + t * 2, 36 + t * 9));
    rib.quadTo(QPointF(26 + t, 40 + t * 9), QPointF(29, 38 + t * 10));
    c.Stroke(rib, 1.0, line);
  }
  Bubbles(c, {{58, 12}, {60, 7}, {12, 80}}, foam);
}

void Castle(FlatCanvas& c) {
  constexpr QRgb stone = Rgb(168, 168, 176), shadow = Rgb(112, 112, 124), hill = Rgb(64, 150, 64),
                 cloud = Rgb(246, 250, 255), roof = Rgb(180, 40, 40);
  // Clouds.
  for (auto [x, y] : {std::pair{16.0, 14.0}, {50.0, 10.0}}) {
    c.FillEllipse(x, y, 6, 3, cloud);
    c.FillEllipse(x + 5, y - 2, 4, 3, cloud);
    c.FillEllipse(x - 5, y + 0.5, 3.5, 2.5, cloud);
  }
  // Hill.
  QPainterPath ground(QPointF(0, 80));
  ground.quadTo(35, 66, 71, 80);
  ground.lineTo(71, 95);
  ground.lineTo(0, 95);
  ground.closeSubpath();
  c.Fill(ground, hill);
  // Curtain wall with battlements and a gate.
  QPainterPath wall;
  wall.addRect(15, 52, 41, 24);
  for (int i = 0; i < 7; ++i) wall.addRect(15 + i * 6, 49, 3.5, 3.5);
  Inked(c, wall, stone);
  // Towers with pointed roofs and flags.
  for (auto [x, top, width] : {std::tuple{17.5, 36.0, 9.0}, {53.5, 36.0, 9.0}, {35.5, 26.0, 11.0}}) {
    QPainterPath tower;
    tower.addRect(x - width / 2, top, width, 76 - top);
    Inked(c, tower, stone);
    c.FillRect(x + width / 2 - 2.2, top + 1, 1.6, 75 - top - 1, shadow);
    Inked(c, Polygon({{x - width / 2 - 1.5, top}, {x, top - 11}, {x + width / 2 + 1.5, top}}), roof);
    QPainterPath pole(QPointF(x, top - 11));
    pole.lineTo(x, top - 16);
    c.Stroke(pole, 0.9, kBlack);
    c.Fill(Polygon({{x, top - 16}, {x + 5, top - 14.5}, {x, top - 13}}), kYellow);
    Inked(c, RoundedRect(x - 1.2, top + 5, 2.4, 4, 1), kBlack);
  }
  // The gate in the keep.
  QPainterPath gate(QPointF(31, 76));
  gate.lineTo(31, 66);
  gate.quadTo(35.5, 60, 40, 66);
  gate.lineTo(40, 76);
  gate.closeSubpath();
  Inked(c, gate, Rgb(70, 44, 24));
}

void Beach(FlatCanvas& c) {
  constexpr QRgb sea = Rgb(16, 110, 190), foam = Rgb(235, 248, 255), sand = Rgb(240, 212, 140),
                 trunk = Rgb(140, 90, 40), palm = Rgb(40, 150, 50), sun = Rgb(255, 214, 40);
  c.FillEllipse(52, 16, 7, 7, sun);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    QPainterPath ray(QPointF(52 + 9 * std::cos(a), 16 + 9 * std::sin(a)));
    ray.lineTo(52 + 12 * std::cos(a), 16 + 12 * std::sin(a));
    c.Stroke(ray, 1.3, sun);
  }
  c.FillRect(0, 46, 71, 22, sea);
  for (double y : {51.0, 58.0}) {
    QPainterPath wave(QPointF(2, y));
    for (int i = 0; i < 8; ++i) wave.quadTo(6 + i * 9, y - 3, 11 + i * 9, y);
    c.Stroke(wave, 1.3, foam);
  }
  QPainterPath shore(QPointF(0, 66));
  shore.quadTo(35, 60, 71, 70);
  shore.lineTo(71, 95);
  shore.lineTo(0, 95);
  shore.closeSubpath();
  c.Fill(shore, sand);
  // A palm tree leaning over the sand.
  QPainterPath stem(QPointF(24, 86));
  stem.quadTo(20, 58, 28, 34);
  c.Stroke(stem, 3.2, trunk, Qt::FlatCap);
  for (double a : {-2.7, -2.0, -1.2, -0.4, 0.3}) LeafWithVein(c, {28, 34}, a, 15, 3.5, palm, Rgb(24, 100, 32));
  c.FillEllipse(28, 36, 2, 2, Rgb(100, 60, 20));
  // A red and white sunshade.
  QPainterPath shade(QPointF(40, 72));
  shade.quadTo(50, 56, 60, 72);
  shade.closeSubpath();
  c.Fill(shade, kRed);
  c.Fill(Polygon({{48, 64.6}, {52, 64.6}, {54, 72}, {46, 72}}), kWhite);
  QPainterPath pole(QPointF(50, 65));
  pole.lineTo(50, 84);
  c.Stroke(pole, 1.0, Rgb(90, 60, 30));
}

// A sail boat on the sea under the design's own colour, the sky.
void SailBoat(FlatCanvas& c, QRgb sea, QRgb waves, bool sun) {
  constexpr QRgb hull = Rgb(150, 52, 32), sail = kWhite, mast = Rgb(90, 60, 30);
  if (sun) c.FillEllipse(17, 16, 6, 6, Rgb(255, 220, 60));
  c.FillRect(0, 66, 71, 29, sea);
  // Sails on the mast.
  QPainterPath main(QPointF(37, 14));
  main.quadTo(50, 36, 56, 60);
  main.lineTo(37, 60);
  main.closeSubpath();
  c.Fill(main, sail);
  QPainterPath jib(QPointF(35, 20));
  jib.quadTo(27, 42, 16, 60);
  jib.lineTo(35, 60);
  jib.closeSubpath();
  c.Fill(jib, sail);
  QPainterPath pole(QPointF(36, 12));
  pole.lineTo(36, 64);
  c.Stroke(pole, 1.4, mast);
  c.Fill(Polygon({{36, 10}, {42, 11.5}, {36, 13}}), kRed);
  // Hull.
  c.Fill(Polygon({{10, 61}, {62, 61}, {54, 71}, {18, 71}}), hull);
  c.FillRect(10, 61, 52, 1.6, kWhite);
  for (double y : {76.0, 83.0}) {
    QPainterPath wave(QPointF(2, y));
    for (int i = 0; i < 8; ++i) wave.quadTo(6 + i * 9, y - 3.5, 11 + i * 9, y);
    c.Stroke(wave, 1.3, waves);
  }
  // Gulls.
  for (auto [x, y] : {std::pair{52.0, 18.0}, {60.0, 26.0}}) {
    QPainterPath gull(QPointF(x - 4, y + 1));
    gull.quadTo(x - 2, y - 3, x, y + 1);
    gull.quadTo(x + 2, y - 3, x + 4, y + 1);
    c.Stroke(gull, 1.2, Rgb(40, 40, 48));
  }
}

// A yacht running before the wind with a striped spinnaker.
void Yacht(FlatCanvas& c) {
  constexpr QRgb sea = Rgb(0, 92, 92), waves = Rgb(150, 220, 220), hull = kWhite, stripe = Rgb(24, 40, 120),
                 mast = Rgb(70, 50, 30);
  c.FillRect(0, 70, 71, 25, sea);
  // Mainsail behind the mast.
  QPainterPath main(QPointF(40, 16));
  main.lineTo(40, 64);
  main.lineTo(58, 64);
  main.quadTo(52, 38, 40, 16);
  c.Fill(main, kWhite);
  // The spinnaker: a round sail in bands of colour.
  QPainterPath spinnaker(QPointF(38, 18));
  spinnaker.cubicTo(QPointF(14, 18), QPointF(6, 48), QPointF(20, 62));
  spinnaker.lineTo(38, 58);
  spinnaker.closeSubpath();
  const QRgb bands[] = {kRed, kYellow, kWhite, kRed, kYellow};
  for (int i = 0; i < 5; ++i) {
    c.painter().save();
    c.painter().setClipRect(QRectF(0, 18 + i * 9, 71, 9), Qt::IntersectClip);
    c.Fill(spinnaker, bands[i]);
    c.painter().restore();
  }
  QPainterPath pole(QPointF(39, 12));
  pole.lineTo(39, 66);
  c.Stroke(pole, 1.4, mast);
  c.Fill(Polygon({{39, 10}, {45, 11.5}, {39, 13}}), kYellow);
  // Hull with a dark stripe.
  QPainterPath body(QPointF(12, 64));
  body.lineTo(62, 64);
  body.quadTo(58, 73, 50, 74);
  body.lineTo(22, 74);
  body.quadTo(15, 71, 12, 64);
  c.Fill(body, hull);
  c.FillRect(12, 67, 50, 2, stripe);
  for (double y : {80.0, 87.0}) {
    QPainterPath wave(QPointF(2, y));
    for (int i = 0; i < 8; ++i) wave.quadTo(6 + i * 9, y - 3.5, 11 + i * 9, y);
    c.Stroke(wave, 1.3, waves);
  }
}

void TrafficLight(FlatCanvas& c) {
  constexpr QRgb pole = Rgb(150, 150, 150), housing = Rgb(24, 24, 24), amber = Rgb(255, 176, 0),
                 green = Rgb(0, 200, 80), visor = Rgb(70, 70, 70);
  c.FillRect(33, 70, 5, 20, pole);
  c.FillRect(27, 86, 17, 4, pole);
  Inked(c, RoundedRect(23.5, 9, 24, 63, 6), housing, visor, 1.4);
  for (auto [y, lamp] : {std::pair{21.0, kRed}, {40.5, amber}, {60.0, green}}) {
    QPainterPath hood(QPointF(26, y - 6));
    hood.quadTo(35.5, y - 12, 45, y - 6);
    c.Stroke(hood, 1.6, visor);
    c.FillEllipse(35.5, y, 7, 7, lamp);
    c.FillEllipse(33, y - 2.5, 1.8, 1.8, kWhite);  // glint
  }
}

}  // namespace

QImage BackCard(int design) {
  switch (design) {
    case 0: return Checks(Rgb(200, 16, 24));
    case 1: return Checks(Rgb(24, 48, 168));
    case 2: return Hatch(Rgb(190, 0, 32));
    case 3: return Hatch(Rgb(0, 64, 160));
    case 4: return PictureBack(Rgb(72, 132, 184), Robot);
    case 5: return PictureBack(Rgb(16, 92, 48), Roses);
    case 6: return PictureBack(Rgb(244, 236, 204), LeavesGreen);
    case 7: return PictureBack(Rgb(32, 52, 104), LeavesAutumn);
    case 8: return PictureBack(Rgb(0, 104, 176), FishBack);
    case 9: return PictureBack(Rgb(0, 150, 168), ConchBack);
    case 10: return PictureBack(Rgb(120, 176, 232), Castle);
    case 11: return PictureBack(Rgb(128, 200, 240), Beach);
    case 12: return PictureBack(Rgb(136, 190, 236), [](FlatCanvas& c) { SailBoat(c, Rgb(0, 80, 160), kWhite, true); });
    case 13: return PictureBack(Rgb(112, 120, 168), TrafficLight);
    default:
      return PictureBack(Rgb(0, 128, 128), Yacht);
  }
}

}  // namespace quintrel::pictures
