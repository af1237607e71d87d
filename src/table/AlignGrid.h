// A string grid: columns of their own widths, rows of one height, each
// cell a text (Windows-1252, "~" escapes for suit symbols) with its own
// background, text colour and boldness, and a vertical scroll bar when the
// rows do not fit. The auction review, the score pad and the test-play
// window show their cells in it. A window may paint the cells itself
// (DrawCell); otherwise each cell is filled with its colour and its text
// drawn at its left with the symbols.
#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quintrel::table {

class TStringAlignGrid final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  struct TCell {
    std::string Text;
    std::int32_t Colour = 0xFFFFFF;
    std::int32_t FontColour = 0x000000;
    bool Bold = false;
  };

  TStringAlignGrid(QWidget* parent, const QString& name);

  int ColCount() const { return int(widths_.size()); }
  int RowCount() const { return rows_; }
  void SetColCount(int count);
  void SetRowCount(int count);
  int ColWidth(int column) const { return widths_.at(column); }
  void SetColWidth(int column, int width);
  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int height);

  // Cells outside the grid read as empty and take no change.
  const TCell& Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);
  void SetCellColours(int column, int row, std::int32_t colour, std::int32_t fontColour,
                      bool bold = false);
  void Clear();
  // Scrolls so that the row is in view.
  void ShowRow(int row);
  // The cell's rectangle in the viewport (scrolled).
  QRect CellRect(int column, int row) const;

  // Paints one cell; the painter's font is the grid's.
  std::function<void(QPainter&, int column, int row, const QRect&)> DrawCell;
  // Filled behind every cell before they are painted.
  std::int32_t Background = 0x808080;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateScrollBar();
  TCell& At(int column, int row);

  std::vector<int> widths_;
  int rows_ = 0;
  int rowHeight_ = 18;
  std::vector<TCell> cells_;  // row by row, ColCount() a row
  TCell empty_;
};

}  // namespace quintrel::table
