// Helpers of the look-ahead's and the play flow's tests: an independent
// referee of the play (what may be played, who wins each trick, how many
// tricks each side takes) that knows nothing of the engine's play state,
// and a stand-in candidate rule whose lists the tests state.
#pragma once

#include <map>
#include <vector>

#include "PlayTestSupport.h"
#include "model/GameState.h"
#include "model/Types.h"
#include "play/PlayGlob.h"
#include "play/PlayTag.h"

namespace quintrel::play::test {

// The rules of play on its own copy of the cards.
struct TReferee {
  THolding Hold[4][4] = {};  // [seat][suit]
  TStrain Trump = NoTrump;
  TSeat Declarer = 0;
  TSeat Leader = 0;
  std::vector<TCardCode> Trick;  // the cards of the trick in progress, from the leader
  int Played = 0;
  int DeclarerTricks = 0;
  int DefenderTricks = 0;

  // The position of the game as it stands (cards of the trick in progress
  // from the play record).
  static TReferee FromGame() {
    TReferee r;
    for (TSeat seat = 0; seat < 4; ++seat)
      for (TSuit suit = 0; suit < 4; ++suit) r.Hold[seat][suit] = Game.Hands[seat].Suits[suit].Holding;
    r.Trump = Game.Trump;
    r.Declarer = Game.Declarer;
    r.Played = Game.CardsPlayed;
    const int inTrick = Game.CardsPlayed % 4;
    r.Leader = inTrick ? Game.PlayHistory[Game.CardsPlayed - inTrick].Seat : Game.PlayerToPlay;
    for (int i = Game.CardsPlayed - inTrick; i < Game.CardsPlayed; ++i)
      r.Trick.push_back(Game.PlayHistory[i].Card);
    return r;
  }

  TSeat ToPlay() const { return TSeat((Leader + Trick.size()) & 3); }

  bool Legal(TCardCode card) const {
    const TSuit suit = CardSuit(card);
    if (std::popcount(unsigned(CardBit(card))) != 1 || !(Hold[ToPlay()][suit] & CardBit(card)))
      return false;
    if (Trick.empty()) return true;
    const TSuit led = CardSuit(Trick[0]);
    return suit == led || Hold[ToPlay()][led] == 0;
  }

  // The lowest card that may be played: of the led suit when held, else of
  // the lowest suit held.
  TCardCode Lowest() const {
    const TSeat seat = ToPlay();
    if (!Trick.empty()) {
      const TSuit led = CardSuit(Trick[0]);
      if (Hold[seat][led]) return TCardCode(LowestCard(Hold[seat][led]) | led);
    }
    for (TSuit suit = 0; suit < 4; ++suit)
      if (Hold[seat][suit]) return TCardCode(LowestCard(Hold[seat][suit]) | suit);
    return 0;
  }

  // Plays a card; returns the trick's winner when it completes one, else -1.
  int Play(TCardCode card) {
    Hold[ToPlay()][CardSuit(card)] &= ~CardBit(card);
    Trick.push_back(card);
    ++Played;
    if (Trick.size() < 4) return -1;
    int best = 0;
    for (int i = 1; i < 4; ++i) {
      const TSuit s = CardSuit(Trick[i]), b = CardSuit(Trick[best]);
      if ((s == b && CardBit(Trick[i]) > CardBit(Trick[best])) || (s == Trump && b != Trump)) best = i;
    }
    const TSeat winner = TSeat((Leader + best) & 3);
    ((winner + Declarer) % 2 == 0 ? DeclarerTricks : DefenderTricks) += 1;
    Leader = winner;
    Trick.clear();
    return winner;
  }

  // The defenders' tricks from here to the end when first is played and
  // every later card is the lowest that may be played.
  int PlayOut(TCardCode first) const {
    TReferee r = *this;
    const int before = r.DefenderTricks;
    r.Play(first);
    while (r.Played < 52) r.Play(r.Lowest());
    return r.DefenderTricks - before;
  }
};

// A stand-in for the candidate heuristic. At the real position it offers
// the list stated for that many cards played, or else the two lowest cards
// that may be played; below it, inside a play-out, the lowest card alone.
struct TScriptedCandidates {
  static inline std::map<int, std::vector<TCardCode>> Lists;
  static inline int Calls = 0;
  static inline int RealCalls = 0;

  static void Choose() {
    ++Calls;
    TCandidates& c = PlayGlob.Candidates;
    c = {};
    const std::vector<TCardCode> legal = LegalCards();
    if (Game.CardsPlayed != Game.RealCardsPlayed) {
      c[0] = legal[0];
      return;
    }
    ++RealCalls;
    if (auto it = Lists.find(Game.CardsPlayed); it != Lists.end()) {
      for (std::size_t i = 0; i < it->second.size() && i < 5; ++i) c[i] = it->second[i];
      return;
    }
    for (std::size_t i = 0; i < legal.size() && i < 2; ++i) c[i] = legal[i];
  }

  static void Install() {
    Lists.clear();
    Calls = RealCalls = 0;
    PlayTag.CandidateSource = &Choose;
  }
  static void Remove() { PlayTag.CandidateSource = nullptr; }
};

}  // namespace quintrel::play::test
