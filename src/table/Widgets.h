// The few window components of the first platform that Qt has no direct
// counterpart for: the panel with a centred caption and a bevel, the image
// area that shows one picture, and the Tag every component carries (the
// window colouring reads it).
#pragma once

#include <QFrame>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;

class QPainter;

namespace quintrel::table {

// Tag 99 keeps a component's colour when the window is coloured.
inline constexpr int KeepColourTag = 99;

int TagOf(const QObject* object);
void SetTag(QObject* object, int tag);

// A panel: a filled area with a raised or lowered bevel and a caption
// drawn in its middle.
class TPanel : public QFrame {
  Q_OBJECT

 public:
  enum class TBevel { None, Raised, Lowered };

  explicit TPanel(QWidget* parent, const QString& name = QString(), int tag = 0);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  std::int32_t Colour() const { return colour_; }  // $00BBGGRR
  void SetColour(std::int32_t colour);
  std::int32_t FontColour() const { return fontColour_; }
  void SetFontColour(std::int32_t colour);
  TBevel OuterBevel() const { return bevel_; }
  void SetOuterBevel(TBevel bevel);

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Draws the caption over the panel's face and bevel.
  virtual void DrawCaption(QPainter& painter);

 private:
  QString caption_;
  std::int32_t colour_ = 0xC0C0C0;
  std::int32_t fontColour_ = 0;
  TBevel bevel_ = TBevel::Raised;
};

// An image area: shows its picture at its top-left corner; without a
// picture it shows what lies behind it.
class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent, const QString& name = QString());

  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage picture_;
};

// A shape: a rectangle or circle filled with a brush colour, solid or
// hatched, with an outline (the stop light's circles, the board's bars).
class TShape : public QWidget {
  Q_OBJECT

 public:
  enum class TKind { Rectangle, Circle };
  enum class TFill { Solid, DiagonalCross };

  TShape(QWidget* parent, const QString& name, TKind kind);

  void SetBrush(std::int32_t colour, TFill fill);
  void SetPen(std::int32_t colour, int width);
  std::int32_t BrushColour() const { return brush_; }
  std::int32_t PenColour() const { return pen_; }
  int PenWidth() const { return penWidth_; }
  TFill Fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TKind kind_;
  std::int32_t brush_ = 0xFFFFFF;
  TFill fill_ = TFill::Solid;
  std::int32_t pen_ = 0;
  int penWidth_ = 1;
};

// A hidden label that only carries a translated word for the code.
QWidget* HiddenLabel(QWidget* parent, const QString& name);
// A label in the window's face at the given size, bold or not.
QLabel* FontLabel(QWidget* parent, const char* name, int points, bool bold);

}  // namespace quintrel::table
