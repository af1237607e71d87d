#include "table/AlignGrid.h"

#include <QPainter>
#include <QScrollBar>

#include "table/ColourValue.h"
#include "table/SymbolDraw.h"

namespace quintrel::table {

TStringAlignGrid::TStringAlignGrid(QWidget* parent, const QString& name)
    : QAbstractScrollArea(parent) {
  setObjectName(name);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::NoFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
}

void TStringAlignGrid::SetColCount(int count) {
  count = std::max(0, count);
  std::vector<TCell> cells(std::size_t(count) * std::size_t(rows_));
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < std::min(count, ColCount()); ++column)
      cells[std::size_t(row) * count + column] = At(column, row);
  cells_ = std::move(cells);
  widths_.resize(std::size_t(count), 64);
  UpdateScrollBar();
  viewport()->update();
}

void TStringAlignGrid::SetRowCount(int count) {
  rows_ = std::max(0, count);
  cells_.resize(std::size_t(rows_) * widths_.size());
  UpdateScrollBar();
  viewport()->update();
}

void TStringAlignGrid::SetColWidth(int column, int width) {
  if (column < 0 || column >= ColCount()) return;
  widths_[column] = width;
  viewport()->update();
}

void TStringAlignGrid::SetRowHeight(int height) {
  rowHeight_ = std::max(1, height);
  UpdateScrollBar();
  viewport()->update();
}

const TStringAlignGrid::TCell& TStringAlignGrid::Cell(int column, int row) const {
  if (column < 0 || column >= ColCount() || row < 0 || row >= rows_) return empty_;
  return cells_[std::size_t(row) * widths_.size() + column];
}

TStringAlignGrid::TCell& TStringAlignGrid::At(int column, int row) {
  return cells_[std::size_t(row) * widths_.size() + column];
}

void TStringAlignGrid::SetCell(int column, int row, const std::string& text) {
  if (column < 0 || column >= ColCount() || row < 0 || row >= rows_) return;
  At(column, row).Text = text;
  viewport()->update();
}

void TStringAlignGrid::SetCellColours(int column, int row, std::int32_t colour,
                                      std::int32_t fontColour, bool bold) {
  if (column < 0 || column >= ColCount() || row < 0 || row >= rows_) return;
  TCell& cell = At(column, row);
  cell.Colour = colour;
  cell.FontColour = fontColour;
  cell.Bold = bold;
  viewport()->update();
}

void TStringAlignGrid::Clear() {
  for (TCell& cell : cells_) cell = TCell{};
  viewport()->update();
}

void TStringAlignGrid::ShowRow(int row) {
  QScrollBar* bar = verticalScrollBar();
  const int visible = std::max(1, viewport()->height() / rowHeight_);
  if (row < bar->value())
    bar->setValue(row);
  else if (row >= bar->value() + visible)
    bar->setValue(row - visible + 1);
}

QRect TStringAlignGrid::CellRect(int column, int row) const {
  int left = 0;
  for (int c = 0; c < column && c < ColCount(); ++c) left += widths_[c];
  const int top = (row - verticalScrollBar()->value()) * rowHeight_;
  return QRect(left, top, column < ColCount() ? widths_[column] : 0, rowHeight_);
}

QSize TStringAlignGrid::sizeHint() const {
  int width = 0;
  for (int w : widths_) width += w;
  return QSize(width, rows_ * rowHeight_);
}

void TStringAlignGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), ColourOf(Background));
  const int first = verticalScrollBar()->value();
  const int last = std::min(rows_ - 1, first + viewport()->height() / rowHeight_ + 1);
  for (int row = first; row <= last; ++row)
    for (int column = 0; column < ColCount(); ++column) {
      const QRect rect = CellRect(column, row);
      painter.save();
      painter.setFont(font());
      painter.setClipRect(rect);
      if (DrawCell) {
        DrawCell(painter, column, row, rect);
      } else {
        const TCell& cell = Cell(column, row);
        painter.fillRect(rect, ColourOf(cell.Colour));
        QFont face = painter.font();
        face.setBold(cell.Bold);
        painter.setFont(face);
        DrawSymbolText(painter, rect.left() + 2, rect.top() + 1, cell.Text, cell.FontColour,
                       cell.Bold ? StyleBold : 0);
      }
      painter.restore();
    }
}

void TStringAlignGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBar();
}

void TStringAlignGrid::UpdateScrollBar() {
  const int visible = std::max(1, viewport()->height() / rowHeight_);
  verticalScrollBar()->setRange(0, std::max(0, rows_ - visible));
  verticalScrollBar()->setPageStep(visible);
}

}  // namespace quintrel::table
