#include "play/PlayGlob.h"

#include <cassert>
#include <cstdlib>

#include "model/Common.h"
#include "model/Services.h"
#include "play/PlayPC.h"
#include "play/PlaySuit.h"
#include "play/PlayTag.h"

namespace quintrel::play {

TPlayGlob PlayGlob;

namespace {

constexpr int CardCountInDeal = 52;
constexpr std::size_t SearchCacheCapacity = 40000;

int PositionIndex(TSuit suit, TRank rank) { return suit * 13 + rank - 2; }

// Whether a card word names exactly one card: one rank bit, nothing above.
bool IsCardWord(TCardCode card) {
  const unsigned bits = card & AllRanks;
  return std::popcount(bits) == 1 && (card & ~(AllRanks | 3u)) == 0;
}

THands& HandToPlay() {
  return Game.CurrentHand ? *Game.CurrentHand : Game.Hands[Game.PlayerToPlay & 3];
}

// The trick-winner rule on explicit values, for the consistency check.
bool Beats(TCardCode card, TCardCode winner) {
  if (CardSuit(card) == CardSuit(winner)) return card > winner;
  return CardSuit(card) == Game.Trump;
}

}  // namespace

void ResetEngine() {
  TClock* clock = PlayGlob.Clock;
  PlayGlob = TPlayGlob{};
  PlayGlob.Clock = clock;
  PlaySuit = TPlaySuit{};
  ResetCardChoice();
}

void ResetEngineTotals() {
  PlaySuit = TPlaySuit{};
  PlayGlob.SuitView = nullptr;
  PlayGlob.Candidates = {};
  PlayGlob.SignalGiven = 0;
  PlayGlob.CardToBeat = 0;
  PlayGlob.Alternative = 0;
  PlayGlob.OpponentWinning = 0;
  PlayGlob.LeadLow = 0;
  // The lead, discard and follow rules keep working values too; a board
  // plays the same whatever board came before it.
  ResetCardChoice();
}

void ResetWholeEngine() {
  ResetEngine();
  ResetPlayTag();
}

TClock& EngineClock() { return PlayGlob.Clock ? *PlayGlob.Clock : ProgramClock(); }

void PlayCard(TCardCode card) {
  assert(Game.CardsPlayed < CardCountInDeal);
  if (Game.CardsPlayed >= CardCountInDeal) return;  // callers never play a 53rd card
  THands& hand = HandToPlay();
  const TSuit suit = CardSuit(card);
  TSuitData& data = hand.Suits[suit];
  CheckCardHeld(data.Holding, card);
  MarkPositionCard(suit, CardRank(card), true);
  data.Count -= 1;
  data.Holding &= ~CardBit(card);
  Game.PlayHistory[Game.CardsPlayed] = {card, Game.PlayerToPlay, 0};

  if (Game.PositionInTrick == 1 || BeatsTrickWinner(card, suit)) {
    if (Game.PositionInTrick == 1) {
      Game.LedSuit = suit;
      Game.TrickLeader = Game.PlayerToPlay;
    }
    Game.WinningCard = card;
    Game.WinningSuit = suit;
    Game.WinningSeat = Game.PlayerToPlay;
  }
  if (Game.PositionInTrick == 4) {
    if (((Game.WinningSeat + Game.Declarer) & 1) == 0) Game.DeclarerTricks += 1;
    CountSimTrick();
    Game.TrickLeader = Game.WinningSeat;
    if (Game.CardsPlayed == CardCountInDeal - 1) Game.PlayHistory[52].Seat = Game.WinningSeat;
  }
  Game.CardsPlayed += 1;
  Game.PlayerToPlay = (Game.TrickLeader + Game.CardsPlayed) & 3;
  Game.TricksPlayed = TrickNumber();
  SetCurrentHand();
  assert(PlayStateIsOk());
}

void TakeBackTrick() {
  assert(Game.CardsPlayed > 0);
  if (Game.CardsPlayed == 0) return;  // callers never take back before the first card
  if (Game.PositionInTrick == 1 && ((Game.TrickLeader + Game.Declarer) & 1) == 0)
    Game.DeclarerTricks -= 1;
  do {
    Game.CardsPlayed -= 1;
    const TPlayEntry& entry = Game.PlayHistory[Game.CardsPlayed];
    THands& hand = Game.Hands[entry.Seat & 3];
    const TSuit suit = CardSuit(entry.Card);
    MarkPositionCard(suit, CardRank(entry.Card), false);
    hand.Suits[suit].Count += 1;
    hand.Suits[suit].Holding |= CardBit(entry.Card);
  } while (Game.CardsPlayed % 4 != 0);
  Game.TrickLeader = Game.PlayHistory[Game.CardsPlayed].Seat;
  Game.PlayerToPlay = Game.TrickLeader;
  Game.TricksPlayed = TrickNumber();
  SetCurrentHand();
  assert(PlayStateIsOk());
}

void ReplayPlay(int n) {
  n = IMin(IMax(n, 0), CardCountInDeal);
  // The holdings hold the whole deal again, so every card starts unplayed.
  PlayGlob.PositionCards.assign(CardCountInDeal, '1');
  ResetPlay();
  for (int i = 0; i < n; ++i) PlayCard(Game.PlayHistory[i].Card);
}

void ResetPlay() {
  Game.TricksPlayed = 0;
  Game.DeclarerTricks = 0;
  Game.CardsPlayed = 0;
  Game.PlayerToPlay = NextSeat(Game.Declarer);
  SetCurrentHand();
  Game.PositionInTrick = 1;
}

void ResetPositionCards() {
  PlayGlob.PositionCards.clear();
  for (int suit = 0; suit < 4; ++suit) PlayGlob.PositionCards += "1111111111111";
  ResetEngineTotals();
}

void MarkPositionCard(TSuit suit, TRank rank, bool played) {
  if (PlayGlob.PositionCards.size() != CardCountInDeal)
    PlayGlob.PositionCards.assign(CardCountInDeal, '1');
  if (suit > 3 || rank < 2 || rank > 14) return;
  PlayGlob.PositionCards[PositionIndex(suit, rank)] = played ? '0' : '1';
}

TMessage LogicErrorMessage() {
  return MakeMessage(TMsg::LogicError, {NumberValue(Game.Totplay), NumberValue(Game.CardsPlayed),
                                        TextValue(Game.HandNumberText)});
}

void CheckCardHeld(THolding holding, TCardCode card) {
  if (IsCardWord(card) && (holding & CardBit(card)) != 0) return;
  Services().ShowMessage(LogicErrorMessage());
  std::_Exit(EXIT_FAILURE);
}

void CountSimTrick() {
  Game.Totplay += 1;
  Game.TotplayTotal += 1;
  if (Game.Totplay % 1024 == 0 &&
      EngineClock().SecondsSince(PlayGlob.SearchStart) > Game.ThinkSeconds)
    PlayGlob.TestChoice = 0;
}

int TrickNumber() { return Game.CardsPlayed / 4; }

bool ComputerToPlay() {
  return Game.RealCardsPlayed < CardCountInDeal && Game.CurrentHand &&
         !Game.CurrentHand->HumanControlled;
}

void ClearSearchCache() {
  PlayGlob.SearchCache.Clear();
  Game.Totplay = 0;
  PlayGlob.SearchCache.SetCapacity(SearchCacheCapacity);
  PlayGlob.TestChoice = 4;
}

bool PlayStateIsOk() {
  const int played = Game.CardsPlayed;
  if (played > CardCountInDeal) return false;

  // The hands: disjoint, counted right, 52 cards with the ones played.
  int held = 0;
  for (TSuit suit = 0; suit < 4; ++suit) {
    THolding seen = 0;
    for (const THands& hand : Game.Hands) {
      const TSuitData& data = hand.Suits[suit];
      if (data.Holding & ~AllRanks) return false;
      if (data.Holding & seen) return false;
      if (data.Count != HoldingLength(data.Holding)) return false;
      seen |= data.Holding;
      held += data.Count;
    }
    // PositionCards marks what nobody holds any more.
    if (PlayGlob.PositionCards.size() != CardCountInDeal) return false;
    for (TRank rank = 2; rank <= 14; ++rank) {
      const bool inHand = (seen >> rank) & 1;
      if (PlayGlob.PositionCards[PositionIndex(suit, rank)] != (inHand ? '1' : '0')) return false;
    }
  }
  if (held + played != CardCountInDeal) return false;

  // The cards played: distinct, held by nobody, seats following the tricks.
  THolding gone[4] = {};
  int declarerTricks = 0;
  TSeat leader = NextSeat(Game.Declarer);
  TCardCode winner = 0;
  TSeat winnerSeat = 0;
  for (int i = 0; i < played; ++i) {
    const TPlayEntry& entry = Game.PlayHistory[i];
    if (!IsCardWord(entry.Card)) return false;
    const TSuit suit = CardSuit(entry.Card);
    if (gone[suit] & CardBit(entry.Card)) return false;
    gone[suit] |= CardBit(entry.Card);
    if (i % 4 == 0) {
      if (i > 0) leader = winnerSeat;
      winner = entry.Card;
      winnerSeat = leader;
    } else if (Beats(entry.Card, winner)) {
      winner = entry.Card;
      winnerSeat = TSeat((leader + i % 4) & 3);
    }
    if (entry.Seat != ((leader + i % 4) & 3)) return false;
    if (i % 4 == 3 && ((winnerSeat + Game.Declarer) & 1) == 0) ++declarerTricks;
  }

  // The trick bookkeeping.
  const int position = played % 4 + 1;
  if (Game.PositionInTrick != position) return false;
  if (Game.TricksPlayed != played / 4) return false;
  if (Game.DeclarerTricks != declarerTricks) return false;
  if (Game.CurrentHand != &Game.Hands[Game.PlayerToPlay & 3]) return false;
  if (played > 0) {
    const TSeat next = position == 1 ? winnerSeat : leader;
    if (Game.TrickLeader != next) return false;
    if (Game.PlayerToPlay != ((next + played) & 3)) return false;
    if (position > 1 && (Game.WinningCard != winner || Game.WinningSeat != winnerSeat ||
                         Game.WinningSuit != CardSuit(winner) ||
                         Game.LedSuit != CardSuit(Game.PlayHistory[played - position + 1].Card)))
      return false;
    if (played == CardCountInDeal && Game.PlayHistory[52].Seat != winnerSeat) return false;
  } else if (Game.PlayerToPlay != NextSeat(Game.Declarer)) {
    return false;
  }
  return true;
}

}  // namespace quintrel::play
