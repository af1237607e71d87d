// The sortable grid's model: a grid of text cells whose row 0 holds the
// column titles. It sorts its rows by a column (with further columns for
// ties), keeps marks on rows for choosing several, answers the mouse and
// the keys as the grid on the screen passes them on, fits its column
// widths, filters its rows, and inserts, moves and removes rows and
// columns. The window's view only shows it and hands it the input; what
// the model needs to know of the screen (text widths, how many rows fit)
// the view gives it.
//
// Marks belong to the rows they were put on: sorting, moving and filtering
// carry them along with their row's texts.
#pragma once

#include <cstdint>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SymbolText.h"

namespace quintrel::board {

enum class TSortStyle : std::uint8_t { Automatic, Normal, Numeric, Extended, DateTime, Time };
enum class TSortDirection : std::uint8_t { Ascending, Descending };
enum class TAlignment : std::uint8_t { Left, Right, Center };
enum class TVertAlignment : std::uint8_t { Top, Bottom, Middle };
enum class TCellBevelStyle : std::uint8_t { None, Raised, Lowered };
enum class TScrollBars : std::uint8_t { None, Horizontal, Vertical, Both };
enum class TMouseButton : std::uint8_t { Left, Right, Middle };

// Modifier keys, as bits; compared exactly (Ctrl with Shift is neither).
using TShiftState = std::uint8_t;
inline constexpr TShiftState ShiftKey = 1, CtrlKey = 2, AltKey = 4;

enum class TGridKey : std::uint8_t {
  Home, End, PageUp, PageDown, Left, Right, Up, Down,  // the navigation keys
  Insert, Delete, Other
};

struct TSortOptions {
  TSortStyle SortStyle = TSortStyle::Extended;
  bool SortCaseSensitive = false;
  TSortDirection SortDirection = TSortDirection::Ascending;
};

struct TSearchOptions {
  int SearchCol = -1;  // -1: every column
  bool CaseSensitive = false;
  std::string SearchText;
};

// Kept for the grid's owner; nothing prints a grid.
struct TPrintOptions {
  std::string JobTitle, PageTitle;
  unsigned Copies = 0, FromRow = 0, ToRow = 0, PreviewPage = 0;
};

// The options of the grid as bits: the lines between cells (the two
// "fixed" options also switch the bevel lines of the data cells), range
// and row selection, and whether the learner may size or move columns by
// dragging a column title's edge or the title itself.
using TGridOptions = std::uint16_t;
inline constexpr TGridOptions goFixedVertLine = 1, goFixedHorzLine = 2, goVertLine = 4,
                              goHorzLine = 8, goRangeSelect = 16, goRowSelect = 32,
                              goColSizing = 64, goColMoving = 128;

// A cell's font: face, size in points, style bits and colour ($00BBGGRR).
struct TGridFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;
  TFontStyle Style = 0;
  std::int32_t Colour = 0x000000;
  bool operator==(const TGridFont&) const = default;
};

// How one cell is drawn; the owner may change it (OnGetCellFormat). Brush
// is the cell's background and Font the font of its text, colour included.
struct TFormatOptions {
  std::int32_t Brush = 0xFFFFFF;
  TGridFont Font;
  TAlignment AlignmentHorz = TAlignment::Left;
  TVertAlignment AlignmentVert = TVertAlignment::Top;
  TCellBevelStyle Bevel = TCellBevelStyle::None;
  bool SuppressText = false;
};

// The draw state of a cell, as bits.
using TCellState = std::uint8_t;
inline constexpr TCellState CellFixed = 1, CellFocused = 2, CellSelected = 4;

// The colours the grid takes from the platform ($00BBGGRR).
struct TPlatformColours {
  std::int32_t Highlight = 0x6A240A, HighlightText = 0xFFFFFF;
  std::int32_t ButtonHighlight = 0xFFFFFF, ButtonShadow = 0x808080, Window = 0xFFFFFF;
};

// One line of a cell's bevel, from (X1, Y1) to (X2, Y2), both ends drawn.
struct TBevelLine {
  int X1, Y1, X2, Y2;
  std::int32_t Colour;
  bool operator==(const TBevelLine&) const = default;
};

// The bevel lines of a data cell whose rectangle runs from (left, top) to
// (right, bottom), both exclusive: raised, light on the left and top and
// dark on the right and bottom; lowered, the two colours swapped; none,
// no lines. goFixedVertLine switches the left and right lines, goFixedHorzLine
// the top and bottom ones.
std::vector<TBevelLine> CellBevelLines(TCellBevelStyle bevel, TGridOptions options, int left, int top,
                                       int right, int bottom, const TPlatformColours& colours);

