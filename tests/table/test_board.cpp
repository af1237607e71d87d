// A board at the table window, on the offscreen platform, with the shipped
// Danish Basic file and dealer tables: dealt from a fixed seed, bid through
// the bid box or the keyboard alone, played by keys or by mouse clicks on
// the card widgets to the score pad; the pauses of the computer seats; the
// seed dialog; the test-play window.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>

#include "TableTestSupport.h"
#include "board/Auction.h"
#include "board/BoardState.h"
#include "board/BoardTexts.h"
#include "board/CardPlay.h"
#include "model/Common.h"
#include "play/PlayGlob.h"
#include "play/PlayTag.h"
#include "board/SavedHands.h"
#include "model/CommaText.h"
#include "table/AlignGrid.h"
#include "table/BidBox.h"
#include "table/BidReview.h"
#include "table/BoardPanel.h"
#include "table/HandView.h"
#include "table/LanguageMenus.h"
#include "table/NewSeed.h"
#include "table/SavedHandChooser.h"
#include "table/Program.h"
#include "table/TestPlay.h"
#include "table/TheTable.h"
#include "table/Widgets.h"

namespace quintrel::table::testing {
namespace {

const std::string DataDir = std::string(QUINTREL_DATA_DIR) + "/";

class BoardAtTheTable : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    for (const char* name : {"Danish1.seq", "AcolPlus1.seq", "odds12", "odds3"})
      WriteBytes(Dir / name, ReadBytes(DataDir + name));
    Game.Folders = {Dir.Path(), Dir.Path(), Dir.Path()};
    ASSERT_TRUE(SetDefaultOptions());
    SetPlayerName(Game.Options, "Anna");
    ASSERT_TRUE(SaveOptions());
  }
  void TearDown() override {
    desktop.reset();
    board::ResetProgramState();
    TableTest::TearDown();
  }
  void Start(bool developer = true) {
    if (developer) WriteBytes(Dir / "Tqw.CDA", {});
    InitModules(Dir.Path());
    LoadSyntheticDeck();
    desktop = std::make_unique<TDeskTop>();
    desktop->show();
    if (!developer) Pauses.RunAll();  // the splash's stay
    ASSERT_TRUE(desktop->Ready());
  }
  void Deal(std::uint32_t seed) {
    Game.Random.Seed = seed;
    desktop->NewHandMenu->trigger();
    ASSERT_EQ(Game.GameState, PhaseAuction);
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The control that has the window's focus (the offscreen window is
    // never the active one, so the application names none).
    QWidget* target = desktop->focusWidget() ? desktop->focusWidget() : desktop.get();
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
  }
  void Click(QWidget* widget, QPoint at = {5, 5}) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(widget, &event);
    }
  }
  // The keys that make the prescribed call in English.
  std::vector<int> CallKeys() {
    board::ExpectedCall();
    const TBidCode call = Game.CurCall;
    if (call == CallPass) return {Qt::Key_P};
    if (call == CallDouble || call == CallRedouble) return {Qt::Key_X};
    const int strainKeys[5] = {Qt::Key_C, Qt::Key_D, Qt::Key_H, Qt::Key_S, Qt::Key_N};
    return {Qt::Key_0 + BidLevel(call), strainKeys[BidStrain(call)]};
  }
  // The learner makes every prescribed call by keys, to the end of the
  // auction.
  void BidByKeys() {
    for (int guard = 0; Game.GameState == PhaseAuction && guard < 100; ++guard)
      for (int key : CallKeys()) Key(key);
  }
  // The learner clicks the prescribed calls to the end of the auction, then
  // Start Play.
  void BidByClicksAndStartPlay() {
    for (int guard = 0; Game.GameState == PhaseAuction && guard < 100; ++guard) {
      board::ExpectedCall();
      Click(desktop->BidPad->Panel(Game.CurCall));
    }
    desktop->EOBStart->click();
  }
  // The expected auction's call number index (a pass once it runs out).
  static TBidCode ExpectedCallAt(int index) {
    const auto& bids = board::Board.BidList;
    return BidTextToCode(std::size_t(index) < bids.size() ? bids[index] : "P");
  }
  // A board from the seed on, at South's turn, on which South calls again
  // after West, North and East without the auction ending, the call that
  // South makes then being a pass when passNext is set. The computer seats
  // before South have called.
  void DealToSouthsTurnBeforeThreeCalls(std::uint32_t seed, bool passNext) {
    for (;; ++seed) {
      ASSERT_LT(seed, 400u);
      Pauses.Waits.clear();  // an earlier board's, which would do nothing now
      Deal(seed);
      while (Game.CurrentHand->Seat != South) Pauses.RunAll();
      TAuctionState ahead = board::Board.Auction;
      for (int n = 0; n < 4 && !ahead.IsOver(); ++n)
        ahead.Record(ExpectedCallAt(Game.BidCount + n));
      const TBidCode next = ExpectedCallAt(Game.BidCount + 4);
      if (!ahead.IsOver() && (!passNext || next == CallPass)) return;
    }
  }

  // The card widget of the seat's card.
  TMyCard* CardWidget(TSeat seat, TCardCode card) {
    const int index = IndexOfCard(Game.Hands[seat], card);
    return index ? desktop->TableHands()->Card(seat, index) : nullptr;
  }

  std::unique_ptr<TDeskTop> desktop;
};

