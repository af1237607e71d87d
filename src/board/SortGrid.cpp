/*
 * Reads cell text as numbers, times or dates so that columns sort by value, and runs a grid whose
 * row 0 holds the titles and whose other rows hold the data. TSortGrid keeps its rows (cells plus
 * a mark) in rows_, their heights and the column widths beside them, and the rows a filter took
 * out in hidden_. Every change of size goes through ChangeSize, which keeps the cursor inside and
 * may sort again by sortCol_. Sorting, filtering and clearing run inside
 * BeginBulkUpdate/EndBulkUpdate, so the size changes they make do not start a nested sort. The
 * owner hears of changes through the On… callbacks, and OnSelectCell can refuse any move of the
 * cursor.
 */
#include "board/SortGrid.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/CommaText.h"

namespace quintrel::board {

namespace {

constexpr int DefaultColWidth = 64;

// Only the bytes A–Z are lowered; every other byte, letters above 127 included, stays as it is.
std::string LowerAZ(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower;
}

// Only spaces are trimmed, not tabs; text that is all spaces gives an empty view, e.g. "  7 "
// gives "7".
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Relies on the order of TGridKey: every key declared up to Down counts as navigation.
bool IsNavigation(TGridKey key) { return key <= TGridKey::Down; }

// A whole number of at most maxDigits digits at the front of text.
bool TakeNumber(std::string_view& text, int minDigits, int maxDigits, int& value) {
  int digits = 0;
  value = 0;
  while (digits < maxDigits && digits < int(text.size()) && text[digits] >= '0' &&
         text[digits] <= '9')
    value = value * 10 + (text[digits++] - '0');
  // On failure nothing is taken from text, though value may hold the digits read.
  if (digits < minDigits) return false;
  text.remove_prefix(digits);
  return true;
}

bool Take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// "hh:mm" or "hh:mm:ss" at the front of text, in days.
bool TakeTime(std::string_view& text, double& days) {
  int h = 0, m = 0, s = 0;
  if (!TakeNumber(text, 1, 2, h) || !Take(text, ':') || !TakeNumber(text, 2, 2, m)) return false;
  // A second colon must be followed by two digits: "9:30:" is refused.
  if (Take(text, ':') && !TakeNumber(text, 2, 2, s)) return false;
  // Ranges are checked after parsing, so "24:00" and "9:60" are refused.
  if (h > 23 || m > 59 || s > 59) return false;
  days = (h * 3600 + m * 60 + s) / 86400.0;
  return true;
}

// Days from 0001-01-01 for a valid date.
bool TakeDate(std::string_view& text, double& days) {
  int y = 0, m = 0, d = 0;
  if (!TakeNumber(text, 4, 4, y) || !Take(text, '-') || !TakeNumber(text, 1, 2, m) ||
      !Take(text, '-') || !TakeNumber(text, 1, 2, d))
    return false;
  constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The bool adds one day to February in a leap year, so the 29th is valid only then.
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > MonthDays[m - 1] + (m == 2 && leap)) return false;
  // Days in the whole years before y, by the Gregorian leap rule.
  long total = long(y - 1) * 365 + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400;
  for (int i = 0; i < m - 1; ++i) total += MonthDays[i] + (i == 1 && leap);
  days = double(total + d - 1);
  return true;
}

}  // namespace

// Trims blanks and drops one leading '+', which from_chars does not accept; text that is empty or
// all blanks gives none.
std::optional<double> ReadNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Only digits, a point, a sign and an exponent: no "inf", "nan" or hex.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must convert, and values out of range or not finite give none.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The whole trimmed text must be a time; nothing may follow it.
std::optional<double> ReadTime(std::string_view text) {
  text = TrimBlanks(text);
  double days = 0;
  if (!TakeTime(text, days) || !text.empty()) return std::nullopt;
  return days;
}

// A date alone, or a date, a space, any further blanks and a time; "2000-03-01 12:00" gives
// 730179.5. Text with no date at the front is tried as a time alone.
std::optional<double> ReadDateTime(std::string_view text) {
  text = TrimBlanks(text);
  std::string_view rest = text;
  double date = 0, time = 0;
  if (TakeDate(rest, date)) {
    if (rest.empty()) return date;
    if (!Take(rest, ' ')) return std::nullopt;
    rest = TrimBlanks(rest);
    if (!TakeTime(rest, time) || !rest.empty()) return std::nullopt;
    return date + time;
  }
  // Uses the untouched text, since a failed TakeDate may have taken part of rest.
  return ReadTime(text);
}

