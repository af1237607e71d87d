#include "table/BidReview.h"

#include <QPainter>

#include "model/SymbolText.h"
#include "table/AlignGrid.h"
#include "table/ColourValue.h"
#include "table/SymbolDraw.h"

namespace quintrel::table {

namespace {

constexpr std::int32_t HeaderYellow = 0x00FFFF, Black = 0x000000, Grey = 0x808080;

}  // namespace

TBidReviewPanel::TBidReviewPanel(QWidget* table) : TPanel(table, QStringLiteral("BidReviewPanel")) {
  setGeometry(0, 0, 241, 203);
  BidTopPan = new TPanel(this, QStringLiteral("BidTopPan"));
  BidTopPan->setGeometry(0, 0, 241, 20);
  const char* names[4] = {"BPWest", "BPNorth", "BPEast", "BPSouth"};
  for (int column = 0; column < 4; ++column) {
    auto* header = new TPanel(BidTopPan, QString::fromLatin1(names[column]));
    header->setGeometry(1 + 58 * column, 1, 58, 18);
    Headers[(column + 3) % 4] = header;  // columns West, North, East, South
  }
  BidReview = new TStringAlignGrid(this, QStringLiteral("BidReview"));
  BidReview->setGeometry(1, 21, 239, 148);
  BidReview->SetColCount(4);
  for (int column = 0; column < 4; ++column) BidReview->SetColWidth(column, 59);
  BidReview->SetRowHeight(18);
  BidReview->setAttribute(Qt::WA_TransparentForMouseEvents);
  BidReview->DrawCell = [this](QPainter& canvas, int column, int row, const QRect& rect) {
    DrawReviewCell(canvas, *BidReview, column, row, rect);
  };
}

void TBidReviewPanel::ShowAuction(const board::TAuctionGrid& grid) {
  BidReview->SetRowCount(grid.RowCount);
  for (int row = 0; row < grid.RowCount && row < int(grid.Cells.size()); ++row)
    for (int column = 0; column < 4; ++column)
      BidReview->SetCell(column, row, grid.Cells[row][column]);
  BidReview->ShowRow(grid.CurrentRow);
}

void TBidReviewPanel::MarkSeatToCall(int seat) {
  for (int s = 0; s < 4; ++s) Headers[s]->SetFontColour(s == seat ? HeaderYellow : Black);
}

void DrawReviewCell(QPainter& canvas, const TStringAlignGrid& grid, int column, int row,
                    const QRect& rect) {
  QFont font(FontFamily(PlainTextFace));
  font.setPointSize(LargeFonts() ? 9 : 10);
  canvas.setFont(font);
  if (row < 5 || column == 0) canvas.fillRect(rect, ColourOf(Grey));
  DrawSymbolText(canvas, rect.left() + 1, rect.top(), grid.Cell(column, row).Text, Black, 0);
}

}  // namespace quintrel::table
