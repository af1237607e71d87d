// The table's own variables for the board in progress, beside the game
// state of the model: the expected auction, the generator's number of the
// deal, the points text, the typed-call buffers, the auction grid, the bid
// box as it should show, and the pause in progress. One object, Board,
// that every part of the table reaches as the single copy;
// ResetBoardState() puts every field back to its start value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/AuctionState.h"
#include "model/Types.h"

namespace quintrel::board {

// The auction grid: four columns West, North, East, South (seat s in
// column (s + 1) & 3), one row for each circuit of the table from West.
// Cells hold the texts the grid shows (Windows-1252, "~" escapes for the
// suit symbols).
struct TAuctionGrid {
  std::vector<std::array<std::string, 4>> Cells;  // Cells.size() rows exist
  int RowCount = 0;                               // rows the grid shows
  int CurrentRow = 0;                             // the row kept in view
};

// What the bid box shows (set by AdjustBidPad and the Help button).
struct TBidPadState {
  // Shown[strain][level]: the bid panel is shown (levels 1..7; 0 unused).
  std::array<std::array<bool, 8>, 5> Shown{};
  bool DoubleEnabled = false;
  bool RedoubleEnabled = false;
  // The seat whose header is drawn in yellow: the seat to call.
  TSeat SeatToCall = 0;
  // The call whose panel Help highlighted (NoCall: none).
  TBidCode Suggested = NoCall;
};

// The words of the calls in the window's language (Windows-1252): the
// captions of the hidden labels LabelPass, LabelDbl and LabelRedbl, and of
// the Pass button. The window sets them whenever its language changes.
struct TCallWords {
  std::string Pass = "Pass";
  std::string Double = "Dbl";
  std::string Redouble = "ReDbl";
  std::string PassButton = "&Pass";
};

// An input of the learner's kept while a computer seat's call waits: a key
// of the bid box as BidKeyDown reads it (Key), or a click on a panel of
// the bid box (Panel, the first two characters of its name).
struct TKeptInput {
  int Key = 0;
  std::string Panel;
};

// The play pad's commands as they should show.
struct TPlayButtons {
  bool TakeBack = false;    // "Take &Back"
  bool Hint = false;        // "H&int" enabled
  bool PlayHint = false;    // "Play H&int" shown instead of "H&int"
  bool ClearTable = false;  // "Clear &Table"
};

// A wait before the table goes on by itself.
enum class TPause : std::uint8_t {
  None,
  ComputerCall,  // 1.5 seconds before a computer seat's call
  MakeBid,       // 0.8 seconds with the suggested call highlighted
};

struct TBoardState {
  // The expected auction, one call text per call from the dealer on,
  // upper-cased; "P" is appended whenever the auction runs past its end.
  std::vector<std::string> BidList;
  std::string HandSeedText;  // the generator's state before the deal, signed decimal
  std::string PointsText;    // the board's points text ("N:12 14 1 0")
  std::vector<std::string> PointsLines;  // PointsText's items
  std::string LeadDirector;  // the board's, from its hand-over record or its saved section
  bool HandsDealt = false;   // a board was dealt since the table was shown

  // Typed-call buffers: the strain letter (always the English C, D, H, S
  // or N) and the level digit; during the play a suit letter and a rank.
  std::string CardSuitKey;
  std::string CardRankKey;

  // The auction as the table has made it (MakeBid), from the dealer on.
  TAuctionState Auction;
  TAuctionGrid Grid;
  TBidPadState Pad;
  TCallWords Words;
  TPlayButtons Buttons;
  // The board's hand has ended since its auction began (Rebid Hand stays
  // offered while its play is replayed), and Replay This Hand is offered
  // (until another bidding system is chosen). See Commands.h.
  bool PlayedOut = false;
  bool ReplayOffered = false;

  // The pause in progress. Every pause carries a token; a pause that ends
  // with another token than Token is stale and does nothing.
  TPause Pending = TPause::None;
  std::uint32_t Token = 0;
  // The learner's calls made while computer seats' calls waited, in the
  // order made; handled once South is to call (Auction.h).
  std::vector<TKeptInput> KeptInput;
};

extern TBoardState Board;

void ResetBoardState();

}  // namespace quintrel::board