// Negative, zero or positive as a sorts before, with or after b. Numeric, DateTime and Time
// compare converted values; any other style compares the bytes.
int CompareSortCells(std::string_view a, std::string_view b, const TSortOptions& options) {
  std::string x(a), y(b);
  if (!options.SortCaseSensitive) {
    x = LowerAZ(x);
    y = LowerAZ(y);
  }
  const int sign = options.SortDirection == TSortDirection::Descending ? -1 : 1;
  std::optional<double> (*read)(std::string_view) = nullptr;
  switch (options.SortStyle) {
    case TSortStyle::Numeric: read = ReadNumber; break;
    case TSortStyle::DateTime: read = ReadDateTime; break;
    case TSortStyle::Time: read = ReadTime; break;
    default: break;
  }
  if (read) {
    // The cells that convert come first in either direction; the others
    // are equal among themselves and keep their order.
    const std::optional<double> u = read(x), v = read(y);
    if (u && v) return *u < *v ? -sign : (*u > *v ? sign : 0);
    // Returned without sign, so a cell that converts comes before one that does not in both
    // directions.
    if (u) return -1;
    if (v) return 1;
    return 0;
  }
  const int c = x.compare(y);  // std::string compares bytes as unsigned
  return c < 0 ? -sign : (c > 0 ? sign : 0);
}

// "&&" becomes one '&', and a '~' keeps the letter after it but upper-cased, so "A&&B ~s" gives
// "A&B ~S". Symbol runs in a selected cell take the given colour.
std::vector<TSymbolRun> GridTextRuns(std::string_view text, std::int32_t colour, bool selected) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') ++i;
    plain += text[i];
    // The letter after "~" counts in capitals.
    if (text[i] == '~' && i + 1 < text.size() && text[i + 1] >= 'a' && text[i + 1] <= 'z') {
      plain += char(text[i + 1] - 'a' + 'A');
      ++i;
    }
  }
  std::vector<TSymbolRun> runs = SymbolTextRuns(plain, colour, 0);
  for (TSymbolRun& run : runs) {
    if (run.Symbol && selected) run.Colour = colour;
    run.FitSize = false;  // the grid draws its symbols one point larger instead
  }
  return runs;
}

// No line for None. Raised draws left and top light and right and bottom dark, sunken swaps the
// two colours; the right and bottom lines lie one pixel inside those edges. With neither grid-line
// flag set the list is empty.
std::vector<TBevelLine> CellBevelLines(TCellBevelStyle bevel, TGridOptions options, int left, int top,
                                       int right, int bottom, const TPlatformColours& colours) {
  std::vector<TBevelLine> lines;
  if (bevel == TCellBevelStyle::None) return lines;
  // The colours follow the cell's own bevel, so a cell the owner raises in
  // a grid without bevels shows raised.
  const bool raised = bevel == TCellBevelStyle::Raised;
  const std::int32_t light = raised ? colours.ButtonHighlight : colours.ButtonShadow;
  const std::int32_t dark = raised ? colours.ButtonShadow : colours.ButtonHighlight;
  if (options & goFixedVertLine) {
    lines.push_back({right - 1, top, right - 1, bottom - 1, dark});
    lines.push_back({left, top, left, bottom - 1, light});
  }
  if (options & goFixedHorzLine) {
    lines.push_back({left, bottom - 1, right - 1, bottom - 1, dark});
    lines.push_back({left, top, right - 1, top, light});
  }
  return lines;
}

// Not proportional gives 0 and no items gives 1. Visible 10 of count 40 over the range 0..99 gives
// 10 / 40 · 100 = 25; 2.5 rounds to 2 under the default rounding mode, and the result is at least
// 1.
int ScrollPage(int visible, int count, int min, int max, bool proportional) {
  if (!proportional) return 0;
  if (count <= 0) return 1;
  const double page = double(visible) / double(count) * double(max - min + 1);
  return std::max(1, int(std::nearbyint(page)));  // halves to even
}

// Starts as 5 × 5 cells with row 0 as the title row, columns 64 wide and rows 24 high.
TSortGrid::TSortGrid() : colWidths_(5, DefaultColWidth), rowHeights_(5, 24) {
  rows_.assign(5, TGridRow{std::vector<std::string>(5), false});
}

const std::string& TSortGrid::Cell(int col, int row) const {
  // Out of range gives the member empty_, so the reference stays valid.
  if (!ValidRow(row) || !ValidCol(col)) return empty_;
  return rows_[row].Cells[col];
}

void TSortGrid::SetCell(int col, int row, std::string text) {
  if (ValidRow(row) && ValidCol(col)) rows_[row].Cells[col] = std::move(text);
}

int TSortGrid::ColWidth(int col) const { return ValidCol(col) ? colWidths_[col] : 0; }