TEST_F(BoardAtTheTable, ABoardIsBidThroughTheBidBoxAlone) {
  Start();
  Deal(12345);
  EXPECT_FALSE(desktop->BidPad->isHidden());
  EXPECT_FALSE(desktop->StopLight->isHidden());
  EXPECT_EQ(desktop->TheBoardNo->text(), "1");
  EXPECT_EQ(desktop->HandSeed->text(), "12345");
  EXPECT_EQ(desktop->BidSysLabel->text(), "Danish Basic");
  EXPECT_EQ(desktop->TheDealer->text(), desktop->TranslatedSeatName(Game.Dealer).left(1));
  while (Game.GameState == PhaseAuction) {
    // The seat to call is the yellow header; the bid box shows only the
    // bids above the last one.
    EXPECT_EQ(desktop->BPanels[Game.PlayerToPlay]->FontColour(), 0x00FFFF);
    for (int strain = 0; strain < 5; ++strain)
      for (int level = 1; level <= 7; ++level)
        EXPECT_EQ(desktop->BidPad->CallPanel(strain, level)->isHidden(),
                  !board::Board.Pad.Shown[strain][level]);
    EXPECT_EQ(desktop->BidPad->XButDbl->isEnabled(), board::Board.Pad.DoubleEnabled);
    board::ExpectedCall();
    TBidPanel* panel = desktop->BidPad->Panel(Game.CurCall);
    ASSERT_NE(panel, nullptr);
    const int calls = Game.BidCount;
    Click(panel);
    ASSERT_GT(Game.BidCount, calls);
  }
  // The grid shows every call; the contract line and the end panel follow.
  for (int n = 0; n < Game.BidCount; ++n) {
    const int c = Game.Dealer + n + 1;
    const int row = Game.Dealer == West ? n / 4 : c / 4;
    EXPECT_EQ(desktop->BidReview->Cell(c % 4, row).Text, board::QvBidStr6(BidTextToCode(Game.AuctionSoFar[n]), board::Board.Words));
  }
  EXPECT_TRUE(desktop->BidPad->isHidden());
  EXPECT_FALSE(desktop->EndofBidding->isHidden());
  EXPECT_FALSE(desktop->ContractImg->isHidden());
  EXPECT_FALSE(desktop->PlayPanel->isHidden());
  EXPECT_EQ(desktop->EOBStart->isEnabled(), Game.LastCall != CallPass);
  EXPECT_EQ(TableServices().BeepCount(), 0);
}

