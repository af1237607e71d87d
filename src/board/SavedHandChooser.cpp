/*
 * Sets up the sort grid of saved boards, refills it from the file's sections and answers the
 * dialog's OK and double-click. The constructor fixes the columns and the selection mode (several
 * marked rows only when erasing) and installs two callbacks: selecting a cell records that row's
 * section name in chosen_, and starting a sort picks numeric or text order by column. FormActivate
 * writes the titles, refills the rows and sorts by board, while erasing and choosing both depend
 * on chosen_ having been set by a selection.
 */
#include "board/SavedHandChooser.h"

#include <algorithm>

namespace quintrel::board {

TSavedHandChooser::TSavedHandChooser(bool playMode) : playMode_(playMode) {
  SH.SetColCount(4);
  SH.SetRowCount(2);
  const int widths[4] = {18, 12, 12, 367};
  for (int c = 0; c < 4; ++c) SH.SetColWidth(c, widths[c]);
  SH.SortOptions = {TSortStyle::Extended, false, TSortDirection::Ascending};
  // Marks choose the boards to erase. A board to play is one board, the
  // current row, which is then the one drawn highlighted.
  SH.MultiSelect = !playMode;
  SH.Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goRowSelect;
  SH.SetDefaultRowHeight(20);
  SH.Color = 0xC0C0C0;       // the inactive caption's text colour
  SH.FixedColor = 0x808080;  // the inactive caption's colour
  SH.ScrollBars = TScrollBars::Vertical;
  SH.ProportionalScrollBars = true;
  SH.OnSelectCell = [this](int, int row) {
    // Column 0 holds the section name, so chosen_ always names a board in the file; returning true
    // lets the selection go ahead.
    chosen_ = SH.Cell(0, row);
    return true;
  };
  // Boards and scores sort by value, contracts and comments as text.
  SH.OnBeginSort = [this](int col) {
    // Board numbers and scores compare as numbers, so "10" sorts after "9" rather than before "2".
    SH.SortOptions.SortStyle = (col == 0 || col == 2) ? TSortStyle::Numeric : TSortStyle::Normal;
  };
}

void TSavedHandChooser::FormActivate(const TChooserTitles& titles, const TIniFile& ini) {
  SH.SetCell(0, 0, titles.Board);
  SH.SetCell(1, 0, titles.Contract);
  SH.SetCell(2, 0, titles.Score);
  SH.SetCell(3, 0, titles.Comment);
  FillCells(ini);
  SH.SortColumn(0);
}

void TSavedHandChooser::FillCells(const TIniFile& ini) {
  std::vector<std::string> marked;
  // Marks are remembered by section name, not by row index, because the refill and the sort that
  // follows can move rows; row 0 is the title row.
  for (int r = 1; r < SH.RowCount(); ++r)
    if (SH.RowSelected(r)) marked.push_back(SH.Cell(0, r));
  const std::vector<std::string> names = ini.SectionNames();
  SH.SetRowCount(int(names.size()) + 1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int r = int(i) + 1;
    const std::string& name = names[i];
    SH.SetCell(0, r, name);
    SH.SetCell(1, r, ini.ReadString(name, "Contract", "-"));
    SH.SetCell(2, r, ini.ReadString(name, "Score", "-"));
    SH.SetCell(3, r, ini.ReadString(name, "Comment", ""));
    SH.SetRowSelected(r, std::find(marked.begin(), marked.end(), name) != marked.end());
  }
}

std::vector<std::string> TSavedHandChooser::BitBtn1Click(TIniFile& ini) {
  std::vector<std::string> erased;
  // Nothing is erased in play mode or before any row has been selected.
  if (playMode_ || chosen_.empty()) return erased;
  for (int r = 1; r < SH.RowCount(); ++r)
    if (SH.RowSelected(r)) erased.push_back(SH.Cell(0, r));
  // The names are gathered first and erased afterwards, so the grid's rows are not read while the
  // file changes.
  for (const std::string& name : erased) ini.EraseSection(name);
  return erased;
}

bool TSavedHandChooser::ChoosesOnDoubleClick() const { return playMode_ && !chosen_.empty(); }

}  // namespace quintrel::board