// A negative width becomes 0; the owner hears of the width first, then of the layout.
void TSortGrid::SetColWidth(int col, int width) {
  if (!ValidCol(col)) return;
  colWidths_[col] = std::max(0, width);
  if (OnColumnWidthsChanged) OnColumnWidthsChanged();
  UpdateScrollPages();
}

int TSortGrid::RowHeight(int row) const { return ValidRow(row) ? rowHeights_[row] : defaultRowHeight_; }

void TSortGrid::SetRowHeight(int row, int height) {
  if (!ValidRow(row)) return;
  rowHeights_[row] = std::max(0, height);
  if (OnRowHeightsChanged) OnRowHeightsChanged();
  UpdateScrollPages();
}

// Every row takes the new height, so heights set row by row are lost.
void TSortGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = std::max(0, height);
  rowHeights_.assign(rows_.size(), defaultRowHeight_);
  if (OnRowHeightsChanged) OnRowHeightsChanged();
  UpdateScrollPages();
}

// Only tells the owner; the page sizes themselves come from VerticalPage and HorizontalPage.
void TSortGrid::UpdateScrollPages() {
  if (OnLayoutChanged) OnLayoutChanged();
}

// Without MeasureText each character counts 7. Otherwise the cell's font comes from
// PrepareCellFormat, which OnGetCellFormat may change.
int TSortGrid::Measure(int col, int row, std::string_view text) const {
  if (!MeasureText) return 7 * int(text.size());
  return MeasureText(PrepareCellFormat(col, row).Font, text);
}

void TSortGrid::KeepCurrentInside() {
  // Row 0 holds the titles and is never current, so the cursor stays in 1..RowCount−1 (1 even with
  // no data row).
  row_ = std::clamp(row_, 1, std::max(1, RowCount() - 1));
  col_ = std::clamp(col_, 0, colCount_ - 1);
  markAnchor_ = std::clamp(markAnchor_, 0, std::max(0, RowCount() - 1));
}

void TSortGrid::ChangeSize(int oldCols, int oldRows) {
  // New rows get the default height, and heights of rows removed from the end are dropped.
  rowHeights_.resize(rows_.size(), defaultRowHeight_);
  KeepCurrentInside();
  UpdateScrollPages();
  // inSizeChange_ stops a sort that changes the size from sorting again; a bulk update clears
  // UpdateOnSizeChange, so changes inside it never sort here.
  if (UpdateOnSizeChange && !inSizeChange_) {
    inSizeChange_ = true;
    SortColumn(sortCol_);
    inSizeChange_ = false;
  }
  if (OnSizeChanged) OnSizeChanged(oldCols, oldRows);
}

void TSortGrid::SetRowCount(int count) {
  // Keeps at least the title row; new rows are empty and unmarked, and shrinking drops rows from
  // the end.
  count = std::max(1, count);
  const int old = RowCount();
  if (count == old) return;
  rows_.resize(std::size_t(count), TGridRow{std::vector<std::string>(std::size_t(colCount_)), false});
  ChangeSize(colCount_, old);
}

void TSortGrid::SetColCount(int count) {
  count = std::max(1, count);
  const int old = colCount_;
  if (count == old) return;
  colCount_ = count;
  for (TGridRow& row : rows_) row.Cells.resize(std::size_t(count));
  // Hidden rows change width too, so that removing the filter brings back rows as wide as the
  // others.
  for (TGridRow& row : hidden_) row.Cells.resize(std::size_t(count));
  colWidths_.resize(std::size_t(count), DefaultColWidth);
  sortCol_ = std::min(sortCol_, count - 1);
  ChangeSize(old, RowCount());
}

// Sorting.

std::vector<int> TSortGrid::SortKeys(int col) const {
  std::vector<int> keys;
  const std::string own = std::to_string(col);
  bool ownRemoved = false;
  for (const std::string& item : SplitCommaText(SecondaryIndex)) {
    if (!ownRemoved && item == own) {
      ownRemoved = true;
      continue;
    }
    // Entries that are no column number are passed over.
    int key = 0;
    auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), key);
    if (error == std::errc{} && end == item.data() + item.size()) keys.push_back(key);
  }
  keys.insert(keys.begin(), col);
  return keys;
}

