// The sortable grid on the screen: it draws the core's grid model (the
// title row with the sort triangle and titles cut with "..", the
// highlighted rows, each cell in the background and font of its format,
// suit symbols in the card-symbol font, the bevels of raised and lowered
// cells) and hands the mouse and the keys to the model. When the model's
// options allow it, the learner sizes a column by dragging the edge of its
// title and moves a column by dragging its title.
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
  ~TSortGridView() override;

  board::TSortGrid& Grid() { return grid_; }
  // The cell under a point of the viewport: column and row, -1 outside;
  // the row count for a point below the last row.
  QPoint CellAt(QPoint position) const;
  // The rectangle of a visible cell in the viewport.
  QRect CellRect(int col, int row) const;
  // The column whose title's right edge lies within a few pixels of x in
  // the viewport; -1 when none does.
  int ColumnEdgeAt(int x) const;
  // The model changed: the view follows it.
  void Refresh();

  static QFont FontOf(const board::TGridFont& font);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 signals:
  void RowDoubleClicked(int row);

 private:
  void UpdateScrollBar();
  // The cell in rect, which is CellRect(col, row).
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  int ColumnLeft(int col) const;
  int RowTop(int row) const;
  int FullyVisibleRows() const;
  int ColumnUnder(int x) const;

  board::TSortGrid& grid_;
  bool syncing_ = false;
  // A column's edge being dragged: the column, where the drag began and
  // the width it had.
  int sizingCol_ = -1, sizingStartX_ = 0, sizingStartWidth_ = 0;
  // A column's title being dragged: the column and the place it would go.
  int movingCol_ = -1, movingTo_ = -1;
};

}  // namespace quintrel::table
