#include "table/Card.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "model/Clock.h"
#include "table/CardDeck.h"

namespace quintrel::table {

TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return TMouseButton::Right;
    case Qt::MiddleButton: return TMouseButton::Middle;
    default: return TMouseButton::Left;
  }
}

TCard::TCard(QWidget* owner) : QWidget(owner) {
  setFixedSize(CardWidth, CardHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  state_.DragX = -1;
  if (!CardBitmaps().Loaded) LoadDeck();
  clickTimeLimit_ = ClickTimeLimit(QApplication::doubleClickInterval());
  move(0, 0);
  hide();
}

// Setters that paint: a changed value is stored and the card drawn at once.
template <typename T>
void TCard::StoreAndPaint(T& field, T value) {
  if (field == value) return;
  field = value;
  Paint();
}

void TCard::SetBackDesign(TRank value) { StoreAndPaint(state_.BackDesign, value); }
void TCard::SetCornerColor(std::int32_t value) { StoreAndPaint(state_.CornerColor, value); }
void TCard::SetHilite(bool value) { StoreAndPaint(state_.Hilite, value); }
void TCard::SetRank(TRank value) { StoreAndPaint(state_.Rank, value); }
void TCard::SetHoldPaint(bool value) { StoreAndPaint(state_.HoldPaint, value); }
void TCard::SetClicked(bool value) { StoreAndPaint(state_.Clicked, value); }
void TCard::SetShowBack(bool value) { StoreAndPaint(state_.ShowBack, value); }
void TCard::SetSuit(TSuit value) { StoreAndPaint(state_.Suit, value); }

void TCard::SetBackColor(std::int32_t value) { state_.BackColor = value; }
void TCard::SetPlayed(bool value) { state_.Played = value; }
void TCard::SetTurnable(bool value) { state_.Turnable = value; }

void TCard::Rebuild() {
  picture_ = ToImage(CardPicture(CardBitmaps().Cells, state_));
  pictureVersion_ = CardBitmaps().Version;
}

void TCard::Paint() {
  if (state_.HoldPaint) return;
  Rebuild();
  ++paintCount_;
  update();
}

void TCard::Mirror(const TCardState& state, bool toFront) {
  state_ = state;
  if (pos() != QPoint(state.Left, state.Top)) move(state.Left, state.Top);
  setEnabled(state.Enabled);
  setVisible(state.Visible);
  Paint();
  if (toFront) raise();
}

void TCard::Flip() {
  quintrel::Flip(state_);
  Paint();
}

void TCard::paintEvent(QPaintEvent*) {
  // The card pictures may have changed since the card was drawn (a new
  // back colour, dark faces): the card shows the change when it is next
  // drawn, unless painting is held.
  if (!state_.HoldPaint && pictureVersion_ != CardBitmaps().Version) Rebuild();
  QPainter painter(this);
  if (picture_.isNull())
    painter.fillRect(rect(), palette().window());
  else
    painter.drawImage(0, 0, picture_);
}

void TCard::DoMouseDown(Qt::MouseButton button, int x, int y) {
  if (quintrel::DoMouseDown(state_, ButtonOf(button), x, y, ProgramClock().Now()) ==
      TMouseDown::Flipped)
    Paint();
}

void TCard::DoMouseMove(int x, int y) {
  state_.Left = this->x();
  state_.Top = this->y();
  if (!quintrel::DoMouseMove(state_, x, y)) return;
  move(state_.Left, state_.Top);
  raise();
}

void TCard::DoMouseUp() { quintrel::DoMouseUp(state_, ProgramClock().Now(), clickTimeLimit_); }

void TCard::CardReleased(Qt::MouseButton, int, int) { DoMouseUp(); }

void TCard::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  CardPressed(event->button(), at.x(), at.y());
}

void TCard::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  CardMoved(at.x(), at.y());
}

void TCard::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  CardReleased(event->button(), at.x(), at.y());
}

}  // namespace quintrel::table
