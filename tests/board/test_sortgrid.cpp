// The sortable grid's model: sort styles and passes, the title click, the
// marks, type-ahead, titles and column widths, rows and columns, the
// filter.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/SortGrid.h"

namespace quintrel::board {
namespace {

using Texts = std::vector<std::string>;

// A grid with one column of data under a title.
TSortGrid Column(const Texts& cells, int cols = 1) {
  TSortGrid grid;
  grid.SetColCount(cols);
  grid.SetRowCount(int(cells.size()) + 1);
  grid.SetCell(0, 0, "Title");
  for (std::size_t i = 0; i < cells.size(); ++i) grid.SetCell(0, int(i) + 1, cells[i]);
  return grid;
}

Texts ColumnOf(const TSortGrid& grid, int col = 0) {
  Texts cells;
  for (int r = 1; r < grid.RowCount(); ++r) cells.push_back(grid.Cell(col, r));
  return cells;
}

// Scans from row 0, title included, so a mark that landed on the title row would show up in the
// result.
std::vector<int> Marked(const TSortGrid& grid) {
  std::vector<int> rows;
  for (int r = 0; r < grid.RowCount(); ++r)
    if (grid.RowSelected(r)) rows.push_back(r);
  return rows;
}

TEST(SortGrid, SortsByStyleAndDirection) {
  struct TCase {
    TSortStyle style;
    TSortDirection direction;
    Texts cells, sorted;
  };
  using enum TSortStyle;
  const TSortDirection up = TSortDirection::Ascending, down = TSortDirection::Descending;
  // Normal compares text, so "10" comes before "2". Numeric reads " 7 " with its spaces and "1e2"
  // as 100, so it follows 50, while "nan", "inf" and "0x10" are not read as numbers and trail "2"
  // in their given order. DateTime and Time put an unreadable cell ("x", "25:00") last even when
  // descending, as Numeric does with "-", "b" and "a".
  const TCase cases[] = {
      {Normal, up, {"1", "10", "2", "9"}, {"1", "10", "2", "9"}},
      {Extended, up, {"10", "2", "9", "1"}, {"1", "10", "2", "9"}},
      {Numeric, up, {"1", "10", "2", "9"}, {"1", "2", "9", "10"}},
      {Numeric, down, {"1", "10", "2", "9"}, {"10", "9", "2", "1"}},
      {Numeric, up, {"50", "-620", " 7 ", "1e2", "2.5"}, {"-620", "2.5", " 7 ", "50", "1e2"}},
      // Cells that are no number come after the numbers in either
      // direction, in the order they had.
      {Numeric, up, {"-", "3", "b", "1", "a"}, {"1", "3", "-", "b", "a"}},
      {Numeric, down, {"-", "3", "b", "1", "a"}, {"3", "1", "-", "b", "a"}},
      {Numeric, up, {"nan", "inf", "0x10", "2"}, {"2", "nan", "inf", "0x10"}},
      // Texts by their Windows-1252 codes, only A-Z lower-cased: "\xC9"
      // (E acute) is not "\xE9" (e acute), and both follow "z".
      {Normal, up, {"\xE9", "Z", "\xC9", "a", "B"}, {"a", "B", "Z", "\xC9", "\xE9"}},
      {DateTime, up, {"2024-03-01", "1999-12-31 23:59", "x", "2024-02-29"},
       {"1999-12-31 23:59", "2024-02-29", "2024-03-01", "x"}},
      {Time, down, {"9:05", "23:00:01", "12:30", "25:00"}, {"23:00:01", "12:30", "9:05", "25:00"}},
      // Two rows under the title sort too; one stays as it is.
      {Normal, up, {"b", "a"}, {"a", "b"}},
      {Numeric, down, {"1", "2"}, {"2", "1"}},
      {Normal, up, {"b"}, {"b"}},
  };
  // Each case starts from a fresh grid, so options and order from one case never carry into the
  // next.
  for (const TCase& c : cases) {
    TSortGrid grid = Column(c.cells);
    grid.SortOptions.SortStyle = c.style;
    grid.SortOptions.SortDirection = c.direction;
    grid.SortColumn(0);
    EXPECT_EQ(ColumnOf(grid), c.sorted) << "style " << int(c.style);
  }
}

TEST(SortGrid, CaseCountsOnlyWhenAsked) {
  TSortGrid grid = Column({"b", "B", "a", "A"});
  grid.SortOptions.SortStyle = TSortStyle::Normal;
  grid.SortColumn(0);
  // Without case "a" and "A" compare equal, so the stable sort keeps "a", given third, before "A",
  // given fourth.
  EXPECT_EQ(ColumnOf(grid), (Texts{"a", "A", "b", "B"}));  // equal cells keep their order
  grid.SortOptions.SortCaseSensitive = true;
  grid.SortColumn(0);
  // With case counted the codes decide: upper-case 'A' and 'B' come before any lower-case letter,
  // so this second sort reorders a column that was already sorted.
  EXPECT_EQ(ColumnOf(grid), (Texts{"A", "B", "a", "b"}));
}

TEST(SortGrid, NumericSortIsATotalOrderOnAnyCells) {
  // Many rows mixing numbers and other texts: the numbers come first in
  // order, the others after them in their earlier order, in both
  // directions, and sorting again changes nothing.
  std::mt19937 random(7);
  Texts cells;
  // The fixed seed gives the same 300 cells on every run. About one in three is a letter followed
  // by its index, and the rest are whole numbers from -20 to 20, so duplicates test stability
  // among the numbers too.
  for (int i = 0; i < 300; ++i)
    cells.push_back(random() % 3 == 0 ? std::string(1, char('a' + random() % 26)) + std::to_string(i)
                                      : std::to_string(int(random() % 41) - 20));
  for (TSortDirection direction : {TSortDirection::Ascending, TSortDirection::Descending}) {
    TSortGrid grid = Column(cells);
    // Assigns the options by position: style, case sensitivity, direction.
    grid.SortOptions = {TSortStyle::Numeric, false, direction};
    grid.SortColumn(0);
    const Texts sorted = ColumnOf(grid);
    // The non-numbers come from the unsorted input, so matching them against the tail checks that
    // they kept their original relative order.
    Texts others;
    for (const std::string& cell : cells)
      if (!ReadNumber(cell)) others.push_back(cell);
    const std::size_t numbers = cells.size() - others.size();
    EXPECT_EQ(Texts(sorted.begin() + long(numbers), sorted.end()), others);
    // Adjacent numbers need only be non-decreasing, or non-increasing, since duplicates are
    // common.
    for (std::size_t i = 1; i < numbers; ++i) {
      const double a = *ReadNumber(sorted[i - 1]), b = *ReadNumber(sorted[i]);
      EXPECT_TRUE(direction == TSortDirection::Ascending ? a <= b : a >= b);
    }
    // A second sort of sorted data must give the same column, the non-numbers' order included.
    grid.SortColumn(0);
    EXPECT_EQ(ColumnOf(grid), sorted);
  }
}

TEST(SortGrid, AutomaticStyleIsGuessedOnceAndKept) {
  TSortGrid grid = Column({"3", "12", "7"});
  grid.SortOptions.SortStyle = TSortStyle::Automatic;
  grid.SortColumn(0);
  EXPECT_EQ(ColumnOf(grid), (Texts{"3", "7", "12"}));
  // The guess replaces Automatic in the options, so later sorts use Numeric without guessing
  // again.
  EXPECT_EQ(grid.SortOptions.SortStyle, TSortStyle::Numeric);

  const struct {
    Texts cells;
    TSortStyle guess;
  } guesses[] = {
      {{"1", "2.5"}, TSortStyle::Numeric},
      {{"2024-01-02", "10:30"}, TSortStyle::DateTime},
      {{"10:30", "9:00"}, TSortStyle::DateTime},  // a time reads as a date and time too
      {{"1", ""}, TSortStyle::Normal},            // an empty cell fails every test
      {{"4S", "3N"}, TSortStyle::Normal},
  };
  // GuessSortStyle is asked on a fresh grid, and only its returned style is checked.
  for (const auto& g : guesses) EXPECT_EQ(Column(g.cells).GuessSortStyle(0), g.guess);
}

TEST(SortGrid, SecondaryColumnsBreakTiesInStablePassesLastKeyFirst) {
  TSortGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(6);
  const Texts rows[] = {{"a", "2", "y", "1"}, {"b", "1", "x", "2"}, {"c", "2", "x", "2"},
                        {"d", "2", "x", "1"}, {"e", "1", "x", "1"}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) grid.SetCell(c, r + 1, rows[r][c]);
  grid.SortOptions.SortStyle = TSortStyle::Normal;
  // Passes by column 3 (a1,b2,c2,d1,e1) give a,d,e,b,c. By column 2, where only a has "y", they
  // give d,e,b,c,a. By column 1 (d2,e1,b1,c2,a2) they give e,b,d,c,a, the expected order.
  grid.SecondaryIndex = "2,1,3,x";  // "1" is the sort column itself; "x" is passed over
  std::vector<int> begun, ended;
  grid.OnBeginSort = [&](int col) { begun.push_back(col); };
  grid.OnEndSort = [&](int col) { ended.push_back(col); };
  grid.SortColumn(1);
  EXPECT_EQ(begun, (std::vector<int>{1}));
  // OnBeginSort fires once for the sort column, while OnEndSort fires after each pass, last key
  // first and the sort column last; the listed "1" adds no extra pass.
  EXPECT_EQ(ended, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(ColumnOf(grid, 0), (Texts{"e", "b", "d", "c", "a"}));
  // The secondary passes leave the sort column as the one asked for.
  EXPECT_EQ(grid.SortCol(), 1);
}

TEST(SortGrid, SortKeepsTheCurrentRowNumberAndMovesMarksWithTheirRows) {
  TSortGrid grid = Column({"4", "1", "3", "2"});
  grid.MultiSelect = true;
  grid.SortOptions.SortStyle = TSortStyle::Numeric;
  EXPECT_TRUE(Marked(grid).empty());  // a new grid has no marks
  // Rows 1 and 3 hold "4" and "3"; after the sort those texts sit in rows 4 and 3, where the marks
  // must follow.
  grid.SetRowSelected(1, true);  // "4"
  grid.SetRowSelected(3, true);  // "3"
  grid.MoveToCell(0, 1);
  std::vector<int> selected;
  // Set after MoveToCell, so only moves made by the sort are recorded; returning true allows each
  // move.
  grid.OnSelectCell = [&](int, int row) {
    selected.push_back(row);
    return true;
  };
  grid.SortColumn(0);
  EXPECT_EQ(ColumnOf(grid), (Texts{"1", "2", "3", "4"}));
  EXPECT_EQ(Marked(grid), (std::vector<int>{3, 4}));
  // The current row is still marked after the sort (row 1 is "1", not
  // marked), so it moves to the first marked row.
  EXPECT_EQ(grid.Row(), 3);
  // The cursor kept row number 1, which now holds the unmarked "1", so it moves to row 3, the
  // first marked row, and the owner hears of it.
  EXPECT_EQ(selected.back(), 3);
}

TEST(SortGrid, TitleClickSortsAscendingThenDescending) {
  struct TCase {
    int sortCol;
    TSortDirection before;
    int pressCol, releaseCol;
    TMouseButton button;
    bool resizing;
    int sortsBy;  // -1: no sort
    TSortDirection after;
  };
  const TSortDirection up = TSortDirection::Ascending, down = TSortDirection::Descending;
  const TMouseButton left = TMouseButton::Left, right = TMouseButton::Right;
  // A left click on the sort column's title flips the direction, and one on another title sorts
  // that column ascending. The right button always sorts descending. A press and release on
  // different titles, or a release ending a column resize, sorts nothing and leaves the direction
  // alone.
  const TCase cases[] = {
      {0, up, 0, 0, left, false, 0, down},    // the sort column, ascending
      {0, down, 0, 0, left, false, 0, up},    // the sort column, descending
      {0, down, 1, 1, left, false, 1, up},    // another column
      {0, up, 1, 1, right, false, 1, down},   // the right button: descending
      {1, down, 1, 1, right, false, 1, down},
      {0, up, 0, 1, left, false, -1, up},     // pressed on one title, released on another
      {0, up, 1, 1, left, true, -1, up},      // a column edge dragged
  };
  for (const TCase& c : cases) {
    TSortGrid grid = Column({"a", "b"}, 2);
    // Makes c.sortCol the sort column first; the direction is then overwritten so the click sees
    // c.before.
    grid.SortColumn(c.sortCol);
    grid.SortOptions.SortDirection = c.before;
    int sorted = -1;
    // Hooked after the setup sort, so only a sort started by the click sets this.
    grid.OnBeginSort = [&](int col) { sorted = col; };
    grid.MousePress(c.pressCol, 0, c.button, 0);
    // Row 0 is the title row; the last argument says whether the release ends a column resize.
    grid.MouseRelease(c.releaseCol, 0, c.button, 0, c.resizing);
    EXPECT_EQ(sorted, c.sortsBy) << "press " << c.pressCol << " release " << c.releaseCol;
    EXPECT_EQ(grid.SortOptions.SortDirection, c.after) << "press " << c.pressCol;
  }
}

TEST(SortGrid, MarksFollowClicksAndKeys) {
  struct TStep {
    // A Type step carries its character in the row field, and a Key step ignores the row.
    enum { Press, Release, Key, Type } what;
    int row;
    TShiftState shift;
    TGridKey key = TGridKey::Other;
  };
  struct TCase {
    const char* name;
    std::vector<TStep> steps;
    std::vector<int> marked;
    int anchor;
  };
  const TShiftState ctrl = CtrlKey, shift = ShiftKey, both = CtrlKey | ShiftKey;
  using S = TStep;
  const TGridKey down = TGridKey::Down, up = TGridKey::Up;
  // "drag up" marks 2 to 5 with the anchor at the press row, 5. A release at -1 keeps the press
  // row only, and a press at 40 lands on the last row, 7. "shift arrows past the anchor" goes
  // {3,4}, {3}, then {2,3}. After a ctrl click on 5, shift down drops row 2, since the range runs
  // from the new anchor 5. Ctrl arrows move the cursor without marking, and a following shift
  // arrow marks from the old anchor 2 to the new row 5.
  const TCase cases[] = {
      {"click", {{S::Press, 3, 0}, {S::Release, 3, 0}}, {3}, 3},
      {"click, click", {{S::Press, 3, 0}, {S::Release, 3, 0}, {S::Press, 5, 0}, {S::Release, 5, 0}}, {5}, 5},
      {"ctrl adds", {{S::Press, 2, 0}, {S::Release, 2, 0}, {S::Press, 4, ctrl}, {S::Release, 4, ctrl}}, {2, 4}, 4},
      {"ctrl removes", {{S::Press, 2, 0}, {S::Press, 4, ctrl}, {S::Press, 2, ctrl}}, {4}, 4},
      {"ctrl and shift is neither", {{S::Press, 2, 0}, {S::Press, 4, both}, {S::Release, 4, both}}, {2}, 2},
      {"drag up", {{S::Press, 5, 0}, {S::Release, 2, 0}}, {2, 3, 4, 5}, 5},
      {"shift click", {{S::Press, 3, 0}, {S::Release, 3, 0}, {S::Press, 6, shift}, {S::Release, 6, shift}}, {3, 4, 5, 6}, 3},
      {"release outside", {{S::Press, 3, 0}, {S::Release, -1, 0}}, {3}, 3},
      {"press below the rows", {{S::Press, 40, 0}}, {7}, 7},
      {"arrow", {{S::Press, 3, 0}, {S::Key, 0, 0, down}}, {4}, 4},
      {"arrow after a range", {{S::Press, 2, 0}, {S::Key, 0, shift, down}, {S::Key, 0, shift, down}, {S::Key, 0, 0, down}}, {5}, 5},
      // The anchor stays where the range began.
      {"shift arrows", {{S::Press, 2, 0}, {S::Key, 0, shift, down}, {S::Key, 0, shift, down},
                        {S::Key, 0, shift, down}}, {2, 3, 4, 5}, 2},
      {"shift arrows back", {{S::Press, 2, 0}, {S::Key, 0, shift, down}, {S::Key, 0, shift, down},
                             {S::Key, 0, shift, down}, {S::Key, 0, shift, up}}, {2, 3, 4}, 2},
      {"shift arrows past the anchor", {{S::Press, 3, 0}, {S::Key, 0, shift, down}, {S::Key, 0, shift, up},
                                        {S::Key, 0, shift, up}}, {2, 3}, 3},
      {"shift end", {{S::Press, 3, 0}, {S::Key, 0, shift, TGridKey::End}}, {3, 4, 5, 6, 7}, 3},
      {"shift click after shift arrows", {{S::Press, 4, 0}, {S::Key, 0, shift, up}, {S::Key, 0, shift, up},
                                          {S::Press, 6, shift}, {S::Release, 6, shift}}, {4, 5, 6}, 4},
      {"shift arrow after ctrl click", {{S::Press, 2, 0}, {S::Press, 5, ctrl}, {S::Key, 0, shift, down}}, {5, 6}, 5},
      {"ctrl arrows move alone", {{S::Press, 2, 0}, {S::Key, 0, ctrl, down}, {S::Key, 0, ctrl, down}}, {2}, 2},
      {"shift arrow after ctrl arrows", {{S::Press, 2, 0}, {S::Key, 0, ctrl, down}, {S::Key, 0, ctrl, down},
                                         {S::Key, 0, shift, down}}, {2, 3, 4, 5}, 2},
      {"other key", {{S::Press, 2, 0}, {S::Key, 0, 0, TGridKey::Other}}, {2}, 2},
      {"type-ahead", {{S::Press, 2, 0}, {S::Press, 4, ctrl}, {S::Type, '6', 0}}, {6}, 6},
  };
  for (const TCase& c : cases) {
    TSortGrid grid = Column({"1", "2", "3", "4", "5", "6", "7"});
    grid.MultiSelect = true;
    // Every press, release and key acts on column 0, so only rows matter here.
    for (const TStep& s : c.steps) switch (s.what) {
        case S::Press: grid.MousePress(0, s.row, TMouseButton::Left, s.shift); break;
        case S::Release: grid.MouseRelease(0, s.row, TMouseButton::Left, s.shift); break;
        case S::Key: grid.KeyDown(s.key, s.shift); break;
        case S::Type: grid.KeyPress(char(s.row)); break;
      }
    EXPECT_EQ(Marked(grid), c.marked) << c.name;
    EXPECT_EQ(grid.MarkAnchor(), c.anchor) << c.name;
    // With marks the highlighted rows are the marked ones, whichever row
    // the cursor is on.
    std::vector<int> highlighted;
    for (int r = 0; r < grid.RowCount(); ++r)
      if (grid.RowHighlighted(r)) highlighted.push_back(r);
    EXPECT_EQ(highlighted, c.marked) << c.name;
  }
  // Without multi-select nothing is marked, and the current row is the
  // highlighted one.
  TSortGrid single = Column({"1", "2", "3"});
  single.MousePress(0, 2, TMouseButton::Left, 0);
  // With MultiSelect off, shift-down only moves the cursor from row 2 to 3.
  single.KeyDown(TGridKey::Down, ShiftKey);
  EXPECT_TRUE(Marked(single).empty());
  EXPECT_EQ(single.Row(), 3);
  EXPECT_FALSE(single.RowHighlighted(2));
  EXPECT_TRUE(single.RowHighlighted(3));
  EXPECT_FALSE(single.RowHighlighted(0));  // the title row never is
}

TEST(SortGrid, CellFormatTakesTheStateAndTheOwnersChanges) {
  TSortGrid grid = Column({"1", "2", "3"}, 2);
  grid.MultiSelect = true;
  grid.Color = 0x111111;
  grid.FixedColor = 0x222222;
  grid.Font = {"Arial", 9, StyleBold, 0x333333};
  grid.PlatformColours.Highlight = 0x444444;
  grid.PlatformColours.HighlightText = 0x555555;
  // Marks row 2 with the cursor on its column 0. Focus is set after, so CellFocused appears only
  // on (0,2), while (1,2) is selected but not focused.
  grid.MousePress(0, 2, TMouseButton::Left, 0);
  grid.HasFocus = true;
  // The title row takes FixedColor with the font's colour, a plain cell takes Color, and selected
  // cells take both highlight colours from PlatformColours.
  const struct {
    int col, row;
    TCellState state;
    std::int32_t brush, colour;
  } cases[] = {
      {0, 0, CellFixed, 0x222222, 0x333333},
      {1, 1, 0, 0x111111, 0x333333},
      {0, 2, CellSelected | CellFocused, 0x444444, 0x555555},
      {1, 2, CellSelected, 0x444444, 0x555555},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(grid.CellDrawState(c.col, c.row), c.state) << c.col << "," << c.row;
    const TFormatOptions format = grid.PrepareCellFormat(c.col, c.row);
    EXPECT_EQ(format.Brush, c.brush) << c.col << "," << c.row;
    EXPECT_EQ(format.Font.Colour, c.colour) << c.col << "," << c.row;
    EXPECT_EQ(format.Font.Name, "Arial");
  }
  // The owner's changes reach the format, and the fitted widths measure
  // each cell in the font of its format.
  grid.OnGetCellFormat = [](int col, int row, TCellState, TFormatOptions& format) {
    if (col == 1 && row == 3) {
      format.Brush = 0x0000FF;
      format.Font.Size = 20;
    }
  };
  EXPECT_EQ(grid.PrepareCellFormat(1, 3).Brush, 0x0000FF);
  grid.SetCell(1, 1, "wide");
  grid.SetCell(1, 3, "wide");
  // Width is characters times font size: "wide" is 36 in size 9 and 80 in size 20.
  grid.MeasureText = [](const TGridFont& font, std::string_view text) {
    return int(text.size()) * font.Size;
  };
  // Column 1's title and row 2 are empty, so the widest cell is row 3's "wide" at 80; an "X" in
  // row 3's font adds 20, for 100.
  grid.FitColumnWidth(1);
  // The large cell, and an "X" in the font of the last row, which is the
  // large one too.
  EXPECT_EQ(grid.ColWidth(1), 4 * 20 + 20);
}

TEST(SortGrid, BevelLinesFollowTheCellsBevelAndTheFixedLineOptions) {
  // The third and fourth values are the colours the expected lines use as light and dark; the
  // others appear in no line.
  const TPlatformColours colours{0, 0, 0xFFFFFF, 0x808080, 0xEEEEEE};
  const int light = 0xFFFFFF, dark = 0x808080;
  using L = std::vector<TBevelLine>;
  struct TCase {
    TCellBevelStyle bevel;
    TGridOptions options;
    L lines;
  };
  // A cell from (10, 20) to (50, 40), right and bottom exclusive.
  const TCase cases[] = {
      {TCellBevelStyle::None, goFixedVertLine | goFixedHorzLine, {}},
      {TCellBevelStyle::Raised, goFixedVertLine | goFixedHorzLine,
       {{49, 20, 49, 39, dark}, {10, 20, 10, 39, light}, {10, 39, 49, 39, dark}, {10, 20, 49, 20, light}}},
      {TCellBevelStyle::Lowered, goFixedVertLine | goFixedHorzLine,
       {{49, 20, 49, 39, light}, {10, 20, 10, 39, dark}, {10, 39, 49, 39, light}, {10, 20, 49, 20, dark}}},
      {TCellBevelStyle::Raised, goFixedHorzLine | goVertLine, {{10, 39, 49, 39, dark}, {10, 20, 49, 20, light}}},
      {TCellBevelStyle::Lowered, goFixedVertLine, {{49, 20, 49, 39, light}, {10, 20, 10, 39, dark}}},
      {TCellBevelStyle::Raised, goVertLine | goHorzLine, {}},
  };
  // Lines come right, left, bottom, top, with the right and bottom edges at 49 and 39 because both
  // bounds are exclusive. Raised draws right and bottom dark and left and top light; Lowered swaps
  // them. goFixedVertLine brings the vertical pair and goFixedHorzLine the horizontal pair.
  // goVertLine and goHorzLine bring none, and None draws nothing.
  for (const TCase& c : cases)
    EXPECT_EQ(CellBevelLines(c.bevel, c.options, 10, 20, 50, 40, colours), c.lines)
        << int(c.bevel) << " " << c.options;
}

TEST(SortGrid, RowHeightsBelongToRowNumbersAndTellTheOwner) {
  TSortGrid grid = Column({"3", "1", "2"});
  grid.SortOptions.SortStyle = TSortStyle::Numeric;
  int told = 0, laidOut = 0;
  grid.OnRowHeightsChanged = [&] { ++told; };
  grid.OnLayoutChanged = [&] { ++laidOut; };
  // The default height covers every row, title included, and the owner is told once.
  grid.SetDefaultRowHeight(20);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(grid.RowHeight(0), 20);
  EXPECT_EQ(grid.RowHeight(3), 20);
  grid.SetRowHeight(1, 40);
  EXPECT_EQ(told, 2);
  EXPECT_GE(laidOut, 2);
  // Row 1's text changes from "3" to "1", but its height of 40 stays with row number 1.
  grid.SortColumn(0);  // a sort moves texts, not heights
  EXPECT_EQ(grid.RowHeight(1), 40);
  // Moving row 1 to 3 shifts rows 2 and 3 up a place, so row 1 now has a default height and row 3
  // the moved 40.
  grid.RelocateRow(1, 3);  // a moved row takes its height along
  EXPECT_EQ(grid.RowHeight(1), 20);
  EXPECT_EQ(grid.RowHeight(3), 40);
  grid.SetRowCount(6);  // new rows have the default height
  EXPECT_EQ(grid.RowHeight(5), 20);
  // Removes the 40-high row, so the next row moves up into number 3 with 20.
  grid.RemoveRow(3);
  EXPECT_EQ(grid.RowHeight(3), 20);
  grid.SetRowHeight(99, 5);  // no such row
  // The out-of-range row is ignored. The count also shows that the sort, move, resize and removal
  // above never called OnRowHeightsChanged.
  EXPECT_EQ(told, 2);
}

TEST(SortGrid, TypeAheadFindsTheNextRowBeginningWithTheKey) {
  TSortGrid grid = Column({"apple", "Bread", "avocado", "", "banana"});
  const struct {
    char key;
    int row;
  } steps[] = {{'a', 3}, {'A', 1}, {'b', 2}, {'B', 5}, {'b', 2}, {'z', 2}};
  for (const auto& step : steps) {
    grid.KeyPress(step.key);
    EXPECT_EQ(grid.Row(), step.row) << step.key;
  }
}

TEST(SortGrid, MoveToCellShowsTheRowSecondFromTheTop) {
  TSortGrid grid = Column(Texts(20, "x"));
  grid.VisibleRows = 5;
  const struct {
    int row, top;
  } cases[] = {{1, 1}, {2, 1}, {8, 7}, {15, 14}, {17, 16}, {20, 16}};
  for (const auto& c : cases) {
    grid.MoveToCell(0, c.row);
    EXPECT_EQ(grid.TopRow(), c.top) << c.row;
  }
  grid.OnSelectCell = [](int, int row) { return row != 4; };
  grid.MoveToCell(0, 4);
  // OnSelectCell refuses row 4, so the cursor stays on row 20 from the last case.
  EXPECT_EQ(grid.Row(), 20);  // refused
  grid.MoveToCell(-3, -3);
  // Out-of-range coordinates are clamped to the first data row.
  EXPECT_EQ(grid.Row(), 1);

  TSortGrid empty = Column({});
  empty.MoveToCell(0, 1);  // no data rows: nothing happens
  EXPECT_EQ(empty.RowCount(), 1);
}

TEST(SortGrid, TitlesAreCutWithTwoDotsButNeverBelowThreeCharacters) {
  struct TCase {
    std::string title;
    int width;
    bool sortColumn;
    std::string shown;
  };
  // Every character is 7 wide; the room is the width less 1, or less 12
  // in the sort column.
  const TCase cases[] = {
      {"Comment", 50, false, "Comment"},
      {"Comment", 49, false, "Comm.."},
      {"Comment", 29, false, "Co.."},
      {"Comment", 5, false, "C.."},
      {"Comment", 61, true, "Comment"},
      {"Comment", 60, true, "Comm.."},
      {"X", 2, false, "X"},
  };
  for (const TCase& c : cases) {
    // Only the title row exists; the title goes in column 1, and SortColumn(1) there has no data
    // to reorder.
    TSortGrid grid = Column({}, 2);
    grid.SetCell(1, 0, c.title);
    if (c.sortColumn) grid.SortColumn(1);
    grid.SetColWidth(1, c.width);
    EXPECT_EQ(grid.TitleText(1), c.shown) << c.title << " in " << c.width;
  }
}

TEST(SortGrid, FittedColumnsFillTheGridWithTheLastColumn) {
  TSortGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(3);
  grid.SetCell(0, 0, "Board");
  grid.SetCell(1, 0, "Contract");
  grid.SetCell(0, 1, "10");
  grid.SetCell(1, 2, "4HXX");
  grid.SetCell(2, 2, "-1100");  // column 2's title is empty
  grid.GridWidth = 417;
  grid.ScrollBars = TScrollBars::Vertical;
  grid.VisibleRows = 8;
  grid.SortColumn(0);
  // 5 × 7 for "Board", 10 for the triangle and 7 for an "X" make 52. Column 1 gets "Contract" and
  // an "X", 63. Column 2, with an empty title, is sized by "-1100", 42.
  EXPECT_EQ(grid.ColWidth(0), 5 * 7 + 10 + 7);  // the sort column's title and triangle, and an "X"
  EXPECT_EQ(grid.ColWidth(1), 8 * 7 + 7);
  EXPECT_EQ(grid.ColWidth(2), 5 * 7 + 7);
  int sum = 0;
  for (int c = 0; c < 4; ++c) sum += grid.ColWidth(c) + 2;
  // Each column counts 2 more than its width, and together they fill the grid width less 2. So 54
  // + 65 + 44 leave 252, making column 3 250 wide.
  EXPECT_EQ(sum, 417 - 2);
  grid.VisibleRows = 1;  // not every row shows: room for the scroll bar
  grid.FitAllColumns();
  sum = 0;
  for (int c = 0; c < 4; ++c) sum += grid.ColWidth(c) + 2;
  // With one row in view, the two data rows need the vertical scroll bar, and the columns give up
  // 21 more for it.
  EXPECT_EQ(sum, 417 - 23);
  grid.ScrollBars = TScrollBars::None;
  grid.FitAllColumns();
  // With no scroll bars the empty last column is 14 wide, the width of "xx".
  EXPECT_EQ(grid.ColWidth(3), 14);  // an empty column: the width of "xx"
}

TEST(SortGrid, NestedBulkUpdatesHoldSizeUpdatesUntilTheOutermostEnds) {
  TSortGrid grid = Column({"2", "1"});
  grid.UpdateOnSizeChange = true;
  std::vector<bool> holds;
  grid.OnBulkUpdate = [&](bool begin) { holds.push_back(begin); };
  // The inner Begin and End only count nesting; UpdateOnSizeChange stays off until the outer End.
  grid.BeginBulkUpdate();
  grid.BeginBulkUpdate();
  grid.EndBulkUpdate();
  EXPECT_FALSE(grid.UpdateOnSizeChange);
  grid.EndBulkUpdate();
  EXPECT_TRUE(grid.UpdateOnSizeChange);
  // The owner hears only the outermost begin and end.
  EXPECT_EQ(holds, (std::vector<bool>{true, false}));
  grid.EndBulkUpdate();  // one too many changes nothing
  EXPECT_TRUE(grid.UpdateOnSizeChange);

  // A size change then sorts again by the sort column.
  grid.SortOptions.SortStyle = TSortStyle::Numeric;
  grid.SetRowCount(4);
  grid.SetCell(0, 3, "0");
  // The new empty row is added last and sorted, giving 0,1,2,"", then moved into row 1, leaving
  // "", "0", "1", "2". Only an explicit sort puts the empty cell last again.
  grid.InsertRowAt(1);
  // Sorted when the row was added at the end, then moved to its place.
  EXPECT_EQ(ColumnOf(grid), (Texts{"", "0", "1", "2"}));
  grid.SortColumn(0);
  EXPECT_EQ(ColumnOf(grid), (Texts{"0", "1", "2", ""}));
}

TEST(SortGrid, RowsAndColumnsAreInsertedMovedAndRemoved) {
  TSortGrid grid = Column({"1", "2", "3", "4", "5"}, 3);
  for (int r = 1; r <= 5; ++r) grid.SetCell(1, r, "b" + std::to_string(r));
  // Swapping moves whole rows, column 1 included.
  grid.SwapRows(2, 5);
  EXPECT_EQ(ColumnOf(grid), (Texts{"1", "5", "3", "4", "2"}));
  EXPECT_EQ(ColumnOf(grid, 1), (Texts{"b1", "b5", "b3", "b4", "b2"}));
  // Row 1 is taken out and reinserted as row 4, turning 1,5,3,4,2 into 5,3,4,1,2.
  grid.RelocateRow(1, 4);
  EXPECT_EQ(ColumnOf(grid), (Texts{"5", "3", "4", "1", "2"}));

  std::vector<std::string> events;
  grid.OnRowInsert = [&](int i) { events.push_back("row+" + std::to_string(i)); };
  grid.OnRowDelete = [&](int i) { events.push_back("row-" + std::to_string(i)); };
  grid.OnColumnInsert = [&](int i) { events.push_back("col+" + std::to_string(i)); };
  grid.OnColumnDelete = [&](int i) { events.push_back("col-" + std::to_string(i)); };
  grid.ExtendedKeys = true;
  grid.MoveToCell(1, 2);
  // With ExtendedKeys, Ctrl+Insert adds an empty row at the current row 2. The cursor stays on row
  // 2, which Ctrl+Delete then removes.
  grid.KeyDown(TGridKey::Insert, CtrlKey);
  EXPECT_EQ(ColumnOf(grid), (Texts{"5", "", "3", "4", "1", "2"}));
  EXPECT_EQ(grid.Row(), 2);
  grid.KeyDown(TGridKey::Delete, CtrlKey);
  EXPECT_EQ(ColumnOf(grid), (Texts{"5", "3", "4", "1", "2"}));
  // Ctrl+Shift+Insert adds a column at the current column 1, pushing the "b" texts to column 2;
  // Ctrl+Shift+Delete then removes the new column.
  grid.KeyDown(TGridKey::Insert, CtrlKey | ShiftKey);
  EXPECT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(ColumnOf(grid, 2), (Texts{"b5", "b3", "b4", "b1", "b2"}));
  grid.KeyDown(TGridKey::Delete, CtrlKey | ShiftKey);
  // Each owner hook hears the index it acted on.
  EXPECT_EQ(events, (std::vector<std::string>{"row+2", "row-2", "col+1", "col-1"}));

  // The commands need the extended keys and leave one data row and one
  // column.
  TSortGrid small = Column({"only"});
  small.ExtendedKeys = true;
  small.KeyDown(TGridKey::Delete, CtrlKey);
  small.KeyDown(TGridKey::Delete, CtrlKey | ShiftKey);
  // Deleting would leave no data row or no column, so both keys are ignored.
  EXPECT_EQ(small.RowCount(), 2);
  EXPECT_EQ(small.ColCount(), 1);
  small.ExtendedKeys = false;
  small.KeyDown(TGridKey::Insert, CtrlKey);
  EXPECT_EQ(small.RowCount(), 2);
}

TEST(SortGrid, SortColumnFollowsItsDataWhenColumnsMove) {
  struct TCase {
    int sortCol, from, to, after;
  };
  // Each case is sort column, from, to, expected sort column. Moving the sort column takes it to
  // the target. Moving another column across it shifts it one place toward the gap, as 0 to 3
  // takes 2 to 1 and 3 to 0 takes 1 to 2. A move wholly to one side leaves it.
  const TCase cases[] = {{2, 2, 0, 0}, {2, 0, 3, 1}, {1, 3, 0, 2}, {1, 2, 3, 1}};
  for (const TCase& c : cases) {
    TSortGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(4);
    // Row r holds its column's letter and the digit 4 - r, so every column starts as 3,2,1 and an
    // ascending sort reverses it.
    for (int r = 1; r < 4; ++r)
      for (int col = 0; col < 4; ++col) grid.SetCell(col, r, std::string(1, char('a' + col)) + char('4' - r));
    grid.SortOptions.SortStyle = TSortStyle::Normal;
    grid.SortColumn(c.sortCol);
    grid.RelocateColumn(c.from, c.to);
    EXPECT_EQ(grid.SortCol(), c.after) << c.from << " to " << c.to;
    // Sorted by the column's data where it now is.
    const std::string letter(1, char('a' + c.sortCol));
    // The data under the new sort column index must be the same sorted column that moved.
    EXPECT_EQ(ColumnOf(grid, c.after), (Texts{letter + "1", letter + "2", letter + "3"}));
  }
}

TEST(SortGrid, FilterShowsTheRowsHoldingTheTextAndBringsEveryRowBack) {
  struct TCase {
    std::string text;
    bool caseSensitive;
    int searchCol;
    Texts shown;
  };
  // Without case "ab" matches "xaby" and "AB"; a search column of -1 searches every column. Column
  // 1 alone finds "q" in "cd"'s row and "cd" in "AB"'s row, not column 0's "cd". Shown rows come
  // in sorted order.
  const TCase cases[] = {
      {"ab", false, -1, {"AB", "xaby"}},
      {"ab", true, -1, {"xaby"}},
      {"zz", false, -1, {""}},     // nothing matched: one empty row
      {"q", false, 1, {"cd"}},     // only column 1 is searched
      {"cd", false, 1, {"AB"}},
  };
  for (const TCase& c : cases) {
    TSortGrid grid = Column({"xaby", "cd", "AB"}, 2);
    grid.SetCell(1, 2, "q");
    grid.SetCell(1, 3, "cd");
    grid.SortOptions.SortStyle = TSortStyle::Normal;
    grid.SearchOptions = {c.searchCol, c.caseSensitive, c.text};
    grid.SetFiltered(true);
    EXPECT_EQ(ColumnOf(grid), c.shown) << c.text;
    // Filtering again searches all the rows, not only those shown.
    grid.SetFiltered(true);  // filtering again starts from every row
    EXPECT_EQ(ColumnOf(grid), c.shown) << c.text;
    grid.SetFiltered(false);
    // Unfiltering restores all three rows in sorted order, not the order they were set.
    EXPECT_EQ(ColumnOf(grid), (Texts{"AB", "cd", "xaby"})) << c.text;
  }
}

TEST(SortGrid, FilterOfOneGridLeavesAnotherAlone) {
  TSortGrid a = Column({"ab", "cd", "ef"});
  TSortGrid b = Column({"1", "2"});
  a.SearchOptions.SearchText = "cd";
  a.SetFiltered(true);
  // Unfiltering one grid must not change the rows of the other.
  b.SetFiltered(false);
  EXPECT_EQ(ColumnOf(b), (Texts{"1", "2"}));
  a.SetFiltered(false);
  EXPECT_EQ(ColumnOf(a), (Texts{"ab", "cd", "ef"}));
}

TEST(SortGrid, ScrollPagesAreProportional) {
  // The page is the first argument over the second, times max - min + 1, so 10/40 × 100 = 25. 1/8
  // × 20 = 2.5 and 3/8 × 20 = 7.5 round half to even. A result below 1 becomes 1, and false gives
  // 0.
  EXPECT_EQ(ScrollPage(10, 40, 0, 99, true), 25);
  EXPECT_EQ(ScrollPage(1, 8, 0, 19, true), 2);    // 2.5 rounds to the even 2
  EXPECT_EQ(ScrollPage(3, 8, 0, 19, true), 8);    // 7.5 to 8
  EXPECT_EQ(ScrollPage(1, 1000, 0, 9, true), 1);  // at least 1
  EXPECT_EQ(ScrollPage(10, 40, 0, 99, false), 0);
  TSortGrid grid = Column(Texts(39, "x"));
  grid.VisibleRows = 9;
  // With 39 data rows and 9 in view, the grid's page over 0 to 99 matches the direct call's 25.
  EXPECT_EQ(grid.VerticalPage(0, 99), 25);
}

TEST(SortGrid, CellTextsDrawSuitSymbolsInTheChosenFace) {
  struct TCase {
    std::string text;
    bool selected;
    std::vector<std::string> pieces;   // plain texts, and "#" + colour for a symbol
  };
  // A "~" and a letter become one symbol run, coloured by the letter whatever its case. "&&" is
  // shown as "&", and a "~" with nothing after it stays plain text.
  const TCase cases[] = {
      {"4~H", false, {"4", "#255"}},
      {"4~h", false, {"4", "#255"}},            // the letter counts in capitals
      {"~S game", false, {"#0", " game"}},
      {"3~N X && Y", false, {"3", "#8388608", " X & Y"}},
      {"6~D", true, {"6", "#1"}},               // selected: the symbol in the text colour
      {"ends in ~", false, {"ends in ~"}},      // a "~" at the end as it stands
  };
  for (const TCase& c : cases) {
    std::vector<std::string> pieces;
    // The second argument is the text colour, 1 when selected, and the selected symbol takes it in
    // place of its own.
    for (const TSymbolRun& run : GridTextRuns(c.text, c.selected ? 1 : 0, c.selected))
      pieces.push_back(run.Symbol ? "#" + std::to_string(run.Colour) : run.Text);
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}

}  // namespace
}  // namespace quintrel::board
