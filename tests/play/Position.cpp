#include "Position.h"

#include <sstream>

#include "model/Common.h"
#include "model/DealText.h"
#include "model/HandData.h"
#include "model/HandDisplay.h"
#include "play/PlayGlob.h"
#include "play/PlaySuit.h"

namespace quintrel::play::test {

namespace {

bool ReadContract(std::string_view text, int& level, TStrain& strain, int& doubled) {
  if (text.size() < 2 || text[0] < '1' || text[0] > '7') return false;
  level = text[0] - '0';
  strain = SuitOfChar(text.substr(1, 1));
  if (strain == NoTrump && text[1] != 'N') return false;
  const std::string_view rest = text.substr(2);
  if (rest.empty()) doubled = 0;
  else if (rest == "X") doubled = 1;
  else if (rest == "XX") doubled = 2;
  else return false;
  return true;
}

}  // namespace

TCardCode Card(std::string_view text) {
  if (text.size() != 2) return 0;
  const TRank rank = RankOfChar(text[0]);
  const TStrain suit = SuitOfChar(text.substr(1, 1));
  if (rank < 2 || suit > 3) return 0;
  return MakeCard(rank, suit);
}

THolding Ranks(std::string_view ranks) {
  THolding h = 0;
  for (char c : ranks) h |= RankBitOfChar(c);
  return h;
}

void SetMover(TSeat seat) {
  Game.PlayerToPlay = seat;
  SetCurrentHand();
}

::testing::AssertionResult StartBoard(std::string_view deal, std::string_view contract,
                                      char declarer) {
  TMessage error;
  if (!ParseDeal(deal, &error))
    return ::testing::AssertionFailure() << "deal: " << MessageDump(error);
  int level = 0, doubled = 0;
  TStrain strain = NoTrump;
  if (!ReadContract(contract, level, strain, doubled))
    return ::testing::AssertionFailure() << "contract: " << contract;
  if (std::string_view("NESW").find(declarer) == std::string_view::npos)
    return ::testing::AssertionFailure() << "declarer: " << declarer;

  Game.ContractLevel = std::uint8_t(level);
  Game.Trump = strain;
  Game.LastCall = MakeBid(level, strain);
  Game.Doubled = doubled;
  Game.Declarer = SeatOfChar(declarer);
  Game.Dummy = Partner(Game.Declarer);
  for (TSeat seat = 0; seat < 4; ++seat) {
    Game.Hands[seat].Create(seat);
    for (TSuit suit = 0; suit < 4; ++suit) Game.Hands[seat].Suits[suit].Dealt = Game.Holdings[seat][suit];
  }
  RestoreDeal();

  // The start of play, as the table makes it.
  Game.TricksPlayed = 0;
  ResetPositionCards();
  for (TSeat seat = 0; seat < 4; ++seat) {
    SetMover(seat);
    Game.Hands[seat].BindSuitViews();
  }
  Game.LedSuit = 0;
  Game.RealCardsPlayed = 0;
  ClearSearchCache();
  Game.TrickLeader = NextSeat(Game.Declarer);
  ResetPlay();
  Game.GameState = PhasePlay;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PlayCards(std::string_view cards) {
  std::istringstream in{std::string(cards)};
  std::string word;
  while (in >> word) {
    const TCardCode card = Card(word);
    if (!card) return ::testing::AssertionFailure() << "no card: " << word;
    if (Game.CardsPlayed >= 52) return ::testing::AssertionFailure() << "all cards played";
    const THands& hand = *Game.CurrentHand;
    const TSuit suit = CardSuit(card);
    if (!(hand.Suits[suit].Holding & CardBit(card)))
      return ::testing::AssertionFailure()
             << word << " is not held by " << SeatNames[Game.PlayerToPlay];
    if (Game.PositionInTrick != 1 && suit != Game.LedSuit && hand.Suits[Game.LedSuit].Count > 0)
      return ::testing::AssertionFailure() << word << " does not follow suit";
    PlayCard(card);
    Game.PlayHistory[4 * Game.TricksPlayed].Seat = Game.TrickLeader;
    Game.RealCardsPlayed = Game.CardsPlayed;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SetUpPosition(std::string_view deal, std::string_view contract,
                                         char declarer, std::string_view played) {
  ResetGameState();
  ResetEngine();
  ResetHandDisplay();
  ::testing::AssertionResult started = StartBoard(deal, contract, declarer);
  if (!started) return started;
  return PlayCards(played);
}

::testing::AssertionResult SetUpPosition(const TPlayed& at) {
  return SetUpPosition(at.deal, at.contract, at.declarer, at.played);
}

::testing::AssertionResult RatePosition(const TPlayed& at) {
  ::testing::AssertionResult set = SetUpPosition(at);
  if (set) RateSuits();
  return set;
}

::testing::AssertionResult RatePosition(const TPlayed& at, TSeat mover) {
  ::testing::AssertionResult set = SetUpPosition(at);
  if (!set) return set;
  if (Game.PlayerToPlay != mover) SetMover(mover);
  RateSuits();
  return set;
}

}  // namespace quintrel::play::test
