// The window's keys and clicks before its controls see them: the keys of
// the auction and the play (the window reads every key first, once), a
// click on the table or on the board label, and what comes while the
// program chooses its cards.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "board/Auction.h"
#include "model/GameState.h"
#include "table/BidBox.h"
#include "table/TheTable.h"
#include "table/Widgets.h"

namespace quintrel::table {

bool TDeskTop::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool input = type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                     type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                     type == QEvent::MouseButtonDblClick;
  // A dialog the program opens while it chooses a card (the test play)
  // runs its own event loop: the window takes no key, click or command
  // meanwhile, as the play it would act on is under way.
  if (busy_ && (input || type == QEvent::Shortcut)) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if ((widget && widget->window() == this) || watched->parent() == this) return true;
  }
  if (type == QEvent::MouseButtonRelease && ready_) {
    // The board label closes the review of the auction during the play
    // (during the auction the grid is the auction itself).
    if (watched->objectName() == QLatin1String("DupBdLabel1")) {
      if (Game.GameState != PhaseAuction) CloseBidReviewClick();
      return false;
    }
    // A click on the cards lying on the table is a click on the table.
    if (watched == desk_ && Table->isVisible() &&
        Table->geometry().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      TableClick();
      return false;
    }
  }
  if (type == QEvent::KeyRelease) previewed_ = nullptr;
  if (type == QEvent::KeyPress && ready_) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the window's own keys: a dialog over it keeps its keys.
    if (widget && widget->window() == this && !QApplication::activeModalWidget() &&
        PreviewKey(widget, static_cast<QKeyEvent*>(event)))
      return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TDeskTop::PreviewKey(QWidget* receiver, QKeyEvent* key) {
  // A key the window leaves goes on from the control that has the focus
  // to each of its parents, and every one of them passes this filter: the
  // window reads the key once, where it arrives first.
  if (key == previewed_ && previewedAt_ && previewedAt_->parentWidget() == receiver) {
    previewedAt_ = receiver;
    return false;
  }
  previewed_ = key;
  previewedAt_ = receiver;
  if (!FormKeyDown(key->key(), key->modifiers())) return false;
  previewed_ = nullptr;
  return true;
}

int TDeskTop::CoreKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
  // Digits count with Shift too: some keyboards need it for the digit row.
  const Qt::KeyboardModifiers off =
      digit ? (Qt::ControlModifier | Qt::AltModifier)
            : (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (modifiers & off) return 0;
  if (digit) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  switch (key) {
    case Qt::Key_Backspace: return board::KeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return board::KeyEnter;
    case Qt::Key_Left: return board::KeyLeft;
    case Qt::Key_Up: return board::KeyUp;
    case Qt::Key_Right: return board::KeyRight;
    case Qt::Key_Down: return board::KeyDown;
    case Qt::Key_F11: return board::KeyF11;
    case Qt::Key_F12: return board::KeyF12;
    default: break;
  }
  // Any other printable key is a key the table refuses (one code for
  // all, so that none of them reads as an arrow or a function key).
  if (key >= 0x20 && key < 0x7F) return OtherKey;
  return 0;
}

bool TDeskTop::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const int code = CoreKey(key, modifiers);
  if (code == 0) return false;
  if (Game.DevMode && code == board::KeyF11) {
    NewSeedClick();
    return true;
  }
  if (Game.DevMode && code == board::KeyF12) {
    if (Game.GameState == PhasePlay) TestPlayClick();
    return true;
  }
  if (Game.GameState == PhaseAuction && BidPad->isVisible()) return board::BidKeyDown(code);
  if (Game.GameState == PhasePlay) return PlayKeyDown(code);
  return false;
}

}  // namespace quintrel::table
