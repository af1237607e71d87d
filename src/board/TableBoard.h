// The board on the table as one record: what a save writes, what the
// replay of a saved board reads back, what the printout shows and what
// the play loads. The table keeps the board's values in the game state
// (Game) and the table's state (Board); BoardAtTable reads them into the
// record and PutBoardOnTable writes a record's board data back, so every
// part that takes a board from the table or puts one on it goes through
// this pair.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DealText.h"
#include "model/Types.h"

namespace quintrel::board {

// The outcome of an auction, as the table's auction leaves it.
struct TAuctionOutcome {
  TBidCode LastCall = CallPass;  // the last contract call; pass when passed out
  int Doubled = 0;
  TSeat Declarer = 0;  // the contract side's first to name the final strain
  int BidCount = 0;    // calls made, the closing passes included
};

struct TTableBoard {
  std::int32_t BoardNo = 0;
  TSeat Dealer = South;
  TVulnerability Vulnerability = 0;
  std::string Deal;             // deal text ("N:...")
  TDealHoldings Holdings = {};  // the deal's holdings as dealt; none when it cannot be read
  // The calls from the dealer on, upper-cased: the expected auction, with
  // the passes the auction added once it is bid.
  std::vector<std::string> BidList;
  std::vector<std::string> Lights;  // the stop lights, upper-cased
  std::string PointsText;
  std::string HandSeedText;
  std::string LeadDirector;  // the hand-over record's; its first four letters count
  // The contract; before the auction its declarer is the one handed over.
  TAuctionOutcome Auction{CallPass, 0, South, 0};
  // The play.
  int DeclarerTricks = 0;
  std::int32_t HandScore = 0;
  std::string PlayedTricks;  // PlayedTricksText
  std::string Comment;       // a saved board's comment
};

// The board on the table now.
TTableBoard BoardAtTable();

// Puts the board's data on the table in place of the board there: its
// number, dealer, vulnerability, declarer, deal, calls, stop lights,
// points, generator text and lead director. The auction and the play are
// the caller's to start.
void PutBoardOnTable(const TTableBoard& board);

}  // namespace quintrel::board
