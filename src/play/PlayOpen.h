// The opening lead. It is chosen by fixed rules, never by the look-ahead:
// every suit of the opening leader gets an attacking (active) and a safe
// (passive) score, blended by LeadActivity, which falls as the leader's
// high-card points rise; the best suit is led and the card within it is
// picked by a fixed rule.
//
// The blend and the honour bonus are rounded exactly in integers (the
// weight is a whole number of tenths), halves to the even number, so the
// lead never depends on floating-point noise.
#pragma once

#include "model/Types.h"

namespace quintrel::play {

// The opening lead's module variables. One copy, PlayOpen.
struct TPlayOpen {
  // The weight of the active score, 0.0 .. 0.3; set by every opening lead.
  double LeadActivity = 0;
  // The same weight in tenths (0..3), which the integer blend uses.
  int LeadActivityTenths = 0;
};

extern TPlayOpen PlayOpen;

void ResetPlayOpen();

// Sets Game.ChosenCard to the opening lead of PlayerToPlay (CurrentHand).
void ChooseOpeningLead();
// The score of a suit the leader holds.
int RateOpeningLeadSuit(TSuit suit);
// The two scores blended and adjusted for the contract, the suit's shape
// and the lead director.
int ScoreOpeningLead(TSuit suit, int active, int passive);
// Sets Game.ChosenCard to the card to lead in the suit.
void DefaultLeadCard(TSuit suit);
// Three touching cards from the top, or one gap below the top two (KQJ,
// KQT); true for fewer than three cards.
bool TopSequence(TSuit suit);
// A top card, a gap, and two touching cards below it (KJT, AQJ, QT9).
bool InteriorSequence(TSuit suit);

// num / den rounded to the nearest integer, halves to the even one
// (den > 0).
int RoundHalfEven(int num, int den);

}  // namespace quintrel::play
