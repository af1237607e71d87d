// The learner's input as it reaches the table through its window: a
// refused key sounds once whatever control has the focus; Review Bidding
// is never offered while the auction goes on; a command queued while the
// program plays runs after the play's handler, on a table that forgot the
// play; Qt's own texts follow the window's language.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWindow>

#include "DeskTestSupport.h"
#include "board/Auction.h"
#include "board/BoardState.h"
#include "model/GameState.h"
#include "table/AlignGrid.h"
#include "table/BidBox.h"
#include "table/BidReview.h"
#include "table/HandView.h"
#include "table/LanguageMenus.h"
#include "table/QtTranslations.h"
#include "table/TheTable.h"
#include "table/Widgets.h"

namespace quintrel::table::testing {
namespace {

class TableInput : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    desktop = StartDesk(Dir);
    // The window is the active one, as the learner's window is: its
    // shortcuts work.
    desktop->activateWindow();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    desktop.reset();
    SetQtTranslationsFolder({});
    LoadQtTranslations(0);
    board::ResetProgramState();
    TableTest::TearDown();
  }
  // A key pressed and let go on the window, as the platform hands it
  // over: to the window, which gives it to the control with the focus.
  void WindowKey(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(desktop->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(desktop->windowHandle(), &release);
  }
  // New Hand's shortcut, waiting in the event queue.
  void QueueNewHandShortcut() {
    QCoreApplication::postEvent(desktop->windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier));
    QCoreApplication::postEvent(desktop->windowHandle(),
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier));
  }
  // A board dealt (the computer seats call at once in developer mode)
  // that waits for South's call.
  void DealToSouthsCall(std::uint32_t seed) {
    Game.Random.Seed = seed;
    desktop->NewHandMenu->trigger();
    ASSERT_EQ(Game.GameState, PhaseAuction);
    ASSERT_EQ(Game.PlayerToPlay, South);
  }
  void ExpectReviewOff(const char* when) {
    EXPECT_FALSE(desktop->ReviewBidding->isEnabled()) << when;
    // F10 then does nothing: the grid the learner bids on stays.
    desktop->ReviewBidding->trigger();
    EXPECT_TRUE(desktop->CloseBidReview->isHidden()) << when;
    EXPECT_FALSE(desktop->BidReviewPanel->isHidden()) << when;
  }
  // A new auction with nothing of the board before it: South to call on
  // the bid box, no play pad, no score, no claim, no card played; it can
  // be bid to its end and played.
  void ExpectSoundNewAuction(int boardBefore) {
    EXPECT_EQ(Game.BoardNo, boardBefore + 1);
    ASSERT_EQ(Game.GameState, PhaseAuction);
    EXPECT_EQ(Game.ClaimFlag, 0);
    EXPECT_EQ(Game.ClaimMode, 0);
    EXPECT_EQ(Game.CardsPlayed, 0);
    EXPECT_EQ(Game.RealCardsPlayed, 0);
    EXPECT_EQ(Game.TricksPlayed, 0);
    EXPECT_FALSE(Game.TableFull);
    EXPECT_FALSE(desktop->BidPad->isHidden());
    EXPECT_TRUE(desktop->ScorePad->isHidden());
    EXPECT_TRUE(desktop->ThePlayPad->isHidden());
    EXPECT_TRUE(desktop->EndofScoring->isHidden());
    EXPECT_FALSE(desktop->ReviewBidding->isEnabled());
    BidToTheEnd();
    ASSERT_EQ(Game.GameState, PhaseAuctionOver);
    if (Game.LastCall == CallPass) return;
    desktop->EOBStart->click();
    EXPECT_EQ(Game.GameState, PhasePlay);
    EXPECT_EQ(Game.RealCardsPlayed, Game.CardsPlayed);
  }

  std::unique_ptr<TDeskTop> desktop;
};