TEST_F(BoardAtTheTable, ABoardIsDealtBidAndPlayedToTheScoreByKeysAlone) {
  Start();
  Deal(4242);
  BidByKeys();
  ASSERT_EQ(Game.GameState, PhaseAuctionOver);
  ASSERT_NE(Game.LastCall, CallPass);
  ASSERT_EQ(desktop->focusWidget(), desktop->EOBStart);
  Key(Qt::Key_Return);  // Start Play, the focused command
  ASSERT_EQ(Game.GameState, PhasePlay);
  for (int guard = 0; Game.GameState == PhasePlay && guard < 200; ++guard) {
    if (Game.TableFull) {
      Key(Qt::Key_Return);  // clears the trick
      continue;
    }
    // The learner types the card: rank first, then the suit.
    const TCardCode card = Game.ChosenCard;
    const TRank rank = CardRank(card);
    const int rankKey = rank == 10 ? Qt::Key_1
                        : rank < 10 ? Qt::Key_0 + rank
                                    : int("JQKA"[rank - 11]);
    const int suitKeys[4] = {Qt::Key_C, Qt::Key_D, Qt::Key_H, Qt::Key_S};
    const int played = Game.CardsPlayed;
    Key(rankKey);
    Key(suitKeys[CardSuit(card)]);
    ASSERT_GT(Game.CardsPlayed, played);
  }
  ASSERT_EQ(Game.GameState, PhaseHandOver);
  EXPECT_FALSE(desktop->ScorePad->isHidden());
  EXPECT_FALSE(desktop->EndofScoring->isHidden());
  EXPECT_EQ(desktop->ScorePad->Cell(1, 4).Text, std::to_string(Game.HandScore));
  EXPECT_EQ(desktop->ScorePad->Cell(0, 3).Text,
            "   " + std::to_string(Game.DeclarerTricks) + " Tricks");
  for (QObject* command : {static_cast<QObject*>(desktop->ReplayHand),
                           static_cast<QObject*>(desktop->RebidHand2),
                           static_cast<QObject*>(desktop->ButReplayHand)})
    EXPECT_TRUE(command->property("enabled").toBool()) << command->objectName().toStdString();
  // All thirteen tricks lie in the strip.
  for (TImage* image : desktop->TrickImages) EXPECT_FALSE(image->isHidden());
  EXPECT_EQ(TableServices().BeepCount(), 0);
}

TEST_F(BoardAtTheTable, ABoardIsPlayedByClicksOnTheCards) {
  Start();
  Deal(777);
  BidByClicksAndStartPlay();
  ASSERT_NE(Game.LastCall, CallPass);
  ASSERT_EQ(Game.GameState, PhasePlay);
  ASSERT_TRUE(desktop->ReplayHand->isEnabled());
  EXPECT_FALSE(desktop->SaveHandMenu->isEnabled());
  for (int guard = 0; Game.GameState == PhasePlay && guard < 200; ++guard) {
    if (Game.TableFull) {
      // A click on one of the trick's cards clears the table too.
      const THands& leader = Game.Hands[Game.TrickLeader];
      Click(desktop->TableHands()->Card(leader.Seat, leader.TableCard), {30, 40});
      ASSERT_FALSE(Game.TableFull);
      continue;
    }
    TMyCard* card = CardWidget(Game.PlayerToPlay, Game.ChosenCard);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->isVisible() && card->isEnabled());
    const int played = Game.CardsPlayed;
    Click(card, {10, 10});
    ASSERT_GT(Game.CardsPlayed, played);
    // The card lies on the table.
    EXPECT_TRUE(card->isVisible());
  }
  EXPECT_EQ(Game.GameState, PhaseHandOver);
  EXPECT_TRUE(desktop->SaveHandMenu->isEnabled());
  EXPECT_TRUE(desktop->PrintHandMenu->isEnabled());
  // A replay plays the contract again; saving or printing waits for its end.
  desktop->ButReplayHand->click();
  EXPECT_EQ(Game.GameState, PhasePlay);
  EXPECT_FALSE(desktop->SaveHandMenu->isEnabled());
  EXPECT_FALSE(desktop->PrintHandMenu->isEnabled());
  EXPECT_TRUE(desktop->ScorePad->isHidden());
  desktop->TPPFast->click();
  EXPECT_EQ(Game.GameState, PhaseHandOver);
  EXPECT_TRUE(desktop->SaveHandMenu->isEnabled());
  EXPECT_TRUE(desktop->PrintHandMenu->isEnabled());
}