// A cell's text as a number; none for anything else (blanks around it are
// allowed; the decimal point is "." whatever the locale).
std::optional<double> ReadNumber(std::string_view text);
// "yyyy-mm-dd", that and a time, or a time alone, in days; none otherwise.
std::optional<double> ReadDateTime(std::string_view text);
// "hh:mm" or "hh:mm:ss", as a fraction of a day; none otherwise.
std::optional<double> ReadTime(std::string_view text);

// How two cells compare under the options: negative, 0 or positive. Texts
// compare by their Windows-1252 codes, lower-cased A-Z only unless case
// counts. In a numeric, date or time sort a cell that converts comes before
// one that does not, in either direction, and two that do not are equal.
int CompareSortCells(std::string_view a, std::string_view b, const TSortOptions& options);

// A cell's text as the grid draws it: "&&" is one "&", each "~" and a
// letter a suit symbol in the card-symbol font (red for D and H, navy for
// N; all of them in colour in a selected cell), a "~" at the end as it
// stands. Symbols have no style.
std::vector<TSymbolRun> GridTextRuns(std::string_view text, std::int32_t colour, bool selected);

// The page of a scroll bar for visible of count lines over the range
// min..max: proportional, at least 1 (halves rounded to even); 0 when not
// proportional.
int ScrollPage(int visible, int count, int min, int max, bool proportional);

class TSortGrid {
 public:
  // A new grid: 5 columns and 5 rows, no marks.
  TSortGrid();

