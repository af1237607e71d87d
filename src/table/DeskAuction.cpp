// The main window's side of the auction: New Hand, Rebid and the seed
// dialog, the bid box, the auction grid and its review, the stop light,
// the board panel, the points panel and the contract line. The auction
// itself is the core's (board/Auction.h); these routines show it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "board/Auction.h"
#include "board/BoardTexts.h"
#include "board/CardPlay.h"
#include "board/Commands.h"
#include "model/BiddingSystem.h"
#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "model/Options.h"
#include "table/AlignGrid.h"
#include "table/BidBox.h"
#include "table/BidReview.h"
#include "table/BoardPanel.h"
#include "table/ColourValue.h"
#include "table/NewSeed.h"
#include "table/Pause.h"
#include "table/QtText.h"
#include "table/SymbolDraw.h"
#include "table/TableServices.h"
#include "table/TheTable.h"
#include "table/Widgets.h"

namespace quintrel::table {

namespace {

constexpr std::int32_t Black = 0x000000;

}  // namespace

void TDeskTop::NewHandClick() { board::NewHandClick(); }

void TDeskTop::StartNewHand() { board::StartNewHand(); }

void TDeskTop::EOBRebidClick() { board::EOBRebidClick(); }

void TDeskTop::NewSeedClick() {
  {
    TDlgNewSeed dialog(this);
    TableServices().RunModal(dialog);
  }
  NewHandClick();
}

void TDeskTop::BidSysClick(QAction* item) {
  if (!ready_) return;
  Game.Options.BidSystem = std::uint8_t(TagOf(item) - 1);
  if (const TIoResult saved = SaveOptions(); !saved) TableServices().ShowMessage(saved.Problem);
  OpenBiddingSystem();
  BidSysLabel->setText(BidSystemString());
  board::BiddingSystemChosen();
  ApplyCommands();
  if (board::Board.HandsDealt) NewHandClick();
}

void TDeskTop::TakeCallWords() {
  board::Board.Words = {ToCore(HiddenText("LabelPass")), ToCore(HiddenText("LabelDbl")),
                        ToCore(HiddenText("LabelRedbl")), ToCore(BidPad->PassBut->Caption())};
}

void TDeskTop::GetNewPlayer() {
  TableServices().ShowMessage(MakeMessage(TMsg::NewPlayerName));
  SetupOptions1Click();
}

void TDeskTop::AuctionStarts() {
  ClosePanels();
  ScorePad->hide();
  PlayPanel->hide();
  CloseBidReviewClick();
}

void TDeskTop::NewBoardLoaded() {
  TableComment->clear();
}

void TDeskTop::ShowBoard() {
  PrintTopLine();
  DupBd->show();
  DupBoard();
  ContractImg->hide();
}

void TDeskTop::ShowAuction() {
  StopLight->show();
  BidReviewPanel->show();
  BidPad->show();
  BidPad->raise();
  ApplyCommands();
}

void TDeskTop::AuctionChanged() {
  BidPad->Show(board::Board.Pad);
  BidReviewPanel->MarkSeatToCall(board::Board.Pad.SeatToCall);
  BidPad->show();
  BidReviewPanel->show();
  RefreshBidReview();
  if (isVisible()) BidPad->PassBut->setFocus();
  ShowStopLight();
  ApplyCommands();
}

void TDeskTop::SuggestionShown() { BidPad->Show(board::Board.Pad); }

void TDeskTop::AuctionEnded() {
  BidPad->hide();
  BidReviewPanel->MarkSeatToCall(-1);
  RefreshBidReview();
  FillBidBuf(Game.LastCall);
  ContractImg->show();
  // The contract line shows in the play panel from the end of the
  // auction; its trick counters start with the play.
  PlayPanelNSTrks->clear();
  PlayPanelEWTrks->clear();
  StopLight->hide();
  PlayPanel->show();
  PlayPanel->raise();
  board::HintButton(false);
  ClosePanels();
  EndofBidding->show();
  EndofBidding->raise();
  const bool passedOut = Game.LastCall == CallPass;
  ApplyCommands();
  (passedOut ? EOBNewHand : EOBStart)->setFocus();
}

void TDeskTop::TakingBackCall() {
  PlayPanel->hide();
  StopLight->show();
  // The auction goes on from here: its grid is not to be cleared away.
  CloseBidReview->hide();
}

void TDeskTop::Pause(double start, double seconds, std::uint32_t token) {
  Pauser().After(start, seconds, [this, token] { ResumeWhenFree(token); });
}

void TDeskTop::ResumeWhenFree(std::uint32_t token) {
  // The table goes on by itself only when no dialog is open over it (a
  // dialog that deals a new board ends the pause instead).
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(100, this, [this, token] { ResumeWhenFree(token); });
    return;
  }
  board::Resume(token);
}

