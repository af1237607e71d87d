#include "board/TableBoard.h"

#include "board/BoardState.h"
#include "model/GameState.h"

namespace quintrel::board {

TTableBoard BoardAtTable() {
  TTableBoard b;
  b.BoardNo = Game.BoardNo;
  b.Dealer = Game.Dealer;
  b.Vulnerability = Game.Vulnerability;
  b.Deal = Game.DealText;
  (void)ParseDealText(Game.DealText, b.Holdings);  // a deal that cannot be read holds no cards
  b.BidList = Board.BidList;
  b.Lights = Game.Lights;
  b.PointsText = Board.PointsText;
  b.HandSeedText = Board.HandSeedText;
  b.LeadDirector = Board.LeadDirector;
  b.Auction = {Game.LastCall, Game.Doubled, Game.Declarer, Game.BidCount};
  b.DeclarerTricks = Game.DeclarerTricks;
  b.HandScore = Game.HandScore;
  b.PlayedTricks = PlayedTricksText();
  return b;
}

void PutBoardOnTable(const TTableBoard& board) {
  Game.BoardNo = board.BoardNo;
  Game.Dealer = board.Dealer;
  Game.Declarer = board.Auction.Declarer;
  Game.Vulnerability = board.Vulnerability;
  Game.DealText = board.Deal;
  Board.PointsText = board.PointsText;
  Board.BidList = board.BidList;
  Game.Lights = board.Lights;
  Board.LeadDirector = board.LeadDirector;
  Board.HandSeedText = board.HandSeedText;
}

}  // namespace quintrel::board
