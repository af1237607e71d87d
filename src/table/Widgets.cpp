#include "table/Widgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

#include "table/ColourValue.h"
#include "table/SymbolDraw.h"

namespace quintrel::table {

int TagOf(const QObject* object) {
  const QVariant tag = object->property("Tag");
  return tag.isValid() ? tag.toInt() : 0;
}

void SetTag(QObject* object, int tag) { object->setProperty("Tag", tag); }

TPanel::TPanel(QWidget* parent, const QString& name, int tag) : QFrame(parent) {
  setObjectName(name);
  SetTag(this, tag);
}

void TPanel::SetCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void TPanel::SetColour(std::int32_t colour) {
  colour_ = colour;
  update();
}

void TPanel::SetFontColour(std::int32_t colour) {
  fontColour_ = colour;
  update();
}

void TPanel::SetOuterBevel(TBevel bevel) {
  bevel_ = bevel;
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ColourOf(colour_));
  if (bevel_ != TBevel::None) {
    const QColor light(255, 255, 255), dark(128, 128, 128);
    const QColor topLeft = bevel_ == TBevel::Raised ? light : dark;
    const QColor bottomRight = bevel_ == TBevel::Raised ? dark : light;
    const int w = width() - 1, h = height() - 1;
    painter.setPen(topLeft);
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, 0, 0, h);
    painter.setPen(bottomRight);
    painter.drawLine(0, h, w, h);
    painter.drawLine(w, 0, w, h);
  }
  DrawCaption(painter);
}

void TPanel::DrawCaption(QPainter& painter) {
  if (caption_.isEmpty()) return;
  painter.setPen(ColourOf(fontColour_));
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked();
  QFrame::mouseReleaseEvent(event);
}

TImage::TImage(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

TShape::TShape(QWidget* parent, const QString& name, TKind kind) : QWidget(parent), kind_(kind) {
  setObjectName(name);
}

void TShape::SetBrush(std::int32_t colour, TFill fill) {
  brush_ = colour;
  fill_ = fill;
  update();
}

void TShape::SetPen(std::int32_t colour, int width) {
  pen_ = colour;
  penWidth_ = width;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, kind_ == TKind::Circle);
  const int inset = (penWidth_ > 0 ? penWidth_ : 1);
  const QRectF area = QRectF(rect()).adjusted(inset / 2.0, inset / 2.0, -inset / 2.0, -inset / 2.0);
  painter.setPen(QPen(ColourOf(pen_), penWidth_ > 0 ? penWidth_ : 1));
  painter.setBrush(QBrush(ColourOf(brush_),
                          fill_ == TFill::Solid ? Qt::SolidPattern : Qt::DiagCrossPattern));
  if (kind_ == TKind::Circle)
    painter.drawEllipse(area);
  else
    painter.drawRect(area);
}

QLabel* FontLabel(QWidget* parent, const char* name, int points, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = WindowFont();
  font.setPointSize(points);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

QWidget* HiddenLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->hide();
  return label;
}

}  // namespace quintrel::table
