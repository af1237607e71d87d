// The Language, Help and Bidding System menus of the table with a board
// on it: a language switch in mid-play and on the score pad, the round
// trip through all seven languages, the honour letters, the help and the
// summaries each language reads, the systems without a menu item of their
// own or without a file, and the about box.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "DeskTestSupport.h"
#include "board/Auction.h"
#include "board/BoardState.h"
#include "dealer/ZetUnit.h"
#include "model/HandData.h"
#include "table/About.h"
#include "table/BidReview.h"
#include "table/AlignGrid.h"
#include "table/HelpWindow.h"
#include "table/LanguageMenus.h"
#include "table/Program.h"
#include "table/Splash.h"
#include "table/TheTable.h"
#include "table/Widgets.h"
#include "table/WindowTexts.h"

namespace quintrel::table::testing {
namespace {

// A data folder of its own holding only what dealing needs: Danish Basic
// and the dealer's tables, no help files and no other system.
void MakeSmallDataFolder(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const char* name : {"Danish1.seq", "odds12", "odds3"})
    std::filesystem::copy_file(BuildData + name, folder + name,
                               std::filesystem::copy_options::overwrite_existing);
}

class LanguageTest : public TableTest {
 protected:
  void TearDown() override {
    desktop.reset();
    TableTest::TearDown();
  }
  void Start(const std::function<void(TOptionsRec&)>& change = {},
             const std::string& dataFolder = BuildData) {
    desktop = StartDesk(Dir, change, dataFolder);
  }
  QAction* LanguageItem(int language) const { return testing::LanguageItem(*desktop, language); }
  QAction* SystemItem(const char* name) const {
    for (QAction* item : desktop->SystemItems)
      if (item->objectName() == QLatin1String(name)) return item;
    return nullptr;
  }
  void Choose(int language) { LanguageItem(language)->trigger(); }
  void DealAndBid(std::uint32_t seed) { testing::DealAndBid(*desktop, Pauses, seed); }
  void PlayTricks(int tricks) { testing::PlayTricks(*desktop, tricks); }
  QString Text(const char* name) const {
    return ComponentCaption(desktop->findChild<QObject*>(QString::fromLatin1(name)));
  }

