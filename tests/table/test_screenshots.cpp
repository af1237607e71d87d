// Pictures of the windows for the documentation: the table with a fixed
// deal, the preferences dialog, a board dealt from the shipped Danish
// Basic file in its auction, at its end, in its play, at its score and in
// the developer's test play, the comment dialog, the saved-hands chooser,
// a printed page (as a PDF, which pdftoppm turns into a picture), a board
// in mid-play in French and in Danish, and the help window with a system
// summary. Taken only when QUINTREL_SCREENSHOTS names a folder to write
// them to.
#include <QTextBrowser>

#include "DeskTestSupport.h"
#include "board/Auction.h"
#include "board/BoardState.h"
#include "board/CardPlay.h"
#include "model/DealText.h"
#include <QLineEdit>
#include <QPrinter>

#include "board/PrintPage.h"
#include "board/SavedHands.h"
#include "play/PlayTag.h"
#include "table/BidBox.h"
#include "table/HelpWindow.h"
#include "table/PrintUnit.h"
#include "table/TestPlay.h"
#include "table/Program.h"
#include "table/SaveForm.h"
#include "table/SavedHandChooser.h"
#include "table/Setup.h"
#include "table/TableStyle.h"
#include "table/TheTable.h"

namespace quintrel::table::testing {
namespace {

constexpr const char* ShownDeal =
    "N:A643.KJT8.92.AK3 2.653.QJT7.T9842 KQ97.Q9.AK54.J75 JT85.A742.863.Q6";

// Pictures go to the folder QUINTREL_SCREENSHOTS names; without one the
// tests are skipped.
class ScreenshotTest : public TableTest {
 protected:
  void SetUp() override {
    folder = QString::fromLocal8Bit(qgetenv("QUINTREL_SCREENSHOTS"));
    if (folder.isEmpty()) GTEST_SKIP() << "QUINTREL_SCREENSHOTS names no folder";
    TableTest::SetUp();
    SetProgramClock(nullptr);
    InstallTableStyle();
  }
  void Save(QWidget& widget, const char* name) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_TRUE(widget.grab().save(folder + "/" + name));
  }
  QString folder;
};

class Screenshots : public ScreenshotTest {
 protected:
  void SetUp() override {
    ScreenshotTest::SetUp();
    if (IsSkipped()) return;
    const std::string data = std::string(QUINTREL_DATA_DIR) + "/";
    for (const char* name : {"Danish1.seq", "odds12", "odds3"})
      WriteBytes(Dir / name, ReadBytes(data + name));
    WriteBytes(Dir / "Tqw.CDA", {});
    InitModules(Dir.Path());
    ResetCardBitmaps();
    LoadDeck();
    ASSERT_TRUE(SetDefaultOptions());
    SetPlayerName(Game.Options, "Anna");
    ASSERT_TRUE(SaveOptions());
  }
};

TEST_F(Screenshots, TableWithFourHands) {
  TDeskTop desktop;
  desktop.resize(900, 580);
  desktop.show();
  ASSERT_TRUE(ParseDeal(ShownDeal));
  for (THands& hand : Game.Hands)
    for (int suit = 0; suit < 4; ++suit)
      hand.Suits[suit].Holding = hand.Suits[suit].Dealt = Game.Holdings[hand.Seat][suit];
  Game.GameState = PhaseAuction;  // the hands in the auction's suit order
  Game.FaceUpSeats = 30;
  for (THands& hand : Game.Hands) {
    hand.FaceUp = true;
    BuildCards(hand);
  }
  RedrawAllHands();
  Save(desktop, "table.png");
}

// A board through its auction and play, pictured on the way.
TEST_F(Screenshots, ABoardFromItsAuctionToItsScore) {
  TDeskTop desktop;
  desktop.resize(900, 580);
  desktop.show();
  // A board whose auction has a lit light at South's second turn and whose
  // contract is played by North-South, so that dummy and the learner's
  // hands are both face up.
  for (std::uint32_t seed = 1;; ++seed) {
    ASSERT_LT(seed, 500u);
    Game.Random.Seed = seed;
    board::NewHandClick();
    int southTurns = 0;
    while (Game.GameState == PhaseAuction && !(southTurns == 1 && Game.StopLightChar != '0')) {
      board::ExpectedCall();
      board::BidButClick(board::PanelNameOfCall(Game.CurCall));
      ++southTurns;
    }
    if (Game.GameState != PhaseAuction) continue;
    // The whole auction must end in a contract North-South play.
    const std::vector<std::string> bids = board::Board.BidList;
    Game.Random.Seed = seed;
    board::NewHandClick();
    while (Game.GameState == PhaseAuction) {
      board::ExpectedCall();
      board::BidButClick(board::PanelNameOfCall(Game.CurCall));
    }
    if (Game.LastCall == CallPass || (Game.Declarer & 1) != 0 || Game.ContractLevel < 2) continue;
    Game.Random.Seed = seed;
    board::NewHandClick();
    for (int turns = 0; !(turns == 1 && Game.StopLightChar != '0'); ++turns) {
      board::ExpectedCall();
      board::BidButClick(board::PanelNameOfCall(Game.CurCall));
    }
    break;
  }
  board::ButHelpBidClick();
  Save(desktop, "auction.png");
  while (Game.GameState == PhaseAuction) {
    board::ExpectedCall();
    board::BidButClick(board::PanelNameOfCall(Game.CurCall));
  }
  Save(desktop, "auction-end.png");
  desktop.EOBStartClick();
  // The learner plays the engine's hint for both hands.
  auto playOn = [] {
    if (Game.TableFull) {
      board::TableClick();
    } else {
      board::ButHintClick();
      board::ButPlayHintClick();
    }
  };
  while (!(Game.TableFull && Game.TricksPlayed >= 5)) playOn();
  Save(desktop, "play.png");
  // The developer's test play, pictured at the first play-out it shows.
  bool pictured = false;
  TableServices().DialogRunner = [&](QDialog& dialog) {
    dialog.show();
    if (!pictured) Save(dialog, "test-play.png");
    pictured = true;
    dialog.hide();
    return TDebugger::StopResult;
  };
  while (!pictured && Game.GameState == PhasePlay) {
    playOn();
    if (!Game.TableFull && Game.CurrentHand->HumanControlled) desktop.TestPlayClick();
  }
  TableServices().DialogRunner = nullptr;
  EXPECT_TRUE(pictured);
  // After the test play the keys are not the table's for the rest of the
  // board; the play pad still is.
  while (Game.GameState == PhaseTestPlay) playOn();
  Save(desktop, "score.png");
}

TEST_F(Screenshots, Preferences) {
  TSetupOptions dialog(nullptr);
  dialog.show();
  Save(dialog, "preferences.png");
}

// A board dealt from the build's bidding systems and played for some
// tricks, in the language given; the last trick lies on the table.
class PlayScreenshots : public ScreenshotTest {
 protected:
  void TearDown() override {
    desktop.reset();
    ScreenshotTest::TearDown();
  }
  void Take(int language, const char* name) {
    desktop = StartDesk(Dir, [language](TOptionsRec& o) { o.Language = std::uint8_t(language); });
    desktop->resize(900, 600);
    DealAndBid(*desktop, Pauses, 20261215);
    PlayTricks(*desktop, 4, true);
    Save(*desktop, name);
  }
  std::unique_ptr<TDeskTop> desktop;
};

TEST_F(PlayScreenshots, MidPlayInFrench) { Take(3, "play-french.png"); }
TEST_F(PlayScreenshots, MidPlayInDanish) { Take(1, "play-danish.png"); }

TEST_F(Screenshots, HelpWindowWithASummary) {
  THelpWindow help(nullptr);
  help.resize(720, 760);
  ASSERT_TRUE(help.Open(QStringLiteral(QUINTREL_DATA_DIR "/Dk-Basic-E.html")));
  help.Browser->scrollToAnchor(QStringLiteral("Openings"));
  Save(help, "help-summary.png");
}

TEST_F(Screenshots, CommentDialog) {
  TSaveForm form(nullptr, 0);
  form.show();
  form.activateWindow();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  form.Comment->setText(QStringLiteral("Made 4~S with the heart finesse"));
  Save(form, "comment-dialog.png");
}

TEST_F(Screenshots, Chooser) {
  board::TIniFile ini(
      "[1]\r\nContract=4S\r\nScore=620\r\nComment=~S game with the heart finesse\r\n\r\n"
      "[2]\r\nContract=3NX\r\nScore=-200\r\nComment=Doubled: should have run to 4~D\r\n\r\n"
      "[9]\r\nContract=6HXX\r\nScore=1580\r\nComment=Slam && redoubled\r\n\r\n"
      "[10]\r\nContract=Pass\r\nScore=0\r\nComment= \r\n\r\n"
      "[11]\r\nContract=2D\r\nScore=-50\r\nComment=Weak two in ~D\r\n\r\n");
  TGetSavedHandForm chooser(nullptr, ini, false, 0);
  chooser.show();
  chooser.FormActivate();
  board::TSortGrid& grid = chooser.Chooser().SH;
  grid.MousePress(0, 2, board::TMouseButton::Left, 0);
  grid.MouseRelease(0, 2, board::TMouseButton::Left, 0);
  grid.MousePress(0, 4, board::TMouseButton::Left, board::CtrlKey);
  grid.MouseRelease(0, 4, board::TMouseButton::Left, board::CtrlKey);
  chooser.update();
  Save(chooser, "chooser.png");
}

TEST_F(Screenshots, PrintedPage) {
  board::TTableBoard b;
  b.BoardNo = 7;
  b.Dealer = North;
  b.Auction.Declarer = South;
  b.Vulnerability = 1;
  ASSERT_FALSE(ParseDealText(ShownDeal, b.Holdings));
  b.BidList = {"1C", "P", "1S", "P", "3S", "P", "4N(!)", "P", "5H(!)", "P", "6S", "P", "P", "P"};
  b.Auction.LastCall = 31;  // 6S, one down as the engine played it
  b.DeclarerTricks = 11;
  b.HandScore = -100;
  b.PlayedTricks =
      "JS 4S 2S KS+ 6C AC+ 2C 5C 6D 9D TD AD+ 3D 2D 7D KD+ 4H 8H 3H QH+ AH- JH 6H 9H "
      "7H TH+ 5H 7C 2H KH+ TC JC QC KC+ 4C 4D 5S 3S 8C QS+ 8D 6S+ JD 5D 8S AS+ QD 7S "
      "TS- 3C 9C 9S";
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(folder + "/printed-page.pdf");
  const TIoResult printed = PrintBoard(printer, b, 0);
  ASSERT_TRUE(printed.Ok) << MessageDump(printed.Problem);
}

}  // namespace
}  // namespace quintrel::table::testing
