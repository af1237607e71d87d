// Leads after the first trick. LeadCandidates rates the suits of the seat
// to lead (RateSuits), orders them by their lead score, and for the best
// suits asks CardToLead for the card to lead and, where worth trying, a
// second card of the same suit; a stop rule decides how many suits are
// offered. The cards go to PlayGlob.Candidates, best first.
//
// "I" is the seat to lead; partner, LHO and RHO the others; "A tops B"
// means A > B as unsigned numbers.
#pragma once

#include <array>
#include <cstdint>

#include "model/Types.h"

namespace quintrel::play {

struct TSuitScore {
  std::int32_t Score = 0;
  TSuit Suit = 0;
};

// The lead rule's module variables. One copy, PlayLead. They hold the
// values of the last CardToLead call; nothing outside the lead rule reads
// them (LeadLow, which it shares, is in PlayGlob).
struct TPlayLead {
  bool NoAlternative = false;    // no second card of this suit is offered
  THolding TopCard = 0;          // my highest card, or the high card a rule put in its place
  std::array<TSuitScore, 4> SortedSuits{};  // the suits by lead score, best first
};

extern TPlayLead PlayLead;

void ResetPlayLead();

// Fills PlayGlob.Candidates (all 0 on entry) with up to five lead cards.
void LeadCandidates();
// My four suits by LeadScore, highest first; equal scores keep the order
// spades, hearts, diamonds, clubs.
const std::array<TSuitScore, 4>& SortSuits();
// Whether to offer no further suit, given the cards offered so far and the
// next suit's score (the best score is the first of SortedSuits).
bool StopAddingSuits(int count, int nextScore);

struct TLeadCards {
  TCardCode MainCard = 0;
  TCardCode AltCard = 0;  // 0: none
};
// The card to lead in suit and a second card of it (when allowed and worth
// trying). Leaves PlayGlob.SuitView at my view of suit.
TLeadCards CardToLead(TSuit suit, bool allowAlternative);

// Parts of CardToLead, on my view of the suit in hand.
void LowLeadTest();
THolding CardAboveSingleton(THolding card);
THolding RaiseToTopOfRun(THolding card, THolding holding);
bool DefenderEvenCount();
TCardCode SuitPreferenceLead(TSuit suit);
bool LeadFromPartnerElsewhere(TSuit suit);

}  // namespace quintrel::play
