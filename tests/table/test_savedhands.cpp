// The saved-hand windows on the offscreen platform: the comment dialog,
// the chooser with its grid, the commands of the main window, and the
// printed page in a PDF file.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "TableTestSupport.h"
#include "board/BoardState.h"
#include "board/SavedHands.h"
#include "model/DealText.h"
#include "table/PrintUnit.h"
#include "table/Program.h"
#include "table/SaveForm.h"
#include "table/SavedHandChooser.h"
#include "table/SortGridView.h"
#include "table/Splash.h"
#include "table/TheTable.h"

namespace quintrel::table::testing {
namespace {

constexpr const char* Deal = "N:A643.KJT8.92.AK3 2.653.QJT7.T9842 KQ97.Q9.AK54.J75 JT85.A742.863.Q6";

std::string Section(const std::string& name, const std::string& contract, const std::string& score,
                    const std::string& comment) {
  return "[" + name + "]\r\nDealer=N\r\nVulnerability=NS\r\nDeal=" + Deal +
         "\r\nDeclarer=S\r\nBids=1S,P,4S,P,P,P\r\nLights=Y,0,R,0,0,0\r\nPoints=N:14 14 1 0\r\n"
         "Generator=777\r\nContract=" + contract + "\r\nScore=" + score + "\r\nComment=" + comment +
         "\r\n\r\n";
}

void Click(TSortGridView& view, int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF at = QRectF(view.CellRect(col, row)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, modifiers);
  QApplication::sendEvent(view.viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, modifiers);
  QApplication::sendEvent(view.viewport(), &release);
}

// A double-click as the platform delivers it: press, release, double-click,
// release.
void DoubleClick(TSortGridView& view, int col, int row) {
  const QPointF at = QRectF(view.CellRect(col, row)).center();
  const QPointF global = view.viewport()->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
  }
}

// Saved boards 1 .. count, each with a comment.
std::string Boards(int count);

class SavedHandWindows : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    WriteBytes(Dir / "Danish1.seq", std::vector<std::uint8_t>(653, 0));
    WriteBytes(Dir / "Tqw.CDA", {});
  }
  void TearDown() override {
    desktop.reset();
    TableServices().DialogRunner = nullptr;
    board::ResetProgramState();
    TableTest::TearDown();
  }
  void Start(const std::string& savedHands) {
    WriteText(Dir / "Saved Hands.INI", savedHands);
    InitModules(Dir.Path());
    LoadSyntheticDeck();
    desktop = std::make_unique<TDeskTop>(new TSplashScreen);
    desktop->show();
    start = TableServices().Prompts;  // what start-up had to say (no dealer tables here)
    TableServices().Prompts.clear();
  }
  // A finished board at the table: four spades by South, made.
  void FinishBoard() {
    Game.BoardNo = 3;
    Game.Dealer = North;
    Game.Declarer = South;
    Game.Vulnerability = 1;
    Game.DealText = Deal;
    Game.LastCall = 21;
    Game.HandScore = 620;
    Game.DeclarerTricks = 10;
    board::Board.BidList = {"1S", "P", "4S", "P", "P", "P"};
    board::Board.PointsText = "N:14 14 1 0";
    board::Board.HandSeedText = "42";
    Game.Lights = {"Y", "0", "R", "0", "0", "0"};
  }
  std::string SavedText() {
    const std::vector<std::uint8_t> bytes = ReadBytes(Dir / "Saved Hands.INI");
    return {bytes.begin(), bytes.end()};
  }

  std::unique_ptr<TDeskTop> desktop;
  std::vector<QString> start;
};

TEST_F(SavedHandWindows, CommentDialogStartsWithOneBlankInTheLanguage) {
  TSaveForm form(nullptr, 3);  // French
  form.FormActivate();
  EXPECT_EQ(form.windowTitle(), "Enregistrer cette donne");
  EXPECT_EQ(form.Label1->text(), "Pour un commentaire éventuel de la donne");
  EXPECT_EQ(form.CommentText(), " ");
  EXPECT_EQ(form.Comment->maxLength(), 247);
  form.Comment->setText(QString(300, 'x'));
  EXPECT_EQ(form.CommentText().size(), 247u);
  form.Comment->setText(QStringLiteral("Slam ♠ – très bien"));
  EXPECT_EQ(form.CommentText(), "Slam ? \x96 tr\xE8s bien");
}

