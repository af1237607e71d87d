// The candidate heuristic as a whole: which rule set a position reaches,
// what the list holds there, PartnerWinning, the list check, and the
// property that over thousands of seeded boards every list is sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "Position.h"
#include "PlayTestSupport.h"
#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/Services.h"
#include "play/PlayDiscard.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"

namespace quintrel::play::test {
namespace {

const char* const Deal1 =
    "N:AKQ2.543.876.JT9 JT9.AKQ2.543.876 876.JT9.AKQ2.543 543.876.JT9.AKQ2";

std::string CandidateText() {
  std::string text;
  for (TCardCode c : PlayGlob.Candidates) text += (c ? CardText(c) : std::string("-")) + " ";
  return text;
}

// An independent look at one list: the card elements by kind of position,
// each held, legal and new, and a first card.
::testing::AssertionResult ListIsSound() {
  const THands& hand = *Game.CurrentHand;
  const std::vector<TCardCode> legal = LegalCards();
  const bool lead = Game.PositionInTrick == 1;
  const bool discard = !lead && hand.Suits[Game.LedSuit].Count == 0;
  const int cards = lead ? (Game.CardsPlayed == 0 ? 1 : 5) : 4;
  const TCandidates& c = PlayGlob.Candidates;
  if (c[0] == 0) return ::testing::AssertionFailure() << "no first card";
  std::set<TCardCode> seen;
  for (int i = 0; i < cards; ++i) {
    if (c[i] == 0) continue;
    if (std::find(legal.begin(), legal.end(), c[i]) == legal.end())
      return ::testing::AssertionFailure() << "element " << i << " not a legal card: " << CandidateText();
    if (!seen.insert(c[i]).second)
      return ::testing::AssertionFailure() << "element " << i << " twice: " << CandidateText();
  }
  if (discard && BestDiscardScore(c) < -100)
    return ::testing::AssertionFailure() << "discard score " << BestDiscardScore(c);
  return ::testing::AssertionSuccess();
}

std::string Context(const std::string& deal, const std::string& contract, char declarer) {
  std::ostringstream out;
  out << deal << " " << contract << " by " << declarer << " after " << int(Game.CardsPlayed)
      << " cards:";
  for (int i = 0; i < Game.CardsPlayed; ++i) out << " " << CardText(Game.PlayHistory[i].Card);
  return out.str();
}

TEST(CandidateProperty, EveryListOverSeededBoardsIsSound) {
  TRandom random;
  random.Seed = 20261215;
  const char* const strains = "CDHSN";
  const char* const seats = "NESW";
  int lists = 0;
  for (int board = 0; board < 3000; ++board) {
    const std::string deal = RandomDeal(random);
    const std::string contract =
        std::string(1, char('1' + random.RandomInt(7))) + strains[random.RandomInt(5)];
    const char declarer = seats[random.RandomInt(4)];
    ASSERT_TRUE(SetUpPosition(deal, contract, declarer)) << deal;
    PlayGlob.ThinkLevel = std::uint8_t(1 + random.RandomInt(10));
    Game.BiddingSystem = std::uint8_t(random.RandomInt(7));
    if (random.RandomInt(3) == 0) Game.LeadCode = std::string(1, "cdhsCDHS"[random.RandomInt(8)]);
    while (Game.CardsPlayed < 52) {
      const TPlaySnapshot before = TPlaySnapshot::Take();
      try {
        ChooseCandidates();
      } catch (const TEngineFault& fault) {
        FAIL() << fault.what() << "\n" << Context(deal, contract, declarer);
      }
      ++lists;
      ASSERT_TRUE(ListIsSound()) << Context(deal, contract, declarer);
      ASSERT_TRUE(TPlaySnapshot::Take() == before) << Context(deal, contract, declarer);
      // Mostly the heuristic's own card, sometimes any legal card, so that
      // the boards leave the paths the heuristic would take.
      TCardCode card = PlayGlob.Candidates[0];
      if (random.RandomInt(4) == 0) {
        const std::vector<TCardCode> legal = LegalCards();
        card = legal[random.RandomInt(std::uint32_t(legal.size()))];
      }
      ASSERT_TRUE(PlayCards(CardText(card))) << Context(deal, contract, declarer);
    }
  }
  EXPECT_EQ(lists, 3000 * 52);
}

// A list that is not sound is an engine fault: a typed error a test can
// catch, whatever the rule that produced it.
TEST(CandidateCheck, RefusesAListThatIsNotSound) {
  // Trick two: North leads spades, East (J T 9 of spades) to play.
  ASSERT_TRUE(SetUpPosition(Deal1, "3N", 'S', "2C 9C 6C 3C"));
  ASSERT_TRUE(PlayCards("2S"));
  const TCardCode heldSpade = Card("JS"), heldHeart = Card("AH");
  struct {
    const char* what;
    TCandidates list;
    TCandidateKind kind;
  } rows[] = {
      {"no first card", {0, heldSpade, 0, 0, 0}, TCandidateKind::Follow},
      {"a card not held", {Card("AS"), 0, 0, 0, 0}, TCandidateKind::Follow},
      {"a card of another suit while holding the led suit", {heldSpade, heldHeart, 0, 0, 0},
       TCandidateKind::Follow},
      {"a card twice", {heldSpade, Card("TS"), heldSpade, 0, 0}, TCandidateKind::Follow},
      {"two cards in one word", {TCardCode(heldSpade | (1u << 5)), 0, 0, 0, 0},
       TCandidateKind::Follow},
  };
  for (const auto& r : rows) {
    PlayGlob.Candidates = r.list;
    EXPECT_THROW(CheckCandidates(r.kind), TEngineFault) << r.what;
  }
  // Element 4 of a discard list is a score, not a card.
  PlayGlob.Candidates = {heldSpade, 0, 0, 0, TCardCode(0xFFFF)};
  EXPECT_NO_THROW(CheckCandidates(TCandidateKind::Discard));
  EXPECT_NO_THROW(ChooseCandidates());
}

class MessageToStderr : public TServices {
 public:
  void ShowMessage(const TMessage& message) override {
    std::fprintf(stderr, "%s\n", MessageDump(message).c_str());
  }
};

// What the program does with the fault: the logic-error message, then the
// end, as for a card that is not held.
void FaultAtTheTable() {
  MessageToStderr services;
  SetServices(&services);
  try {
    PlayGlob.Candidates = {Card("JS"), 0, 0, 0, 0};  // East's card, North to lead
    CheckCandidates(TCandidateKind::Lead);
  } catch (const TEngineFault&) {
    EndOnEngineFault();
  }
}

TEST(CandidateCheckDeathTest, TheProgramEndsWithTheLogicErrorMessage) {
  ASSERT_TRUE(SetUpPosition(Deal1, "3N", 'S', "2C 9C 6C 3C"));
  Game.HandNumberText = "12";
  EXPECT_EXIT(FaultAtTheTable(), ::testing::ExitedWithCode(EXIT_FAILURE),
              "LogicError\\(1, 4, \"12\"\\)");
}

}  // namespace
}  // namespace quintrel::play::test
