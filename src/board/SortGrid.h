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

// How one cell is drawn; the owner may change it (OnGetCellFormat).
struct TFormatOptions {
  TAlignment AlignmentHorz = TAlignment::Left;
  TVertAlignment AlignmentVert = TVertAlignment::Top;
  TCellBevelStyle Bevel = TCellBevelStyle::None;
  bool SuppressText = false;
};

// The draw state of a cell, as bits.
using TCellState = std::uint8_t;
inline constexpr TCellState CellFixed = 1, CellFocused = 2, CellSelected = 4;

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
  int SortCol() const { return sortCol_; }

  // Events.
  std::function<void(int col)> OnBeginSort, OnEndSort;
  std::function<bool(int col, int row)> OnSelectCell;  // false refuses the cell
  std::function<void(int col, int row, TCellState state, TFormatOptions& format)> OnGetCellFormat;
  std::function<void(int index)> OnRowInsert, OnRowDelete, OnColumnInsert, OnColumnDelete;
  std::function<void()> OnColumnWidthsChanged;
  std::function<void(int oldColCount, int oldRowCount)> OnSizeChanged;
  // The view's side of a bulk update: true at its start (hourglass, drawing
  // held), false at its end.
  std::function<void(bool begin)> OnBulkUpdate;

  // What the model needs of the screen. MeasureText gives the width of a
  // text in the font of a cell; without it every character is 7 wide.
  std::function<int(int col, int row, std::string_view text)> MeasureText;
  int GridWidth = 0;     // the view's client width
  int VisibleRows = 4;   // data rows fully visible
  int VisibleCols = 5;   // columns fully visible from LeftCol
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);

  // Sorting.
  void SortColumn(int col);
  TSortStyle GuessSortStyle(int col) const;

  // Marks.
  bool RowSelected(int row) const;
  void ClearRowSelection();
  void SetRowSelected(int row, bool marked);
  int MarkAnchor() const { return markAnchor_; }

  // The mouse and the keys, as the view passes them on. Rows and columns are
  // those under the pointer (-1 outside the cells). Resizing: the view is
  // dragging a column's edge.
  void MousePress(int col, int row, TMouseButton button, TShiftState shift);
  void MouseRelease(int col, int row, TMouseButton button, TShiftState shift, bool resizing = false);
  void KeyDown(TGridKey key, TShiftState shift);
  void KeyUp(TGridKey key, TShiftState shift);
  void KeyPress(char key);  // type-ahead on column 0

  // Makes the cell current (when OnSelectCell allows it) and scrolls it
  // into view.
  void MoveToCell(int col, int row);
  // When the current row is not marked but another row is, the first
  // marked row becomes current, so the highlight stays with the marks.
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

  // The cell's format for drawing or measuring.
  TFormatOptions PrepareCellFormat(int col, int row, TCellState state) const;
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
