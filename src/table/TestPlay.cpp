#include "table/TestPlay.h"

#include <QLabel>
#include <QPushButton>

#include "model/GameState.h"
#include "table/AlignGrid.h"
#include "table/QtText.h"
#include "table/SymbolDraw.h"
#include "table/TableServices.h"

namespace quintrel::table {

TDebugger::TDebugger(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Debugger"));
  setWindowTitle(QStringLiteral("Test play"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(WindowFont());
  setGeometry(18, 136, 759, 170);
  Grid = new TStringAlignGrid(this, QStringLiteral("Grid"));
  Grid->SetColCount(14);
  Grid->SetRowCount(5);
  for (int column = 0; column < 14; ++column) Grid->SetColWidth(column, 49);
  Grid->SetRowHeight(18);
  Grid->Background = 0xFFFFFF;
  Grid->setGeometry(8, 8, 14 * 49 + 2, 5 * 18 + 2);
  Grid->hide();
  auto label = [this](const char* name, int left) {
    auto* item = new QLabel(this);
    item->setObjectName(QString::fromLatin1(name));
    item->setGeometry(left, 110, 180, 16);
    return item;
  };
  Label1 = label("Label1", 8);
  Label2 = label("Label2", 200);
  Label3 = label("Label3", 392);
  OK = new QPushButton(QStringLiteral("OK"), this);
  OK->setObjectName(QStringLiteral("OK"));
  OK->setGeometry(584, 132, 80, 28);
  OK->setDefault(true);
  Stop = new QPushButton(QStringLiteral("&Close"), this);
  Stop->setObjectName(QStringLiteral("Stop"));
  Stop->setGeometry(672, 132, 80, 28);
  connect(OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Stop, &QPushButton::clicked, this, [this] { StopClick(); });
}

void TDebugger::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TDebugger::FormActivate() {
  Grid->hide();
  DisplayCells();
  Grid->show();
}

void TDebugger::DisplayCells() {
  const play::TTestPlayView view = play::TestPlayView();
  Label1->setText(FromCore(view.Labels[0]));
  Label2->setText(FromCore(view.Labels[1]));
  Label3->setText(FromCore(view.Labels[2]));
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 14; ++column) {
      const play::TTestPlayCell& cell = view.Cells[row][column];
      Grid->SetCell(column, row, cell.Text);
      Grid->SetCellColours(column, row, cell.Background, cell.Colour, cell.Bold);
    }
}

void TDebugger::StopClick() { done(StopResult); }

bool TTestPlayWindow::ShowPlayOut() {
  TDebugger window(owner_);
  const int result = TableServices().RunModal(window);
  return result != TDebugger::StopResult;
}

}  // namespace quintrel::table