TEST_F(BoardAtTheTable, SouthsHandStaysWhereItIsDrawnAfterACardIsPlayed) {
  Start();
  Deal(777);
  BidByClicksAndStartPlay();
  ASSERT_EQ(Game.GameState, PhasePlay);
  // Plays on (hints for the learner's seats, Enter to clear a trick) until
  // South is to play a card of a trick after the first.
  auto playToSouthsTurn = [&](int fromCard) {
    for (int guard = 0; guard < 100; ++guard) {
      if (Game.TableFull) {
        Key(Qt::Key_Return);
      } else if (Game.PlayerToPlay == South && Game.CardsPlayed >= fromCard) {
        return;
      } else {
        desktop->ButHintClick();
        desktop->ButPlayHintClick();
      }
    }
    FAIL() << "South never came to play";
  };
  // Where South's cards in the hand stand (left, top), by card.
  auto southsHand = [&] {
    std::map<TCardCode, std::pair<int, int>> at;
    for (int index = 1; index <= 13; ++index) {
      const TMyCard* card = desktop->TableHands()->Card(South, index);
      if (card->isVisible() && index != Game.Hands[South].TableCard)
        at[card->Tag()] = {card->x(), card->y()};
    }
    return at;
  };
  playToSouthsTurn(4);
  TMyCard* card = CardWidget(South, Game.ChosenCard);
  ASSERT_NE(card, nullptr);
  Click(card, {10, 10});
  ASSERT_EQ(Game.Hands[South].TableCard, IndexOfCard(Game.Hands[South], card->Tag()));
  const auto drawn = southsHand();
  ASSERT_EQ(drawn.size(), std::size_t(Game.Hands[South].CardCount()));
  // Each later drawing of the hand puts every card where it stood.
  playToSouthsTurn(Game.CardsPlayed);
  const struct {
    const char* Name;
    std::function<void()> Draw;
  } redraws[] = {
      {"South's next turn", [] {}},
      {"an arrow key", [&] { Key(Qt::Key_Left); }},
      {"Hint", [&] { desktop->ButHintClick(); }},
  };
  for (const auto& redraw : redraws) {
    redraw.Draw();
    EXPECT_EQ(southsHand(), drawn) << redraw.Name;
  }
}

TEST_F(BoardAtTheTable, AKeyMadeWhileTheProgramThinksWaitsForTheEventLoop) {
  Start();
  Deal(777);
  BidByClicksAndStartPlay();
  ASSERT_EQ(Game.GameState, PhasePlay);
  ASSERT_FALSE(Game.TableFull);
  const int played = Game.CardsPlayed;
  // A key queued while the hourglass shows is not taken while the program
  // plays; the event loop hands it to the table once the program is done.
  desktop->BusyCursor(true);
  QCoreApplication::postEvent(desktop.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                           Qt::NoModifier));
  desktop->BusyCursor(false);
  EXPECT_EQ(Game.CardsPlayed, played);
  QCoreApplication::processEvents();
  EXPECT_GT(Game.CardsPlayed, played);
  // Printable keys other than the table's never read as arrows or F12.
  for (int key : {Qt::Key_Percent, Qt::Key_Ampersand, Qt::Key_Apostrophe, Qt::Key_ParenLeft,
                  Qt::Key_BraceLeft})
    EXPECT_EQ(TDeskTop::CoreKey(key, Qt::NoModifier), TDeskTop::OtherKey) << key;
  EXPECT_EQ(TDeskTop::CoreKey(Qt::Key_5, Qt::ShiftModifier), '5');
  EXPECT_EQ(TDeskTop::CoreKey(Qt::Key_5, Qt::KeypadModifier), '5');
  EXPECT_EQ(TDeskTop::CoreKey(Qt::Key_S, Qt::ShiftModifier), 0);
}

TEST_F(BoardAtTheTable, ANewBoardFromTheSeedDialogOrTheSystemMenuEndsAPendingMakeBid) {
  Start();
  auto seed = [](const char* text) {
    QTimer::singleShot(0, [=] {
      auto* dialog = qobject_cast<TDlgNewSeed*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->Seed->setText(QString::fromLatin1(text));
      dialog->OKBut->click();
    });
  };
  for (int way = 0; way < 2; ++way) {
    Deal(31 + way);
    while (Game.CurrentHand->Seat != South) desktop->BidPad->PassBut->Clicked();
    desktop->BidPad->ButMakeBid->Clicked();
    ASSERT_EQ(Pauses.Waits.size(), 1u);
    const int board = Game.BoardNo;
    if (way == 0) {
      seed("12345");
      Key(Qt::Key_F11);
    } else {
      desktop->SystemItems[1]->trigger();  // Danish Basic again
    }
    ASSERT_EQ(Game.BoardNo, board + 1);
    const int calls = Game.BidCount;
    Pauses.RunAll();  // the old Make Bid's time comes: nothing happens
    EXPECT_EQ(Game.BidCount, calls);
    EXPECT_EQ(int(board::Board.Pad.Suggested), int(NoCall));
  }
}