  // Size and cells. Cells outside the grid read as empty and are not
  // written.
  int RowCount() const { return int(rows_.size()); }
  int ColCount() const { return colCount_; }
  void SetRowCount(int count);
  void SetColCount(int count);
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);

  // The current cell and the first rows and columns shown.
  int Col() const { return col_; }
  int Row() const { return row_; }
  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  // The view scrolled (its scroll bar or the wheel).
  void SetTopRow(int row) { topRow_ = std::max(1, std::min(row, RowCount() - 1)); }

  // Settings.
  TSortOptions SortOptions;
  TSearchOptions SearchOptions;
  TPrintOptions PrintOptions;
  bool MultiSelect = false;
  TAlignment AlignmentHorz = TAlignment::Left;
  TVertAlignment AlignmentVert = TVertAlignment::Top;
  TCellBevelStyle BevelStyle = TCellBevelStyle::None;
  bool ProportionalScrollBars = true;
  bool ExtendedKeys = false;
  bool UpdateOnSizeChange = false;
  std::string SecondaryIndex;  // comma list of further sort columns
  TScrollBars ScrollBars = TScrollBars::Both;
  TGridOptions Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
  std::int32_t Color = 0xFFFFFF;       // the data cells' background
  std::int32_t FixedColor = 0xC0C0C0;  // the title row's background
  TGridFont Font;
  TPlatformColours PlatformColours;    // the view gives the screen's own
  int SortCol() const { return sortCol_; }

  // Events.
  std::function<void(int col)> OnBeginSort, OnEndSort;
  std::function<bool(int col, int row)> OnSelectCell;  // false refuses the cell
  std::function<void(int col, int row, TCellState state, TFormatOptions& format)> OnGetCellFormat;
  std::function<void(int index)> OnRowInsert, OnRowDelete, OnColumnInsert, OnColumnDelete;
  std::function<void()> OnColumnWidthsChanged, OnRowHeightsChanged;
  std::function<void(int oldColCount, int oldRowCount)> OnSizeChanged;
  // The view's side of a bulk update: true at its start (hourglass, drawing
  // held), false at its end.
  std::function<void(bool begin)> OnBulkUpdate;
  // The view's side of UpdateScrollPages: the sizes of the cells or their
  // number changed, so the view lays its rows and scroll bar out again.
  std::function<void()> OnLayoutChanged;

  // What the model needs of the screen. MeasureText gives the width of a
  // text in a font; without it every character is 7 wide.
  std::function<int(const TGridFont& font, std::string_view text)> MeasureText;
  bool HasFocus = false;  // the view has the keyboard focus
  int GridWidth = 0;     // the view's width, its border included
  // What the view's border takes of GridWidth (both sides together), and
  // what its vertical scroll bar takes of the rest while it is shown: the
  // view gives its own, so that fitted columns end inside the room the
  // cells really have.
  int BorderWidth = 2;
  int ScrollBarWidth = 21;
  int VisibleRows = 4;   // data rows fully visible
  int VisibleCols = 5;   // columns fully visible from LeftCol
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  // Row heights: each row starts at DefaultRowHeight; setting the default
  // gives every row that height.
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int height);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int height);

  // Sorting.
  void SortColumn(int col);
  TSortStyle GuessSortStyle(int col) const;

  // Marks.
  bool RowSelected(int row) const;
  // Whether a data row is drawn in the highlight colours: with MultiSelect
  // exactly the marked rows, so what the learner sees marked is what is
  // marked; without it the current row.
  bool RowHighlighted(int row) const;
  void ClearRowSelection();
  void SetRowSelected(int row, bool marked);
  int MarkAnchor() const { return markAnchor_; }

  // The mouse and the keys, as the view passes them on. Rows and columns are
  // those under the pointer (-1 outside the cells). Resizing: the view is
  // dragging a column's edge.
  //
  // With MultiSelect, a plain click marks the clicked row alone and makes
  // it the anchor; Ctrl with a click marks a row (and makes it the anchor)
  // or unmarks it; Shift with a click marks the rows from the anchor to
  // the clicked row. A navigation key marks the row it reaches alone and
  // makes it the anchor; with Shift it marks the rows from the anchor to
  // the row it reaches and the anchor stays where the range began; with
  // Ctrl it moves the cursor and leaves the marks.
  void MousePress(int col, int row, TMouseButton button, TShiftState shift);
  void MouseRelease(int col, int row, TMouseButton button, TShiftState shift, bool resizing = false);
  void KeyDown(TGridKey key, TShiftState shift);
  // Type-ahead on column 0; with MultiSelect the row found is marked as a
  // plain arrow marks the row it reaches.
  void KeyPress(char key);

  // Makes the cell current (when OnSelectCell allows it) and scrolls it
  // into view.
  void MoveToCell(int col, int row);
  // When the current row is not marked but another row is, the first
  // marked row becomes current (after a sort, whose rows keep their marks
  // while the cursor keeps its row number).
  void FollowMarks();

  // Column widths from the texts.
  void FitColumnWidth(int col);
  void FitAllColumns();
  // A title as it is shown: cut with ".." to the room its column leaves.
  std::string TitleText(int col) const;
  // The view was resized to GridWidth.
  void WindowResized();

  // Bulk updates nest; the view's hold ends with the outermost one.
  void BeginBulkUpdate();
  void EndBulkUpdate();

  // Rows and columns.
  void InsertRowAt(int row);
  void InsertColumnAt(int col);
  void RemoveRow(int row);
  void RemoveColumn(int col);
  void RelocateRow(int from, int to);
  void RelocateColumn(int from, int to);
  void SwapRows(int a, int b);
  void SwapColumns(int a, int b);
  void ClearRows();

  // The filter: on, only the rows holding SearchOptions.SearchText show
  // (an empty row when none does); off, every row shows again.
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool on);

  // The draw state of a cell: fixed in the title row, focused for the
  // current cell while the view has the focus, selected in a highlighted
  // row.
  TCellState CellDrawState(int col, int row) const;
  // The cell's format for drawing or measuring: the grid's settings, the
  // title row's or the highlight's background, the highlight text colour
  // in a selected cell, then OnGetCellFormat.
  TFormatOptions PrepareCellFormat(int col, int row, TCellState state) const;
  TFormatOptions PrepareCellFormat(int col, int row) const {
    return PrepareCellFormat(col, row, CellDrawState(col, row));
  }
  // The view's side: the scroll bars' pages are set again.
  void UpdateScrollPages();
  int VerticalPage(int min, int max) const;
  int HorizontalPage(int min, int max) const;

 private:
  struct TGridRow {
    std::vector<std::string> Cells;
    bool Marked = false;
  };

  bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
  bool ValidCol(int col) const { return col >= 0 && col < colCount_; }
  int Measure(int col, int row, std::string_view text) const;
  void ChangeSize(int oldCols, int oldRows);
  void MarkRange(int a, int b);
  void MarkOnly(int row);
  void MoveByKey(TGridKey key);
  void MoveCurrentRow(int row);
  void ApplyFilter();
  void RemoveFilter();
  void KeepCurrentInside();
  std::vector<int> SortKeys(int col) const;

  std::vector<TGridRow> rows_;
  std::vector<TGridRow> hidden_;  // rows the filter holds back
  bool filterEmptyRow_ = false;   // the filter found nothing and shows an empty row
  bool filtered_ = false;
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;  // by row number; sorting leaves them
  int defaultRowHeight_ = 24;
  int colCount_ = 5;
  int col_ = 0, row_ = 1, topRow_ = 1, leftCol_ = 0;
  int sortCol_ = 0;
  int markAnchor_ = 1;
  int downRow_ = -1, downCol_ = -1, downLeftCol_ = 0;
  int bulkDepth_ = 0;
  bool heldUpdateOnSizeChange_ = false;
  bool inSizeChange_ = false;
  std::string empty_;  // what a cell outside the grid reads as
};

}  // namespace quintrel::board
