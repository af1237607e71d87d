// The look-ahead. ChooseCard is the engine's one entry: it returns the card
// PlayerToPlay should play now. A forced card comes at once; otherwise the
// candidate heuristic (ChooseCandidates) proposes up to five cards, best
// first, and at the real position of the game, when it proposes at least
// two, up to four of them are tried by playing the whole deal out. Every
// later card of a play-out, for all four seats, again comes from
// ChooseCard, which below the real position takes the heuristic's first
// candidate. The defenders keep the candidate that gives them most tricks,
// declarer's side the one that gives them fewest; on a tie the earlier
// candidate stays, so the heuristic's order decides.
//
// Each search is kept in the position cache (PlayGlob.SearchCache), keyed
// on the position, so a real position met again (after a take-back, or
// inside a later play-out) is not searched again. Only real positions get
// a node; the cache is emptied at the start of every board's play and
// before every hint.
//
// The search plays and takes back cards on the shared game state and puts
// the position back before it returns: holdings, counts, PositionCards,
// CardsPlayed, PlayerToPlay, TrickLeader, DeclarerTricks, and inside a
// trick LedSuit and the trick's winner. The effort counters (Totplay,
// TotplayTotal), TestChoice, the cache and the rules' working totals do
// change.
//
// The effort is bounded three ways: the time a candidate's play-out may
// take (ThinkSeconds, checked every 1024 completed tricks on the engine's
// clock), the cache's capacity, and the tricks simulated since start-up
// (TotplayTotal against ThinkLevel * 70000); each drops TestChoice to 0,
// which lets no further search start until the next trick.
//
// A candidate list that is not sound raises TEngineFault (PlayPC.h) out of
// ChooseCard; the position is then not put back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/Types.h"
#include "play/StoredList.h"

namespace quintrel::play {

// The developer's test-play window, seen from the search. At the position
// under test (PlayTag.DebugNode) the search calls ShowPlayOut after the
// play-out of each candidate, with the game state still at the end of the
// play-out (PlayTag.TotalLosers set); TestPlayView() tells what to show.
// Returning false (the window's Close button) tries no further candidate:
// the best found so far is kept.
class TTestPlayObserver {
 public:
  virtual ~TTestPlayObserver() = default;
  virtual bool ShowPlayOut() = 0;
};

// Where the candidates come from: ChooseCandidates unless a test puts in
// its own rule (the search tests state their candidate lists directly).
using TCandidateSource = void (*)();

// The module's variables. One copy, PlayTag.
struct TPlayTag {
  std::string SearchKey;      // the key of the position being decided
  std::int32_t TotalLosers = 0;  // defenders' tricks at the end of the shown play-out
  // CardsPlayed of the real position under developer test play; 0 otherwise
  // (the opening lead, position 0, is never searched).
  std::int32_t DebugNode = 0;
  // Searches run at the real position since the engine was reset: the
  // cards decided by a search (read by tools and tests).
  std::int32_t RealSearches = 0;
  // Installed by the table (test play) and by tests; ResetPlayTag keeps them.
  TTestPlayObserver* TestPlay = nullptr;
  TCandidateSource CandidateSource = nullptr;  // null: ChooseCandidates
};

extern TPlayTag PlayTag;

// Every variable of the look-ahead back to its start value (the installed
// observer and candidate source stay); the current node forgotten.
void ResetPlayTag();

// The card for PlayerToPlay. tricks: the defenders' tricks from this
// position to the end when known (a cached result or a completed search),
// else 14. Asked only while the mover holds a card.
TCardCode ChooseCard(std::int8_t& tricks);
TCardCode ChooseCard();

// The mover's only card in the last trick, or the one card of the led suit
// the mover holds; 0 when the choice is open.
TCardCode ForcedCard();
// The cache key of the current position: leading, the mover's seat letter
// and PositionCards (53 characters); following, the card now winning (rank
// and suit letter), the led suit's letter and PositionCards (55). The
// tricks already won are not in it: a node's Result counts from the
// position on.
std::string PositionKey();
// A node for the position from SearchKey and the candidates.
std::unique_ptr<TSearchNode> NewSearchNode();
// Tries the node's candidates from the first not yet tried; returns its
// BestCard, tricks := its Result.
TCardCode SearchCandidates(TSearchNode& node, std::int8_t& tricks);
// Back to the position with n cards played, on the path PlayHistory holds.
void RestorePosition(int n);

// What the test-play window shows, as data: a grid of 14 columns (the
// seat names, then the 13 tricks) by 5 rows (the trick numbers, then
// declarer's LHO, dummy, RHO and declarer), and three counters.
struct TTestPlayCell {
  std::string Text;
  bool Bold = false;
  std::int32_t Colour = 0;             // Windows colour value $00BBGGRR
  std::int32_t Background = 0xFFFFFF;  // white; the candidate's card yellow
};
struct TTestPlayView {
  std::array<std::array<TTestPlayCell, 14>, 5> Cells;  // [row][column]
  std::array<std::string, 3> Labels;  // total losers, TestChoice, Totplay
};
inline constexpr std::int32_t TestPlayNavy = 0x800000, TestPlayRed = 0x0000FF,
                              TestPlayYellow = 0x00FFFF;
// From the game state as it is now (at the end of a play-out).
TTestPlayView TestPlayView();

}  // namespace quintrel::play
