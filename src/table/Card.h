// TCard: the control that shows one playing card, 71 x 95 pixels, a face
// or one of the fifteen backs, with its corner pixels in the colour of
// whatever lies behind it. It follows the mouse while dragged and tells a
// quick click from a drag. Its state and rules are the core's TCardState
// (model/CardLogic.h); the widget paints the state and moves with it.
//
// Painting: Paint() builds the picture the card shows (nothing while
// HoldPaint is set) and asks Qt to draw it; a property setter that the
// rules mark as painting calls Paint() only when the value changes.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "model/CardLogic.h"

namespace quintrel::table {

// The core's name for a Qt mouse button.
TMouseButton ButtonOf(Qt::MouseButton button);

class TCard : public QWidget {
  Q_OBJECT

 public:
  // A hidden card at (0, 0) of owner, which becomes its parent; loads the
  // card pictures when they are not loaded yet.
  explicit TCard(QWidget* owner);

  TRank BackDesign() const { return state_.BackDesign; }
  void SetBackDesign(TRank value);
  std::int32_t BackColor() const { return state_.BackColor; }
  void SetBackColor(std::int32_t value);
  std::int32_t CornerColor() const { return state_.CornerColor; }
  void SetCornerColor(std::int32_t value);
  bool Hilite() const { return state_.Hilite; }
  void SetHilite(bool value);
  TRank Rank() const { return state_.Rank; }
  void SetRank(TRank value);
  bool HoldPaint() const { return state_.HoldPaint; }
  void SetHoldPaint(bool value);
  bool Clicked() const { return state_.Clicked; }
  void SetClicked(bool value);
  bool Played() const { return state_.Played; }
  void SetPlayed(bool value);
  bool ShowBack() const { return state_.ShowBack; }
  void SetShowBack(bool value);
  bool Turnable() const { return state_.Turnable; }
  void SetTurnable(bool value);
  TSuit Suit() const { return state_.Suit; }
  void SetSuit(TSuit value);
  // The card word of the card shown (the platform's Tag).
  TCardCode Tag() const { return state_.Tag; }
  void SetTag(TCardCode value) { state_.Tag = value; }
  int DragX() const { return state_.DragX; }
  void SetDragX(int value) { state_.DragX = value; }

  // Draws the card from the card pictures; nothing while HoldPaint is set.
  void Paint();
  // Takes a state kept elsewhere (the hands' card controls live in the
  // core): position, visibility, enabled state and picture; toFront brings
  // the card in front of the others.
  void Mirror(const TCardState& state, bool toFront);
  // ShowBack := not ShowBack, then Paint.
  void Flip();

  // The card's own mouse handlers (the click-or-drag rule).
  void DoMouseDown(Qt::MouseButton button, int x, int y);
  void DoMouseMove(int x, int y);
  void DoMouseUp();

  // What the card shows now, and how often Paint has drawn it (tests).
  const QImage& Picture() const { return picture_; }
  int PaintCount() const { return paintCount_; }
  const TCardState& State() const { return state_; }

  QSize sizeHint() const override { return {CardWidth, CardHeight}; }

 protected:
  // The mouse events go to these; the hand's card replaces them.
  virtual void CardPressed(Qt::MouseButton button, int x, int y) { DoMouseDown(button, x, y); }
  virtual void CardMoved(int x, int y) { DoMouseMove(x, y); }
  virtual void CardReleased(Qt::MouseButton button, int x, int y);

  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  template <typename T>
  void StoreAndPaint(T& field, T value);
  void Rebuild();

  TCardState state_;
  QImage picture_;
  std::uint32_t pictureVersion_ = 0;
  int paintCount_ = 0;
  double clickTimeLimit_ = 0;
};

}  // namespace quintrel::table
