// The main window's start-up and shut-down, on the offscreen platform:
// the first showing step by step, the splash window's stay, the commands
// a board needs, and the settings written at the end.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include "TableTestSupport.h"
#include "model/DealText.h"
#include "table/BidBox.h"
#include "table/HandView.h"
#include "table/LanguageMenus.h"
#include "table/Program.h"
#include "table/Setup.h"
#include "table/Splash.h"
#include "table/BidReview.h"
#include "table/BoardPanel.h"
#include "table/TheTable.h"
#include "table/Widgets.h"

namespace quintrel::table::testing {
namespace {

class DeskTopTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    WriteBytes(Dir / "Danish1.seq", std::vector<std::uint8_t>(653, 0));
    developer = true;
  }
  void TearDown() override {
    desktop.reset();
    TableTest::TearDown();
  }
  // The program's start: its modules, the splash window, the main window.
  void Start() {
    if (developer) WriteBytes(Dir / "Tqw.CDA", {});
    InitModules(Dir.Path());
    LoadSyntheticDeck();
    splash = new TSplashScreen;
    desktop = std::make_unique<TDeskTop>(splash);
    desktop->show();
  }
  void WriteSettings(const std::function<void(TOptionsRec&)>& change) {
    Game.Folders = {Dir.Path(), Dir.Path(), Dir.Path()};
    ASSERT_TRUE(SetDefaultOptions());
    change(Game.Options);
    ASSERT_TRUE(SaveOptions());
  }
  bool Enabled(QAction* action) { return action->isEnabled(); }

  bool developer = true;
  QPointer<TSplashScreen> splash;
  std::unique_ptr<TDeskTop> desktop;
};

TEST_F(DeskTopTest, InDeveloperModeTheTableIsReadyAtOnceWithNoBoard) {
  Start();
  EXPECT_TRUE(desktop->Ready());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(splash.isNull());
  EXPECT_EQ(Game.GameState, PhaseNoBoard);
  EXPECT_EQ(Game.BoardNo, 0);
  EXPECT_TRUE(Game.DevMode);
  EXPECT_TRUE(Pauses.Waits.empty());
}

TEST_F(DeskTopTest, OnlySouthIsFaceUpAndTheLearnersAfterStartUp) {
  Start();
  EXPECT_EQ(Game.HumanSeats, 8);
  EXPECT_EQ(Game.FaceUpSeats, 8);
  for (TSeat seat : {North, East, South, West}) {
    EXPECT_EQ(Game.Hands[seat].FaceUp, seat == South) << int(seat);
    EXPECT_EQ(Game.Hands[seat].HumanControlled, seat == South) << int(seat);
    EXPECT_EQ(Game.Hands[seat].Seat, seat);
  }
  // No hand shows a card.
  for (TSeat seat : {North, East, South, West})
    for (int index = 1; index <= 16; ++index)
      EXPECT_FALSE(desktop->TableHands()->Card(seat, index)->isVisible());
}

TEST_F(DeskTopTest, CommandsThatNeedABoardAreDisabled) {
  Start();
  for (QAction* command : {desktop->ReplayHand, desktop->RebidHand2, desktop->SaveHandMenu,
                           desktop->PrintHandMenu, desktop->ReviewBidding, desktop->HideHands,
                           desktop->PlaySavedHand, desktop->DeleteaSavedHand})
    EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
  for (QPushButton* button : {desktop->ButReplayHand, desktop->ButSavedHand})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  // A board can be dealt: the system's file is open.
  EXPECT_TRUE(desktop->NewHandMenu->isEnabled());
  EXPECT_TRUE(desktop->EOSNewHand->isEnabled());
  EXPECT_TRUE(desktop->ShowHands->isEnabled());
  EXPECT_TRUE(desktop->Preferences1->isEnabled());
  EXPECT_TRUE(desktop->ExitMenu->isEnabled());
  EXPECT_EQ(desktop->Preferences1->shortcut(), QKeySequence(Qt::Key_F2));
  // Only the end-of-scoring panel shows its three commands.
  EXPECT_FALSE(desktop->EndofScoring->isHidden());
  for (QWidget* hidden : {static_cast<QWidget*>(desktop->ThePlayPad),
                          static_cast<QWidget*>(desktop->EndofBidding),
                          static_cast<QWidget*>(desktop->BidPad),
                          static_cast<QWidget*>(desktop->PlayPanel),
                          static_cast<QWidget*>(desktop->StopLight),
                          static_cast<QWidget*>(desktop->BidReviewPanel)})
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  EXPECT_EQ(desktop->EndofScoring->pos(), desktop->ThePlayPad->pos());
}