void TSortGrid::SortColumn(int col) {
  if (OnBeginSort) OnBeginSort(col);
  BeginBulkUpdate();
  sortCol_ = col;
  const std::vector<int> keys = SortKeys(col);
  // Stable sorts from the last key to the first, so the first key decides and each later key
  // breaks ties among rows equal on the ones before it.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const int k = *key;
    // Row 0 stays in place; with fewer than two data rows, or a key that is no column, nothing is
    // sorted, but OnEndSort is still called.
    if (RowCount() >= 3 && ValidCol(k)) {
      // The guessed style replaces Automatic in SortOptions and stays for the keys after it.
      if (SortOptions.SortStyle == TSortStyle::Automatic) SortOptions.SortStyle = GuessSortStyle(k);
      const TSortOptions options = SortOptions;
      std::stable_sort(rows_.begin() + 1, rows_.end(), [&](const TGridRow& a, const TGridRow& b) {
        return CompareSortCells(a.Cells[k], b.Cells[k], options) < 0;
      });
    }
    // The marks travel with their rows, but row_ keeps its number, so the cursor now stands on
    // whatever row was sorted there.
    MoveToCell(0, row_);
    if (OnEndSort) OnEndSort(k);
  }
  MoveToCell(col, row_);
  FollowMarks();
  FitAllColumns();
  EndBulkUpdate();
}

// Each data row must convert, so one empty cell rules a style out; Numeric is preferred to
// DateTime and DateTime to Time.
TSortStyle TSortGrid::GuessSortStyle(int col) const {
  bool number = true, dateTime = true, time = true;
  for (int r = 1; r < RowCount(); ++r) {
    const std::string& cell = Cell(col, r);
    if (number && !ReadNumber(cell)) number = false;
    if (time && !ReadTime(cell)) time = false;
    if (dateTime && !ReadDateTime(cell)) dateTime = false;
  }
  if (number) return TSortStyle::Numeric;
  if (dateTime) return TSortStyle::DateTime;
  if (time) return TSortStyle::Time;
  return TSortStyle::Normal;
}

// Marks.

bool TSortGrid::RowSelected(int row) const { return ValidRow(row) && rows_[row].Marked; }

void TSortGrid::ClearRowSelection() {
  for (TGridRow& row : rows_) row.Marked = false;
}

void TSortGrid::SetRowSelected(int row, bool marked) {
  if (ValidRow(row)) rows_[row].Marked = marked;
}

// Clears every mark even when row is out of range; a valid row becomes the anchor of later Shift
// ranges.
void TSortGrid::MarkOnly(int row) {
  ClearRowSelection();
  if (!ValidRow(row)) return;
  rows_[row].Marked = true;
  markAnchor_ = row;
}

// The title row is never highlighted; without MultiSelect only the cursor row is.
bool TSortGrid::RowHighlighted(int row) const {
  if (row < 1 || !ValidRow(row)) return false;
  return MultiSelect ? rows_[row].Marked : row == row_;
}

// Adds to the marks without clearing them; the ends may come in either order and are cut to the
// rows there are.
void TSortGrid::MarkRange(int a, int b) {
  if (a > b) std::swap(a, b);
  for (int r = std::max(a, 0); r <= std::min(b, RowCount() - 1); ++r) rows_[r].Marked = true;
}

// After a sort the marked rows may have moved away from the cursor: it moves to the first marked
// row, unless its own row is marked.
void TSortGrid::FollowMarks() {
  // The anchor stays: a range goes on from where it began.
  if (!MultiSelect || RowSelected(row_)) return;
  for (int r = 1; r < RowCount(); ++r)
    if (rows_[r].Marked) return MoveToCell(col_, r);
}

// Input.

void TSortGrid::MoveCurrentRow(int row) {
  // The grid's own move of the cursor: asks OnSelectCell, no scrolling.
  if (row < 1 || !ValidRow(row) || !ValidCol(col_)) return;
  // OnSelectCell can refuse, leaving the cursor where it was.
  if (OnSelectCell && !OnSelectCell(col_, row)) return;
  row_ = row;
}

// The press position and leftCol_ are kept for MouseRelease; a negative row or a button other than
// the left one does nothing more.
void TSortGrid::MousePress(int col, int row, TMouseButton button, TShiftState shift) {
  if (row >= RowCount()) row = RowCount() - 1;  // below the last row: the last row
  downRow_ = row;
  downCol_ = col;
  downLeftCol_ = leftCol_;
  if (row < 0 || button != TMouseButton::Left) return;
  if (MultiSelect) {
    if (shift == 0) {
      MarkOnly(row);
    } else if (shift == CtrlKey) {
      if (!rows_[row].Marked) {
        rows_[row].Marked = true;
        markAnchor_ = row;
      } else {
        rows_[row].Marked = false;
      }
    }
  }
  // The cursor moves only onto a data row and a valid column, and only if OnSelectCell agrees.
  if (row >= 1 && ValidCol(col)) {
    if (!OnSelectCell || OnSelectCell(col, row)) {
      col_ = col;
      row_ = row;
    }
  }
}

