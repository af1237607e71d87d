// Rating the suits for a lead. RateSuits gives each suit of the seat to
// move a lead score (TSuitView::LeadScore of the mover's views) and leaves
// behind, in PlaySuit, the position totals that the scoring rules, the
// choice of the card to lead and the following and discarding rules read
// (entries, sure tricks, trump lengths, ruffing chances). They describe the
// position of the latest rating, real or simulated, whichever seat it
// rated, until the next one.
//
// "I" is the seat to move, partner, LHO and RHO the others; "A tops B"
// means A > B as unsigned numbers; a side suit is any suit but trumps (in
// no trump every suit).
#pragma once

#include <cstdint>

#include "model/Types.h"

namespace quintrel::play {

// The totals of the latest rating. One copy, PlaySuit.
struct TPlaySuit {
  std::int32_t TricksStillNeeded = 0;  // TricksNeeded at the start of the rating
  std::int32_t OurMaxTrumpLen = 0;     // longer trump holding of our side; 0 in no trump
  std::int32_t TheirMaxTrumpLen = 0;   // the same for the opponents
  std::int32_t TheirTrumpTricks = 0;   // minus the trump suit's SureTricks
  std::int32_t MyEntryCount = 0;       // entries summed over the suits
  std::int32_t PartnerEntryCount = 0;
  std::int32_t LHOEntryCount = 0;
  std::int32_t RHOEntryCount = 0;
  std::int32_t MyRuffSuitCount = 0;    // suits in which I can ruff
  std::int32_t PartnerRuffSuitCount = 0;
  std::int32_t OurSureTricks = 0;      // sum of the positive SureTricks
  std::int32_t SideSureTricks = 0;     // the same over the side suits
  std::int32_t TheirSureTricks = 0;    // sum of the negative SureTricks, as a positive number
  std::int32_t StrandedTricks = 0;     // net tricks of side suits in which I am void
  bool SplitTops = false;
  bool WantPartnerLead = false;
  bool ShortHandRuff = false;
  bool RuffThreat = false;
  bool LeadToPartnerSuit = false;
  bool SomeLeadFromMe = false;
  bool MyTrumpHigh = false;
  bool PartnerTrumpHigh = false;
  std::int32_t MyShortLoserLen = 13;
  std::int32_t PartnerShortLoserLen = 13;
  bool DefenceTopTrump = false;
};

extern TPlaySuit PlaySuit;

// Rates the four suits of PlayerToPlay, who is to lead (CurrentHand its
// hand, the views bound). On return PlayGlob.SuitView is at one of my
// views; every suit I hold scores at least 1, a void suit -1000.
void RateSuits();

// The scores of one suit; PlayGlob.SuitView at my view of suit.
int GeneralSuitScore(TSuit suit);
int LosingSuitScore(TSuit suit);
int MinimalSuitScore(TSuit suit);
int DeclarerSuitScore(TSuit suit);
int DeclarerTrumpScore();
int AdjustForRuff(int score);
int DefenderSuitScore(TSuit suit);
int DefenderSideSuitScore(TSuit suit);
int DefenderTrumpScore(TSuit suit);

// Predicates the scoring rules share, on the current view.
bool BothOpponentsFollow();
bool OneTopToKnockOut();
bool CrossRuffPossible();
// In seat's own view of suit its holding tops all the others', or it has
// an entry in another suit. The current view is put back.
bool HoldsTopOrEntry(TSeat seat, TSuit suit);
int DefenceSpareTricks();
int TricksNeededLess1();
bool SingletonDrops();
bool UnblockFirst();
bool OpponentDiscardsFirst();
bool OpponentRuffsBy(int n);
bool DiscardSuitAvailable();
bool CashThenRuffShort(TSuit suit);

// The declarer side's predicates.
bool RuffInPartnersHand();
bool RuffInMyHand();
bool PartnerShortHere(TSuit suit);
bool ShortTrumpHandCanRuff();

// The defenders' predicates.
bool ShortTrumpOpponentRuffs();
bool OpponentSingletonTop();
bool LHOTrumpsOverPartner();
bool LongTrumpOpponentSingleton(TSuit suit);
TSuit OpeningLeadSuit();

}  // namespace quintrel::play
