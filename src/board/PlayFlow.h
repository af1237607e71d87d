// The play of a board around each card: starting the play of a contract,
// the program playing its seats up to the end of the trick, playing one
// card (the learner's or the engine's), the bookkeeping before the next
// card, clearing a completed trick, the hint, taking back the last card
// and Fast Claim. The table's handlers call these routines and the
// selfplay tool calls the same ones, so the tool plays exactly as the
// table does. The engine (play/) chooses the cards; the flow keeps the
// table's state around them.
//
// The hint button and the typed-key buffers are the table's logic
// (CardPlay.h, Auction.h), called directly. What only the window can do
// (panels, the cursor, the trick counters, the won-tricks strip), the play
// buttons and the end of the hand the flow asks of the installed TPlayTable;
// the hands' card controls are the core's display model (HandDisplay.h),
// which tells the window itself.
//
// ChooseCard may raise TEngineFault (play/PlayPC.h) through StartPlay,
// PlayTrickToHuman, SelectCard, ReadyforHuman, ClearPlay, GiveHint and
// FastClaim; the table answers it with EndOnEngineFault.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/TableBoard.h"
#include "model/Types.h"

namespace quintrel::board::flow {

// The window's side of the play, the play buttons and the end of the
// hand. At the table the board answers the last two itself (BoardTable.h);
// the selfplay tool and tests answer them their own way. With none
// installed every step is skipped.
class TPlayTable {
 public:
  virtual ~TPlayTable() = default;
  // The hand is over: at the table the score, all hands, the end-of-hand
  // panel.
  virtual void EndOfHand() {}
  // The play pad and the end-of-bidding and end-of-scoring panels hidden.
  virtual void ClosePanels() {}
  // The play has started.
  virtual void PlayStarted() {}
  virtual void ShowPlayPad() {}
  virtual void CloseBidReviewClick() {}
  // The trick counters from TricksPlayed and DeclarerTricks.
  virtual void PrintWonTricks() {}
  // The cards on the table have been hidden (their controls in the display
  // model): the table repainted, the won-tricks strip shown.
  virtual void TableCleaned() {}
  virtual void ShowHCPPoints() {}
  // The play buttons and the learner's keyboard selection set from the
  // game state ("Take &Back", "H&int", "Clear &Table").
  virtual void ClearToggle() {}
  // Board.Buttons changed: the play pad shows them.
  virtual void PlayButtonsChanged() {}
  virtual void BusyCursor(bool /*busy*/) {}
  virtual void FocusMainWindow() {}
  // Around the engine's choice of each card the program plays (timings).
  virtual void ComputerCardStarts() {}
  virtual void ComputerCardChosen() {}
};

TPlayTable& PlayTable();
void SetPlayTable(TPlayTable* table);  // nullptr: the steps are skipped

// Starts (or starts again) the play of the current contract: a passed-out
// board ends at once; otherwise the position string, the views bound to
// the hands as they are now, the cache emptied, the effort limits from the
// thinking-time setting, and the program plays when the opening leader is
// one of its seats.
void StartPlay();
// The program plays its seats, only up to the end of the current trick
// (with Fast Claim to the end of the board).
void PlayTrickToHuman();
// Plays ChosenCard for the seat to play, at the table and in the play
// state, and keeps the play record's leader entries.
void MakePlay();
// Bookkeeping before the next card: RealCardsPlayed, which cards may be
// clicked, and at a trick's start the effort limits of the search.
void BeforeEachPlay();
// The learner's card: MakePlay, then ReadyforHuman.
void SelectCard();
// After a learner's card: wait for Clear Table, or let the program play.
void ReadyforHuman();
// Clears a completed trick and goes on (the hand ends after the 13th).
void ClearPlay();
// Takes the cards off the table.
void CleanTable();

// The hint: ChosenCard := the engine's card on an empty cache, marked in
// its hand. Nothing happens once every card is played.
void GiveHint();
// Takes back the last card played, whoever played it; the previous trick
// lies complete on the table again when the card led a trick. Nothing
// happens before the first card.
void TakeBackCard();
// The engine's TakeBackTrick, the cards taken back showing in their hands
// again (the caller redraws).
void TakeBackShownTrick();
// The program plays the rest of the board for all four seats at once.
void FastClaim();
// The developer's test play (F12 during play): the engine decides the
// card for the seat to play afresh, showing each candidate's play-out to
// the installed test-play observer (PlayTag.TestPlay); ChosenCard holds
// it, unplayed. GameState becomes 6 for the rest of the board, so every
// later decision at the table is searched afresh too.
void TestPlayCard();

// Makes the calls from the dealer on, a pass for each call once the list
// is exhausted, until at least four calls have been made and the last
// three are passes. A passed-out auction keeps the handed-over declarer.
// False, with the reason in error, when a call is no call.
bool ReadAuction(const std::vector<TBidCode>& calls, TSeat dealer, TSeat handedDeclarer,
                 TAuctionOutcome& outcome, std::string* error = nullptr);
// The calls of an expected auction, a list of call texts (commas or blanks
// between them, a quoted item may hold either), read upper-cased; no call
// (NoCall) for an item that is no call.
std::vector<TBidCode> ReadCallList(std::string_view text);

// Loads a board whose auction is over (its deal, dealer, vulnerability,
// auction and lead director) into the game state and the hand objects
// (each hand set up for its seat and given its dealt cards), with the
// contract, declarer and doubling of the auction, BidCount and LeadCode,
// and GameState 1. The settings (thinking time, bidding system, seat
// masks) are the caller's. False, with the reason, for a deal text that
// cannot be read.
bool LoadPlayBoard(const TTableBoard& board, std::string* error = nullptr);

}  // namespace quintrel::board::flow