void TSortGrid::MouseRelease(int col, int row, TMouseButton button, TShiftState shift,
                             bool resizing) {
  // Undoes any horizontal scrolling made while the button was held.
  leftCol_ = downLeftCol_;
  // A release on the title of the column pressed, not ending a resize, sorts by it: ascending, or
  // descending when it is already the sort column and ascending. The right button always sorts
  // descending.
  if (row == 0 && col >= 0 && col == downCol_ && ValidCol(col) && !resizing) {
    const bool ascendingNow = SortOptions.SortDirection == TSortDirection::Ascending;
    SortOptions.SortDirection = (col == sortCol_ && ascendingNow) ? TSortDirection::Descending
                                                                 : TSortDirection::Ascending;
    if (button == TMouseButton::Right) SortOptions.SortDirection = TSortDirection::Descending;
    SortColumn(col);
  }
  if (MultiSelect && ValidRow(row)) {
    // A drag marks the rows from the press row to the release row, on top of the marks there were.
    if (downRow_ >= 0 && row != downRow_) MarkRange(downRow_, row);
    if (shift == ShiftKey) {
      ClearRowSelection();
      MarkRange(markAnchor_, row);
    }
  }
}

void TSortGrid::KeyDown(TGridKey key, TShiftState shift) {
  if (ExtendedKeys) {
    // Ctrl+Insert and Ctrl+Delete add and remove rows, Ctrl+Shift+Insert and Ctrl+Shift+Delete
    // columns; a delete keeps the title row and one data row, or one column.
    if (key == TGridKey::Insert && shift == CtrlKey) return InsertRowAt(row_);
    if (key == TGridKey::Delete && shift == CtrlKey) {
      if (RowCount() > 2) RemoveRow(row_);
      return;
    }
    if (key == TGridKey::Insert && shift == (CtrlKey | ShiftKey)) return InsertColumnAt(col_);
    if (key == TGridKey::Delete && shift == (CtrlKey | ShiftKey)) {
      if (colCount_ > 1) RemoveColumn(col_);
      return;
    }
  }
  if (!IsNavigation(key)) return;
  if (!MultiSelect) ClearRowSelection();
  // The cursor moves first; the marks then show the row reached, or with
  // Shift the rows from the anchor to it, the anchor staying where the
  // range began. With Ctrl the cursor moves alone.
  MoveByKey(key);
  if (!MultiSelect) return;
  if (shift == 0) {
    MarkOnly(row_);
  } else if (shift == ShiftKey) {
    ClearRowSelection();
    MarkRange(markAnchor_, row_);
  }
}

void TSortGrid::MoveByKey(TGridKey key) {
  // A whole row is selected, so Home and End go to the first and the last
  // row.
  const int last = RowCount() - 1;
  int row = row_, col = col_;
  switch (key) {
    case TGridKey::Up: row = row_ - 1; break;
    case TGridKey::Down: row = row_ + 1; break;
    // Pages by VisibleRows, at least 1; from row 3 with 10 visible, PageUp reaches −7 and is
    // clamped to row 1.
    case TGridKey::PageUp: row = row_ - std::max(1, VisibleRows); break;
    case TGridKey::PageDown: row = row_ + std::max(1, VisibleRows); break;
    case TGridKey::Home: row = 1; break;
    case TGridKey::End: row = last; break;
    case TGridKey::Left: col = col_ - 1; break;
    case TGridKey::Right: col = col_ + 1; break;
    default: return;
  }
  // With only the title row there is no row to move to.
  if (last < 1) return;
  MoveToCell(std::clamp(col, 0, colCount_ - 1), std::clamp(row, 1, last));
}

// Looks for the next row whose column-0 text begins with the key, ignoring the case of A–Z. The
// search runs from the row after the cursor to the end, then wraps from row 1 through the cursor
// row, so "Ann", "Bob", "Amy" with the cursor on 1 and key 'a' goes to 3, then back to 1.
void TSortGrid::KeyPress(char key) {
  if (key >= 'a' && key <= 'z') key = char(key - 'a' + 'A');
  auto begins = [&](int r) {
    const std::string& cell = Cell(0, r);
    if (cell.empty()) return false;
    char first = cell.front();
    if (first >= 'a' && first <= 'z') first = char(first - 'a' + 'A');
    return first == key;
  };
  int found = -1;
  for (int r = row_ + 1; r < RowCount() && found < 0; ++r)
    if (begins(r)) found = r;
  for (int r = 1; r <= row_ && r < RowCount() && found < 0; ++r)
    if (begins(r)) found = r;
  if (found < 0) return;
  MoveToCell(0, found);
  // Marks only when the move happened, since OnSelectCell may refuse it.
  if (MultiSelect && row_ == found) MarkOnly(found);
}

