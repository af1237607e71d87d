// The board panel in the table's top left corner: the board drawn as a
// duplicate board (its number, the dealer's letter, the vulnerability word,
// a bar at each seat red when that side is vulnerable, the dealer's bar
// outlined in white), the generator's number of the deal and the bidding
// system's name.
#pragma once

#include <QString>

#include "model/Types.h"
#include "table/Widgets.h"

class QLabel;

namespace quintrel::table {

class TBoardPanel final : public TPanel {
  Q_OBJECT

 public:
  explicit TBoardPanel(QWidget* parent);

  struct TBoardText {
    int BoardNo = 0;
    QString DealerLetter;
    QString Vulnerability;
    QString Seed;
    QString System;
    bool NorthSouthVulnerable = false;
    bool EastWestVulnerable = false;
    TSeat Dealer = 0;
  };
  void ShowBoard(const TBoardText& board);

  TPanel* Dup = nullptr;
  TShape* NorthVul = nullptr;
  TShape* SouthVul = nullptr;
  TShape* WestVul = nullptr;
  TShape* EastVul = nullptr;
  QLabel* TheBoardNo = nullptr;
  QLabel* TheDealer = nullptr;
  QLabel* TheVul = nullptr;
  QLabel* HandSeed = nullptr;
  QLabel* BidSysLabel = nullptr;
};

}  // namespace quintrel::table
