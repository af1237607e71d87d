#include "table/BoardPanel.h"

#include <QLabel>
#include <array>

namespace quintrel::table {

namespace {

constexpr std::int32_t Red = 0x0000FF, Grey = 0x808080, Black = 0x000000, White = 0xFFFFFF;

QLabel* MakeLabel(QWidget* parent, const char* name, QRect place,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(alignment);
  label->setGeometry(place);
  return label;
}

TShape* Bar(QWidget* parent, const char* name, QRect place) {
  auto* bar = new TShape(parent, QString::fromLatin1(name), TShape::TKind::Rectangle);
  bar->setGeometry(place);
  return bar;
}

}  // namespace

TBoardPanel::TBoardPanel(QWidget* parent) : TPanel(parent, QStringLiteral("DupBd")) {
  setGeometry(-2, 0, 123, 102);
  MakeLabel(this, "DupBdLabel1", {6, 6, 76, 16});
  MakeLabel(this, "DupBdLabel3", {6, 24, 76, 16});
  MakeLabel(this, "DupBdLabel2", {6, 42, 76, 16});
  Dup = new TPanel(this, QStringLiteral("Dup"));
  Dup->setGeometry(84, 4, 35, 67);
  NorthVul = Bar(Dup, "NorthVul", {0, 0, 35, 8});
  SouthVul = Bar(Dup, "SouthVul", {0, 59, 35, 8});
  WestVul = Bar(Dup, "WestVul", {0, 8, 8, 51});
  EastVul = Bar(Dup, "EastVul", {27, 8, 8, 51});
  // The number, dealer and vulnerability inside the board, in a smaller
  // face so that "None" and "Both" fit between the bars.
  TheBoardNo = MakeLabel(Dup, "TheBoardNo", {8, 10, 19, 14}, Qt::AlignCenter);
  TheDealer = MakeLabel(Dup, "TheDealer", {8, 26, 19, 14}, Qt::AlignCenter);
  TheVul = MakeLabel(Dup, "TheVul", {1, 42, 33, 14}, Qt::AlignCenter);
  for (QLabel* inside : {TheBoardNo, TheDealer, TheVul}) {
    QFont small = inside->font();
    small.setPointSize(7);
    inside->setFont(small);
  }
  HandSeed = MakeLabel(this, "HandSeed", {6, 72, 113, 14});
  BidSysLabel = MakeLabel(this, "BidSysLabel", {6, 86, 113, 14});
}

void TBoardPanel::ShowBoard(const TBoardText& board) {
  TheBoardNo->setText(QString::number(board.BoardNo));
  TheDealer->setText(board.DealerLetter);
  TheVul->setText(board.Vulnerability);
  HandSeed->setText(board.Seed);
  NorthVul->SetBrush(board.NorthSouthVulnerable ? Red : Grey, TShape::TFill::Solid);
  SouthVul->SetBrush(board.NorthSouthVulnerable ? Red : Grey, TShape::TFill::Solid);
  EastVul->SetBrush(board.EastWestVulnerable ? Red : Grey, TShape::TFill::Solid);
  WestVul->SetBrush(board.EastWestVulnerable ? Red : Grey, TShape::TFill::Solid);
  const std::array<TShape*, 4> bars = {NorthVul, EastVul, SouthVul, WestVul};
  for (TShape* bar : bars) bar->SetPen(Black, 0);
  bars[board.Dealer & 3]->SetPen(White, 1);
  BidSysLabel->setText(board.System);
  update();
}

}  // namespace quintrel::table