TEST_F(TableInput, ARefusedKeySoundsOnceWhateverControlHasTheFocus) {
  DealToSouthsCall(4242);
  // 8 and 9 are no level, Q no bidding letter in English, Enter and % no
  // key of the bid box.
  const int refused[] = {Qt::Key_8, Qt::Key_Q, Qt::Key_Return, Qt::Key_Percent};
  QWidget* const controls[] = {desktop->BidPad->PassBut, desktop->BidPad->CallPanel(4, 7),
                               desktop->BidPad->ButHintBid, desktop->BidReview,
                               desktop->Desk(), desktop.get()};
  const int calls = Game.BidCount;
  for (QWidget* control : controls) {
    control->setFocus();
    ASSERT_EQ(desktop->windowHandle()->focusObject(), control) << control->objectName().toStdString();
    for (int key : refused) {
      TableServices().ResetBeepCount();
      WindowKey(key);
      EXPECT_EQ(TableServices().BeepCount(TBeep::Info), 1)
          << control->objectName().toStdString() << " key " << key;
      EXPECT_EQ(Game.BidCount, calls);
    }
  }
  // A level then a strain letter still makes the call (the key is read
  // once, not lost).
  desktop->BidPad->PassBut->setFocus();
  TableServices().ResetBeepCount();
  board::ExpectedCall();
  const TBidCode call = Game.CurCall;
  if (call == CallPass) {
    WindowKey(Qt::Key_P);
  } else if (IsContractBid(call)) {
    const int strainKeys[5] = {Qt::Key_C, Qt::Key_D, Qt::Key_H, Qt::Key_S, Qt::Key_N};
    WindowKey(Qt::Key_0 + BidLevel(call));
    WindowKey(strainKeys[BidStrain(call)]);
  } else {
    WindowKey(Qt::Key_X);
  }
  EXPECT_GT(Game.BidCount, calls);
  EXPECT_EQ(TableServices().BeepCount(), 0);
}

TEST_F(TableInput, ReviewBiddingIsOffInEveryStateOfTheAuctionAndOnAtItsEnd) {
  // A board on which other seats call before South.
  for (std::uint32_t seed = 4242; Game.BidCount < 2; ++seed) {
    ASSERT_LT(seed, 4300u);
    DealToSouthsCall(seed);
  }
  ExpectReviewOff("at South's first call");
  // The learner takes calls back one by one, down to none.
  int takeBacks = 0;
  for (; Game.BidCount > 0 && takeBacks < 10; ++takeBacks) {
    WindowKey(Qt::Key_Backspace);
    ASSERT_EQ(Game.GameState, PhaseAuction);
    ExpectReviewOff("after a take-back");
  }
  ASSERT_EQ(Game.BidCount, 0);
  ASSERT_GE(takeBacks, 2);
  // Make Bid waits with the call highlighted.
  desktop->BidPad->ButMakeBid->Clicked();
  ASSERT_EQ(Pauses.Waits.size(), 1u);
  ExpectReviewOff("while Make Bid waits");
  Pauses.RunAll();
  // To the end of the auction: Review Bidding is offered.
  for (int guard = 0; Game.GameState == PhaseAuction && guard < 60; ++guard) {
    ExpectReviewOff("between calls");
    board::ExpectedCall();
    board::BidButClick(board::PanelNameOfCall(Game.CurCall));
  }
  ASSERT_EQ(Game.GameState, PhaseAuctionOver);
  EXPECT_TRUE(desktop->ReviewBidding->isEnabled());
  // Rebid starts the auction again, without the review.
  desktop->EOBRebid->click();
  ASSERT_EQ(Game.GameState, PhaseAuction);
  ExpectReviewOff("after Rebid");
  // During the play the review comes and goes over the table.
  BidToTheEnd();
  if (Game.LastCall == CallPass) return;
  desktop->EOBStart->click();
  ASSERT_EQ(Game.GameState, PhasePlay);
  ASSERT_TRUE(desktop->ReviewBidding->isEnabled());
  desktop->ReviewBidding->trigger();
  EXPECT_FALSE(desktop->BidReviewPanel->isHidden());
  EXPECT_FALSE(desktop->CloseBidReview->isHidden());
}

TEST_F(TableInput, NewHandQueuedDuringAClaimRunsAfterItOnASoundNewAuction) {
  DealAndBid(*desktop, Pauses, 4242);
  desktop->EOBStart->click();
  ASSERT_EQ(Game.GameState, PhasePlay);
  const int board = Game.BoardNo;
  QueueNewHandShortcut();
  desktop->TPPFast->click();
  // The claim played the board out to its score before anything else.
  EXPECT_EQ(Game.BoardNo, board);
  EXPECT_EQ(Game.GameState, PhaseHandOver);
  EXPECT_EQ(Game.RealCardsPlayed, 52);
  QCoreApplication::processEvents();
  ExpectSoundNewAuction(board);
}

