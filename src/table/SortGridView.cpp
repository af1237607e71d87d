#include "table/SortGridView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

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
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setFont(WindowFont());
  grid_.MeasureText = [this](int, int, std::string_view text) {
    return QFontMetrics(viewport()->font()).horizontalAdvance(FromCore(text));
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
}

int TSortGridView::ColumnLeft(int col) const {
  int x = 0;
  for (int c = grid_.LeftCol(); c < col; ++c) x += grid_.ColWidth(c) + 1;
  return x;
}

QRect TSortGridView::CellRect(int col, int row) const {
  const int y = row == 0 ? 0 : RowHeight + 1 + (row - grid_.TopRow()) * (RowHeight + 1);
  return QRect(ColumnLeft(col), y, grid_.ColWidth(col), RowHeight);
}

QPoint TSortGridView::CellAt(QPoint position) const {
  int col = -1, row = -1;
  int x = 0;
  for (int c = grid_.LeftCol(); c < grid_.ColCount(); ++c) {
    const int w = grid_.ColWidth(c) + 1;
    if (position.x() >= x && position.x() < x + w) {
      col = c;
      break;
    }
    x += w;
  }
  if (position.y() >= 0 && position.y() <= RowHeight) {
    row = 0;
  } else if (position.y() > RowHeight) {
    row = grid_.TopRow() + (position.y() - RowHeight - 1) / (RowHeight + 1);
    if (row >= grid_.RowCount()) row = grid_.RowCount();  // below the rows
  }
  return {col, row};
}

void TSortGridView::Refresh() {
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
  grid_.VisibleRows = std::max(1, (viewport()->height() - RowHeight - 1) / (RowHeight + 1));
  grid_.VisibleCols = grid_.ColCount();
  grid_.WindowResized();
  Refresh();
}

void TSortGridView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().window());
  for (int col = grid_.LeftCol(); col < grid_.ColCount(); ++col) {
    DrawCell(painter, col, 0);
    for (int row = grid_.TopRow(); row < grid_.RowCount(); ++row) {
      if (CellRect(col, row).top() > viewport()->height()) break;
      DrawCell(painter, col, row);
    }
  }
}

void TSortGridView::DrawCell(QPainter& painter, int col, int row) {
  const QRect rect = CellRect(col, row);
  const bool header = row == 0;
  const bool selected = !header && (grid_.RowSelected(row) || row == grid_.Row());
  board::TCellState state = header ? board::CellFixed : 0;
  if (selected) state |= board::CellSelected;
  if (!header && row == grid_.Row() && col == grid_.Col() && hasFocus()) state |= board::CellFocused;
  const board::TFormatOptions format = grid_.PrepareCellFormat(col, row, state);

  const QColor background = header     ? ColourOf(HeaderColour)
                            : selected ? palette().color(QPalette::Highlight)
                                       : ColourOf(CellColour);
  painter.fillRect(rect.adjusted(0, 0, 1, 1), palette().color(QPalette::Dark));
  painter.fillRect(rect, background);
  if (format.SuppressText) return;

  const std::string text = header ? grid_.TitleText(col) : grid_.Cell(col, row);
  const QFont font = viewport()->font();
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
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
    x += 12;
  }
  const std::int32_t colour =
      selected ? ValueOf(palette().color(QPalette::HighlightedText)) : 0x000000;
  int penX = rect.left() + x;
  for (const TSymbolRun& run : board::GridTextRuns(text, colour, selected)) {
    penX += run.GapBefore;
    QFont piece = font;
    if (run.Symbol) {
      piece.setFamily(FontFamily(run.Face));
      piece.setPointSize(font.pointSize() + 1);
      piece.setBold(false);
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

void TSortGridView::mousePressEvent(QMouseEvent* event) {
  setFocus();
  const QPoint cell = CellAt(event->position().toPoint());
  grid_.MousePress(cell.x(), cell.y(), ButtonOf(event->button()), ShiftOf(event->modifiers()));
  Refresh();
}

void TSortGridView::mouseReleaseEvent(QMouseEvent* event) {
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

void TSortGridView::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  grid_.KeyUp(KeyOf(event->key()), ShiftOf(event->modifiers()));
  Refresh();
}

}  // namespace quintrel::table
