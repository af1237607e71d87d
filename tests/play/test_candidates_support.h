// Helpers for the tables of the card-choice rules: deals written with only
// the cards that matter, and the candidate list as text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Position.h"
#include "model/Common.h"
#include "model/GameState.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"

namespace quintrel::play::test {

// A deal from four partial hands, North first, each written spades first
// with dots between the suits ("AKQ.T9..32"). Every card not named goes,
// from the spade ace down to the club two, to the hand holding the fewest
// cards (the first in the order North, East, South, West on a tie), so a
// hand written with 13 cards is dealt exactly as written.
inline std::string FillDeal(std::string_view north, std::string_view east,
                            std::string_view south, std::string_view west) {
  const std::array<std::string_view, 4> partial{north, east, south, west};
  THolding hands[4][4] = {};
  THolding used[4] = {};
  int count[4] = {};
  for (int seat = 0; seat < 4; ++seat) {
    int suit = Spades;
    for (char c : partial[seat]) {
      if (c == '.') {
        --suit;
        continue;
      }
      const THolding bit = RankBitOfChar(c);
      if (suit < 0 || !bit || (used[suit] & bit)) return "bad hand: " + std::string(partial[seat]);
      hands[seat][suit] |= bit;
      used[suit] |= bit;
      ++count[seat];
    }
  }
  for (int suit = Spades; suit >= Clubs; --suit)
    for (int rank = 14; rank >= 2; --rank) {
      const THolding bit = THolding(1) << rank;
      if (used[suit] & bit) continue;
      int seat = 0;
      for (int s = 1; s < 4; ++s)
        if (count[s] < count[seat]) seat = s;
      hands[seat][suit] |= bit;
      ++count[seat];
    }
  std::string deal = "N:";
  for (int seat = 0; seat < 4; ++seat) {
    if (seat) deal += ' ';
    for (int suit = Spades; suit >= Clubs; --suit) {
      for (int rank = 14; rank >= 2; --rank)
        if (hands[seat][suit] & (THolding(1) << rank)) deal += RankChar(TRank(rank));
      if (suit) deal += '.';
    }
  }
  return deal;
}

// The card elements of the candidate list (elements 0..3, or 0..4 when
// leading) as card texts, "-" for an empty element before a later card.
inline std::string CandidateCards() {
  const TCandidates& c = PlayGlob.Candidates;
  const int cards = Game.PositionInTrick == 1 ? 5 : 4;
  int last = -1;
  for (int i = 0; i < cards; ++i)
    if (c[i]) last = i;
  std::string text;
  for (int i = 0; i <= last; ++i) {
    if (i) text += ' ';
    text += c[i] ? CardText(c[i]) : std::string("-");
  }
  return text;
}

// ChooseCandidates at the current position, its cards as text.
inline std::string Choose() {
  ChooseCandidates();
  return CandidateCards();
}

}  // namespace quintrel::play::test