void TSortGrid::MoveToCell(int col, int row) {
  // A column below 0 becomes 0 and a row below 1 becomes 1; beyond the end the move is ignored.
  col = std::max(col, 0);
  row = std::max(row, 1);
  if (!ValidRow(row) || !ValidCol(col)) return;
  if (OnSelectCell && !OnSelectCell(col, row)) return;
  col_ = col;
  row_ = row;
  const int shown = std::max(1, VisibleCols);
  while (col > leftCol_ + shown - 1) ++leftCol_;
  while (col < leftCol_) --leftCol_;
  // The top row becomes the one showing the last rows, or the row above the target when the target
  // lies at or above it: with 20 rows and 10 visible, row 15 gives top 10 and row 5 gives top 4.
  int top = std::max(1, RowCount() - VisibleRows);
  if (top >= row) top = row >= 2 ? row - 1 : 1;
  topRow_ = top;
}

// Column widths and titles.

void TSortGrid::FitColumnWidth(int col) {
  if (!ValidCol(col)) return;
  int widest = 0;
  for (int r = 0; r < RowCount(); ++r) {
    const int w = Measure(col, r, Cell(col, r));
    if (r == 0 && col == sortCol_)
      widest = w + 10;  // room for the sort triangle
    else
      widest = std::max(widest, w);
  }
  const int last = RowCount() - 1;
  SetColWidth(col, widest > 0 ? widest + Measure(col, last, "X") : Measure(col, last, "xx"));
}

void TSortGrid::FitAllColumns() {
  for (int c = 0; c < colCount_; ++c) FitColumnWidth(c);
  // The vertical scroll bar is shown exactly when not every row is.
  const bool barShown = VisibleRows + 1 < RowCount();
  const int space = GridWidth - BorderWidth - (barShown ? ScrollBarWidth : 0);
  // With a vertical bar allowed, the last column takes the rest, 2 per column for its line: width
  // 400, border 2, a bar of 16 and other widths 42 and 50 give 382 − 2 − 96 = 284. A negative rest
  // becomes 0 in SetColWidth.
  if (ScrollBars == TScrollBars::Vertical || ScrollBars == TScrollBars::Both) {
    int others = 0;
    for (int c = 0; c + 1 < colCount_; ++c) others += colWidths_[c] + 2;
    SetColWidth(colCount_ - 1, space - 2 - others);
  }
}

std::string TSortGrid::TitleText(int col) const {
  std::string text = Cell(col, 0);
  // The sort column keeps 12 for its triangle, the others 1.
  const int room = ColWidth(col) - (col == sortCol_ ? 12 : 1);
  // The last two characters become "..", then the character before ".." goes until the text fits
  // or one character is left: "Declarer" in room 39 at 7 per character becomes "Dec..".
  if (Measure(col, 0, text) > room && text.size() >= 2) {
    text.replace(text.size() - 2, 2, "..");
    while (Measure(col, 0, text) > room && text.size() > 3) text.erase(text.size() - 3, 1);
  }
  return text;
}

void TSortGrid::WindowResized() {
  // Acts only when the last column is in view; it takes the grid's width minus the shown columns
  // before it, plus 50.
  if (leftCol_ + VisibleCols < colCount_) return;
  int before = 0;
  for (int c = leftCol_; c + 1 < colCount_; ++c) before += colWidths_[c];
  SetColWidth(colCount_ - 1, GridWidth - before + 50);
}

// Bulk updates.

void TSortGrid::BeginBulkUpdate() {
  // Calls nest: only the outermost saves and clears UpdateOnSizeChange and tells the owner, and
  // only the matching last End restores it.
  if (bulkDepth_++ > 0) return;
  heldUpdateOnSizeChange_ = UpdateOnSizeChange;
  UpdateOnSizeChange = false;
  if (OnBulkUpdate) OnBulkUpdate(true);
}

void TSortGrid::EndBulkUpdate() {
  // An End with no Begin open is ignored.
  if (bulkDepth_ == 0 || --bulkDepth_ > 0) return;
  UpdateOnSizeChange = heldUpdateOnSizeChange_;
  if (OnBulkUpdate) OnBulkUpdate(false);
}

// Rows and columns.

void TSortGrid::InsertRowAt(int row) {
  // row may equal RowCount to append. The empty row is added at the end and then moved to row,
  // after ChangeSize may have sorted, so the row ending up at row is cleared and unmarked whatever
  // it held.
  if (row < 0 || row > RowCount()) return;
  const int old = RowCount();
  rows_.push_back(TGridRow{std::vector<std::string>(std::size_t(colCount_)), false});
  ChangeSize(colCount_, old);
  RelocateRow(RowCount() - 1, row);
  for (std::string& cell : rows_[row].Cells) cell.clear();
  rows_[row].Marked = false;
  if (row >= 1) row_ = row;
  if (OnRowInsert) OnRowInsert(row);
}

