#include "table/SortGridView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "table/ColourValue.h"
#include "table/QtText.h"
#include "table/SymbolDraw.h"

namespace quintrel::table {

namespace {

using board::TGridKey;
using board::TShiftState;

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= board::ShiftKey;
  if (modifiers & Qt::ControlModifier) shift |= board::CtrlKey;
  if (modifiers & Qt::AltModifier) shift |= board::AltKey;
  return shift;
}

board::TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return board::TMouseButton::Right;
    case Qt::MiddleButton: return board::TMouseButton::Middle;
    default: return board::TMouseButton::Left;
  }
}

TGridKey KeyOf(int key) {
  switch (key) {
    case Qt::Key_Home: return TGridKey::Home;
    case Qt::Key_End: return TGridKey::End;
    case Qt::Key_PageUp: return TGridKey::PageUp;
    case Qt::Key_PageDown: return TGridKey::PageDown;
    case Qt::Key_Left: return TGridKey::Left;
    case Qt::Key_Right: return TGridKey::Right;
    case Qt::Key_Up: return TGridKey::Up;
    case Qt::Key_Down: return TGridKey::Down;
    case Qt::Key_Insert: return TGridKey::Insert;
    case Qt::Key_Delete: return TGridKey::Delete;
    default: return TGridKey::Other;
  }
}

}  // namespace

TSortGridView::TSortGridView(QWidget* parent, board::TSortGrid& grid)
    : QAbstractScrollArea(parent), grid_(grid) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar shows only when some rows are out of view; the model fits the
  // columns to the room left beside it then.
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setMouseTracking(true);  // the sizing cursor over a column's edge
  const QPalette& colours = palette();
  grid_.PlatformColours = {ValueOf(colours.color(QPalette::Highlight)),
                           ValueOf(colours.color(QPalette::HighlightedText)),
                           ValueOf(colours.color(QPalette::Light)), ValueOf(colours.color(QPalette::Dark)),
                           ValueOf(colours.color(QPalette::Base))};
  grid_.MeasureText = [](const board::TGridFont& font, std::string_view text) {
    return QFontMetrics(FontOf(font)).horizontalAdvance(FromCore(text));
  };
  grid_.OnBulkUpdate = [this](bool begin) {
    if (begin) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      viewport()->setUpdatesEnabled(false);
    } else {
      viewport()->setUpdatesEnabled(true);
      QApplication::restoreOverrideCursor();
      Refresh();
    }
  };
  grid_.OnLayoutChanged = [this] { Refresh(); };
}

TSortGridView::~TSortGridView() {
  grid_.MeasureText = nullptr;
  grid_.OnBulkUpdate = nullptr;
  grid_.OnLayoutChanged = nullptr;
  grid_.HasFocus = false;
}

QFont TSortGridView::FontOf(const board::TGridFont& font) {
  QFont qfont(FontFamily(font.Name));
  qfont.setPointSize(std::max(1, font.Size));
  qfont.setBold(font.Style & StyleBold);
  qfont.setItalic(font.Style & StyleItalic);
  qfont.setUnderline(font.Style & StyleUnderline);
  qfont.setStrikeOut(font.Style & StyleStrikeOut);
  return qfont;
}

int TSortGridView::ColumnLeft(int col) const {
  int x = 0;
  for (int c = grid_.LeftCol(); c < col; ++c) x += grid_.ColWidth(c) + 1;
  return x;
}

// Rows below the title start at the top row; each row is followed by a
// line one pixel high.
int TSortGridView::RowTop(int row) const {
  if (row == 0) return 0;
  int y = grid_.RowHeight(0) + 1;
  for (int r = grid_.TopRow(); r < row; ++r) y += grid_.RowHeight(r) + 1;
  for (int r = row; r < grid_.TopRow(); ++r) y -= grid_.RowHeight(r) + 1;
  return y;
}

QRect TSortGridView::CellRect(int col, int row) const {
  return QRect(ColumnLeft(col), RowTop(row), grid_.ColWidth(col), grid_.RowHeight(row));
}