TEST_F(SavedHandWindows, CommentDialogKeepsWhatWasTypedWhenActivatedAgain) {
  TSaveForm form(nullptr, 4);  // German
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activate);
  EXPECT_EQ(form.windowTitle(), "Diese Hand speichern");
  EXPECT_EQ(form.CommentText(), " ");
  form.Comment->setText(QStringLiteral("half typed"));
  QApplication::sendEvent(&form, &activate);  // back from another window
  EXPECT_EQ(form.CommentText(), "half typed");
}

TEST_F(SavedHandWindows, ChooserListsTheBoardsAndMarksTheClickedOnes) {
  board::TIniFile ini(Section("1", "4S", "620", "~S game") + Section("2", "3NX", "-200", "") +
                      Section("10", "Pass", "0", "") + Section("9", "6HXX", "1580", "slam"));
  TGetSavedHandForm chooser(nullptr, ini, false, 3);
  chooser.show();
  chooser.FormActivate();
  EXPECT_EQ(chooser.windowTitle(), "Supprimer une donne par le fichier");
  EXPECT_EQ(chooser.Label1->text(), "Marquer et cliquer OK pour supprimer");
  board::TSortGrid& grid = chooser.Chooser().SH;
  EXPECT_EQ(grid.Cell(0, 0), "Donne");
  EXPECT_EQ(grid.Cell(0, 3), "9");

  Click(*chooser.SH, 1, 3);                          // board 9
  Click(*chooser.SH, 1, 2, Qt::ControlModifier);     // and board 2
  EXPECT_EQ(chooser.ChosenSection(), "2");
  chooser.BitBtn1->click();
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"1", "10"}));
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

std::string Boards(int count) {
  std::string text;
  for (int n = 1; n <= count; ++n)
    text += Section(std::to_string(n), "4S", "620", "board number " + std::to_string(n));
  return text;
}

TEST_F(SavedHandWindows, ChooserColumnsEndInsideTheRoomTheViewHas) {
  struct TCase {
    int boards;
    bool scrollBar;  // not every row fits in the view
  };
  for (const TCase c : {TCase{3, false}, TCase{25, true}}) {
    SCOPED_TRACE(c.boards);
    board::TIniFile ini(Boards(c.boards));
    TGetSavedHandForm chooser(nullptr, ini, false, 1);
    chooser.show();
    chooser.FormActivate();
    QApplication::processEvents();
    EXPECT_EQ(chooser.SH->verticalScrollBar()->isVisible(), c.scrollBar);
    // The cells' room: the view inside its frame, less the bar when it shows.
    QWidget* cells = chooser.SH->viewport();
    EXPECT_EQ(cells->width(), chooser.SH->width() - 2 * chooser.SH->frameWidth() -
                                  (c.scrollBar ? chooser.SH->verticalScrollBar()->width() : 0));
    // The line after the Comment column, as drawn in the title row: the
    // rightmost grid line there, a few pixels inside the view's right edge
    // (a column that ran on under the bar would leave the line after the
    // Score column as the rightmost one).
    const QImage shown = cells->grab().toImage();
    const QRgb line = chooser.SH->palette().color(QPalette::Dark).rgb();
    const int y = chooser.Chooser().SH.RowHeight(0) / 2;
    int rightmost = -1;
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) == line) rightmost = x;
    EXPECT_GE(rightmost, cells->width() - 8);
    EXPECT_LT(rightmost, cells->width());
    chooser.reject();
  }
}

TEST_F(SavedHandWindows, DoubleClickPlaysABoardButOnlyMarksOneToDelete) {
  Start(Boards(6));
  SetPlayerName(Game.Options, "Anna");
  // Delete a Saved Hand: the double-click on board 3 marks it and erases
  // nothing; OK then erases board 3 alone.
  TableServices().DialogRunner = [](QDialog& dialog) {
    auto& chooser = dynamic_cast<TGetSavedHandForm&>(dialog);
    chooser.show();
    chooser.FormActivate();
    DoubleClick(*chooser.SH, 3, 3);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.result(), 0);
    EXPECT_EQ(board::SavedHands().File.Ini().SectionNames().size(), 6u);
    EXPECT_TRUE(chooser.Chooser().SH.RowHighlighted(3));
    EXPECT_EQ(chooser.ChosenSection(), "3");
    chooser.BitBtn1->click();
    return chooser.result();
  };
  desktop->DeleteaSavedHandClick();
  EXPECT_EQ(board::SavedHands().File.Ini().SectionNames(),
            (std::vector<std::string>{"1", "2", "4", "5", "6"}));

  // Play a Saved Hand: the double-click on a board plays it at once.
  TableServices().DialogRunner = [](QDialog& dialog) {
    auto& chooser = dynamic_cast<TGetSavedHandForm&>(dialog);
    chooser.show();
    chooser.FormActivate();
    DoubleClick(*chooser.SH, 3, 4);  // board 5
    EXPECT_FALSE(chooser.isVisible());
    return chooser.result();
  };
  Game.BoardNo = 30;
  desktop->ButSavedHandClick();
  EXPECT_EQ(Game.BoardNo, 5);
  EXPECT_EQ(desktop->TableComment->text(), "board number 5");
}