void TSortGrid::InsertColumnAt(int col) {
  if (col < 0 || col > colCount_) return;
  // Adds the empty column at the end and moves it to col; RelocateColumn may sort again.
  SetColCount(colCount_ + 1);
  RelocateColumn(colCount_ - 1, col);
  for (TGridRow& row : rows_) row.Cells[col].clear();
  col_ = col;
  if (OnColumnInsert) OnColumnInsert(col);
}

void TSortGrid::RemoveRow(int row) {
  // The title row always remains.
  if (!ValidRow(row) || RowCount() <= 1) return;
  const int old = RowCount();
  rows_.erase(rows_.begin() + row);
  if (std::size_t(row) < rowHeights_.size()) rowHeights_.erase(rowHeights_.begin() + row);
  ChangeSize(colCount_, old);
  if (OnRowDelete) OnRowDelete(row);
}

void TSortGrid::RemoveColumn(int col) {
  if (!ValidCol(col) || colCount_ <= 1) return;
  const int old = colCount_;
  for (TGridRow& row : rows_) row.Cells.erase(row.Cells.begin() + col);
  for (TGridRow& row : hidden_) row.Cells.erase(row.Cells.begin() + col);
  colWidths_.erase(colWidths_.begin() + col);
  --colCount_;
  // The sort column keeps its data; a removed sort column leaves column 0.
  if (sortCol_ == col)
    sortCol_ = 0;
  else if (sortCol_ > col)
    --sortCol_;
  ChangeSize(old, RowCount());
  if (OnColumnDelete) OnColumnDelete(col);
}

// Moves a row with its mark and its height to index to, the rows between shifting by one; moving 2
// to 5 with the cursor on 4 leaves the cursor on 3.
void TSortGrid::RelocateRow(int from, int to) {
  if (!ValidRow(from) || !ValidRow(to) || from == to) return;
  // Makes sure both heights can be read at their indices.
  rowHeights_.resize(rows_.size(), defaultRowHeight_);
  TGridRow moved = std::move(rows_[from]);
  rows_.erase(rows_.begin() + from);
  rows_.insert(rows_.begin() + to, std::move(moved));
  const int height = rowHeights_[from];
  rowHeights_.erase(rowHeights_.begin() + from);
  rowHeights_.insert(rowHeights_.begin() + to, height);
  // The cursor stays with its row.
  if (row_ == from)
    row_ = to;
  else if (from < row_ && row_ <= to)
    --row_;
  else if (to <= row_ && row_ < from)
    ++row_;
  KeepCurrentInside();
}

void TSortGrid::RelocateColumn(int from, int to) {
  if (!ValidCol(from) || !ValidCol(to) || from == to) return;
  // Moves the cells of shown and hidden rows, and the width, alike.
  auto move = [&](auto& items) {
    auto moved = std::move(items[from]);
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, std::move(moved));
  };
  for (TGridRow& row : rows_) move(row.Cells);
  for (TGridRow& row : hidden_) move(row.Cells);
  move(colWidths_);
  // The sort column follows its data, and the rows are sorted again by it
  // where it now stands, after the move.
  int sortCol = sortCol_;
  // Moving 3 to 0 with sort column 1 makes it 2, and the rows are sorted again by column 2.
  if (from == sortCol_)
    sortCol = to;
  else if (to <= sortCol_ && sortCol_ <= from - 1)
    sortCol = sortCol_ + 1;
  else if (from + 1 <= sortCol_ && sortCol_ <= to)
    sortCol = sortCol_ - 1;
  if (sortCol != sortCol_) SortColumn(sortCol);
}

void TSortGrid::SwapRows(int a, int b) {
  // Two moves: b to a, then the old a, now at a + 1, to b; rows A B C D at 1..4 with a = 1, b = 4
  // become D A B C, then D B C A.
  if (a < b) {
    RelocateRow(b, a);
    RelocateRow(a + 1, b);
  } else if (a > b) {
    RelocateRow(a, b);
    RelocateRow(b + 1, a);
  }
}

void TSortGrid::SwapColumns(int a, int b) {
  if (a < b) {
    RelocateColumn(b, a);
    RelocateColumn(a + 1, b);
  } else if (a > b) {
    RelocateColumn(a, b);
    RelocateColumn(b + 1, a);
  }
}

