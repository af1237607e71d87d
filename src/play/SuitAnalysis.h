// Suit views and suit analysis. Every rule of the engine looks at one suit
// from one seat: "me" is that seat, partner, LHO (the next seat clockwise)
// and RHO the others. The current view is PlayGlob.SuitView; SetSuitView
// moves it and refreshes what the view derives from the four holdings, and
// AnalyseSuit counts by small simulations how many tricks each side takes
// in the suit and where the entries lie. The engine sees all four hands.
//
// Holdings and single cards (rank bits) compare as unsigned numbers: for
// disjoint sets that compares their highest cards.
#pragma once

#include "model/SuitView.h"
#include "model/Types.h"

namespace quintrel::play {

// Points PlayGlob.SuitView at seat's view of suit and brings it up to date:
// the ruff flags always, the card-derived fields when the suit's cards have
// changed since the view last looked.
void SetSuitView(TSeat seat, TSuit suit);
// SetSuitView(PlayerToPlay, suit), then the analysis (SureTricks,
// NextTricks, LastTricks, NetTricks, the entries, LeadFrom, ...), unless
// the suit's cards and the trumps are as at the view's last analysis.
void AnalyseSuit(TSuit suit);

// From which hand the current view's suit is best led: 1 from mine toward
// partner, -1 from partner's toward mine, -2 from partner's toward a
// guarded honour of mine, 0 no preference.
int WhoLeadsSuit();
// Lead an honour through LHO toward partner's top card (1), through RHO
// from partner's hand (-1), or neither (0).
int HonourLeadRule();

// Working copies of the four holdings and lengths of a view, which the
// simulations play card by card.
struct TSimHoldings {
  THolding M = 0, P = 0, L = 0, R = 0;
  int m = 0, p = 0, l = 0, r = 0;
};

// The tricks the cashing side (holdings a, b) takes from the top against
// the following side (c, d), playing the copies as it goes. In a side suit
// of a suit contract it stops when a following hand is void and holds
// trumps; oursCash says whose trump lengths those are (LHO's and RHO's
// when our side cashes, mine and partner's when the opponents do). At most
// 13 rounds, whatever the lengths say.
int CashTopTricks(TSuit suit, THolding& a, int& aLen, THolding& b, int& bLen, THolding& c,
                  int& cLen, THolding& d, int& dLen, bool oursCash);
// Our tricks in a suit whose top card we hold, with the finesse of the
// first round toward partner when lead > 0; adds to the view's
// PartnerEntries and MyEntries. At most 13 rounds.
int CountSuitTricks(TSuit suit, int lead, TSimHoldings& sim);

// A hand's lowest or highest card leaves the copy (nothing when empty).
void PlayLowestCard(THolding& holding, int& length);
void PlayHighestCard(THolding& holding, int& length);

// The card I play to beat x: my lowest card when it is at least x, else
// the first card I hold from x's highest bit up, else my lowest card.
THolding LowestCardAtLeast(std::uint32_t x);
// From card c up to the top of its run of touching cards in my holding.
THolding TopOfSequence(THolding c);
// Whether I, a defender, should signal with a high card in a side suit;
// card receives the card word (on false it is left to the caller, with the
// suit or-ed in). Sets PlayGlob.SignalGiven to the result.
bool ChooseSignal(TSuit suit, TCardCode& card);

// Counts over the game and the current view.
int TricksNeeded();     // tricks the mover's side still needs
int MoverSideTricks();  // tricks the mover's side has won
int CardsLeftInSuit();
int TheirShorterLen();
THolding TheirGuardedCards();  // LHO's cards with two or more, and RHO's
constexpr bool BitIsSet(std::uint32_t value, int bit) { return ((value >> bit) & 1u) != 0; }
constexpr bool AdjacentRanks(std::uint32_t a, std::uint32_t b) { return a == 2 * b || b == 2 * a; }
// LHO's highest card below my highest; the two's bit when there is none or
// when I hold nothing above the two.
THolding LHOBelowMyTop();
THolding OurTrumps();
THolding TheirTrumps();
bool RHOTrumpControl();
bool LHOTrumpControl();
bool ControlledRuffThreat();
bool CanLeadForPartnerRuff();

// Entries. HasEntryInSuit leaves the current view at (seat, suit); the
// next three leave it at the mover's view of suit.
bool HasEntryInSuit(TSeat seat, TSuit suit);
bool HasEntryAnySuit(TSeat seat, TSuit suit);
bool HasEntryOtherSuit(TSeat seat, TSuit suit);
bool WinnerWherePartnerVoid(TSeat seat, TSuit suit);
// An entry to RHO (LHO) in another suit, seen from the mover; the current
// view is put back.
bool RHOEntryElsewhere(TSuit suit);
bool LHOEntryElsewhere(TSuit suit);

// No card of theirs lies between my top card and low: the walk goes down
// from just below topCard while the rank is above low and theirs does not
// hold it, and never below the two.
bool NoTheirCardBetween(THolding topCard, THolding low, THolding theirs);

}  // namespace quintrel::play
