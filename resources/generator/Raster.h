// Flat-colour drawing for the program's pictures.
//
// The card deck is recoloured by exact colour at run time (dark faces, back
// colours, highlighted faces), so every pixel of a card must be one of the
// few colours the card was drawn with: no antialiasing, no blends. Shapes are
// drawn on a finer grid and each picture pixel takes the colour that covers
// most of its cell, which gives clean edges without introducing new colours.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>
#include <memory>
#include <vector>

namespace quintrel::pictures {

// Colours as Qt stores them in an ARGB32 image.
inline constexpr QRgb kClear = 0x00000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kYellow = 0xFFFFFF00;
inline constexpr QRgb kSilver = 0xFFC0C0C0;  // the deck's background, seen only in the card corners

constexpr QRgb Rgb(int r, int g, int b) { return 0xFF000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }

// A picture of given size drawn on a grid `scale` times finer. Painting uses
// picture-pixel coordinates; the painter never antialiases.
class FlatCanvas {
 public:
  FlatCanvas(int width, int height, int scale = 8);
  ~FlatCanvas();
  FlatCanvas(const FlatCanvas&) = delete;
  FlatCanvas& operator=(const FlatCanvas&) = delete;

  QPainter& painter() { return *painter_; }
  void Fill(const QPainterPath& path, QRgb colour);
  void Stroke(const QPainterPath& path, double width, QRgb colour, Qt::PenCapStyle cap = Qt::RoundCap);
  void FillRect(double x, double y, double w, double h, QRgb colour);
  void FillEllipse(double cx, double cy, double rx, double ry, QRgb colour);

  // Each picture pixel takes the colour that covers most of its cell; a tie
  // goes to the colour listed first in `preferred` (unlisted colours lose to
  // listed ones). Cells mostly uncovered come out transparent.
  QImage Reduce(std::initializer_list<QRgb> preferred = {}) const;

 private:
  int width_, height_, scale_;
  QImage fine_;
  std::unique_ptr<QPainter> painter_;
};

// A fully transparent ARGB image.
QImage ClearImage(int width, int height);

// Copies the opaque pixels of `sprite` onto `target` with its top-left at (x, y).
void Blit(QImage& target, const QImage& sprite, int x, int y);
// Copies `sprite` turned by a half turn, with its top-left at (x, y).
void BlitTurned(QImage& target, const QImage& sprite, int x, int y);

QImage Turned(const QImage& image);  // half turn
QImage Mirrored(const QImage& image);  // left to right

// Makes the right half the mirror image of the left half, so a shape meant
// to be symmetric is so to the pixel.
void MirrorLeftHalf(QImage& image);

// Every opaque pixel of `image` takes `colour`.
QImage Tinted(const QImage& image, QRgb colour);

// Draws with a one-pixel aliased pen straight onto a picture, for fine lines
// that must stay exactly one pixel wide.
void PixelLine(QImage& target, QPointF from, QPointF to, QRgb colour);
void PixelPath(QImage& target, const QPainterPath& path, QRgb colour);
void PutPixel(QImage& target, int x, int y, QRgb colour);

// Paths in picture-pixel coordinates.
QPainterPath Ellipse(double cx, double cy, double rx, double ry);
// The points joined by straight lines; closed unless told otherwise.
QPainterPath Polygon(std::initializer_list<QPointF> points, bool closed = true);

}  // namespace quintrel::pictures
