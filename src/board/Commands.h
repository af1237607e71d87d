// Which of the window's commands are offered, from the board's state: the
// menu items, the buttons of the end-of-bidding and end-of-scoring panels
// and the play pad. The window enables each of its commands from this one
// record whenever the table's state changes; commands offered whatever the
// state (Preferences, Exit, the bidding-system, language and help menus,
// the end-of-bidding panel's "Sa&ved Hand") are not in it.
#pragma once

namespace quintrel::board {

struct TCommandState {
  // "&New Hand" and both panels' "Play a &New Hand": a bidding system is
  // open and the table is ready.
  bool NewHand = false;
  // "&Save Hand", "Prin&t Hand": a finished board is on the table.
  bool SaveHand = false;
  bool PrintHand = false;
  // "Play a Saved &Hand", "&Delete a Saved Hand" and the end-of-scoring
  // panel's "Play a &Saved Hand": the saved-hands file holds a board.
  bool SavedHands = false;
  // "Re&play Hand": during the play and after it.
  bool ReplayHand = false;
  // "Re&bid Hand": once the board's hand has ended, also while its play
  // is replayed.
  bool RebidHand = false;
  // "Replay &This Hand" (end-of-scoring panel): as Rebid Hand, until
  // another bidding system is chosen.
  bool ReplayThisHand = false;
  // Exactly one of "Show all &4 hands" and "&Hide N, E, and W hands".
  bool ShowHands = false;
  bool HideHands = false;
  // "&Review Bidding": a board is on the table and its auction is over.
  bool ReviewBidding = false;
  // "S&tart Play": the auction is over with a contract.
  bool StartPlay = false;
  // "&Rebid" and "C&lear Bidding Review": once the table is ready.
  bool Rebid = false;
  bool CloseReview = false;
  // The play pad: Board.Buttons, and the claim during the play.
  bool TakeBack = false;
  bool Hint = false;
  bool PlayHint = false;
  bool ClearTable = false;
  bool Claim = false;

  bool operator==(const TCommandState&) const = default;
};

// The commands offered now. ready: the window has finished its first
// showing (before, no board can be dealt and nothing rebid).
TCommandState CommandState(bool ready);

// A bidding system was chosen: the board on the table is no longer
// offered for "Replay &This Hand".
void BiddingSystemChosen();

}  // namespace quintrel::board