TEST_F(SavedHandWindows, SaveWritesTheBoardWithTheComment) {
  Start("");
  FinishBoard();
  TableServices().DialogRunner = [](QDialog& dialog) {
    auto& form = dynamic_cast<TSaveForm&>(dialog);
    form.FormActivate();
    form.Comment->setText(QStringLiteral("Two\nlines"));
    return int(QDialog::Accepted);
  };
  desktop->SaveHandMenuClick();
  const std::string text = SavedText();
  EXPECT_EQ(text.rfind("[1]\r\nDealer=N\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nContract=4S\r\nScore=620\r\nComment=Two lines\r\n\r\n"), std::string::npos);
  EXPECT_TRUE(desktop->DeleteaSavedHand->isEnabled());

  TableServices().DialogRunner = [](QDialog&) { return int(QDialog::Rejected); };
  desktop->SaveHandMenuClick();  // cancelled: nothing saved
  EXPECT_EQ(SavedText(), text);
}

TEST_F(SavedHandWindows, UnreadableFileIsToldOnceAndASaveIsRefused) {
  // A folder where the file should be: it opens but cannot be read.
  const std::string folder = Dir / "Saved Hands.INI";
  std::filesystem::create_directory(folder);
  const std::string inside = Section("1", "4S", "620", "old board");
  WriteText(folder + "/old", inside);
  InitModules(Dir.Path());
  LoadSyntheticDeck();
  desktop = std::make_unique<TDeskTop>(new TSplashScreen);
  desktop->show();
  const QString reason = QStringLiteral("it is a folder");  // EISDIR
  const auto told = [&] {
    return std::count_if(TableServices().Prompts.begin(), TableServices().Prompts.end(),
                         [&](const QString& p) { return p.contains(QString::fromStdString(folder)); });
  };
  ASSERT_EQ(told(), 1);
  EXPECT_TRUE(TableServices().Prompts.back().contains(reason));
  EXPECT_FALSE(desktop->PlaySavedHand->isEnabled());
  EXPECT_FALSE(desktop->DeleteaSavedHand->isEnabled());
  TableServices().Prompts.clear();

  FinishBoard();
  TableServices().DialogRunner = [](QDialog& dialog) {
    dynamic_cast<TSaveForm&>(dialog).FormActivate();
    return int(QDialog::Accepted);
  };
  desktop->SaveHandMenuClick();
  ASSERT_EQ(TableServices().Prompts.size(), 1u);
  EXPECT_TRUE(TableServices().Prompts[0].startsWith("This board is not saved."));
  EXPECT_TRUE(TableServices().Prompts[0].contains(reason));
  desktop->HandMenuButtons();  // after the save: not told again
  desktop->CloseSavedHands();
  EXPECT_EQ(TableServices().Prompts.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  const std::vector<std::uint8_t> kept = ReadBytes(folder + "/old");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), inside);
}

TEST_F(SavedHandWindows, DeleteErasesTheMarkedBoardAndTheNextSaveWritesItOut) {
  const std::string file = Section("1", "4S", "620", "") + Section("2", "3N", "400", "");
  Start(file);
  EXPECT_TRUE(desktop->DeleteaSavedHand->isEnabled());
  // The learner clicks the first board and OK.
  TableServices().DialogRunner = [](QDialog& dialog) {
    auto& chooser = dynamic_cast<TGetSavedHandForm&>(dialog);
    chooser.show();
    chooser.FormActivate();
    Click(*chooser.SH, 0, 1);
    chooser.BitBtn1->click();
    return chooser.result();
  };
  desktop->DeleteaSavedHandClick();
  EXPECT_EQ(SavedText(), file);  // nothing written yet
  desktop->DeleteaSavedHandClick();
  EXPECT_FALSE(desktop->DeleteaSavedHand->isEnabled());  // the last board is gone
  desktop->CloseSavedHands();
  EXPECT_EQ(SavedText(), "");
}