TEST_F(BoardAtTheTable, TheBoardPanelPointsAndReviewShowTheBoard) {
  Game.Options.Language = 1;  // Danish
  ASSERT_TRUE(SaveOptions());
  Start();
  Deal(777);
  // Board 7, dealer South, East-West vulnerable.
  Game.BoardNo = 7;
  Game.Dealer = South;
  Game.Vulnerability = 2;
  desktop->DupBoard();
  EXPECT_EQ(desktop->TheBoardNo->text(), "7");
  EXPECT_EQ(desktop->TheDealer->text(), "S");
  EXPECT_EQ(desktop->TheVul->text(), QString::fromUtf8("Ø-V"));
  for (TShape* bar : {desktop->EastVul, desktop->WestVul}) EXPECT_EQ(bar->BrushColour(), 0x0000FF);
  for (TShape* bar : {desktop->NorthVul, desktop->SouthVul}) EXPECT_EQ(bar->BrushColour(), 0x808080);
  EXPECT_EQ(desktop->SouthVul->PenColour(), 0xFFFFFF);
  EXPECT_EQ(desktop->SouthVul->PenWidth(), 1);
  EXPECT_EQ(desktop->NorthVul->PenColour(), 0x000000);
  // North hidden: no points of North's; South's without distribution.
  EXPECT_EQ(desktop->NHCP->text(), "");
  EXPECT_TRUE(desktop->SHCP->text().endsWith(" HP"));
  BidByClicksAndStartPlay();
  ASSERT_EQ(Game.GameState, PhasePlay);
  // A trick under way, its lead on the table.
  for (int guard = 0; (Game.CardsPlayed % 4 == 0 || Game.TableFull) && guard < 20; ++guard)
    Key(Qt::Key_Return);
  ASSERT_NE(Game.CardsPlayed % 4, 0);
  desktop->ShowHandsClick();
  EXPECT_TRUE(desktop->NHCP->text().contains(" HP + "));
  // Review Bidding hides the cards on the table; closing it, or a click on
  // the board label, brings them back.
  const THands& leader = Game.Hands[Game.TrickLeader];
  QWidget* onTable = desktop->TableHands()->Card(leader.Seat, leader.TableCard);
  ASSERT_TRUE(onTable->isVisible());
  desktop->ReviewBidding->trigger();
  EXPECT_FALSE(desktop->BidReviewPanel->isHidden());
  EXPECT_FALSE(onTable->isVisible());
  desktop->CloseBidReview->click();
  EXPECT_TRUE(desktop->BidReviewPanel->isHidden());
  EXPECT_TRUE(onTable->isVisible());
  desktop->ReviewBidding->trigger();
  Click(desktop->DupBd->findChild<QLabel*>(QStringLiteral("DupBdLabel1")));
  EXPECT_TRUE(onTable->isVisible());
}

TEST_F(BoardAtTheTable, ComputerCallsWaitOnTimersThatClosingTheWindowEnds) {
  Start(false);
  Deal(99);
  // Every computer call of the auction's start waits its 1.5 seconds; the
  // window makes no call meanwhile (the learner's waits for South's turn).
  while (Game.CurrentHand->Seat != South) {
    ASSERT_EQ(Pauses.Waits.size(), 1u);
    EXPECT_DOUBLE_EQ(Pauses.Waits[0].Seconds, 1.5);
    const int calls = Game.BidCount;
    board::ExpectedCall();
    Click(desktop->BidPad->PassBut);
    EXPECT_EQ(Game.BidCount, calls);
    Pauses.RunAll();
    EXPECT_EQ(Game.BidCount, calls + 1);
  }
  TableServices().ResetBeepCount();
  // Make Bid waits 0.8 seconds; closing the window ends the wait, and
  // its timer does nothing afterwards.
  desktop->BidPad->ButMakeBid->Clicked();
  ASSERT_EQ(Pauses.Waits.size(), 1u);
  EXPECT_DOUBLE_EQ(Pauses.Waits[0].Seconds, 0.8);
  const int calls = Game.BidCount;
  desktop->close();
  Pauses.RunAll();
  EXPECT_EQ(Game.BidCount, calls);
}

