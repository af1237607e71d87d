// What the table's logic asks of the window: the steps of the auction, the
// play and the end of the hand that only the window can do (panels,
// buttons, dialogs, pictures). The window implements TBoardTable; with
// none installed every step is skipped (tests install recorders). The
// play flow's requests (flow::TPlayTable) come through the same object;
// the play buttons and the end of the hand the table's logic answers
// itself (final here), and the window only shows the result.
#pragma once

#include <cstdint>

#include "board/PlayFlow.h"

namespace quintrel::board {

class TBoardTable : public flow::TPlayTable {
 public:
  // The auction.
  // Start of an auction: the play pad and the end panels hidden, the score
  // pad and the play panel hidden, the board's replay, rebid, save and
  // print commands disabled, Review Bidding disabled, the auction review
  // closed.
  virtual void AuctionStarts() {}
  // No player name is set: tell the learner and open the preferences.
  virtual void GetNewPlayer() {}
  // The window caption, the board panel (number, dealer, vulnerability,
  // generator's number, system), Replay Hand disabled, the contract image
  // hidden.
  virtual void ShowBoard() {}
  virtual void HideHCPPoints() {}
  // The stop light, the auction grid and the bid box are shown.
  virtual void ShowAuction() {}
  // Board.Pad, the grid and Game.StopLightChar changed: the bid box, the
  // seat headers, the grid and the stop light are drawn again, and the
  // Pass panel takes the keyboard focus.
  virtual void AuctionChanged() {}
  // Help highlighted Board.Pad.Suggested: that panel is drawn again.
  virtual void SuggestionShown() {}
  // The auction is over: the bid box hidden, the seat headers black, the
  // contract line drawn and shown, the hint buttons reset, the panels
  // closed and the end-of-bidding panel shown; Start Play enabled and
  // focused, or (passed out) disabled with New Hand focused.
  virtual void AuctionEnded() {}
  // Before a call is taken back: the play panel hidden, the stop light
  // shown.
  virtual void TakingBackCall() {}
  // Calls Resume(token) (Auction.h) from the event loop once seconds have
  // passed since start (the program clock).
  virtual void Pause(double /*start*/, double /*seconds*/, std::uint32_t /*token*/) {}
  // A new board was loaded: the saved-hand comment emptied, Save Hand
  // disabled.
  virtual void NewBoardLoaded() {}

  // The play.
  // A replay starts: the panels, the score pad and the points panel hidden.
  virtual void ReplayStarts() {}
  // All four hands (all) or only South's are face up: Show and Hide
  // enabled accordingly; after showing, the bid box in front when shown.
  virtual void HandsShown(bool /*all*/) {}
  // The hand is over: the board's replay, rebid, save and print commands
  // enabled, the score pad filled and shown with the end-of-scoring panel,
  // New Hand focused.
  virtual void HandEnded() {}

  // flow::TPlayTable: the play buttons and the end of the hand are the
  // table's logic's (CardPlay.h). ClosePanels and ShowHCPPoints are asked
  // by the auction and the play alike.
  void ClearToggle() final;
  void EndOfHand() final;
};

TBoardTable& BoardTable();
// Installs the table for the auction and the play flow alike; nullptr: the
// steps are skipped.
void SetBoardTable(TBoardTable* table);

}  // namespace quintrel::board