TEST_F(TableInput, NewHandQueuedWhileTheProgramPlaysRunsAfterItOnASoundNewAuction) {
  // A board whose opening lead is the program's: Start Play makes it think.
  for (std::uint32_t seed = 4242;; ++seed) {
    ASSERT_LT(seed, 4300u);
    DealAndBid(*desktop, Pauses, seed);
    if (!Game.Hands[LHO(Game.Declarer)].HumanControlled) break;
  }
  const int board = Game.BoardNo;
  QueueNewHandShortcut();
  desktop->EOBStart->click();
  EXPECT_EQ(Game.BoardNo, board);
  EXPECT_EQ(Game.GameState, PhasePlay);
  EXPECT_GT(Game.CardsPlayed, 0);
  QCoreApplication::processEvents();
  ExpectSoundNewAuction(board);
  // And once more from a trick the program completes after the learner's
  // card.
  for (int guard = 0; Game.GameState == PhasePlay && !Game.TableFull && guard < 20; ++guard) {
    if (Game.Hands[Game.PlayerToPlay].HumanControlled) {
      const int played = Game.CardsPlayed;
      const int next = Game.BoardNo;
      QueueNewHandShortcut();
      desktop->ButHintClick();
      desktop->ButPlayHintClick();
      ASSERT_GT(Game.CardsPlayed, played);
      EXPECT_EQ(Game.BoardNo, next);
      QCoreApplication::processEvents();
      ExpectSoundNewAuction(next);
      break;
    }
    desktop->ButHintClick();
    desktop->ButPlayHintClick();
  }
}

// Qt's cancel button in the language Qt's texts are in now.
QString CancelText() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Quintrel"), QStringLiteral("?"),
                  QMessageBox::Ok | QMessageBox::Cancel);
  return box.button(QMessageBox::Cancel)->text();
}

TEST_F(TableInput, QtsTextsFollowTheLanguageMenu) {
  ASSERT_TRUE(QFileInfo::exists(QtTranslationsFolder() + QStringLiteral("/qtbase_fr.qm")))
      << "Qt's translations are not installed (scripts/deps.sh installs them)";
  // Every language Qt ships a translation for, Norwegian as Nynorsk.
  const struct {
    int Language;
    const char* Code;
    const char* Cancel;
  } languages[] = {{1, "da", "Annuller"}, {2, "nn", "Avbryt"},  {3, "fr", "Annuler"},
                   {4, "de", "Abbrechen"}, {5, "sv", "Avbryt"}, {6, "it", "Annulla"}};
  for (const auto& language : languages) {
    EXPECT_EQ(QtLanguageCode(language.Language), QLatin1String(language.Code));
    QAction* item = LanguageItem(*desktop, language.Language);
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(CancelText().remove(QLatin1Char('&')), QString::fromUtf8(language.Cancel))
        << language.Code;
  }
  // The print dialog speaks French in French.
  ASSERT_NE(LanguageItem(*desktop, 3), nullptr);
  LanguageItem(*desktop, 3)->trigger();
  {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    const auto buttons = dialog.findChildren<QDialogButtonBox*>();
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_EQ(buttons.first()->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              "Annuler");
  }
  // English again: Qt's own English.
  LanguageItem(*desktop, 0)->trigger();
  EXPECT_EQ(CancelText().remove(QLatin1Char('&')), "Cancel");
}

TEST_F(TableInput, WithoutQtsTranslationFilesTheProgramGoesOnInEnglish) {
  SetQtTranslationsFolder(QString::fromStdString(Dir / "none"));
  ASSERT_NE(LanguageItem(*desktop, 4), nullptr);
  LanguageItem(*desktop, 4)->trigger();
  EXPECT_EQ(Game.UILanguage, 4);
  EXPECT_EQ(CancelText().remove(QLatin1Char('&')), "Cancel");
  EXPECT_TRUE(TableServices().Prompts.empty());
  EXPECT_FALSE(LoadQtTranslations(4));
  EXPECT_FALSE(LoadQtTranslations(0));  // English needs no file
}

}  // namespace
}  // namespace quintrel::table::testing
