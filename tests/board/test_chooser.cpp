// The saved-hands chooser: its rows, its sorting, the board chosen to
// replay and the boards erased in delete mode.
#include "SavedHandsTestSupport.h"
#include "board/SavedHandChooser.h"

namespace quintrel::board::testing {
namespace {

using Names = std::vector<std::string>;

// Builds one INI section for a saved board: Contract and Score lines always, a Comment line only
// when the comment is non-empty, CRLF line ends, and a blank line that closes the section.
std::string Board(const std::string& name, const std::string& contract, const std::string& score,
                  const std::string& comment) {
  std::string text = "[" + name + "]\r\nContract=" + contract + "\r\nScore=" + score + "\r\n";
  if (!comment.empty()) text += "Comment=" + comment + "\r\n";
  return text + "\r\n";
}

// The sections are written in the order 1, 2, 10, 9, so a numeric sort by board (1, 2, 9, 10)
// differs from both the file order and the text order (1, 10, 2, 9).
TIniFile FourBoards() {
  return TIniFile(Board("1", "4S", "620", "~S game") + Board("2", "3NX", "-200", "") +
                  Board("10", "Pass", "0", "passed") + Board("9", "6HXX", "1580", "slam"));
}

// Row 0 holds the column titles, so the boards are read from row 1 on.
Names Boards(const TSavedHandChooser& chooser) {
  Names names;
  for (int r = 1; r < chooser.SH.RowCount(); ++r) names.push_back(chooser.SH.Cell(0, r));
  return names;
}

// Returns -1 when no row shows the board; callers pass the row straight to Click.
int RowOf(const TSavedHandChooser& chooser, const std::string& board) {
  for (int r = 1; r < chooser.SH.RowCount(); ++r)
    if (chooser.SH.Cell(0, r) == board) return r;
  return -1;
}

// A full press and release on column 0 of the row, with the given Shift or Ctrl state, as one
// mouse click.
void Click(TSavedHandChooser& chooser, int row, TShiftState shift = 0) {
  chooser.SH.MousePress(0, row, TMouseButton::Left, shift);
  chooser.SH.MouseRelease(0, row, TMouseButton::Left, shift);
}

// Row 0 is the title row; a title click sorts by that column.
void ClickTitle(TSavedHandChooser& chooser, int col, TMouseButton button = TMouseButton::Left) {
  chooser.SH.MousePress(col, 0, button, 0);
  chooser.SH.MouseRelease(col, 0, button, 0);
}

TEST(SavedHandChooser, OpensSortedByBoardWithTheFirstRowChosen) {
  const TIniFile ini = FourBoards();
  TSavedHandChooser chooser(true);
  chooser.FormActivate({"Spil", "Kontrakt", "Score", "Kommentar"}, ini);
  EXPECT_EQ(Boards(chooser), (Names{"1", "2", "9", "10"}));
  EXPECT_EQ(chooser.SH.Cell(0, 0), "Spil");
  EXPECT_EQ(chooser.SH.Cell(3, 0), "Kommentar");
  // Row 3 in the sorted order 1, 2, 9, 10 is board 9, whose contract is 6HXX.
  EXPECT_EQ(chooser.SH.Cell(1, 3), "6HXX");
  EXPECT_EQ(chooser.SH.Cell(3, 2), "");  // no comment
  EXPECT_EQ(chooser.ChosenSection(), "1");
  EXPECT_EQ(chooser.SH.Row(), 1);
  // The board to play is the one highlighted.
  EXPECT_TRUE(chooser.SH.RowHighlighted(1));
  chooser.SH.KeyDown(TGridKey::Down, 0);
  EXPECT_EQ(chooser.ChosenSection(), "2");
  EXPECT_TRUE(chooser.SH.RowHighlighted(2));
  EXPECT_FALSE(chooser.SH.RowHighlighted(1));
  // In delete mode nothing is highlighted until a board is marked.
  TSavedHandChooser eraser(false);
  eraser.FormActivate({}, ini);
  for (int r = 1; r < eraser.SH.RowCount(); ++r) EXPECT_FALSE(eraser.SH.RowHighlighted(r)) << r;

  // Missing values show "-", a missing comment nothing.
  const TIniFile bare("[5]\r\nDeal=-\r\n");
  TSavedHandChooser other(true);
  other.FormActivate({}, bare);
  EXPECT_EQ(other.SH.Cell(1, 1), "-");
  EXPECT_EQ(other.SH.Cell(2, 1), "-");
  EXPECT_EQ(other.SH.Cell(3, 1), "");
}

TEST(SavedHandChooser, TitlesSortByValueOrAsText) {
  const TIniFile ini = FourBoards();
  TSavedHandChooser chooser(true);
  chooser.FormActivate({}, ini);
  ClickTitle(chooser, 0);  // already ascending: descending
  EXPECT_EQ(Boards(chooser), (Names{"10", "9", "2", "1"}));
  ClickTitle(chooser, 2);  // scores by value
  // Ascending by value: -200 (board 2), 0 (board 10), 620 (board 1), 1580 (board 9).
  EXPECT_EQ(Boards(chooser), (Names{"2", "10", "1", "9"}));
  ClickTitle(chooser, 1, TMouseButton::Right);  // contracts descending as text
  EXPECT_EQ(Boards(chooser), (Names{"10", "9", "1", "2"}));  // "pass", "6hxx", "4s", "3nx"
  // Becoming active again refills and sorts by board in the direction
  // last used.
  chooser.FormActivate({}, ini);
  EXPECT_EQ(Boards(chooser), (Names{"10", "9", "2", "1"}));
}

TEST(SavedHandChooser, TypingADigitFindsTheNextBoardBeginningWithIt) {
  const TIniFile ini = FourBoards();
  TSavedHandChooser chooser(true);
  chooser.FormActivate({}, ini);
  // From board 1 on row 1, the next board beginning with 1 is 10; typing 9 afterwards goes to
  // board 9.
  chooser.SH.KeyPress('1');
  EXPECT_EQ(chooser.ChosenSection(), "10");
  chooser.SH.KeyPress('9');
  EXPECT_EQ(chooser.ChosenSection(), "9");
}

TEST(SavedHandChooser, DeleteModeErasesTheMarkedBoardsOnly) {
  struct TCase {
    const char* name;
    std::function<void(TSavedHandChooser&)> gestures;
    Names left;
  };
  // The boards left are compared with SectionNames, which lists them in text order (10 before 2),
  // not in the file's order.
  const TCase cases[] = {
      {"click 9", [](TSavedHandChooser& c) { Click(c, RowOf(c, "9")); }, {"1", "10", "2"}},
      {"9, then ctrl 2 and 10",
       [](TSavedHandChooser& c) {
         Click(c, RowOf(c, "9"));
         Click(c, RowOf(c, "2"), CtrlKey);
         Click(c, RowOf(c, "10"), CtrlKey);
       },
       {"1"}},
      {"no click", [](TSavedHandChooser&) {}, {"1", "10", "2", "9"}},
      {"a title after a click",
       [](TSavedHandChooser& c) {
         Click(c, RowOf(c, "9"));
         // A left click on a title clears the marks, so nothing is erased; a right click keeps
         // them, as the next test shows.
         ClickTitle(c, 2);
       },
       {"1", "10", "2", "9"}},
      {"2, then shift and down twice",
       [](TSavedHandChooser& c) {
         // In the order 1, 2, 9, 10, Shift with Down twice from board 2 marks 2, 9 and 10, leaving
         // only board 1.
         Click(c, RowOf(c, "2"));
         c.SH.KeyDown(TGridKey::Down, ShiftKey);
         c.SH.KeyDown(TGridKey::Down, ShiftKey);
       },
       {"1"}},
      {"shift from 2 to 10",
       [](TSavedHandChooser& c) {
         Click(c, RowOf(c, "2"));
         Click(c, RowOf(c, "10"), ShiftKey);
       },
       {"1"}},
  };
  for (const TCase& c : cases) {
    TIniFile ini = FourBoards();
    TSavedHandChooser chooser(false);
    chooser.FormActivate({}, ini);
    c.gestures(chooser);
    chooser.BitBtn1Click(ini);
    EXPECT_EQ(ini.SectionNames(), c.left) << c.name;
  }
}

TEST(SavedHandChooser, MarksStayWithTheirBoardsWhenSortedOrRefilled) {
  TIniFile ini = FourBoards();
  TSavedHandChooser chooser(false);
  chooser.FormActivate({}, ini);
  Click(chooser, RowOf(chooser, "2"));
  Click(chooser, RowOf(chooser, "9"), CtrlKey);
  // Descending by score: 1580 (9), 620 (1), 0 (10), -200 (2).
  ClickTitle(chooser, 2, TMouseButton::Right);  // a right click keeps the marks
  EXPECT_EQ(Boards(chooser), (Names{"9", "1", "10", "2"}));
  // Refilling rebuilds the rows; the marks on boards 2 and 9 must follow their boards to their new
  // rows.
  chooser.FormActivate({}, ini);  // the dialog becomes active again
  EXPECT_TRUE(chooser.SH.RowSelected(RowOf(chooser, "2")));
  EXPECT_TRUE(chooser.SH.RowSelected(RowOf(chooser, "9")));
  EXPECT_FALSE(chooser.SH.RowSelected(RowOf(chooser, "1")));
  chooser.BitBtn1Click(ini);
  EXPECT_EQ(ini.SectionNames(), (Names{"1", "10"}));
}

TEST(SavedHandChooser, PlayModeNeverErasesAndAnEmptyFileChoosesNothing) {
  TIniFile ini = FourBoards();
  TSavedHandChooser player(true);
  player.FormActivate({}, ini);
  Click(player, RowOf(player, "9"));
  EXPECT_EQ(player.ChosenSection(), "9");
  // In play mode the button only chooses a board: it returns nothing and the file keeps all four
  // sections.
  EXPECT_TRUE(player.BitBtn1Click(ini).empty());
  EXPECT_EQ(ini.SectionCount(), 4u);

  TIniFile empty;
  for (bool playMode : {true, false}) {
    TSavedHandChooser chooser(playMode);
    chooser.FormActivate({}, empty);
    // An empty file leaves only the title row.
    EXPECT_EQ(chooser.SH.RowCount(), 1);
    EXPECT_EQ(chooser.ChosenSection(), "");
    // Row 1 does not exist here; clicking it must neither choose nor erase anything in either
    // mode.
    Click(chooser, 1);
    EXPECT_TRUE(chooser.BitBtn1Click(empty).empty());
  }
}

}  // namespace
}  // namespace quintrel::board::testing
