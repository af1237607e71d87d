// Ruffing and discarding, for a seat that holds no card of the led suit.
// RuffOrDiscard decides from the state of the trick whether to ruff,
// whether to offer both a ruff and a discard to the look-ahead, and with
// which trump; ChooseDiscard rates every suit the seat holds with a table
// of fixed scores (higher is a better discard), takes the discard from the
// best suit and a second one from the runner-up, and leaves the best score
// in element 4 of the candidates.
//
// The best score can be negative (-1 when the trump suit rates best, down
// to -5 for a side suit), so element 4 carries it as a signed 16-bit value:
// read it with BestDiscardScore, never as a plain card word.
#pragma once

#include <cstdint>

#include "model/Types.h"
#include "play/StoredList.h"

namespace quintrel::play {

// The discard rules' module variables. One copy, PlayDiscard.
struct TPlayDiscard {
  std::int32_t DiscardScore = 0;     // the score of the suit being rated
  std::int32_t TheirTrumpsLeft = 0;  // trumps after this trick; 0 in no trump
  std::int32_t OurTrumpsLeft = 0;
  TSuit RatedSuit = 0;               // the suit ChooseDiscard is rating
};

extern TPlayDiscard PlayDiscard;

void ResetPlayDiscard();

// Element 4 of a discard path's candidates, as the signed score it holds.
int BestDiscardScore(const TCandidates& candidates);
void SetBestDiscardScore(TCandidates& candidates, int score);

// Whether partner has the trick (partnerWins) and, at second hand, whether
// partner's top card beats the card led and all of LHO's (partnerTops);
// read from the mover's view of the led suit.
void TrickStatus(bool& partnerWins, bool& partnerTops);
// A mover void in the led suit and holding trumps in a suit contract:
// writes PlayGlob.Candidates (through ChooseDiscard too). PlayGlob.SuitView
// is the mover's view of the led suit on entry and on another suit after.
void RuffOrDiscard();
// Writes elements 0, 1 and 4 of PlayGlob.Candidates: the discard, a second
// discard or 0, and the best score.
void ChooseDiscard();
// TSuitView::TopTricks of the current view: the top winners of the side
// holding the suit's highest card, negative for the opponents.
void CountTopTricks();
// The scores of the suit being rated (PlayDiscard.RatedSuit, the current
// view) in two of the table's cases; both set DiscardScore too.
int ScoreDiscardShort();
int ScoreDiscardSuit();

}  // namespace quintrel::play