TEST_F(DeskTopTest, TheLayoutKeepsItsRelationsAroundTheTable) {
  Start();
  const QRect table = desktop->Table->geometry();
  EXPECT_EQ(desktop->HandEast->x(), table.x() + table.width() + 6);
  EXPECT_EQ(desktop->HandWest->x(), table.x() - desktop->HandWest->width() - 3);
  EXPECT_EQ(desktop->HandNorth->x(), desktop->DupBd->x() + desktop->DupBd->width() + 1);
  EXPECT_EQ(desktop->BidPad->pos(), QPoint(desktop->BidPadLeft, table.y()));
  EXPECT_EQ(desktop->BidPadLeft, desktop->HandEast->x() + desktop->HandEast->width() + 10);
  EXPECT_LE(desktop->BidPadLeft + desktop->BidPad->width(), DeskWidth);
  EXPECT_EQ(desktop->PlayPanel->pos(), QPoint(desktop->HandEast->x() + 20, 3));
  // Where each seat's played card lies on the table.
  EXPECT_EQ(Game.Hands[North].TableLeft, table.x() + 84);
  EXPECT_EQ(Game.Hands[South].TableTop, table.y() + 103);
  EXPECT_EQ(Game.Hands[East].TableLeft, table.x() + 160);
  EXPECT_EQ(Game.Hands[West].TableTop, table.y() + 50);
  // The won-tricks backs: the side one is the upright one mirrored.
  const QImage& up = desktop->TrickBitmapUp;
  const QImage& side = desktop->TrickBitmapSide;
  ASSERT_EQ(up.size(), QSize(71, 95));
  ASSERT_EQ(side.size(), QSize(95, 71));
  EXPECT_EQ(side.pixel(30, 12), up.pixel(12, 30));
}

TEST_F(DeskTopTest, WithoutANameTheLanguageMenuPointsTheWay) {
  Start();
  EXPECT_EQ(desktop->windowTitle(), "Quintrel 1 -  ");
  EXPECT_FALSE(desktop->Pointer->isHidden());
  // The Language menu carries the question mark.
  const auto argb = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); };
  EXPECT_EQ(argb(desktop->Language1->icon().pixmap(16).toImage()),
            argb(desktop->QuestionMark->Picture()));
  // The prompt for a name, in the window's language of the moment.
  TableServices().DialogRunner = [](QDialog&) { return int(QDialog::Rejected); };
  desktop->GetNewPlayer();
  for (QAction* item : desktop->LanguageItems)
    if (TagOf(item) == LanguageTagBase + 3) item->trigger();  // French
  desktop->GetNewPlayer();
  EXPECT_EQ(TableServices().Prompts,
            (std::vector<QString>{"Go to the \"Preferences\" screen and type in a New Player Name",
                                  "Choisir \"Réglages\" sous Fichier et taper le nom du nouveau joueur"}));
}

TEST_F(DeskTopTest, WithANameTheCaptionCarriesItAndNoPointerShows) {
  WriteSettings([](TOptionsRec& o) { SetPlayerName(o, "Anna Christina Bergstrom-Lindqvist"); });
  Start();
  EXPECT_TRUE(desktop->Pointer->isHidden());
  // The Language menu shows the chosen language's bitmap.
  EXPECT_EQ(desktop->Language1->icon().cacheKey(), desktop->LanguageItems[1]->icon().cacheKey());
  EXPECT_FALSE(desktop->Language1->icon().isNull());
  // The name keeps its first 26 characters.
  EXPECT_EQ(desktop->windowTitle(), "Quintrel 1 -  Anna Christina Bergstrom-L");
}

TEST_F(DeskTopTest, TheSettingsLanguageIsAppliedAtStartUp) {
  WriteSettings([](TOptionsRec& o) { o.Language = 3; });
  Start();
  EXPECT_EQ(Game.UILanguage, 3);
  EXPECT_EQ(desktop->HiddenText("vul2"), "E-O");
  EXPECT_EQ(desktop->HiddenText("ByLabel"), "joué par");
  EXPECT_EQ(desktop->BPanels[South]->Caption(), "Sud");
  EXPECT_EQ(desktop->EOSNewHand->text(), "Jouer une &nouvelle donne");
  EXPECT_TRUE(desktop->LanguageItems[2]->isChecked());           // French
}