TEST_F(SavedHandWindows, ReplayStartsTheSavedBoardOrSaysWhyItCannot) {
  std::string damaged = Section("5", "4S", "620", "");
  damaged.replace(damaged.find("Bids=1S,P,4S"), 12, "Bids=1S,P,1D");
  Start(Section("4", "4S", "620", "kept comment") + damaged);
  SetPlayerName(Game.Options, "Anna");  // so the auction asks for no name
  auto choose = [](int row) {
    return [row](QDialog& dialog) {
      auto& chooser = dynamic_cast<TGetSavedHandForm&>(dialog);
      chooser.show();
      chooser.FormActivate();
      Click(*chooser.SH, 0, row);
      return int(QDialog::Accepted);
    };
  };
  TableServices().DialogRunner = choose(2);  // board 5
  Game.BoardNo = 30;
  desktop->ButSavedHandClick();
  ASSERT_EQ(TableServices().Prompts.size(), 1u);
  EXPECT_TRUE(TableServices().Prompts[0].startsWith("Saved board 5 cannot be played"));
  EXPECT_EQ(Game.BoardNo, 30);  // the table as it was

  TableServices().DialogRunner = choose(1);  // board 4
  desktop->ButSavedHandClick();
  EXPECT_EQ(Game.BoardNo, 4);
  EXPECT_EQ(board::Board.HandSeedText, "777");
  EXPECT_EQ(desktop->TableComment->text(), "kept comment");
  EXPECT_EQ(Game.GameState, PhaseAuction);
}

// The messages about saved boards speak the window's language: a board
// refused after a switch to Danish (its card by the Danish letters of the
// card faces), an unreadable file told of at the start in French, its path
// in a folder whose name the system gives in UTF-8 shown as it is named.
TEST_F(SavedHandWindows, MessagesAboutSavedBoardsSpeakTheWindowsLanguage) {
  std::string damaged = Section("8", "4S", "620", "");
  damaged.replace(damaged.find("Deal=N:A643"), 11, "Deal=N:AA43");  // the ace of spades twice
  Start(Section("2", "4S", "620", "") + damaged);
  SetPlayerName(Game.Options, "Anna");
  QAction* danish = desktop->findChild<QAction*>(QStringLiteral("Danish"));
  ASSERT_NE(danish, nullptr);
  danish->trigger();
  TableServices().DialogRunner = [](QDialog& dialog) {
    auto& chooser = dynamic_cast<TGetSavedHandForm&>(dialog);
    chooser.show();
    chooser.FormActivate();
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Fra filen \"Gem spil\""));
    Click(*chooser.SH, 0, 2);  // board 8
    return int(QDialog::Accepted);
  };
  desktop->ButSavedHandClick();
  EXPECT_EQ(TableServices().Prompts,
            std::vector<QString>{QStringLiteral("Det gemte spil 8 kan ikke spilles: dets kortfordeling er "
                                                "beskadiget. Kortet \u2660E er givet to gange.")});
  desktop.reset();
  board::ResetProgramState();

  // A folder where the file should be, the program in a folder named
  // "Jørgen", and the settings in French.
  const std::string home = Dir / "J\xc3\xb8rgen";
  std::filesystem::create_directory(home);
  WriteBytes(home + "/Danish1.seq", std::vector<std::uint8_t>(653, 0));
  WriteBytes(home + "/Tqw.CDA", {});
  const std::string folder = home + "/Saved Hands.INI";
  std::filesystem::create_directory(folder);
  InitModules(home);
  ASSERT_TRUE(SetDefaultOptions());
  Game.Options.Language = 3;
  ASSERT_TRUE(SaveOptions());
  desktop = std::make_unique<TDeskTop>(new TSplashScreen);
  TableServices().Prompts.clear();
  desktop->show();
  EXPECT_EQ(TableServices().Prompts,
            std::vector<QString>{QStringLiteral("Les donnes enregistrées dans \"%1\" ne peuvent pas être lues : "
                                                "c'est un dossier. Le programme continue sans les donnes qui y sont "
                                                "enregistrées et laisse le fichier tel quel : aucune donne n'est "
                                                "enregistrée tant que le fichier ne peut pas être lu.")
                                     .arg(QString::fromStdString(folder))});
}

