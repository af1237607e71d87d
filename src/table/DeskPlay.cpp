// The main window's side of the card play and the end of the hand: Start
// Play, the play pad, the trick counters and the strip of won tricks, the
// cards lying on the table, the hourglass while the engine thinks, the score
// pad and the end-of-scoring panel. The play itself is the play flow's and
// the table's logic (board/CardPlay.h); these routines show it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "board/CardPlay.h"
#include "model/CardLogic.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "play/PlayPC.h"
#include "play/PlayTag.h"
#include "table/AlignGrid.h"
#include "table/BidBox.h"
#include "table/CardDeck.h"
#include "table/ColourValue.h"
#include "table/HandView.h"
#include "table/QtText.h"
#include "table/TestPlay.h"
#include "table/TheTable.h"
#include "table/Widgets.h"

namespace quintrel::table {

namespace {

// The engine's choices run inside the learner's actions; a fault in them
// ends the program with its message.
template <typename Action>
void Guarded(Action action) {
  try {
    action();
  } catch (const play::TEngineFault&) {
    play::EndOnEngineFault();
  }
}

}  // namespace

void TDeskTop::EOBStartClick() {
  if (Game.GameState != PhaseAuctionOver || Game.LastCall == CallPass) return;
  CloseBidReviewClick();
  PlayPanel->show();
  PlayPanel->raise();
  Guarded([] { board::flow::StartPlay(); });
}

void TDeskTop::SelectCard() {
  emit CardSelected();
  Guarded([] { board::SelectCard(); });
}

void TDeskTop::TableClick() {
  Guarded([] { board::TableClick(); });
}

void TDeskTop::EOSReplayClick() {
  Guarded([] { board::EOSReplayClick(); });
}

void TDeskTop::ButHintClick() {
  Guarded([] { board::ButHintClick(); });
}

void TDeskTop::ButPlayHintClick() {
  Guarded([] { board::ButPlayHintClick(); });
}

void TDeskTop::TPPBackupClick() {
  Guarded([] { board::TPPBackupClick(); });
}

void TDeskTop::TPPClaimClick() {
  Guarded([] { board::TPPClaimClick(); });
}

void TDeskTop::ShowHandsClick() {
  Guarded([] { board::ShowHandsClick(); });
}

void TDeskTop::HideHandsClick() { board::HideHandsClick(); }

void TDeskTop::TestPlayClick() {
  if (!board::TestPlayAllowed()) return;
  Guarded([] { board::flow::TestPlayCard(); });
}

bool TDeskTop::PlayKeyDown(int code) {
  bool handled = false;
  Guarded([&] { handled = board::PlayKeyDown(code); });
  return handled;
}

void TDeskTop::ShowPlayPad() {
  ThePlayPad->show();
  ThePlayPad->raise();
}

void TDeskTop::PrintWonTricks() {
  const bool northSouth = (Game.Declarer & 1) == 0;
  const int ours = northSouth ? Game.DeclarerTricks : Game.TricksPlayed - Game.DeclarerTricks;
  PlayPanelNSTrks->setText(QString::number(ours));
  PlayPanelEWTrks->setText(QString::number(Game.TricksPlayed - ours));
  StopLight->hide();
  PlayPanel->show();
  PlayPanel->update();
}

void TDeskTop::TableCleaned() {
  Table->update();
  ShowTricksWon();
}

void TDeskTop::ShowTricksWon() {
  const std::uint32_t table = RgbOf(Game.Options.ScreenColors[0], 0xFF008080);
  const QRgb back = TrickBitmapSide.isNull() ? table : TrickBitmapSide.pixel(25, 14);
  const std::array<board::TTrickImage, 13> layout = board::TricksWonLayout();
  for (int n = 0; n < 13; ++n) {
    TImage* image = TrickImages[n];
    const board::TTrickImage& trick = layout[n];
    if (!trick.Shown) {
      image->hide();
      continue;
    }
    QImage picture = trick.Sideways ? TrickBitmapSide : TrickBitmapUp;
    if (!picture.isNull()) {
      TPixmap pixels = FromImage(picture);
      const std::uint32_t left = trick.LeftCornersBack ? std::uint32_t(back) : table;
      SetCornerPixels(pixels, left, table, left, table);
      picture = ToImage(pixels);
    }
    image->setGeometry(trick.Left, trick.Top, trick.Sideways ? CardHeight : CardWidth,
                       trick.Sideways ? CardWidth : CardHeight);
    image->SetPicture(picture);
    image->show();
    image->raise();
  }
  TricksWL->update();
}

void TDeskTop::HideTableCards(bool hide) {
  if (!hands_) return;
  for (const THands& hand : Game.Hands)
    if (hand.TableCard >= 1 && hand.TableCard <= 16)
      hands_->Card(hand.Seat, hand.TableCard)->setVisible(!hide);
}

void TDeskTop::BusyCursor(bool busy) {
  // The platform shows a cursor change at once. Nothing is taken from the
  // event queue here: what the learner typed, clicked or chose while the
  // program played waits for the event loop, which hands it over once the
  // handler is done, to the table as it is then.
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void TDeskTop::FocusMainWindow() { setFocus(); }

void TDeskTop::PlayButtonsChanged() {
  const board::TPlayButtons& buttons = board::Board.Buttons;
  ButHint->setVisible(!buttons.PlayHint);
  ButPlayHint->setVisible(buttons.PlayHint);
  ApplyCommands();
}

void TDeskTop::ReplayStarts() {
  ClosePanels();
  ScorePad->hide();
  ScorePad->setEnabled(false);
  HCPPanel->hide();
}

void TDeskTop::HandsShown(bool all) {
  ApplyCommands();
  if (all && BidPad->isVisible()) BidPad->raise();
}

void TDeskTop::HandEnded() {
  ShowTheScore();
  EOSNewHand->setFocus();
  ApplyCommands();
}

void TDeskTop::ShowTheScore() {
  ScorePad->setEnabled(false);
  const board::TScorePadTexts texts =
      board::ScorePadTexts(ToCore(TranslatedSeatName(Game.Declarer)), ToCore(HiddenText("Labeltrks")),
                           ToCore(HiddenText("LabelYourScore")));
  ScorePad->SetRowCount(5);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 2; ++column) ScorePad->SetCell(column, row, texts.Cells[row][column]);
  ScorePad->SetColWidth(1, 60);
  ScorePad->SetColWidth(0, ScorePad->width() - ScorePad->ColWidth(1) - 5);
  EndofScoring->show();
  EndofScoring->raise();
  ScorePad->show();
  ScorePad->raise();
}

}  // namespace quintrel::table