// The titles stay; the grid is left with the title row and one empty data row.
void TSortGrid::ClearRows() {
  BeginBulkUpdate();
  for (int r = 1; r < RowCount(); ++r)
    for (std::string& cell : rows_[r].Cells) cell.clear();
  SetRowCount(2);
  EndBulkUpdate();
}

// The filter.

void TSortGrid::SetFiltered(bool on) {
  // Wraps the work in a bulk update so that the size changes do not sort on their own; the rows
  // are sorted once at the end, since filtering reorders them.
  BeginBulkUpdate();
  // A filter applied again starts from every row, not from those the
  // last one left.
  if (filtered_) RemoveFilter();
  filtered_ = on;
  if (on) ApplyFilter();
  SortColumn(sortCol_);
  EndBulkUpdate();
}

// A row passes when the search text is part of a cell, ignoring the case of A–Z unless
// CaseSensitive: any cell for a SearchCol below 0, none for a column out of range. An empty search
// text passes every row.
void TSortGrid::ApplyFilter() {
  const bool exact = SearchOptions.CaseSensitive;
  const std::string text = exact ? SearchOptions.SearchText : LowerAZ(SearchOptions.SearchText);
  auto holds = [&](const std::string& cell) {
    return (exact ? cell : LowerAZ(cell)).find(text) != std::string::npos;
  };
  const int old = RowCount();
  int passed = 0;
  for (int r = 1; r < RowCount(); ++r) {
    bool passes = false;
    if (SearchOptions.SearchCol < 0) {
      for (const std::string& cell : rows_[r].Cells)
        if (holds(cell)) {
          passes = true;
          break;
        }
    } else if (ValidCol(SearchOptions.SearchCol)) {
      passes = holds(rows_[r].Cells[SearchOptions.SearchCol]);
    }
    if (passes) {
      // Each passing row goes to row 1, pushing those before it down, so rows 1..passed hold the
      // passing rows in reverse order; SetFiltered's sort then puts them in order.
      RelocateRow(r, 1);
      ++passed;
    }
  }
  MoveToCell(0, 1);
  // The rows that did not pass are moved out into hidden_, keeping their marks.
  hidden_.assign(std::make_move_iterator(rows_.begin() + 1 + passed),
                 std::make_move_iterator(rows_.end()));
  rows_.resize(std::size_t(1 + passed));
  if (passed == 0) {
    // With no row passing, an empty row is added so a data row remains; filterEmptyRow_ lets
    // RemoveFilter drop it.
    rows_.push_back(TGridRow{std::vector<std::string>(std::size_t(colCount_)), false});
    filterEmptyRow_ = true;
  }
  ChangeSize(colCount_, old);
}

void TSortGrid::RemoveFilter() {
  const int old = RowCount();
  if (filterEmptyRow_) rows_.erase(rows_.begin() + 1);
  filterEmptyRow_ = false;
  // Hidden rows go back after the shown ones; SetFiltered's sort orders them again.
  rows_.insert(rows_.end(), std::make_move_iterator(hidden_.begin()),
               std::make_move_iterator(hidden_.end()));
  hidden_.clear();
  filtered_ = false;
  ChangeSize(colCount_, old);
}

// Drawing helpers.

TCellState TSortGrid::CellDrawState(int col, int row) const {
  // The title row is only fixed; focus is shown only at the cursor cell while the grid has focus.
  if (row == 0) return CellFixed;
  TCellState state = 0;
  if (RowHighlighted(row)) state |= CellSelected;
  if (HasFocus && row == row_ && col == col_) state |= CellFocused;
  return state;
}

TFormatOptions TSortGrid::PrepareCellFormat(int col, int row, TCellState state) const {
  TFormatOptions format;
  format.Font = Font;
  // Fixed beats selected; OnGetCellFormat is called last, so the owner may change any of it.
  if (state & CellFixed) {
    format.Brush = FixedColor;
  } else if (state & CellSelected) {
    format.Brush = PlatformColours.Highlight;
    format.Font.Colour = PlatformColours.HighlightText;
  } else {
    format.Brush = Color;
  }
  format.AlignmentHorz = AlignmentHorz;
  format.AlignmentVert = AlignmentVert;
  format.Bevel = BevelStyle;
  if (OnGetCellFormat) OnGetCellFormat(col, row, state, format);
  return format;
}

int TSortGrid::VerticalPage(int min, int max) const {
  // Counts the title row with the visible data rows.
  return ScrollPage(VisibleRows + 1, RowCount(), min, max, ProportionalScrollBars);
}

int TSortGrid::HorizontalPage(int min, int max) const {
  return ScrollPage(VisibleCols, colCount_, min, max, ProportionalScrollBars);
}

}  // namespace quintrel::board