int TSortGridView::ColumnUnder(int x) const {
  int left = 0;
  for (int c = grid_.LeftCol(); c < grid_.ColCount(); ++c) {
    const int w = grid_.ColWidth(c) + 1;
    if (x >= left && x < left + w) return c;
    left += w;
  }
  return -1;
}

QPoint TSortGridView::CellAt(QPoint position) const {
  const int col = ColumnUnder(position.x());
  int row = -1;
  if (position.y() >= 0 && position.y() <= grid_.RowHeight(0)) {
    row = 0;
  } else if (position.y() > grid_.RowHeight(0)) {
    row = grid_.RowCount();  // below the rows
    int y = grid_.RowHeight(0) + 1;
    for (int r = grid_.TopRow(); r < grid_.RowCount(); ++r) {
      y += grid_.RowHeight(r) + 1;
      if (position.y() < y) {
        row = r;
        break;
      }
    }
  }
  return {col, row};
}

int TSortGridView::ColumnEdgeAt(int x) const {
  int nearest = -1, distance = 3;
  for (int c = grid_.LeftCol(), left = 0; c < grid_.ColCount(); left += grid_.ColWidth(c) + 1, ++c) {
    const int edge = left + grid_.ColWidth(c);  // the line after the column
    if (std::abs(x - edge) < distance) {
      nearest = c;
      distance = std::abs(x - edge);
    }
  }
  return nearest;
}

int TSortGridView::FullyVisibleRows() const {
  int y = grid_.RowHeight(0) + 1, rows = 0;
  for (int r = grid_.TopRow(); r < grid_.RowCount(); ++r) {
    y += grid_.RowHeight(r) + 1;
    if (y - 1 > viewport()->height()) break;
    ++rows;
  }
  // Below the last row the rows would have the default height.
  const int room = viewport()->height() - y;
  if (room > 0) rows += room / (grid_.DefaultRowHeight() + 1);
  return std::max(1, rows);
}

void TSortGridView::Refresh() {
  grid_.VisibleRows = FullyVisibleRows();
  UpdateScrollBar();
  viewport()->update();
}

void TSortGridView::UpdateScrollBar() {
  syncing_ = true;
  QScrollBar* bar = verticalScrollBar();
  const int maxTop = std::max(1, grid_.RowCount() - grid_.VisibleRows);
  bar->setRange(1, maxTop);
  bar->setPageStep(std::max(1, grid_.VerticalPage(1, maxTop)));
  bar->setValue(grid_.TopRow());
  syncing_ = false;
}

void TSortGridView::scrollContentsBy(int, int) {
  if (syncing_) return;
  grid_.SetTopRow(verticalScrollBar()->value());
  viewport()->update();
}

void TSortGridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  grid_.GridWidth = width();
  grid_.BorderWidth = 2 * frameWidth();
  int barRoom = verticalScrollBar()->sizeHint().width();
  if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this))
    barRoom += style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this);
  grid_.ScrollBarWidth = barRoom;
  grid_.VisibleRows = FullyVisibleRows();
  grid_.VisibleCols = grid_.ColCount();
  grid_.WindowResized();
  Refresh();
}

