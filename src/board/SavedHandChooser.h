// The saved-hands chooser without its window: the grid of saved boards
// (board, contract, score, comment) filled from the file, sorted by board
// number when the dialog becomes active, the board chosen to replay, and
// the boards marked to be erased.
#pragma once

#include <string>
#include <vector>

#include "board/IniFile.h"
#include "board/SortGrid.h"

namespace quintrel::board {

// The translated column titles.
struct TChooserTitles {
  std::string Board = "Board", Contract = "Contract", Score = "Score", Comment = "Comment";
};

class TSavedHandChooser {
 public:
  // playMode: the learner picks a board to replay (true) or marks boards
  // to erase (false).
  explicit TSavedHandChooser(bool playMode);

  // Each time the dialog becomes active: the titles, the rows afresh from
  // the file, sorted by the board number in the direction last used.
  void FormActivate(const TChooserTitles& titles, const TIniFile& ini);
  // One row per section in the file's order; the boards that were marked
  // stay marked.
  void FillCells(const TIniFile& ini);
  // OK: in delete mode erases the marked boards from ini (nothing when no
  // board is marked); returns the sections erased.
  std::vector<std::string> BitBtn1Click(TIniFile& ini);
  // A double-click on a board's row (the view reports only those), after
  // its press has marked the row as a click does: true when it chooses the
  // board as OK does. Only a board to play is chosen that way; in delete
  // mode a double-click, the commonest slip of the hand, only marks the
  // row, and only OK erases.
  bool ChoosesOnDoubleClick() const;

  bool PlayMode() const { return playMode_; }
  // The board of the row selected last; empty until one is.
  const std::string& ChosenSection() const { return chosen_; }

  TSortGrid SH;

 private:
  bool playMode_;
  std::string chosen_;
};

}  // namespace quintrel::board
