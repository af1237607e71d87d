// The engine's play state: playing a card, taking back a trick, replaying
// the play record, the position string of the look-ahead's keys, the count
// of completed tricks with its time check, and the engine's shared module
// variables.
//
// The real play at the table and the look-ahead's simulated play run
// through the same routines on the same game state (Game), so PlayCard and
// TakeBackTrick are exact inverses: holdings, counts, PositionCards,
// CardsPlayed, PlayerToPlay, TrickLeader, TricksPlayed, DeclarerTricks and
// the PlayHistory entries below CardsPlayed come back exactly. LedSuit and
// the trick's winner are not restored (the next card is a lead, which sets
// them again), nor are the effort counters Totplay and TotplayTotal.
#pragma once

#include <cstdint>
#include <string>

#include "model/Clock.h"
#include "model/GameState.h"
#include "model/Message.h"
#include "model/SuitView.h"
#include "model/Types.h"
#include "play/StoredList.h"

namespace quintrel::play {

// The module variables the engine's rules share. One copy, PlayGlob; the
// totals that the suit rating leaves behind are in PlaySuit (PlaySuit.h).
struct TPlayGlob {
  // One character per card at suit * 13 + rank - 2 (clubs two first, spades
  // ace last): '1' while the card is unplayed, '0' once it is played.
  std::string PositionCards;
  TSuitView* SuitView = nullptr;  // the suit view under analysis
  TCandidates Candidates{};       // candidate cards for the seat to move
  TStoredList SearchCache;        // the look-ahead's position cache
  double SearchStart = 0;         // start of the current candidate, on Clock
  std::uint8_t TestChoice = 0;    // highest candidate the look-ahead may try; 0 none
  std::uint8_t ThinkLevel = 0;    // the Thinking Time setting, 1..10
  std::uint8_t SignalGiven = 0;   // the last card ChooseSignal chose is a signal
  std::int32_t CardToBeat = 0;    // follow-suit thresholds
  std::int32_t Alternative = 0;
  std::uint8_t OpponentWinning = 0;  // an opponent of the mover wins the trick so far
  std::uint8_t LeadLow = 0;          // the lead rule takes the low card
  // The clock of the time limit; null: the program's clock.
  TClock* Clock = nullptr;
};

extern TPlayGlob PlayGlob;

// Every engine variable (PlayGlob and PlaySuit) back to its start value,
// the cache emptied; the clock stays as installed.
void ResetEngine();
// ResetEngine and the look-ahead's variables (ResetPlayTag): every engine
// module back to its start values, as when the program has just started
// (the installed clock, observer and candidate source stay).
void ResetWholeEngine();
// The working values that the engine's rules leave behind for each other
// (the rating totals, the follow-suit thresholds, the candidates, the
// current view) back to their start values. Done at the start of every
// board's play, so that a board plays the same whatever was played before.
void ResetEngineTotals();

TClock& EngineClock();

// Plays card for PlayerToPlay from CurrentHand and moves the trick on.
// Touches neither the screen nor RealCardsPlayed.
void PlayCard(TCardCode card);
// Takes back the cards of the current trick, or all four of the trick just
// completed when the current one is empty. The hands' card controls are
// the caller's.
void TakeBackTrick();
// The play from the start again up to n cards, from PlayHistory; the
// holdings must hold the whole deal (RestoreDeal).
void ReplayPlay(int n);
// No card played; the seat after declarer leads.
void ResetPlay();
// Every card unplayed in PositionCards; the engine's working values reset
// (ResetEngineTotals). Done at the start of a board's play.
void ResetPositionCards();
void MarkPositionCard(TSuit suit, TRank rank, bool played);
// Returns when the holding holds the card. Anything else is an internal
// inconsistency: the logic-error message is shown and the program ends at
// once, nothing saved. A card word without exactly one rank bit (0 among
// them) is never held.
void CheckCardHeld(THolding holding, TCardCode card);
// The message of an inconsistency of the engine: the play, round and hand
// number at which it showed.
TMessage LogicErrorMessage();
// One completed trick, real or simulated; every 1024 tricks the look-ahead's
// time is checked and, when it is up, no further candidate is tried.
void CountSimTrick();
int TrickNumber();
// The program is to play the next card at the table.
bool ComputerToPlay();
// Empties the position cache for a new search.
void ClearSearchCache();

// Consistency of the play state: no card in two hands, cards held plus
// cards played make 52, every count equals the cards held, PositionCards
// marks exactly the cards played, PlayHistory's cards and seats follow the
// tricks, and the trick's leader, winner, led suit, trick counts and
// declarer's tricks agree with the cards played. Asserted after every play
// and take-back in debug builds.
bool PlayStateIsOk();

}  // namespace quintrel::play