void TSortGridView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().window());
  // Cells left to right and top to bottom, each followed by its line.
  for (int col = grid_.LeftCol(), x = 0; col < grid_.ColCount(); x += grid_.ColWidth(col) + 1, ++col) {
    const int width = grid_.ColWidth(col);
    DrawCell(painter, col, 0, QRect(x, 0, width, grid_.RowHeight(0)));
    for (int row = grid_.TopRow(), y = grid_.RowHeight(0) + 1;
         row < grid_.RowCount() && y <= viewport()->height(); y += grid_.RowHeight(row) + 1, ++row)
      DrawCell(painter, col, row, QRect(x, y, width, grid_.RowHeight(row)));
  }
  // Where the keys go on from: a dotted frame round the current row.
  const int row = grid_.Row();
  if (hasFocus() && row >= grid_.TopRow() && row < grid_.RowCount() && grid_.ColCount() > 0) {
    const QRect last = CellRect(grid_.ColCount() - 1, row);
    const QRect frame(QPoint(0, last.top()), last.bottomRight());
    painter.setPen(QPen(ColourOf(grid_.PrepareCellFormat(0, row).Font.Colour), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
  }
  // Where a dragged column would go.
  if (movingCol_ >= 0 && movingTo_ >= 0 && movingTo_ != movingCol_) {
    const QRect target = CellRect(movingTo_, 0);
    const int x = movingTo_ < movingCol_ ? target.left() - 1 : target.right() + 1;
    painter.fillRect(QRect(x - 1, 0, 3, viewport()->height()), palette().color(QPalette::Text));
  }
}

void TSortGridView::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  const bool header = row == 0;
  const board::TCellState state = grid_.CellDrawState(col, row);
  const board::TFormatOptions format = grid_.PrepareCellFormat(col, row, state);
  const bool selected = state & board::CellSelected;

  // The lines after the cell, where the options draw them.
  const board::TGridOptions options = grid_.Options;
  const QColor line = palette().color(QPalette::Dark);
  if (options & (header ? board::goFixedVertLine : board::goVertLine))
    painter.fillRect(QRect(rect.right() + 1, rect.top(), 1, rect.height() + 1), line);
  if (options & (header ? board::goFixedHorzLine : board::goHorzLine))
    painter.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width() + 1, 1), line);
  painter.fillRect(rect, ColourOf(format.Brush));

  if (!format.SuppressText) {
    const std::string text = header ? grid_.TitleText(col) : grid_.Cell(col, row);
    const QFont font = FontOf(format.Font);
    const QFontMetrics metrics(font);
    int x = 2;
    if (format.AlignmentHorz != board::TAlignment::Left) {
      const int textWidth = metrics.horizontalAdvance(FromCore(text));
      x = format.AlignmentHorz == board::TAlignment::Right ? rect.width() - textWidth - 2
                                                           : (rect.width() - textWidth) / 2;
    }
    int y = 2;
    if (format.AlignmentVert == board::TVertAlignment::Bottom) y = rect.height() - metrics.height() - 3;
    if (format.AlignmentVert == board::TVertAlignment::Middle) y = (rect.height() - metrics.height()) / 2;

    painter.save();
    painter.setClipRect(rect);
    if (header && col == grid_.SortCol()) {
      // The sort triangle: up while ascending, down while descending.
      const bool up = grid_.SortOptions.SortDirection == board::TSortDirection::Ascending;
      const int cx = rect.left() + 3 + 4, cy = rect.top() + rect.height() / 2;
      QPolygon triangle;
      if (up)
        triangle << QPoint(cx - 4, cy + 3) << QPoint(cx + 4, cy + 3) << QPoint(cx, cy - 4);
      else
        triangle << QPoint(cx - 4, cy - 3) << QPoint(cx + 4, cy - 3) << QPoint(cx, cy + 4);
      painter.setPen(Qt::NoPen);
      painter.setBrush(ColourOf(format.Font.Colour));
      painter.drawPolygon(triangle);
      x += 12;
    }
    int penX = rect.left() + x;
    for (const TSymbolRun& run : board::GridTextRuns(text, format.Font.Colour, selected)) {
      penX += run.GapBefore;
      QFont piece = font;
      if (run.Symbol) {
        piece.setFamily(FontFamily(run.Face));
        piece.setPointSize(font.pointSize() + 1);
        piece.setBold(false);
        piece.setItalic(false);
        piece.setUnderline(false);
        piece.setStrikeOut(false);
      }
      painter.setFont(piece);
      painter.setPen(ColourOf(run.Colour));
      const QString shown = run.Symbol ? QString::fromUcs4(&run.Unicode, 1) : FromCore(run.Text);
      const QFontMetrics pieceMetrics(piece);
      painter.drawText(QPoint(penX, rect.top() + y + metrics.ascent()), shown);
      penX += pieceMetrics.horizontalAdvance(shown);
    }
    painter.restore();
  }

  if (!header)
    for (const board::TBevelLine& bevel :
         board::CellBevelLines(format.Bevel, options, rect.left(), rect.top(), rect.right() + 1,
                               rect.bottom() + 1, grid_.PlatformColours)) {
      painter.setPen(ColourOf(bevel.Colour));
      painter.drawLine(bevel.X1, bevel.Y1, bevel.X2, bevel.Y2);
    }
}

