// The sortable grid on the screen: it draws the core's grid model (the
// title row with the sort triangle and titles cut with "..", the marked
// rows and the current row in the highlight colours, suit symbols in the
// card-symbol font) and hands the mouse and the keys to the model.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>

#include "board/SortGrid.h"

namespace quintrel::table {

class TSortGridView final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // The model stays the caller's and must outlive the view.
  TSortGridView(QWidget* parent, board::TSortGrid& grid);

  static constexpr int RowHeight = 20;

  board::TSortGrid& Grid() { return grid_; }
  // The cell under a point of the viewport: column and row, -1 outside.
  QPoint CellAt(QPoint position) const;
  // The rectangle of a visible cell in the viewport.
  QRect CellRect(int col, int row) const;
  // The model changed: the view follows it.
  void Refresh();

  // Colours of the cells ($00BBGGRR).
  std::int32_t CellColour = 0xC0C0C0;    // the inactive caption's text colour
  std::int32_t HeaderColour = 0x808080;  // the inactive caption's colour

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 signals:
  void RowDoubleClicked(int row);

 private:
  void UpdateScrollBar();
  void DrawCell(QPainter& painter, int col, int row);
  int ColumnLeft(int col) const;

  board::TSortGrid& grid_;
  bool syncing_ = false;
};

}  // namespace quintrel::table
