// Prints what the game model makes of one fixed board: the four hands with
// their points, the call texts in their three forms and a few scores. The
// exit code is 0 when the deal reads back as it was written.
#include <cstdio>
#include <string>

#include "model/Common.h"
#include "model/Cp1252.h"
#include "model/DealText.h"
#include "model/GameState.h"
#include "model/Score.h"

using namespace quintrel;

namespace {

int Points(const THolding (&hand)[4]) {
  int points = 0;
  for (THolding h : hand) {
    points += 4 * !!(h & BitAce) + 3 * !!(h & BitKing) + 2 * !!(h & BitQueen) + !!(h & BitJack);
  }
  return points;
}

void Print(const std::string& cp1252) { std::printf("%s", Cp1252ToUtf8(cp1252).c_str()); }

}  // namespace

int main() {
  const std::string deal =
      "N:AQ93.K84.QJ2.T75 KT6.AJ972.K5.A83 J874.Q6.A943.KJ6 52.T53.T876.Q942";
  ResetGameState();
  TMessage error;
  if (!ParseDeal(deal, &error)) {
    Print("The deal cannot be read: " + MessageEnglishText(error) + "\n");
    return 1;
  }
  Print("Deal " + deal + "\n\n");
  for (TSeat seat = North; seat <= West; ++seat) {
    std::string line = std::string(SeatNames[seat]);
    line.resize(7, ' ');
    for (int suit = Spades; suit >= Clubs; --suit) {
      std::string holding = HoldingText(TSuit(suit), Game.Holdings[seat][suit], false);
      holding.resize(8, ' ');
      line += holding;
    }
    Print(line + " " + std::to_string(Points(Game.Holdings[seat])) + " points\n");
  }

  Print("\nCall   short  symbol  doubled\n");
  for (TBidCode code : {TBidCode(0), TBidCode(1), TBidCode(2), TBidCode(3), TBidCode(17),
                        TBidCode(36), NoCall}) {
    std::string line = std::to_string(code);
    line.resize(7, ' ');
    std::string shortText = CallShortText(code);
    shortText.resize(7, ' ');
    std::string symbol = CallText(code);
    symbol.resize(8, ' ');
    Print(line + shortText + symbol + CallLongText(code, 1) + "\n");
  }

  Print("\nScores for North-South\n");
  struct Board {
    const char* text;
    TBidCode contract;
    int doubling;
    TSeat declarer;
    int tricks;
    bool vulnerable;
  };
  const Board boards[] = {
      {"3NT by South, nine tricks, not vulnerable", MakeBid(3, NoTrump), 0, South, 9, false},
      {"4S doubled by West, eight tricks, vulnerable", MakeBid(4, Spades), 1, West, 8, true},
      {"6H by North, twelve tricks, vulnerable", MakeBid(6, Hearts), 0, North, 12, true},
      {"Passed out", CallPass, 0, South, 0, false},
  };
  for (const Board& b : boards) {
    std::int32_t score = ScoreContract(b.contract, b.doubling, b.declarer, b.tricks, b.vulnerable);
    Print(std::string(b.text) + ": " + std::to_string(score) + "\n");
  }

  bool same = MakeDealText(Game.Holdings) == deal;
  Print(same ? "\nThe deal reads back as written.\n" : "\nThe deal does not read back!\n");
  return same ? 0 : 1;
}
