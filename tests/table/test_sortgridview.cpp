// The sortable grid on the offscreen platform: what the learner sees
// highlighted is what is marked and what the chooser's OK erases; the
// cells' backgrounds, fonts and bevels as their formats say; row heights;
// sizing and moving columns by dragging their titles.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "TableTestSupport.h"
#include "board/IniFile.h"
#include "table/SavedHandChooser.h"
#include "table/SortGridView.h"

namespace quintrel::table::testing {
namespace {

using Rows = std::vector<int>;
using Names = std::vector<std::string>;

// Builds one mouse event at a viewport point and sends it straight to the viewport. A move reports
// no button of its own and a release holds none, while a press holds the button it reports.
void Mouse(TSortGridView& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
  QApplication::sendEvent(view.viewport(), &event);
}

// A left-button drag is a press, a move to the midpoint, a move to the end and a release. The
// midpoint move gives the view a movement before the end is reached.
void Drag(TSortGridView& view, QPoint from, QPoint to) {
  Mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
  Mouse(view, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
  Mouse(view, QEvent::MouseMove, to, Qt::LeftButton);
  Mouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton);
}

// A press and release at the centre of the row's cell in column 1, with the same modifiers on
// both.
void Click(TSortGridView& view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPoint at = view.CellRect(1, row).center();
  Mouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
  Mouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
}

void Key(TSortGridView& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Only printable ASCII from '!' to '~' carries text, so Key_5 types "5" for the board-number
  // jump while arrows and End carry none. The events go to the view, not its viewport.
  const QString text = key > ' ' && key < 0x7F ? QString(QChar(key)) : QString();
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&view, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&view, &release);
}

QColor PixelAt(TSortGridView& view, QPoint at) {
  return view.viewport()->grab().toImage().pixelColor(at);
}

// The data rows drawn in the highlight colour, read from the screen.
Rows HighlightedRows(TSortGridView& view) {
  const QImage image = view.viewport()->grab().toImage();
  const board::TSortGrid& grid = view.Grid();
  Rows rows;
  for (int r = grid.TopRow(); r < grid.RowCount(); ++r) {
    const QRect cell = view.CellRect(0, r);
    // A row whose cell runs past the grabbed image ends the scan, so only rows fully on screen are
    // read.
    if (cell.bottom() >= image.height()) break;
    // One pixel, 4 in from column 0's right edge at mid-height, must be the grid's Highlight
    // colour for the row to count.
    if (ValueOf(image.pixelColor(cell.right() - 4, cell.center().y())) == grid.PlatformColours.Highlight)
      rows.push_back(r);
  }
  return rows;
}

// Builds one saved-hands section. Board 3 gives [3] with Contract=3S, Score=30 and Comment=board
// 3, each line ending in CR LF, with a blank line after.
std::string SavedBoard(int number) {
  const std::string n = std::to_string(number);
  return "[" + n + "]\r\nContract=" + n + "S\r\nScore=" + std::to_string(number * 10) + "\r\nComment=board " + n +
         "\r\n\r\n";
}

TEST(SortGridView, TheChooserErasesExactlyTheBoardsTheLearnerSeesMarked) {
  TestApp();
  using M = Qt::KeyboardModifiers;
  const M none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
  // rowOrKey is a data row for a click and a Qt key code for a key press.
  struct TGesture {
    enum { Click, Key } what;
    int rowOrKey;
    M modifiers;
  };
  using G = TGesture;
  struct TCase {
    const char* name;
    std::vector<TGesture> gestures;
    Rows marked;  // rows 1 to 6 hold boards 1 to 6
  };
  // Clicking 3, then Shift+Down and Shift+Up twice, keeps the anchor at 3 and leaves the range 2
  // to 3. Ctrl+Down twice from 1 moves the current row to 3 without marking it, and Shift+Down
  // then marks 1 to 4. Typing 5 jumps to board 5 and drops the marks on 2 and 3.
  const TCase cases[] = {
      {"nothing yet", {}, {}},
      {"click", {{G::Click, 3, none}}, {3}},
      {"click 2, shift+down three times",
       {{G::Click, 2, none}, {G::Key, Qt::Key_Down, shift}, {G::Key, Qt::Key_Down, shift},
        {G::Key, Qt::Key_Down, shift}},
       {2, 3, 4, 5}},
      {"click 5, shift+up twice", {{G::Click, 5, none}, {G::Key, Qt::Key_Up, shift}, {G::Key, Qt::Key_Up, shift}},
       {3, 4, 5}},
      {"range back over the anchor",
       {{G::Click, 3, none}, {G::Key, Qt::Key_Down, shift}, {G::Key, Qt::Key_Up, shift},
        {G::Key, Qt::Key_Up, shift}},
       {2, 3}},
      {"ctrl-clicks", {{G::Click, 1, none}, {G::Click, 3, ctrl}, {G::Click, 6, ctrl}}, {1, 3, 6}},
      {"ctrl-click takes a mark off", {{G::Click, 2, none}, {G::Click, 4, ctrl}, {G::Click, 2, ctrl}}, {4}},
      {"shift-click", {{G::Click, 2, none}, {G::Click, 5, shift}}, {2, 3, 4, 5}},
      {"shift-click after shift+up",
       {{G::Click, 4, none}, {G::Key, Qt::Key_Up, shift}, {G::Key, Qt::Key_Up, shift}, {G::Click, 6, shift}},
       {4, 5, 6}},
      {"an arrow after a range", {{G::Click, 2, none}, {G::Key, Qt::Key_Down, shift}, {G::Key, Qt::Key_Down, none}},
       {4}},
      {"shift+down after a ctrl-click", {{G::Click, 3, none}, {G::Click, 5, ctrl}, {G::Key, Qt::Key_Down, shift}},
       {5, 6}},
      {"ctrl+down moves without marking",
       {{G::Click, 1, none}, {G::Key, Qt::Key_Down, ctrl}, {G::Key, Qt::Key_Down, ctrl},
        {G::Key, Qt::Key_Down, shift}},
       {1, 2, 3, 4}},
      {"shift+end", {{G::Click, 4, none}, {G::Key, Qt::Key_End, shift}}, {4, 5, 6}},
      {"typing a board number", {{G::Click, 2, none}, {G::Click, 3, ctrl}, {G::Key, Qt::Key_5, none}}, {5}},
  };
  for (const TCase& c : cases) {
    std::string file;
    // Every case gets a new file of boards 1 to 6 and a new chooser, so row r holds board r and no
    // case sees another case's marks or erasures.
    for (int board : {1, 2, 3, 4, 5, 6}) file += SavedBoard(board);
    board::TIniFile ini(file);
    TGetSavedHandForm chooser(nullptr, ini, false, 0);
    chooser.show();
    chooser.FormActivate();
    TSortGridView& view = *chooser.SH;
    for (const TGesture& g : c.gestures) {
      if (g.what == G::Click)
        Click(view, g.rowOrKey, g.modifiers);
      else
        Key(view, g.rowOrKey, g.modifiers);
    }
    // Three views of the same marks must agree: the grid's selected rows, the rows drawn
    // highlighted and the boards OK erases.
    Rows marked;
    for (int r = 1; r < view.Grid().RowCount(); ++r)
      if (view.Grid().RowSelected(r)) marked.push_back(r);
    EXPECT_EQ(marked, c.marked) << c.name;
    EXPECT_EQ(HighlightedRows(view), c.marked) << c.name;

    // BitBtn1 is the chooser's OK. A board counts as erased when its section is gone from the file
    // afterwards.
    chooser.BitBtn1->click();
    Rows erased;
    const Names left = ini.SectionNames();
    for (int board = 1; board <= 6; ++board)
      if (std::find(left.begin(), left.end(), std::to_string(board)) == left.end()) erased.push_back(board);
    EXPECT_EQ(erased, c.marked) << c.name;
  }
}

TEST(SortGridView, PlayModeHighlightsTheBoardItWouldPlay) {
  TestApp();
  board::TIniFile ini(SavedBoard(1) + SavedBoard(2) + SavedBoard(3));
  // true opens the chooser in play mode, where one board is highlighted at a time. Row 1 is
  // highlighted at first, and a Ctrl-click moves the single highlight instead of adding to it.
  TGetSavedHandForm chooser(nullptr, ini, true, 0);
  chooser.show();
  chooser.FormActivate();
  EXPECT_EQ(HighlightedRows(*chooser.SH), (Rows{1}));
  Click(*chooser.SH, 2);
  Click(*chooser.SH, 3, Qt::ControlModifier);
  EXPECT_EQ(HighlightedRows(*chooser.SH), (Rows{3}));
  EXPECT_EQ(chooser.ChosenSection(), "3");
}

// A grid of three columns and four data rows in a view of its own.
class GridView : public ::testing::Test {
 protected:
  // Four columns, each 60 wide, with titles in row 0 and data in rows 1 to 3, rows 20 high and no
  // scroll bars. The Value column holds 1, 3 and 2 for a, b and c.
  GridView() {
    TestApp();
    grid.SetColCount(4);
    grid.SetRowCount(4);
    const char* titles[] = {"Name", "Value", "Word", "Other"};
    const char* values[][4] = {{"a", "1", "x", "p"}, {"b", "3", "y", "q"}, {"c", "2", "z", "r"}};
    for (int c = 0; c < 4; ++c) {
      grid.SetCell(c, 0, titles[c]);
      for (int r = 0; r < 3; ++r) grid.SetCell(c, r + 1, values[r][c]);
      grid.SetColWidth(c, 60);
    }
    grid.SetDefaultRowHeight(20);
    grid.ScrollBars = board::TScrollBars::None;
    grid.MultiSelect = true;  // no row is highlighted until one is marked
    view = std::make_unique<TSortGridView>(nullptr, grid);
    view->resize(300, 150);
    view->show();
    // Colours that no other part of the grid has.
    grid.Color = 0xC0C0C0;
    // These colours, like Color above, are set after the view is shown. Every check grabs a fresh
    // picture of the viewport, which is painted with them.
    grid.PlatformColours.ButtonHighlight = 0x00FFFF;
    grid.PlatformColours.ButtonShadow = 0x800080;
    grid.PlatformColours.Highlight = 0x6A240A;
  }
  // The cells of a row, left to right.
  Names RowTexts(int row) const {
    Names texts;
    for (int c = 0; c < grid.ColCount(); ++c) texts.push_back(grid.Cell(c, row));
    return texts;
  }
  QPoint TitleCentre(int col) const { return view->CellRect(col, 0).center(); }
  QPoint TitleEdge(int col) const {
    const QRect title = view->CellRect(col, 0);
    return {title.right() + 1, title.center().y()};
  }

