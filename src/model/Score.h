// Duplicate scoring of a finished board, from North-South's point of view.
#pragma once

#include <cstdint>

#include "model/Types.h"

namespace quintrel {

// The score of a board for North-South. Contract is the last contract
// call (2 for a passed-out board, which scores 0 and also sets
// Game.HandScore to 0); Doubling 0 none, 1 doubled, 2 redoubled; Tricks
// those won by declarer's side; Vulnerable whether that side is.
std::int32_t ScoreContract(TBidCode Contract, int Doubling, TSeat Declarer, int Tricks,
                           bool Vulnerable);

// The penalty for a contract gone down; Shortfall is the negative number
// of tricks missing. Zero or negative.
std::int32_t UndertrickScore(int Shortfall, int Doubling, bool Vulnerable);

// The score of a made contract of Level in Strain with OddTricks tricks
// beyond six (Level or more): contract points, overtricks, the bonus for
// a doubled contract and the part-score, game or slam bonus. Positive.
std::int32_t MadeContractScore(int Level, TStrain Strain, int OddTricks, int Doubling,
                               bool Vulnerable);

}  // namespace quintrel