TEST_F(SavedHandWindows, BoardWhoseNameIsNoNumberIsRefusedWithAMessage) {
  Start(Section("abc", "4S", "620", "") + Section("99999999999999999999", "4S", "620", "") +
        Section("4", "4S", "620", ""));
  SetPlayerName(Game.Options, "Anna");
  struct TCase {
    const char* name;
    const char* why;
  };
  const TCase cases[] = {
      {"abc", "its name is no board number"},
      {"99999999999999999999", "its number is above 2147483647"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TableServices().DialogRunner = [&](QDialog& dialog) {
      auto& chooser = dynamic_cast<TGetSavedHandForm&>(dialog);
      chooser.show();
      chooser.FormActivate();
      const board::TSortGrid& grid = chooser.Chooser().SH;
      for (int row = 1; row < grid.RowCount(); ++row)
        if (grid.Cell(0, row) == c.name) Click(*chooser.SH, 0, row);
      EXPECT_EQ(chooser.ChosenSection(), c.name);
      return int(QDialog::Accepted);
    };
    Game.BoardNo = 30;
    const std::uint8_t phase = Game.GameState;
    const std::string deal = Game.DealText;
    TableServices().Prompts.clear();
    desktop->ButSavedHandClick();
    ASSERT_EQ(TableServices().Prompts.size(), 1u);
    const QString message = TableServices().Prompts[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("Saved board \"%1\" cannot be played: ").arg(c.name)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromLatin1(c.why))) << message.toStdString();
    EXPECT_EQ(Game.BoardNo, 30);  // the table as it was
    EXPECT_EQ(Game.GameState, phase);
    EXPECT_EQ(Game.DealText, deal);
  }
}

TEST(PagePlace, StandsAnInchInWhereItFitsAndShrinksOnlyWhenItMust) {
  struct TCase {
    QSizeF printable;
    QRectF place;
  };
  const TCase cases[] = {
      {{9.0, 11.0}, {1.0, 2.0 / 3.0, 7.5, 8.33333}},         // room for the usual place
      {{8.0, 10.5}, {0.5, 2.0 / 3.0, 7.5, 8.33333}},         // US letter, margins of a quarter inch
      {{7.77, 11.19}, {0.27, 2.0 / 3.0, 7.5, 8.33333}},      // A4
      {{6.0, 5.0}, {1.0, 0.0, 4.5, 5.0}},                    // too small: scaled down
  };
  for (const TCase& c : cases) {
    const QRectF place = PagePlace(c.printable);
    EXPECT_NEAR(place.left(), c.place.left(), 1e-4) << c.printable.width();
    EXPECT_NEAR(place.top(), c.place.top(), 1e-4);
    EXPECT_NEAR(place.width(), c.place.width(), 1e-3);
    EXPECT_NEAR(place.height(), c.place.height(), 1e-3);
    EXPECT_LE(place.right(), c.printable.width() + 1e-9);
    EXPECT_LE(place.bottom(), c.printable.height() + 1e-9);
  }
}

TEST_F(SavedHandWindows, PrintingWritesAPdfOrReportsWhyItCannot) {
  FinishBoard();
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(Dir / "board.pdf"));
  const TIoResult printed = PrintBoard(printer, board::BoardAtTable(), 0);
  EXPECT_TRUE(printed.Ok) << MessageDump(printed.Problem);
  const std::vector<std::uint8_t> pdf = ReadBytes(Dir / "board.pdf");
  ASSERT_GT(pdf.size(), 1000u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 4), "%PDF");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  QPrinter nowhere;
  nowhere.setOutputFormat(QPrinter::PdfFormat);
  nowhere.setOutputFileName(QString::fromStdString(Dir / "no folder/board.pdf"));
  const TIoResult failed = PrintBoard(nowhere, board::BoardAtTable(), 0);
  EXPECT_FALSE(failed.Ok);
  EXPECT_EQ(MessageDump(failed.Problem),
            "PrintNotStarted(PrintToFile(\"" + Dir / "no folder/board.pdf" + "\"))");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SavedHandWindows, CancelledPrintDialogPrintsNothing) {
  Start("");
  FinishBoard();
  TableServices().DialogRunner = [&](QDialog& dialog) {
    dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(
        QString::fromStdString(Dir / "cancelled.pdf"));
    return int(QDialog::Rejected);
  };
  desktop->PrintHandMenuClick();
  EXPECT_FALSE(std::filesystem::exists(Dir / "cancelled.pdf"));
  EXPECT_TRUE(TableServices().Prompts.empty());
}

}  // namespace
}  // namespace quintrel::table::testing
