/*
 * Works out which of the window's commands are offered, reading only Game's phase and contract,
 * Board's play buttons and replay flags, and whether the saved-hands file holds any section; every
 * field is recomputed from that state on each call.
 */
#include "board/Commands.h"

#include "board/BoardState.h"
#include "board/SavedHands.h"
#include "model/BiddingSystem.h"
#include "model/GameState.h"
#include "model/HandData.h"

namespace quintrel::board {

TCommandState CommandState(bool ready) {
  const std::uint8_t phase = Game.GameState;
  const bool playing = phase == PhasePlay || phase == PhaseTestPlay;
  const bool handOver = phase == PhaseHandOver;
  const TPlayButtons& buttons = Board.Buttons;
  TCommandState c;
  c.NewHand = ready && BiddingSystemOpen();
  c.SaveHand = c.PrintHand = handOver;
  c.SavedHands = SavedHands().File.Ini().SectionCount() > 0;
  c.ReplayHand = playing || handOver;
  // Rebid Hand needs a replay to be possible and the board's hand to have been played out once.
  c.RebidHand = c.ReplayHand && Board.PlayedOut;
  c.ReplayThisHand = c.ReplayHand && Board.ReplayOffered;
  // Hide is offered only when all four seats are face up, and Show in every other case, so exactly
  // one of the two is ever on.
  c.HideHands = Game.FaceUpSeats == AllSeats;
  c.ShowHands = !c.HideHands;
  c.ReviewBidding = phase != PhaseAuction && phase != PhaseNoBoard;
  // A passed-out auction has ended but leaves no contract, so play cannot start.
  c.StartPlay = phase == PhaseAuctionOver && Game.LastCall != CallPass;
  c.Rebid = c.CloseReview = ready;
  c.TakeBack = buttons.TakeBack;
  c.Hint = buttons.Hint;
  // Play Hint is offered only while the plain hint is offered too.
  c.PlayHint = buttons.PlayHint && buttons.Hint;
  c.ClearTable = buttons.ClearTable;
  c.Claim = playing;
  return c;
}

void BiddingSystemChosen() { Board.ReplayOffered = false; }

}  // namespace quintrel::board
