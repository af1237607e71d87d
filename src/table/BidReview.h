// The auction review: the seat headers West, North, East, South over the
// auction grid, lying over the table. It shows the auction's cells as the
// auction keeps them (board/BoardState.h), the seat to call in yellow.
// DrawReviewCell paints a cell of the auction grid and of the score pad.
#pragma once

#include <QRect>
#include <array>

#include "board/BoardState.h"
#include "table/Widgets.h"

class QPainter;

namespace quintrel::table {

class TStringAlignGrid;

class TBidReviewPanel final : public TPanel {
  Q_OBJECT

 public:
  explicit TBidReviewPanel(QWidget* table);

  // The grid drawn again from the auction's cells, its current row in view.
  void ShowAuction(const board::TAuctionGrid& grid);
  // The seat to call in yellow, the others black; -1: all black.
  void MarkSeatToCall(int seat);

  TPanel* BidTopPan = nullptr;
  std::array<TPanel*, 4> Headers{};  // North to West
  TStringAlignGrid* BidReview = nullptr;
};

// A cell of the auction grid or the score pad: grey in the first five rows
// and in column 0, its text drawn with the suit symbols in black.
void DrawReviewCell(QPainter& canvas, const TStringAlignGrid& grid, int column, int row,
                    const QRect& rect);

}  // namespace quintrel::table
