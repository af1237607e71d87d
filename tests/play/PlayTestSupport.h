// Shared helpers of the engine's tests: seeded random deals and legal
// cards, and a snapshot of everything PlayCard and TakeBackTrick promise to
// restore.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/DealText.h"
#include "model/GameState.h"
#include "model/Random.h"
#include "play/PlayGlob.h"

namespace quintrel::play::test {

// A deal text drawn with the generator: the 52 cards shuffled and dealt
// thirteen a hand.
inline std::string RandomDeal(TRandom& random) { return ShuffledDealText(random); }

// The cards the seat to play may play now.
inline std::vector<TCardCode> LegalCards() {
  const THands& hand = *Game.CurrentHand;
  const bool follow = Game.PositionInTrick != 1 && hand.Suits[Game.LedSuit].Count > 0;
  std::vector<TCardCode> cards;
  for (TSuit suit = 0; suit < 4; ++suit) {
    if (follow && suit != Game.LedSuit) continue;
    for (TRank rank = 2; rank <= 14; ++rank)
      if (hand.Suits[suit].Holding & (THolding(1) << rank)) cards.push_back(MakeCard(rank, suit));
  }
  return cards;
}

struct TPlaySnapshot {
  THolding Holding[4][4] = {};
  std::int32_t Count[4][4] = {};
  std::string PositionCards;
  int CardsPlayed = 0, PlayerToPlay = 0, TrickLeader = 0, TricksPlayed = 0, DeclarerTricks = 0;
  std::vector<std::pair<TCardCode, TSeat>> History;  // the entries below CardsPlayed

  static TPlaySnapshot Take() {
    TPlaySnapshot s;
    for (TSeat seat = 0; seat < 4; ++seat)
      for (TSuit suit = 0; suit < 4; ++suit) {
        s.Holding[seat][suit] = Game.Hands[seat].Suits[suit].Holding;
        s.Count[seat][suit] = Game.Hands[seat].Suits[suit].Count;
      }
    s.PositionCards = PlayGlob.PositionCards;
    s.CardsPlayed = Game.CardsPlayed;
    s.PlayerToPlay = Game.PlayerToPlay;
    s.TrickLeader = Game.TrickLeader;
    s.TricksPlayed = Game.TricksPlayed;
    s.DeclarerTricks = Game.DeclarerTricks;
    for (int i = 0; i < Game.CardsPlayed; ++i)
      s.History.emplace_back(Game.PlayHistory[i].Card, Game.PlayHistory[i].Seat);
    return s;
  }

  bool operator==(const TPlaySnapshot& o) const {
    for (int seat = 0; seat < 4; ++seat)
      for (int suit = 0; suit < 4; ++suit)
        if (Holding[seat][suit] != o.Holding[seat][suit] || Count[seat][suit] != o.Count[seat][suit])
          return false;
    return PositionCards == o.PositionCards && CardsPlayed == o.CardsPlayed &&
           PlayerToPlay == o.PlayerToPlay && TrickLeader == o.TrickLeader &&
           TricksPlayed == o.TricksPlayed && DeclarerTricks == o.DeclarerTricks &&
           History == o.History;
  }
};

}  // namespace quintrel::play::test