TEST_F(BoardAtTheTable, APassPressedWhileWestPausesIsSouthsNextCallOnTheTimers) {
  Start(false);
  DealToSouthsTurnBeforeThreeCalls(1, true);
  const int south = Game.BidCount;  // South's call, then West, North, East, then South's pass
  // The pauses run on the program's timers and clock from here.
  SetPauser(nullptr);
  SetProgramClock(nullptr);
  board::ExpectedCall();
  Click(desktop->BidPad->Panel(Game.CurCall));
  ASSERT_EQ(Game.BidCount, south + 1);
  ASSERT_TRUE(board::Pausing());
  // P a moment into West's pause: the window takes the key while it waits,
  // and keeps it.
  bool pressed = false;
  QTimer::singleShot(300, desktop.get(), [&] {
    Key(Qt::Key_P);
    pressed = true;
    EXPECT_TRUE(board::Pausing());
    EXPECT_EQ(Game.BidCount, south + 1);
  });
  // Where each computer seat's pause began (the steady clock's time of the
  // call before it): West's, North's, East's, and West's again after
  // South's pass.
  std::vector<double> pausedAt = {Game.ShowTime};
  QElapsedTimer guard;
  guard.start();
  while (Game.BidCount < south + 5 && guard.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    if (Game.ShowTime != pausedAt.back()) pausedAt.push_back(Game.ShowTime);
  }
  ASSERT_TRUE(pressed);
  ASSERT_EQ(Game.BidCount, south + 5);
  ASSERT_EQ(pausedAt.size(), 4u);
  // West, North and East each called 1.5 seconds after the call before;
  // South's pass followed East's at once, without a pause of its own
  // (which would put West's next pause 3 seconds after East's) or a beep.
  for (int n = 1; n <= 3; ++n) EXPECT_GE(pausedAt[n] - pausedAt[n - 1], 1.5) << n;
  EXPECT_LT(pausedAt[3] - pausedAt[2], 3.0);
  EXPECT_EQ(Game.AuctionSoFar[south + 4], "P");
  EXPECT_EQ(TableServices().BeepCount(), 0);
  EXPECT_TRUE(board::Pausing());  // West's next call waits
}

TEST_F(BoardAtTheTable, ACallMadeWhileTheComputerSeatsPauseWaitsForSouthsTurn) {
  enum class TInput { Click, WrongKeys, KeysThenLanguage, ClickThenLanguage };
  const struct {
    const char* Name;
    TInput Input;
    int CallsBySouth;  // South's calls made at the end
    int Beeps;
  } cases[] = {
      {"a click on the bid box", TInput::Click, 2, 0},
      {"the keys of a call that is not South's", TInput::WrongKeys, 1, 1},
      // The letters typed may mean another call in the new language.
      {"a language switch drops the keys with a beep", TInput::KeysThenLanguage, 1, 1},
      // A click means the same call in every language.
      {"a click stays through a language switch", TInput::ClickThenLanguage, 2, 0},
  };
  Start(false);
  QAction* english = nullptr;
  QAction* danish = nullptr;
  for (QAction* item : desktop->LanguageItems) {
    if (TagOf(item) == LanguageTagBase) english = item;
    if (TagOf(item) == LanguageTagBase + 1) danish = item;
  }
  ASSERT_TRUE(english && danish);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    english->trigger();
    DealToSouthsTurnBeforeThreeCalls(1, false);
    const int south = Game.BidCount;
    const TBidCode next = ExpectedCallAt(south + 4);
    board::ExpectedCall();
    Click(desktop->BidPad->Panel(Game.CurCall));
    TableServices().ResetBeepCount();
    ASSERT_EQ(Pauses.Waits.size(), 1u);  // West's call waits
    switch (c.Input) {
      case TInput::Click: Click(desktop->BidPad->Panel(next)); break;
      case TInput::WrongKeys:
        // Seven no trump, never South's call on these boards.
        ASSERT_NE(next, quintrel::MakeBid(7, NoTrump));
        Key(Qt::Key_7);
        Key(Qt::Key_N);
        break;
      case TInput::KeysThenLanguage:
        Key(Qt::Key_P);
        danish->trigger();
        EXPECT_EQ(TableServices().BeepCount(), 1);  // at the switch, not later
        break;
      case TInput::ClickThenLanguage:
        Click(desktop->BidPad->Panel(next));
        danish->trigger();
        break;
    }
    EXPECT_EQ(Game.BidCount, south + 1);
    for (int computer = 1; computer <= 3; ++computer) {
      ASSERT_EQ(Pauses.Waits.size(), 1u) << computer;
      EXPECT_DOUBLE_EQ(Pauses.Waits[0].Seconds, 1.5);
      Pauses.RunAll();
    }
    ASSERT_EQ(Game.BidCount, south + 3 + c.CallsBySouth);
    EXPECT_EQ(TableServices().BeepCount(), c.Beeps);
    if (c.CallsBySouth == 2) {
      EXPECT_EQ(BidTextToCode(Game.AuctionSoFar[south + 4]), next);
    }
  }
}

