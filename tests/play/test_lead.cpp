// Leads after the first trick: the suit order, the stop rule, the card to
// lead in the forced cases and the defender's king from ace-king, and the
// shape of the list over many seeded positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "PlayTestSupport.h"
#include "Position.h"
#include "test_candidates_support.h"
#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "play/PlayGlob.h"
#include "play/PlayLead.h"
#include "play/PlaySuit.h"

namespace quintrel::play::test {
namespace {

void SetBestScore(int score) { PlayLead.SortedSuits[0].Score = score; }

TEST(LeadSuits, StopAddingSuits) {
  struct Row {
    int real, think, best, count, next;
    bool stop;
  } rows[] = {
      {0, 4, 300, 1, 0, true},       // a void suit is never offered
      {24, 4, 300, 2, -1000, true},
      {24, 1, 900, 4, 1, false},     // from the sixth trick on, any score of 1 or more
      {0, 4, 300, 1, 2, true},
      {0, 4, 100, 2, 79, true},      // a third card needs 80
      {0, 1, 100, 1, 79, false},     // 21 below the best, within 50
      {0, 1, 1000, 2, 250, false},   // 250 or more always goes on
      {0, 1, 300, 1, 120, true},     // 180 below the best, over 50 x 1
      {0, 4, 300, 1, 120, false},    // within 50 x 4
      {0, 4, 300, 1, 100, false},    // exactly 200 below: not over the limit
      {19, 4, 400, 1, 120, true},
  };
  for (const Row& r : rows) {
    Game.RealCardsPlayed = std::uint8_t(r.real);
    PlayGlob.ThinkLevel = std::uint8_t(r.think);
    SetBestScore(r.best);
    EXPECT_EQ(StopAddingSuits(r.count, r.next), r.stop)
        << r.real << " " << r.think << " " << r.best << " " << r.count << " " << r.next;
  }
}

TEST(LeadSuits, SortByScoreEqualScoresKeepSpadesHeartsDiamondsClubs) {
  ASSERT_TRUE(SetUpPosition(FillDeal("", "", "", ""), "3N", 'S'));
  struct Row {
    int clubs, diamonds, hearts, spades;
    const char* order;
  } rows[] = {
      {5, 5, 5, 5, "SHDC"}, {1, 9, 9, 3, "HDSC"}, {7, -1000, 7, 2, "HCSD"}, {10, 20, 30, 40, "SHDC"},
      {40, 30, 20, 10, "CDHS"},
  };
  for (const Row& r : rows) {
    auto& views = Game.CurrentHand->SuitViews;
    views[Clubs].LeadScore = r.clubs;
    views[Diamonds].LeadScore = r.diamonds;
    views[Hearts].LeadScore = r.hearts;
    views[Spades].LeadScore = r.spades;
    std::string order;
    for (const TSuitScore& entry : SortSuits()) order += StrainLetter(entry.Suit);
    EXPECT_EQ(order, r.order);
  }
}

TEST(LeadCard, ForcedCasesAndTheDefendersKing) {
  struct Row {
    const char *n, *e, *s, *w;
    char declarer, mover;
    const char* card;
  } rows[] = {
      // A singleton.
      {"AKQ4.", "JT93.", "8762.", "5.", 'S', 'W', "5S"},
      // Nobody else holds the suit: the top card.
      {".", ".", ".", "AKQJT98765432...", 'S', 'W', "AS"},
      // Every card below partner's lowest: declarer's side leads the lowest...
      {"AKQ4.", "JT9.", "32.", "8765.", 'N', 'S', "2S"},
      // ...a defender with an even number of cards the top one...
      {"JT9.", "AKQ4.", "8765.", "32.", 'S', 'W', "3S"},
      // ...but not with an odd number.
      {"JT9.", "AKQ5.", "876.", "432.", 'S', 'W', "2S"},
      // A defender leads the king from ace-king.
      {"QJ9.", "76.", "T8432.", "AK5.", 'S', 'W', "KS"},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(SetUpPosition(FillDeal(r.n, r.e, r.s, r.w), "3N", r.declarer));
    SetMover(SeatOfChar(r.mover));
    PlayGlob.ThinkLevel = 4;
    RateSuits();
    const TLeadCards cards = CardToLead(Spades, true);
    EXPECT_EQ(CardText(cards.MainCard), r.card) << r.w;
    EXPECT_EQ(cards.AltCard, 0) << r.w;
  }
}

// The list's shape, position by position, over seeded boards: at most
// three suits and five cards, never a void suit, suits in the order of
// their scores with only the best suit's alternative moved behind the
// second suit, alternatives only where allowed, and the stop rule.
TEST(LeadCandidatesProperty, ShapeOfTheList) {
  TRandom random;
  random.Seed = 777;
  const char* const strains = "CDHSN";
  const char* const seats = "NESW";
  int leads = 0, withAlternative = 0, threeSuits = 0;
  for (int board = 0; board < 600; ++board) {
    const std::string deal = RandomDeal(random);
    const std::string contract =
        std::string(1, char('1' + random.RandomInt(7))) + strains[random.RandomInt(5)];
    ASSERT_TRUE(SetUpPosition(deal, contract, seats[random.RandomInt(4)]));
    PlayGlob.ThinkLevel = std::uint8_t(1 + random.RandomInt(10));
    while (Game.CardsPlayed < 48) {
      if (Game.PositionInTrick == 1 && Game.CardsPlayed > 0) {
        PlayGlob.Candidates = {};
        LeadCandidates();
        ++leads;
        const TCandidates& c = PlayGlob.Candidates;
        const auto& sorted = PlayLead.SortedSuits;
        const std::string where = deal + " " + contract + " after " +
                                  std::to_string(Game.CardsPlayed) + ": " + CandidateCards();
        // Cards and suits in the order offered.
        std::vector<TSuit> suits;
        int count = 0;
        while (count < 5 && c[count]) ++count;
        for (int i = count; i < 5; ++i) ASSERT_EQ(c[i], 0) << where;
        std::vector<TSuit> distinct;
        for (int i = 0; i < count; ++i) {
          const TSuit s = CardSuit(c[i]);
          ASSERT_GT(Game.CurrentHand->Suits[s].Count, 0) << where;
          if (std::find(distinct.begin(), distinct.end(), s) == distinct.end()) distinct.push_back(s);
        }
        ASSERT_LE(distinct.size(), 3u) << where;
        for (std::size_t k = 0; k < distinct.size(); ++k)
          ASSERT_EQ(distinct[k], sorted[k].Suit) << where;
        threeSuits += distinct.size() == 3;
        // A second card of a suit: the best suit's, or from the sixth trick
        // on the second suit's; never a defender's in the first three tricks.
        const bool defenderEarly = DefenderToPlay() && Game.TricksPlayed <= 2;
        for (std::size_t k = 0; k < distinct.size(); ++k) {
          int of = 0;
          for (int i = 0; i < count; ++i) of += CardSuit(c[i]) == distinct[k];
          if (of < 2) continue;
          ++withAlternative;
          ASSERT_FALSE(defenderEarly) << where;
          ASSERT_TRUE(k == 0 || (k == 1 && Game.RealCardsPlayed >= 20)) << where;
        }
        // The best suit's alternative stands behind the second suit's card.
        if (count >= 3 && CardSuit(c[1]) == sorted[0].Suit) ADD_FAILURE() << where;
        // Stop rule: another suit was possible when fewer than three suits
        // and five cards were offered.
        if (distinct.size() < 3 && count <= 4) {
          ASSERT_TRUE(StopAddingSuits(count, sorted[distinct.size()].Score)) << where;
        }
      }
      const std::vector<TCardCode> legal = LegalCards();
      ASSERT_TRUE(PlayCards(CardText(legal[random.RandomInt(std::uint32_t(legal.size()))])));
    }
  }
  // The boards reach every shape the rules allow.
  EXPECT_GT(leads, 3000);
  EXPECT_GT(withAlternative, 50);
  EXPECT_GT(threeSuits, 50);
}

}  // namespace
}  // namespace quintrel::play::test
