// The flow of a board from New Hand to the end of the auction: the board
// the dealer hands over is loaded into the game state and the hands, every
// computer seat makes the call the sequence prescribes after its pause, and
// at South's turn the bid box and the keyboard are accepted only with the
// prescribed call. Each call updates the contract, the declarer, the
// doubling, the auction grid, the stop light and the bid box.
//
// The routines keep the names the table's handlers have. What only the
// window can do (panels, buttons, the bid box's widgets, dialogs) is asked
// of the board table (BoardTable.h) at the places where the auction needs
// it; the window reads what to show from Board (BoardState.h) and Game.
//
// Pauses are never waited for here: a routine that must pause asks the
// table to call Resume(token) once the time has passed and returns. While a
// computer seat's call waits, the learner's calls (bid-box clicks, and the
// level, strain, pass and double keys) are kept, in order, and handled once
// the computer seats have called: at South's turn each is taken as if made
// then, until one of them is accepted; what is kept beyond it, or all of it
// when the auction ends first, is refused with one beep. Help and Make Bid
// are refused while any pause lasts, and so are calls during Make Bid's
// own pause. Backspace, a new board and a rebid end the pause and drop what
// was kept; a change of the window's language drops the kept keys (their
// letters may mean other calls in it) with one beep and keeps the clicks;
// and a Resume with an old token does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Message.h"

#include "board/BoardState.h"
#include "board/BoardTable.h"
#include "board/TableKeys.h"
#include "model/Types.h"

namespace quintrel::board {

// Seconds of the pauses.
inline constexpr double MakeBidSeconds = 0.8;

// New Hand: deals a board from the open sequence file and starts its
// auction. False when no board could be dealt or the board's expected
// auction cannot be bid (the learner has been told why); the table is
// then left as it was.
bool NewHandClick();
// Loads the board in the game state and Board into the hands and starts
// its auction (Rebid, a saved board, and New Hand after its deal).
void StartNewHand();
// The end-of-bidding panel's Rebid.
void EOBRebidClick();
void ResetGame();
void ResetBids();
void InitEachBid();
void AdjustBidPad();
void AcceptBid();
void BidToHuman();
// CurCall := the prescribed call of the seat to call; "P" is appended to
// BidList when it has no item for this call.
void ExpectedCall();
// Whether the table's auction (Board.Auction) is over.
bool AuctionIsOver();
// Makes CurCall for the seat to call in Board.Auction, and sets the
// contract, the doubling and the declarer of the game state from it.
void MakeBid();
void AddBid(int index);
// The auction grid written again from the calls made (AuctionSoFar) in the
// words of the window's language (Board.Words), as AddBid wrote them; its
// rows and the row kept in view stay. After a change of language, in the
// auction, the play and at the end of the hand.
void RewordBidGrid();
void AfterBidding();

// A pause ended (the table calls it with the token it was given).
void Resume(std::uint32_t token);
// Ends the pause in progress, if any, so that it does nothing when its
// time comes (a new board, a rebid, a take-back, the window closing).
void CancelPause();
bool Pausing();
// Drops the learner's calls kept during a computer seat's pause, without a
// sound: for a new board.
void DropKeptInput();
// After a change of the window's language: drops the kept keys, whose
// letters may mean other calls in the new language, with one beep when
// there were any, so that none is lost without a sign; the kept clicks on
// the bid box mean the same call in every language and stay, in order.
void DropKeptKeys();

// The bid box. The panel names are "C1" .. "N7", "Pa" (Pass) and "XB"
// (both double panels); only their first two characters count.
void BidButClick(std::string_view panelName);
void ProcessBid();
void BadKey();
void ButHelpBidClick();
void ButMakeBidClick();
void ButTakeBackBidClick();
void ZipBids();
// CurCall := the call typed or clicked (BidBuffer).
void TypedBidToCode();

// A key at the learner's turn in the auction (the window's key codes,
// board/TableKeys.h; level digits 1..7, keypad digits too). False when the
// key is no key of the bid box (after the refusal's beep): the window may
// use it.
bool BidKeyDown(int key);

// The panel name of a call ("C1" .. "N7", "Pa", "XB"); empty for no call.
std::string PanelNameOfCall(TBidCode call);
// Whether the call may be made now by the seat to call, by the laws, in
// the table's auction (Board.Auction); false once the auction is over.
bool CallIsLegal(TBidCode call);

// Why an expected auction cannot be bid (no message when it can): a call
// that is no call, or that is not legal where it comes (a double of
// partner, a bid not above the last one, a redouble without a double),
// naming the call's number, its text and its seat. The calls are the items
// of BidList, with passes once it runs out.
TMessage ExpectedAuctionFault(const std::vector<std::string>& bids, TSeat dealer);

}  // namespace quintrel::board