  std::unique_ptr<TDeskTop> desktop;
};

// Every caption, hint and composed text of the main window, by component.
std::map<QString, QString> WindowTexts(TDeskTop& desktop) {
  std::map<QString, QString> texts;
  texts["%title"] = desktop.windowTitle();
  for (QObject* object : desktop.findChildren<QObject*>()) {
    if (object->objectName().isEmpty()) continue;
    texts[object->objectName()] = ComponentCaption(object);
    if (auto* action = qobject_cast<QAction*>(object)) texts[object->objectName() + ".hint"] = action->toolTip();
    if (auto* widget = qobject_cast<QWidget*>(object)) texts[object->objectName() + ".hint"] = widget->toolTip();
  }
  return texts;
}

TEST_F(LanguageTest, AllSevenLanguagesAndBackToEnglishRestoreEveryCaptionInMidPlay) {
  Start();
  DealAndBid(12345);
  PlayTricks(3);
  desktop->TableComment->setText("A board to remember");
  const std::map<QString, QString> english = WindowTexts(*desktop);
  const QImage contract = desktop->ContractImg->Picture();
  for (int language : {1, 2, 3, 4, 5, 6}) Choose(language);
  Choose(0);
  EXPECT_EQ(WindowTexts(*desktop), english);
  EXPECT_EQ(desktop->ContractImg->Picture(), contract);
  EXPECT_EQ(desktop->TableComment->text(), "A board to remember");
  EXPECT_EQ(Game.Options.Language, 0);
}

TEST_F(LanguageTest, ASwitchInMidPlayRedrawsWhatTheTableComposed) {
  Start();
  DealAndBid(12345);
  PlayTricks(2);
  const QImage english = desktop->ContractImg->Picture();
  const QString tricksNS = desktop->PlayPanelNSTrks->text();
  Choose(3);  // French
  EXPECT_EQ(Game.UILanguage, 3);
  EXPECT_NE(desktop->ContractImg->Picture(), english);  // "joué par" and the French seat
  EXPECT_EQ(desktop->PlayPanelNSTrks->text(), tricksNS);
  EXPECT_EQ(Text("PlayPanelNS"), "plis N-S");
  EXPECT_EQ(desktop->TheDealer->text(), desktop->BPanels[Game.Dealer]->Caption().left(1));
  EXPECT_TRUE(desktop->SHCP->text().contains("PH")) << desktop->SHCP->text().toStdString();
  EXPECT_EQ(desktop->BidSysLabel->text(), "S.I.DK");
  EXPECT_EQ(desktop->TPPFast->text(), "Re&vendiquer");
  EXPECT_FALSE(desktop->ButHint->isHidden());  // the hint pair is reset
  EXPECT_TRUE(desktop->ButPlayHint->isHidden());
  EXPECT_EQ(desktop->windowTitle(), "Quintrel 1 -  Anna");
  EXPECT_EQ(desktop->HelpFileName, "French.html");
  // The switch is not saved; the settings keep the language they had.
  EXPECT_EQ(ReadBytes(Dir / "Options.DAT")[0x11], 0);  // the language byte
}

// A language's words for the calls in the auction grid: a bid shows as its
// level, "~" and strain letter, the other calls as the language writes them.
struct TCallWordsShown {
  int Language;
  const char* Pass;
  const char* Double;
  const char* Redouble;
};
constexpr TCallWordsShown FrenchCalls{3, "Passe", "Contre", "Surc."};
constexpr TCallWordsShown DanishCalls{1, "Pas", "D", "RD"};

// The calls the auction grid shows, read as the learner reads them: row by
// row from West to South, blanks and the dashes before the dealer passed
// over.
std::vector<std::string> CallsShown(const TDeskTop& desktop) {
  std::vector<std::string> calls;
  for (int row = 0; row < desktop.BidReview->RowCount(); ++row)
    for (int column = 0; column < 4; ++column) {
      const std::string& text = desktop.BidReview->Cell(column, row).Text;
      if (text.find_first_not_of(' ') == std::string::npos || text[1] == '\x97') continue;
      calls.push_back(text);
    }
  return calls;
}

// The calls made so far as the grid should show them in the words.
std::vector<std::string> CallsIn(const TCallWordsShown& words) {
  std::vector<std::string> calls;
  for (const std::string& call : Game.AuctionSoFar)
    calls.push_back(call == "P"    ? words.Pass
                    : call == "X"  ? words.Double
                    : call == "XX" ? words.Redouble
                                   : std::string{call[0], '~', call[1]});
  return calls;
}

TEST_F(LanguageTest, TheAuctionGridAndItsReviewShowTheCallsInTheNewLanguage) {
  enum class TMoment { Auction, Play, HandOver };
  const struct {
    const char* Name;
    TMoment Moment;
  } cases[] = {{"in the auction", TMoment::Auction},
               {"during the play", TMoment::Play},
               {"at the end of the hand", TMoment::HandOver}};
  Start([](TOptionsRec& o) { o.Language = FrenchCalls.Language; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Moment == TMoment::Auction) {
      // A board on which a computer seat has passed before South's call.
      for (std::uint32_t seed = 100;; ++seed) {
        ASSERT_LT(seed, 200u);
        Game.Random.Seed = seed;
        desktop->NewHandClick();
        const auto& made = Game.AuctionSoFar;
        if (Game.GameState == PhaseAuction && std::count(made.begin(), made.end(), "P") > 0) break;
      }
    } else {
      DealAndBid(4242);
      if (c.Moment == TMoment::Play) {
        PlayTricks(1);
      } else {
        desktop->EOBStartClick();
        desktop->TPPClaimClick();
        ASSERT_EQ(Game.GameState, PhaseHandOver);
      }
      desktop->ReviewBidding->trigger();
      ASSERT_FALSE(desktop->BidReviewPanel->isHidden());
    }
    ASSERT_EQ(CallsShown(*desktop), CallsIn(FrenchCalls));
    for (const TCallWordsShown& words : {DanishCalls, FrenchCalls}) {
      Choose(words.Language);
      EXPECT_EQ(CallsShown(*desktop), CallsIn(words)) << "language " << words.Language;
      // The grid is what the table shows, nothing lies over it.
      ASSERT_FALSE(desktop->BidReviewPanel->isHidden());
      const QWidget* top = desktop->Table->childAt(desktop->BidReviewPanel->geometry().center());
      EXPECT_TRUE(top == desktop->BidReviewPanel || desktop->BidReviewPanel->isAncestorOf(top))
          << "language " << words.Language << ": " << (top ? top->objectName().toStdString() : "");
    }
    if (c.Moment != TMoment::Auction) desktop->CloseBidReview->click();
  }
}

TEST_F(LanguageTest, TheScorePadIsWrittenAgainInTheNewLanguage) {
  Start();
  DealAndBid(777);
  desktop->EOBStartClick();
  desktop->TPPClaimClick();
  ASSERT_EQ(Game.GameState, PhaseHandOver);
  ASSERT_TRUE(desktop->ScorePad->isVisibleTo(desktop.get()));
  Choose(4);  // German
  EXPECT_NE(desktop->ScorePad->Cell(0, 3).Text.find("Stiche"), std::string::npos);
  EXPECT_NE(desktop->ScorePad->Cell(0, 4).Text.find("Ihr Score auf dieser Hand"), std::string::npos);
  EXPECT_EQ(desktop->EOSNewHand->text(), "&Neue Hand spielen");
}

// At the end of the hand a switch writes the points panel again as it
// stood: North's count, shown from the opening lead on where North-South
// declare, stays, though the end of the hand shows all four hands without
// North's face-up flag; where East-West declare it stays empty.
TEST_F(LanguageTest, AtTheEndOfTheHandASwitchKeepsThePointsThatWereShown) {
  Start();
  std::set<int> sides;
  for (std::uint32_t seed = 4242; sides.size() < 2; ++seed) {
    ASSERT_LT(seed, 4342u);
    DealAndBid(seed);
    const int side = SideOf(Game.Declarer);
    if (!sides.insert(side).second) continue;
    SCOPED_TRACE(side == 1 ? "North-South declare" : "East-West declare");
    PlayTricks(13);
    ASSERT_EQ(Game.GameState, PhaseHandOver);
    const QString north = desktop->NHCP->text(), south = desktop->SHCP->text();
    EXPECT_EQ(north.isEmpty(), side == 2) << north.toStdString();
    EXPECT_TRUE(south.contains(QStringLiteral(" HCP + "))) << south.toStdString();
    Choose(1);  // Danish
    EXPECT_EQ(desktop->NHCP->text(), QString(north).replace(QStringLiteral("HCP"), QStringLiteral("HP")));
    EXPECT_EQ(desktop->SHCP->text(), QString(south).replace(QStringLiteral("HCP"), QStringLiteral("HP")));
    EXPECT_TRUE(desktop->HCPPanel->isVisibleTo(desktop.get()));
    Choose(0);
    EXPECT_EQ(desktop->NHCP->text(), north);
  }
}

TEST_F(LanguageTest, EachLanguageDrawsItsHonourLettersItalianTheEighthRow) {
  Start();
  // A court card's face as each honour band draws it.
  const int cell = FaceIndex(Spades, 13);
  std::map<int, TPixmap> bands;
  for (int band = 0; band < HonourBands; ++band) {
    DrawHonourLetters(band);
    bands[band] = CardBitmaps().Cells[cell];
  }
  EXPECT_NE(bands[6].Pixels, bands[7].Pixels);
  const int expected[7] = {0, 1, 2, 3, 4, 5, 7};
  for (int language = 6; language >= 0; --language) {
    Choose(language);
    EXPECT_EQ(CardBitmaps().Cells[cell].Pixels, bands[expected[language]].Pixels) << language;
  }
}

TEST_F(LanguageTest, AtTheFirstShowingWithoutANameThePointerShowsUntilALanguageIsChosen) {
  Start([](TOptionsRec& o) { SetPlayerName(o, ""); });
  EXPECT_FALSE(desktop->Pointer->isHidden());
  Choose(1);
  EXPECT_TRUE(desktop->Pointer->isHidden());
  EXPECT_EQ(desktop->Language1->icon().cacheKey(), LanguageItem(1)->icon().cacheKey());
  EXPECT_TRUE(LanguageItem(1)->isChecked());
  EXPECT_EQ(desktop->Language1->title(), "S&prog");
}

TEST_F(LanguageTest, EachLanguageReadsItsHelpAndItsVersionOfTheSummary) {
  struct Case {
    int Language, System;
    const char* Help;
    const char* Summary;
  };
  const Case cases[] = {
      {0, 0, "English.html", "Dk-Basic-E.html"}, {1, 1, "Danish.html", "StdG-D.html"},
      {2, 2, "Danish.html", "SIF-D.html"},        {3, 4, "French.html", "Acol-E.html"},
      {4, 3, "German.html", "SwMS-E.html"},       {5, 6, "Swedish.html", "StdA-D.html"},
      {6, 5, "English.html", "Dk-Basic-E.html"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Help);
    Choose(c.Language);
    Game.Options.BidSystem = std::uint8_t(c.System);
    desktop->Help1Click();
    EXPECT_EQ(desktop->Help().Browser->source().fileName(), c.Help);
    EXPECT_EQ(desktop->Help().Browser->source().fragment(), "Contents");
    desktop->SystemSummary1Click();
    EXPECT_EQ(desktop->Help().Browser->source().fileName(), c.Summary);
  }
  EXPECT_TRUE(TableServices().Prompts.empty());
}

TEST_F(LanguageTest, AMissingHelpFileOrSummaryGivesItsFixedMessage) {
  MakeSmallDataFolder(Dir / "data/");
  Start({}, Dir / "data/");
  desktop->Help1Click();
  desktop->SystemSummary1Click();
  ASSERT_EQ(TableServices().Prompts.size(), 2u);
  EXPECT_EQ(TableServices().Prompts[0], "The Quintrel .HLP system is not availalbe.");
  EXPECT_EQ(TableServices().Prompts[1], "The System Summary is not availalbe.");
}

TEST_F(LanguageTest, SettingsOutsideTheirTablesAreReadAsTheFirstEntry) {
  Start();
  Game.Options.Language = 12;
  Game.Options.BidSystem = 9;
  desktop->LanguageClick(desktop.get());
  EXPECT_EQ(Game.UILanguage, 0);
  EXPECT_TRUE(LanguageItem(0)->isChecked());
  EXPECT_EQ(desktop->BidSystemString(), "Danish Basic");
  EXPECT_TRUE(SystemItem("Line1")->isChecked());
  desktop->SystemSummary1Click();
  EXPECT_EQ(desktop->Help().Browser->source().fileName(), "Dk-Basic-E.html");
}

TEST_F(LanguageTest, SystemFiveIsShownAsDanishBasicButDealsFromItsOwnFile) {
  Start([](TOptionsRec& o) {
    o.BidSystem = 5;
    o.Language = 1;
  });
  EXPECT_TRUE(SystemItem("Line1")->isChecked());
  // Danish Basic's Danish caption, its trailing blanks kept.
  EXPECT_EQ(desktop->BidSystemString(), "Dansk Basis     ");
  EXPECT_EQ(Game.SeqCount, std::int32_t(std::filesystem::file_size(BuildData + "LongShort1.seq") / 653));
}

TEST_F(LanguageTest, AMissingSystemFileFallsBackToDanishBasicInTheMenu) {
  MakeSmallDataFolder(Dir / "data/");
  Start({}, Dir / "data/");
  SystemItem("Line2")->trigger();  // Standard German, not in this data folder
  EXPECT_FALSE(TableServices().Prompts.empty());
  EXPECT_EQ(Game.Options.BidSystem, 0);
  EXPECT_TRUE(SystemItem("Line1")->isChecked());
  EXPECT_EQ(desktop->BidSysLabel->text(), "Danish Basic");
  EXPECT_EQ(Game.SeqCount, std::int32_t(std::filesystem::file_size(BuildData + "Danish1.seq") / 653));
  EXPECT_TRUE(desktop->NewHandMenu->isEnabled());
  EXPECT_FALSE(desktop->ButReplayHand->isEnabled());
}

TEST_F(LanguageTest, TheAboutBoxOpensInTheLanguageOfTheTable) {
  Start();
  Choose(5);
  QString title;
  TableServices().DialogRunner = [&](QDialog& dialog) {
    auto* box = qobject_cast<TAboutBox*>(&dialog);
    EXPECT_NE(box, nullptr);
    dialog.show();
    title = dialog.windowTitle();
    return int(QDialog::Accepted);
  };
  desktop->AboutQuintrel->trigger();
  TableServices().DialogRunner = nullptr;
  EXPECT_EQ(title, "Om Quintrel 1");
}

}  // namespace
}  // namespace quintrel::table::testing