TEST_F(BoardAtTheTable, AChosenSystemDealsTheNextBoardOnlyOnceBoardsWereDealt) {
  Start();
  QAction* acol = desktop->SystemItems[0];  // "&Acol Plus", Tag 5
  acol->trigger();
  EXPECT_EQ(Game.Options.BidSystem, 4);
  EXPECT_EQ(ReadBytes(Dir / "Options.DAT")[0x10], 4);  // written at once
  EXPECT_EQ(Game.GameState, PhaseNoBoard);  // before the first board nothing is dealt
  EXPECT_TRUE(acol->isChecked());
  Deal(5);
  EXPECT_EQ(desktop->BidSysLabel->text(), "Acol Plus");
  desktop->SystemItems[1]->trigger();  // Danish Basic: a new board at once
  EXPECT_EQ(Game.BoardNo, 2);
  EXPECT_EQ(Game.GameState, PhaseAuction);
  EXPECT_EQ(desktop->BidSysLabel->text(), "Danish Basic");
}

TEST_F(BoardAtTheTable, TheSeedDialogDealsTheSameBoardForTheSameSeed) {
  Start();
  auto answer = [this](const QString& seed, bool cancel = false) {
    QTimer::singleShot(0, [=] {
      auto* dialog = qobject_cast<TDlgNewSeed*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->Seed->setText(seed);
      if (cancel) {
        dialog->BitBtn1->click();
        return;
      }
      dialog->OKBut->click();
      // A refused seed leaves the dialog open: cancel it.
      if (dialog->isVisible()) dialog->BitBtn1->click();
    });
  };
  answer("12345");
  Key(Qt::Key_F11);
  const std::string first = Game.DealText;
  EXPECT_EQ(Game.HandNumberText, "12345");
  answer("12345");
  Key(Qt::Key_F11);
  EXPECT_EQ(Game.DealText, first);
  EXPECT_EQ(Game.BoardNo, 2);
  // 0 and a number beyond 32 bits are refused; Cancel still deals.
  for (const char* refused : {"0", "99999999999"}) {
    TableServices().Prompts.clear();
    QTimer::singleShot(0, [=] {
      auto* dialog = qobject_cast<TDlgNewSeed*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->Seed->setText(QString::fromLatin1(refused));
      dialog->OKBut->click();
      // The dialog stays open with its seed emptied.
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_EQ(dialog->Seed->text(), "");
      dialog->BitBtn1->click();
    });
    Key(Qt::Key_F11);
    EXPECT_EQ(TableServices().Prompts, std::vector<QString>{"The Random number must not equal zero"});
  }
  EXPECT_EQ(Game.BoardNo, 4);
  answer("-7");
  Key(Qt::Key_F11);
  EXPECT_EQ(Game.HandNumberText, "-7");
}

