#include "Raster.h"

#include <QPen>

#include <algorithm>
#include <utility>

namespace quintrel::pictures {

FlatCanvas::FlatCanvas(int width, int height, int scale)
    : width_(width), height_(height), scale_(scale), fine_(width * scale, height * scale, QImage::Format_ARGB32) {
  fine_.fill(kClear);
  painter_ = std::make_unique<QPainter>(&fine_);
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->scale(scale, scale);
}

FlatCanvas::~FlatCanvas() { painter_->end(); }

void FlatCanvas::Fill(const QPainterPath& path, QRgb colour) {
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(QColor::fromRgba(colour));
  painter_->drawPath(path);
}

void FlatCanvas::Stroke(const QPainterPath& path, double width, QRgb colour, Qt::PenCapStyle cap) {
  QPen pen(QColor::fromRgba(colour));
  pen.setWidthF(width);
  pen.setCapStyle(cap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_->setPen(pen);
  painter_->setBrush(Qt::NoBrush);
  painter_->drawPath(path);
}

void FlatCanvas::FillRect(double x, double y, double w, double h, QRgb colour) {
  QPainterPath path;
  path.addRect(x, y, w, h);
  Fill(path, colour);
}

void FlatCanvas::FillEllipse(double cx, double cy, double rx, double ry, QRgb colour) {
  Fill(Ellipse(cx, cy, rx, ry), colour);
}

QImage FlatCanvas::Reduce(std::initializer_list<QRgb> preferred) const {
  const std::vector<QRgb> order(preferred);
  auto rankOf = [&](QRgb colour) {
    const auto it = std::find(order.begin(), order.end(), colour);
    if (it != order.end()) return int(it - order.begin());
    return colour == kClear ? int(order.size()) + 1 : int(order.size());
  };
  QImage out(width_, height_, QImage::Format_ARGB32);
  std::vector<std::pair<QRgb, int>> counts;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      counts.clear();
      for (int sy = 0; sy < scale_; ++sy) {
        const auto* line = reinterpret_cast<const QRgb*>(fine_.constScanLine(y * scale_ + sy));
        for (int sx = 0; sx < scale_; ++sx) {
          QRgb colour = line[x * scale_ + sx];
          if (qAlpha(colour) == 0) colour = kClear;
          auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == colour; });
          if (it == counts.end())
            counts.emplace_back(colour, 1);
          else
            ++it->second;
        }
      }
      auto best = counts.front();
      for (const auto& c : counts) {
        if (c.second > best.second || (c.second == best.second && rankOf(c.first) < rankOf(best.first)) ||
            (c.second == best.second && rankOf(c.first) == rankOf(best.first) && c.first < best.first))
          best = c;
      }
      out.setPixel(x, y, best.first);
    }
  }
  return out;
}

QImage ClearImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(kClear);
  return image;
}

void Blit(QImage& target, const QImage& sprite, int x, int y) {
  for (int sy = 0; sy < sprite.height(); ++sy)
    for (int sx = 0; sx < sprite.width(); ++sx) {
      const QRgb colour = sprite.pixel(sx, sy);
      if (qAlpha(colour) == 255) PutPixel(target, x + sx, y + sy, colour);
    }
}

void BlitTurned(QImage& target, const QImage& sprite, int x, int y) { Blit(target, Turned(sprite), x, y); }

QImage Turned(const QImage& image) {
  QImage out(image.size(), QImage::Format_ARGB32);
  const int w = image.width(), h = image.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.setPixel(w - 1 - x, h - 1 - y, image.pixel(x, y));
  return out;
}

QImage Mirrored(const QImage& image) {
  QImage out(image.size(), QImage::Format_ARGB32);
  const int w = image.width();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < w; ++x) out.setPixel(w - 1 - x, y, image.pixel(x, y));
  return out;
}

void MirrorLeftHalf(QImage& image) {
  const int w = image.width();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < w / 2; ++x) image.setPixel(w - 1 - x, y, image.pixel(x, y));
}

QImage Tinted(const QImage& image, QRgb colour) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if (qAlpha(out.pixel(x, y)) == 255) out.setPixel(x, y, colour);
  return out;
}

void PixelPath(QImage& target, const QPainterPath& path, QRgb colour) {
  QPainter painter(&target);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(QColor::fromRgba(colour));
  pen.setWidth(0);  // cosmetic: one pixel whatever the transform
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

void PixelLine(QImage& target, QPointF from, QPointF to, QRgb colour) {
  QPainterPath path(from);
  path.lineTo(to);
  PixelPath(target, path, colour);
}

void PutPixel(QImage& target, int x, int y, QRgb colour) {
  if (x >= 0 && y >= 0 && x < target.width() && y < target.height()) target.setPixel(x, y, colour);
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), rx, ry);
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points, bool closed) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& p : points) {
    if (first)
      path.moveTo(p);
    else
      path.lineTo(p);
    first = false;
  }
  if (closed) path.closeSubpath();
  return path;
}

}  // namespace quintrel::pictures