void TSortGridView::mousePressEvent(QMouseEvent* event) {
  setFocus();
  const QPoint at = event->position().toPoint();
  const QPoint cell = CellAt(at);
  if (event->button() == Qt::LeftButton && cell.y() == 0) {
    // A title's edge sizes its column; the press is no click of the grid,
    // so the marks and the sort stay as they are.
    if (grid_.Options & board::goColSizing) {
      if (const int edge = ColumnEdgeAt(at.x()); edge >= 0) {
        sizingCol_ = edge;
        sizingStartX_ = at.x();
        sizingStartWidth_ = grid_.ColWidth(edge);
        return;
      }
    }
    if ((grid_.Options & board::goColMoving) && cell.x() >= 0) movingCol_ = movingTo_ = cell.x();
  }
  grid_.MousePress(cell.x(), cell.y(), ButtonOf(event->button()), ShiftOf(event->modifiers()));
  Refresh();
}

void TSortGridView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (sizingCol_ >= 0) {
    grid_.SetColWidth(sizingCol_, std::max(0, sizingStartWidth_ + at.x() - sizingStartX_));
    return;
  }
  if (movingCol_ >= 0) {
    int to = ColumnUnder(at.x());
    if (to < 0) to = at.x() < 0 ? grid_.LeftCol() : grid_.ColCount() - 1;
    if (to != movingTo_) {
      movingTo_ = to;
      viewport()->update();
    }
    return;
  }
  const bool overEdge = (grid_.Options & board::goColSizing) && CellAt(at).y() == 0 &&
                        ColumnEdgeAt(at.x()) >= 0;
  if (overEdge)
    viewport()->setCursor(Qt::SplitHCursor);
  else
    viewport()->unsetCursor();
}

void TSortGridView::mouseReleaseEvent(QMouseEvent* event) {
  if (sizingCol_ >= 0) {
    sizingCol_ = -1;
    Refresh();
    return;
  }
  if (movingCol_ >= 0) {
    const int from = movingCol_, to = movingTo_;
    movingCol_ = movingTo_ = -1;
    // The model keeps the sort on the moved column's data.
    if (to >= 0 && to != from) grid_.RelocateColumn(from, to);
  }
  QPoint cell = CellAt(event->position().toPoint());
  if (cell.y() >= grid_.RowCount()) cell.setY(-1);  // outside the rows
  grid_.MouseRelease(cell.x(), cell.y(), ButtonOf(event->button()), ShiftOf(event->modifiers()));
  Refresh();
}

void TSortGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint cell = CellAt(event->position().toPoint());
  mousePressEvent(event);
  if (cell.y() >= 1 && cell.y() < grid_.RowCount()) emit RowDoubleClicked(cell.y());
}

void TSortGridView::keyPressEvent(QKeyEvent* event) {
  const TGridKey key = KeyOf(event->key());
  if (key != TGridKey::Other) {
    grid_.KeyDown(key, ShiftOf(event->modifiers()));
  } else if (const QString text = event->text(); text.size() == 1 && text[0].unicode() > ' ' &&
                                                 text[0].unicode() < 0x7F) {
    grid_.KeyPress(char(text[0].unicode()));
  } else {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  Refresh();
}

void TSortGridView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  grid_.HasFocus = true;
  viewport()->update();
}

void TSortGridView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  grid_.HasFocus = false;
  viewport()->update();
}

}  // namespace quintrel::table
