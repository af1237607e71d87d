// Pictures of the windows for the documentation: the table with a fixed
// deal, a board in mid-play in French and in Danish, the preferences
// dialog and the help window with a system summary.
// Taken only when QUINTREL_SCREENSHOTS names a folder to write them to.
#include <QTextBrowser>

#include "DeskTestSupport.h"
#include "model/DealText.h"
#include "table/HelpWindow.h"
#include "table/Program.h"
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
    WriteBytes(Dir / "Danish1.seq", std::vector<std::uint8_t>(653, 0));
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

TEST_F(Screenshots, Preferences) {
  TSetupOptions dialog(nullptr, "");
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

}  // namespace
}  // namespace quintrel::table::testing