void TDeskTop::RefreshBidReview() {
  BidReviewPanel->ShowAuction(board::Board.Grid);
}

void TDeskTop::ShowStopLight() {
  Shape1->SetBrush(0x0000FF, TShape::TFill::DiagonalCross);
  Shape2->SetBrush(0x00FFFF, TShape::TFill::DiagonalCross);
  Shape3->SetBrush(0x00FF00, TShape::TFill::DiagonalCross);
  switch (Game.StopLightChar) {
    case 'G': Shape3->SetBrush(0x00FF00, TShape::TFill::Solid); break;
    case 'R': Shape1->SetBrush(0x0000FF, TShape::TFill::Solid); break;
    case 'Y': Shape2->SetBrush(0x00FFFF, TShape::TFill::Solid); break;
    default: break;
  }
}

void TDeskTop::ReviewBiddingClick() {
  if (Game.GameState == PhaseAuction) return;  // the grid shows the auction already
  CloseBidReview->show();
  CloseBidReview->raise();
  BidReviewPanel->show();
  BidReviewPanel->raise();
  CloseBidReview->raise();
  HideTableCards(true);
  RefreshBidReview();
}

QString TDeskTop::TranslatedSeatName(TSeat seat) const { return BPanels[seat & 3]->Caption(); }

void TDeskTop::DupBoard() {
  TBoardPanel::TBoardText board;
  board.BoardNo = Game.BoardNo;
  board.DealerLetter = TranslatedSeatName(Game.Dealer).left(1);
  board.Vulnerability = VulLabels[Game.Vulnerability & 3]->text();
  board.Seed = FromCore(board::Board.HandSeedText);
  board.System = BidSystemString();
  board.NorthSouthVulnerable = IsVulnerable(1);
  board.EastWestVulnerable = IsVulnerable(2);
  board.Dealer = Game.Dealer;
  DupBd->ShowBoard(board);
}

void TDeskTop::ShowHCPPoints() {
  northPointsShown_ = Game.Hands[North].FaceUp;
  pointsInAuction_ = Game.GameState == PhaseAuction;
  WriteHCPPoints();
  HCPPanel->show();
  HCPPanel->update();
}

void TDeskTop::WriteHCPPoints() {
  const std::string hcp = ToCore(HiddenText("LabelHCP"));
  NHCP->setText(FromCore(
      board::NorthPointsText(board::Board.PointsLines, northPointsShown_, pointsInAuction_, hcp)));
  SHCP->setText(FromCore(board::SouthPointsText(board::Board.PointsLines, pointsInAuction_, hcp)));
}

void TDeskTop::HideHCPPoints() { HCPPanel->hide(); }

void TDeskTop::FillBidBuf(TBidCode call) {
  QImage line(ContractImg->size(), QImage::Format_RGB32);
  line.fill(ColourOf(Game.Options.ScreenColors[0]));
  QPainter canvas(&line);
  QFont font(FontFamily(PlainTextFace));
  font.setPointSize(LargeFonts() ? 9 : 10);
  canvas.setFont(font);
  const std::string text =
      board::ContractLineText(call, Game.Doubled, board::Board.Words, ToCore(HiddenText("ByLabel")),
                              ToCore(TranslatedSeatName(Game.Declarer)));
  DrawSymbolText(canvas, 1, 0, text, Black, 0);
  canvas.end();
  ContractImg->SetPicture(line);
}


}  // namespace quintrel::table