  board::TSortGrid grid;
  std::unique_ptr<TSortGridView> view;
};

TEST_F(GridView, CellsTakeTheBackgroundAndFontOfTheirFormat) {
  grid.OnGetCellFormat = [](int col, int row, board::TCellState, board::TFormatOptions& format) {
    // Cell (1, 2) gets a red brush, while its neighbour (1, 1) keeps the grid's 0xC0C0C0; both are
    // read 2 pixels in from the bottom-right corner.
    if (col == 1 && row == 2) format.Brush = 0x0000FF;
    if (col == 2 && row == 3) format.Font.Size = 24;
  };
  const QRect red = view->CellRect(1, 2), plain = view->CellRect(1, 1);
  EXPECT_EQ(ValueOf(PixelAt(*view, red.bottomRight() - QPoint(2, 2))), 0x0000FF);
  EXPECT_EQ(ValueOf(PixelAt(*view, plain.bottomRight() - QPoint(2, 2))), 0xC0C0C0);

  // The larger font shows in the fitted width and on the screen: the big
  // "z" reaches further down its cell than the "y" above it.
  grid.FitColumnWidth(2);
  const int wide = grid.ColWidth(2);
  grid.OnGetCellFormat = nullptr;
  grid.FitColumnWidth(2);
  EXPECT_GT(wide, grid.ColWidth(2));
  grid.OnGetCellFormat = [](int col, int row, board::TCellState, board::TFormatOptions& format) {
    if (col == 2 && row == 3) format.Font.Size = 24;
  };
  // Returns the lowest row, counted from the cell's top, that has any pixel other than the
  // background, or -1 if the cell is blank.
  auto inkRows = [&](int row) {
    const QImage image = view->viewport()->grab().toImage();
    const QRect cell = view->CellRect(2, row);
    int lowest = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (ValueOf(image.pixelColor(x, y)) != 0xC0C0C0) lowest = y - cell.top();
    return lowest;
  };
  EXPECT_GT(inkRows(3), inkRows(2));
}

TEST_F(GridView, RaisedAndLoweredCellsShowTheirBevels) {
  grid.BevelStyle = board::TCellBevelStyle::Raised;
  // Every cell is raised except row 2, which its format lowers.
  grid.OnGetCellFormat = [](int, int row, board::TCellState, board::TFormatOptions& format) {
    if (row == 2) format.Bevel = board::TCellBevelStyle::Lowered;
  };
  struct TCase {
    int row;
    std::int32_t left, right;  // the colour of the cell's left and right lines (and top and bottom)
  };
  // A raised cell has ButtonHighlight (0x00FFFF) on its left and top and ButtonShadow (0x800080)
  // on its right and bottom; a lowered cell swaps them.
  const TCase cases[] = {{1, 0x00FFFF, 0x800080}, {2, 0x800080, 0x00FFFF}};
  for (const TCase& c : cases) {
    const QRect cell = view->CellRect(2, c.row);
    const QImage image = view->viewport()->grab().toImage();
    EXPECT_EQ(ValueOf(image.pixelColor(cell.left(), cell.center().y())), c.left) << c.row;
    EXPECT_EQ(ValueOf(image.pixelColor(cell.center().x(), cell.top())), c.left) << c.row;
    EXPECT_EQ(ValueOf(image.pixelColor(cell.right(), cell.center().y())), c.right) << c.row;
    EXPECT_EQ(ValueOf(image.pixelColor(cell.center().x(), cell.bottom())), c.right) << c.row;
  }
  // The title row has none, and without the fixed lines' options no cell has.
  const QRect title = view->CellRect(2, 0);
  EXPECT_EQ(ValueOf(PixelAt(*view, {title.left(), title.center().y()})), grid.FixedColor);
  // Assigning replaces the whole option set with just these two line options.
  grid.Options = board::goVertLine | board::goHorzLine;
  const QRect cell = view->CellRect(2, 1);
  EXPECT_EQ(ValueOf(PixelAt(*view, {cell.left(), cell.center().y()})), 0xC0C0C0);
}

TEST_F(GridView, ARowMadeTallerTellsTheOwnerAndMovesTheRowsBelow) {
  int told = 0;
  grid.OnRowHeightsChanged = [&] { ++told; };
  // This is row 3's top before the change. Row 2 going from 20 to 40 must push it down by exactly
  // 20.
  const int below = view->CellRect(0, 3).top();
  grid.SetRowHeight(2, 40);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(view->CellRect(0, 3).top(), below + 20);
  const QRect tall = view->CellRect(0, 2);
  EXPECT_EQ(tall.height(), 40);
  // Hit-testing follows the new height: 1 pixel above the tall row's bottom is still row 2, and 3
  // pixels below it is row 3.
  EXPECT_EQ(view->CellAt({5, tall.bottom() - 1}).y(), 2);
  EXPECT_EQ(view->CellAt({5, tall.bottom() + 3}).y(), 3);
}

TEST_F(GridView, DraggingATitlesEdgeSizesItsColumnWhenTheOptionsAllowIt) {
  int sorts = 0, widthsTold = 0;
  grid.OnBeginSort = [&](int) { ++sorts; };
  grid.MultiSelect = true;
  grid.SetRowSelected(2, true);
  grid.OnColumnWidthsChanged = [&] { ++widthsTold; };

  // Sizing off: the drag is a press on one title and a release on
  // another, which does nothing.
  Drag(*view, TitleEdge(0), TitleEdge(0) + QPoint(30, 0));
  EXPECT_EQ(grid.ColWidth(0), 60);
  EXPECT_EQ(sorts, 0);
  EXPECT_EQ(widthsTold, 0);

  grid.Options |= board::goColSizing;
  // Marked again before the sizing drag, so the check below shows that this drag leaves it alone.
  grid.SetRowSelected(2, true);
  widthsTold = 0;
  Mouse(*view, QEvent::MouseMove, TitleEdge(0), Qt::NoButton);
  EXPECT_EQ(view->viewport()->cursor().shape(), Qt::SplitHCursor);
  Drag(*view, TitleEdge(0), TitleEdge(0) + QPoint(30, 0));
  // 60 + 30 = 90: the column takes the full horizontal distance of the drag, and column 1 then
  // starts at 91.
  EXPECT_EQ(grid.ColWidth(0), 90);
  EXPECT_GE(widthsTold, 1);
  EXPECT_EQ(sorts, 0);                    // no title click
  EXPECT_TRUE(grid.RowSelected(2));       // nor a click on the rows
  EXPECT_EQ(view->CellRect(1, 0).left(), 91);
  Drag(*view, TitleEdge(1), TitleEdge(1) - QPoint(200, 0));
  EXPECT_EQ(grid.ColWidth(1), 0);         // never below nothing
  Mouse(*view, QEvent::MouseMove, TitleCentre(3), Qt::NoButton);
  EXPECT_NE(view->viewport()->cursor().shape(), Qt::SplitHCursor);
}

TEST_F(GridView, DraggingATitleMovesItsColumnAndTheSortStaysOnItsData) {
  grid.SortOptions = {board::TSortStyle::Numeric, false, board::TSortDirection::Descending};
  // Sorting numeric and descending on Value gives 3, 2, 1, which puts b first and a last.
  grid.SortColumn(1);
  const Names sortedFirst = RowTexts(1), sortedLast = RowTexts(3);
  EXPECT_EQ(sortedFirst, (Names{"b", "3", "y", "q"}));

  // Moving off: nothing moves.
  Drag(*view, TitleCentre(1), TitleCentre(3));
  EXPECT_EQ(RowTexts(1), sortedFirst);
  // With moving off, a press on one title and a release on another is not a click, so the sort
  // stays on column 1.
  EXPECT_EQ(grid.SortCol(), 1);

  grid.Options |= board::goColMoving;
  // Value moves from position 1 to 3, so the columns read Name, Word, Other, Value. The sort
  // column index follows it to 3 and stays descending.
  Drag(*view, TitleCentre(1), TitleCentre(3));
  EXPECT_EQ(grid.Cell(3, 0), "Value");
  EXPECT_EQ(grid.SortCol(), 3);
  EXPECT_EQ(grid.SortOptions.SortDirection, board::TSortDirection::Descending);
  EXPECT_EQ(RowTexts(1), (Names{"b", "y", "q", "3"}));
  EXPECT_EQ(RowTexts(3), (Names{"a", "x", "p", "1"}));

  // A column moved across the sort column shifts it, still on its data.
  Drag(*view, TitleCentre(3), TitleCentre(0));
  EXPECT_EQ(grid.SortCol(), 0);
  // Moving Value to the front made the sort column 0. Moving Word to the front now pushes Value to
  // 1, giving Word, Value, Name, Other.
  Drag(*view, TitleCentre(2), TitleCentre(0));
  EXPECT_EQ(grid.SortCol(), 1);
  EXPECT_EQ(grid.Cell(1, 0), "Value");
  EXPECT_EQ(RowTexts(1), (Names{"y", "3", "b", "q"}));
  EXPECT_EQ(RowTexts(2), (Names{"z", "2", "c", "r"}));

  // A click on a title, with moving on, still sorts.
  Drag(*view, TitleCentre(1), TitleCentre(1));
  // The drag that ended where it started was a title click. It flips the sort to ascending, so 1,
  // 2, 3 puts a's row first.
  EXPECT_EQ(grid.SortOptions.SortDirection, board::TSortDirection::Ascending);
  EXPECT_EQ(RowTexts(1), (Names{"x", "1", "a", "p"}));
}

}  // namespace
}  // namespace quintrel::table::testing