TEST_F(BoardAtTheTable, F12ShowsEachCandidatesPlayOutInTheTestPlayWindow) {
  Start();
  // OK lets the search try the next candidate; Close tries no further one.
  for (const int answer : {int(QDialog::Accepted), TDebugger::StopResult}) {
    int shown = 0;
    TableServices().DialogRunner = [&](QDialog& dialog) {
      auto* debugger = qobject_cast<TDebugger*>(&dialog);
      EXPECT_NE(debugger, nullptr);
      if (!debugger) return int(QDialog::Rejected);
      debugger->FormActivate();
      ++shown;
      EXPECT_EQ(debugger->windowTitle(), "Test play");
      EXPECT_EQ(debugger->Stop->text(), "&Close");
      EXPECT_TRUE(debugger->Label1->text().startsWith("Total losers: "));
      EXPECT_TRUE(debugger->Label2->text().startsWith("TestChoice = "));
      // The candidate's card at the real position is yellow.
      const int column = Game.RealCardsPlayed / 4 + 1;
      bool yellow = false;
      for (int row = 1; row <= 4; ++row)
        yellow |= debugger->Grid->Cell(column, row).Colour == 0x00FFFF;
      EXPECT_TRUE(yellow);
      return answer;
    };
    // The first board on whose first turn of the learner's the engine has
    // candidates to try.
    for (std::uint32_t seed = 4242; shown == 0; ++seed) {
      ASSERT_LT(seed, 4300u);
      Deal(seed);
      BidByClicksAndStartPlay();
      if (Game.GameState != PhasePlay) continue;
      const int played = Game.CardsPlayed;
      Key(Qt::Key_F12);
      EXPECT_EQ(Game.GameState, PhaseTestPlay);
      EXPECT_EQ(Game.CardsPlayed, played);  // the card is not played
    }
    if (answer == TDebugger::StopResult)
      EXPECT_EQ(shown, 1);
    else
      EXPECT_GE(shown, 2);
  }
  TableServices().DialogRunner = nullptr;
}

TEST_F(BoardAtTheTable, AFinishedBoardIsSavedPrintedAndReplayed) {
  board::ResetSavedHands();
  Start();
  Deal(4242);
  BidByKeys();
  ASSERT_EQ(Game.GameState, PhaseAuctionOver);
  ASSERT_NE(Game.LastCall, CallPass);
  desktop->EOBStartClick();
  desktop->TPPClaimClick();
  ASSERT_EQ(Game.GameState, PhaseHandOver);
  ASSERT_TRUE(desktop->SaveHandMenu->isEnabled());
  ASSERT_TRUE(desktop->PrintHandMenu->isEnabled());
  const std::string deal = Game.DealText;
  const std::int32_t score = Game.HandScore;

  // Save with a comment.
  TableServices().DialogRunner = [](QDialog& dialog) {
    dynamic_cast<QLineEdit*>(dialog.findChild<QLineEdit*>(QStringLiteral("Comment")))
        ->setText(QStringLiteral("claimed"));
    return int(QDialog::Accepted);
  };
  desktop->SaveHandMenuClick();
  const std::vector<std::uint8_t> file = ReadBytes(Dir / "Saved Hands.INI");
  const board::TIniFile saved(std::string(file.begin(), file.end()));
  EXPECT_EQ(saved.ReadString("1", "Deal", "-"), deal);
  EXPECT_EQ(saved.ReadString("1", "Score", "-"), std::to_string(score));
  EXPECT_EQ(saved.ReadString("1", "Comment", "-"), "claimed");
  EXPECT_EQ(SplitCommaText(saved.ReadString("1", "Plays", "")).size(), 52u);
  EXPECT_TRUE(desktop->PlaySavedHand->isEnabled());

  // Print to a PDF file.
  const std::string pdf = Dir / "board.pdf";
  TableServices().DialogRunner = [&](QDialog& dialog) {
    auto& print = dynamic_cast<QPrintDialog&>(dialog);
    print.printer()->setOutputFormat(QPrinter::PdfFormat);
    print.printer()->setOutputFileName(QString::fromStdString(pdf));
    return int(QDialog::Accepted);
  };
  desktop->PrintHandMenuClick();
  EXPECT_GT(ReadBytes(pdf).size(), 1000u);
  EXPECT_TRUE(TableServices().Prompts.empty());

  // Deal another board, then replay the saved one from its first call.
  Deal(777);
  TableServices().DialogRunner = [](QDialog& dialog) {
    auto& chooser = dynamic_cast<TGetSavedHandForm&>(dialog);
    chooser.FormActivate();
    return int(QDialog::Accepted);  // the first row is chosen when it opens
  };
  desktop->ButSavedHandClick();
  EXPECT_EQ(Game.BoardNo, 1);
  EXPECT_EQ(Game.DealText, deal);
  EXPECT_EQ(desktop->TableComment->text(), "claimed");
  EXPECT_EQ(Game.GameState, PhaseAuction);
  TableServices().DialogRunner = nullptr;
  board::ResetSavedHands();
}

}  // namespace
}  // namespace quintrel::table::testing