TEST_F(DeskTopTest, OkInThePreferencesGivesTheTableTheNewBack) {
  WriteSettings([](TOptionsRec& o) { SetPlayerName(o, "Anna"); });
  Start();
  // A dealt board (two spades a hand), West face down.
  for (THands& hand : Game.Hands)
    hand.Suits[Spades].Holding = hand.Suits[Spades].Dealt =
        (THolding(1) << (2 + hand.Seat)) | (THolding(1) << (10 + hand.Seat));
  for (THands& hand : Game.Hands) BuildCards(hand);
  RedrawAllHands();
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TSetupOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TagOf(dialog->findChild<QObject*>("Panel1")), 1);
    dialog->CardBack->setCurrentIndex(4);
    dialog->CardBackChange();
    dialog->OKBtn->click();
  });
  desktop->SetupOptions1Click();
  EXPECT_EQ(Game.CardBackDesign, 4);
  for (int index = 1; index <= 13; ++index)
    EXPECT_EQ(HandDisplayState.Seats[West].Cards[index].BackDesign, 4);
  EXPECT_EQ(HandDisplayState.Seats[West].Picture.BackDesign, 4);
  EXPECT_EQ(ReadBytes(Dir / "Options.DAT")[0x0A], 4);
}

TEST_F(DeskTopTest, ClosingWritesTheSettings) {
  Start();
  Game.Options.ThinkTime = 9;
  desktop.reset();
  const std::vector<std::uint8_t> file = ReadBytes(Dir / "Options.DAT");
  ASSERT_EQ(file.size(), 80u);
  EXPECT_EQ(file[0x09], 9);
  EXPECT_EQ(file[0x00], 8);  // both seat masks are written as South's
  EXPECT_EQ(file[0x04], 8);
}

TEST_F(DeskTopTest, ExitWritesTheSettingsButNeverRecreatesAMissingFile) {
  Start();
  desktop->ExitMenu->trigger();
  EXPECT_EQ(ProgramEnds, 1);
  std::filesystem::remove(Dir / "Options.DAT");
  desktop.reset();
  EXPECT_FALSE(std::filesystem::exists(Dir / "Options.DAT"));
}

TEST_F(DeskTopTest, OutsideDeveloperModeTheSplashStaysSixSeconds) {
  developer = false;
  Clock.Set(100);
  Start();
  EXPECT_FALSE(Game.DevMode);
  EXPECT_FALSE(desktop->Ready());
  ASSERT_EQ(Pauses.Waits.size(), 1u);
  EXPECT_EQ(Pauses.Waits[0].Start, 100);
  EXPECT_EQ(Pauses.Waits[0].Seconds, 6);
  EXPECT_FALSE(splash.isNull());
  EXPECT_FALSE(desktop->menuBar()->isEnabled());  // no input meanwhile
  Pauses.RunAll();
  EXPECT_TRUE(desktop->Ready());
  EXPECT_TRUE(desktop->menuBar()->isEnabled());
}

TEST_F(DeskTopTest, OnlyTheCardChosenMessageReachesTheHook) {
  Start();
  EXPECT_TRUE(SendToApplication(WM_CARDCHOSEN));
  EXPECT_FALSE(SendToApplication(WM_CARDCHOSEN - 1));
  desktop.reset();
  EXPECT_FALSE(SendToApplication(WM_CARDCHOSEN));
}

TEST_F(DeskTopTest, AMissingBiddingSystemIsReportedAndTheTableStillStarts) {
  std::filesystem::remove(Dir / "Danish1.seq");
  Start();
  EXPECT_TRUE(desktop->Ready());
  EXPECT_FALSE(TableServices().Prompts.empty());
  EXPECT_EQ(Game.GameState, PhaseNoBoard);
}

TEST(TopLine, IsTheProgramAndThePlayerAtMost44Characters) {
  EXPECT_EQ(TopLineText(""), "Quintrel 1 -  ");
  EXPECT_EQ(TopLineText("Anna"), "Quintrel 1 -  Anna");
  EXPECT_EQ(TopLineText(QString(40, 'x')).size(), 44);
}

}  // namespace
}  // namespace quintrel::table::testing
