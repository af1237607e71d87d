// The candidate heuristic and the rules for following suit.
//
// ChooseCandidates fills PlayGlob.Candidates with up to five cards for the
// seat to move, best first, by handing the position to one of four rule
// sets: the opening lead (PlayOpen), later leads (PlayLead), following suit
// (below) and ruffing or discarding (PlayDiscard). Every list is checked
// before it leaves: a first card exists, and every card in it is a card
// the mover holds and may play, no card twice. A list that fails is an
// inconsistency of the engine and raises TEngineFault; the program's top
// level answers it with EndOnEngineFault (the logic-error message, then
// the program ends), while a test simply fails on the exception.
//
// FollowSuit decides whether the mover can beat the card now winning; if so
// the second-, third- or fourth-hand rule names a card to beat
// (PlayGlob.CardToBeat) and an alternative (PlayGlob.Alternative), from
// which the candidates are taken; otherwise the mover plays low, signals or
// unblocks. Last, every candidate moves within its run of touching cards,
// and a second candidate as good as the first is dropped.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/Types.h"

namespace quintrel::play {

// The following-suit rules' module variable. One copy, PlayPC.
struct TPlayPC {
  // Set only when the mover holds no card of the led suit: partner has the
  // trick (read by the discard rules).
  std::uint8_t PartnerWinning = 0;
};

extern TPlayPC PlayPC;

void ResetPlayPC();
// The module variables of the card choice (PlayLead, PlayOpen,
// PlayDiscard, PlayPC) back to their start values. Every rule sets what it
// reads before reading it, so this is for a fresh engine, not for the
// rules' sake.
void ResetCardChoice();

// An inconsistency found in the engine's choice of cards.
class TEngineFault : public std::logic_error {
 public:
  explicit TEngineFault(const std::string& what) : std::logic_error(what) {}
};

// The candidates for PlayerToPlay. Throws TEngineFault when the list is
// not sound (see above).
void ChooseCandidates();
// Shows the logic-error message and ends the program at once, nothing
// saved: the program's answer to a TEngineFault.
[[noreturn]] void EndOnEngineFault();

// What the list holds, which decides which elements are cards.
enum class TCandidateKind {
  OpeningLead,  // element 0 only
  Lead,         // elements 0..4
  Follow,       // elements 0..3
  Discard,      // elements 0..3; element 4 is the best discard score
};
// Throws TEngineFault unless element 0 is a card and every card element is
// a card the mover holds and may play, none twice.
void CheckCandidates(TCandidateKind kind);

// The holdings of the current view, named as the following-suit rules name
// them (M, P, L, R for me, partner, LHO, RHO; m, p, l, r their lengths;
// O and T our and their cards; W the card now winning; X = L | W).
struct TSuitNotation {
  THolding M = 0, P = 0, L = 0, R = 0;
  int m = 0, p = 0, l = 0, r = 0;
  THolding O = 0, T = 0;
  THolding M2 = 0, M3 = 0, Mlow = 0, P2 = 0, L2 = 0, R2 = 0, O2 = 0, T2 = 0, T3 = 0;
  int omax = 0, tmax = 0;
  std::uint32_t W = 0, X = 0;
};
TSuitNotation Notation();

// Following suit; PlayGlob.SuitView is the mover's view of the led suit.
void FollowSuit();
void SecondHandPlay();
void SecondHandBelowTheirSecond();
void SecondHandDuck();
void ThirdHandPlay();
void FinesseAgainstLHO();
void FourthHandPlay();
// The card moved within its run of touching cards, with the led suit.
TCardCode NormalizeCard(TCardCode card);
void MergeEquivalent();

// Tests the rules share, on the current view unless a seat is named.
bool EquivalentCards(TCardCode a, TCardCode b);
THolding NextLowerCard(THolding holding, std::uint32_t card);
bool StrongTopPair();
bool NoCardBetween(THolding a, THolding b, THolding holding);
bool PartnerOutOfSuitAndTrumps();
bool CanRuffSideSuit(TSeat seat);
bool RHOSecondBetween();
bool ICanDrawSuit();
bool PartnerDrawsSuit();
int SureTricksTotal();

}  // namespace quintrel::play
