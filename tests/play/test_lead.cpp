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
    const std::string deal = FillDeal(r.n, r.e, r.s, r.w);
    ASSERT_TRUE(RatePosition({deal.c_str(), "3N", r.declarer}, SeatOfChar(r.mover)));
    PlayGlob.ThinkLevel = 4;
    const TLeadCards cards = CardToLead(Spades, true);
    EXPECT_EQ(CardText(cards.MainCard), r.card) << r.w;
    EXPECT_EQ(cards.AltCard, 0) << r.w;
  }
}

// The steps of the card rule that choose between the suit's cards once it
// is not forced, each in played positions where it decides the card: the
// lead's suit, the card led and the second card offered ("-" for none).
TEST(LeadCard, TheStepsThatChooseTheCard) {
  struct Row {
    const char* rule;
    TPlayed at;
    TSuit suit;
    const char *card, *alternative;
  };
  const Row rows[] = {
      {"LowLeadTest: two cards opposite partner's two that do not top theirs, the higher",
       {"N:AKJT732..J9.Q875 64.853.KQT763.J2 Q9.J976.A854.A96 85.AKQT42.2.KT43", "7N", 'S', ""},
       Spades, "8S", "-"},
      {"LowLeadTest: the same later in the play",
       {"N:J54.KQ54.6.A6532 A987.AJT9.J972.9 Q63.63.T43.KJ874 KT2.872.AKQ85.QT", "7D", 'W',
        "5S 8S QS TS"},
       Spades, "6S", "-"},
      {"LowLeadTest: partner's cards top neither opponent's, the top card",
       {"N:J63.972.Q964.AJ5 982.AJ4.AT7.KQ93 Q7.K.KJ8532.T764 AKT54.QT8653..82", "1C", 'E',
        "TC 2C AC QC 7H 4H KH 3H"},
       Clubs, "7C", "-"},
      {"CardAboveSingleton: no card of mine to beat the singleton with, the low card alone",
       {"N:J74.AT762.K2.K97 AT9.Q985.T987.J4 K5.K43.QJ654.AQ6 Q8632.J.A3.T8532", "2N", 'E',
        "5D AD 2D 9D 8C 9C JC QC"},
       Hearts, "4H", "-"},
      {"CardAboveSingleton: the same against LHO's singleton",
       {"N:Q863.984.KJ93.K9 J.AKQ76532.5.AT7 T92.J.A8762.J842 AK754.T.QT4.Q653", "3N", 'W', ""},
       Diamonds, "3D", "-"},
      {"SuitPreferenceLead: partner ruffs and the rule leads high, the top card",
       {"N:982.KJT632.4.AQ9 4.AQ9.J932.JT843 AJT765.87.A85.72 KQ3.54.KQT76.K65", "3C", 'E',
        "AD TD 4D 9D"},
       Diamonds, "8D", "-"},
      {"SuitPreferenceLead: partner ruffs, no entry in the lower side suit, the top card",
       {"N:92.T632.754.KJT3 3.A.9862.Q987542 AJT8.Q987.KJT3.A KQ7654.KJ54.AQ.6", "1H", 'N',
        "QC AC 6C 3C 8H 5H TH AH"},
       Clubs, "9C", "-"},
      {"SuitPreferenceLead: partner ruffs, an entry in the lower side suit, the lowest card",
       {"N:AQJ6.K965.A63.Q5 T8.T743.QJ872.T8 K53.AQJ82.T4.763 9742..K95.AKJ942", "5S", 'S',
        "KD 6D QD TD 4S 6S 8S 3S"},
       Hearts, "3H", "-"},
      {"the queen from ace-queen when ace-king-queen was dealt: declarer in trumps",
       {"N:AT.Q42.9862.7632 QJ95.75.KJ4.J985 K642.KT96.A7.AKQ 873.AJ83.QT53.T4", "6C", 'S',
        "QD 8D KD AD KC TC 2C JC"},
       Clubs, "QC", "-"},
      {"the queen from ace-queen when ace-king-queen was dealt: a defender",
       {"N:Q3.9.AKT632.J763 987654.742.75.AQ AKJT2.86.J98.KT8 .AKQJT53.Q4.9542", "4C", 'N',
        "2H 8H KH 9H"},
       Hearts, "QH", "-"},
      {"the queen from ace-queen when ace-king-queen was dealt: declarer in a side suit",
       {"N:Q854.83.QJ72.AJ3 AT62.AKQ9754.K.5 KJ93.JT.9864.976 7.62.AT53.KQT842", "4D", 'E',
        "JH 2H 8H KH"},
       Hearts, "QH", "-"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.rule);
    ASSERT_TRUE(RatePosition(r.at));
    PlayGlob.ThinkLevel = 4;
    const TLeadCards cards = CardToLead(r.suit, true);
    EXPECT_EQ(CardText(cards.MainCard), r.card);
    EXPECT_EQ(cards.AltCard ? CardText(cards.AltCard) : std::string("-"), r.alternative);
  }
}

// The list's shape, position by position, over seeded boards: at most
// three suits and five cards, never a void suit, the offered suits the best
// by the rating's scores (equal scores in the order spades, hearts,
// diamonds, clubs) with only the best suit's alternative moved behind the
// second suit, alternatives only where allowed, and the stop rule's fixed
// points: before the sixth trick a second suit needs a score of 3 and a
// third card 80; a suit of 250 or more, and from the sixth trick on any
// suit held, is offered while there is room. The totals over the boards are
// pinned.
TEST(LeadCandidatesProperty, ShapeOfTheList) {
  TRandom random;
  random.Seed = 777;
  const char* const strains = "CDHSN";
  const char* const seats = "NESW";
  int leads = 0, withAlternative = 0, threeSuits = 0, oneSuit = 0;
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
        const THands& me = *Game.CurrentHand;
        auto score = [&me](TSuit suit) { return me.SuitViews[suit].LeadScore; };
        const std::string where = deal + " " + contract + " after " +
                                  std::to_string(Game.CardsPlayed) + ": " + CandidateCards();
        // Cards and suits in the order offered.
        int count = 0;
        while (count < 5 && c[count]) ++count;
        for (int i = count; i < 5; ++i) ASSERT_EQ(c[i], 0) << where;
        std::vector<TSuit> distinct;
        for (int i = 0; i < count; ++i) {
          const TSuit s = CardSuit(c[i]);
          ASSERT_GT(me.Suits[s].Count, 0) << where;
          if (std::find(distinct.begin(), distinct.end(), s) == distinct.end()) distinct.push_back(s);
        }
        ASSERT_GE(distinct.size(), 1u) << where;
        ASSERT_LE(distinct.size(), 3u) << where;
        threeSuits += distinct.size() == 3;
        oneSuit += distinct.size() == 1;
        // Offered in the order of their scores, and no suit left out that
        // scores more.
        auto before = [&](TSuit a, TSuit b) {  // a ranks ahead of b
          return score(a) > score(b) || (score(a) == score(b) && a > b);
        };
        for (std::size_t k = 1; k < distinct.size(); ++k)
          ASSERT_TRUE(before(distinct[k - 1], distinct[k])) << where;
        int bestLeftOut = -100000;
        for (TSuit s = 0; s < 4; ++s) {
          if (std::find(distinct.begin(), distinct.end(), s) != distinct.end()) continue;
          for (TSuit d : distinct) ASSERT_TRUE(before(d, s)) << where;
          bestLeftOut = std::max(bestLeftOut, score(s));
        }
        // The stop rule's fixed points.
        const bool early = Game.RealCardsPlayed < 20;
        int cardsBefore = 0;
        for (std::size_t k = 0; k < distinct.size(); ++k) {
          if (k > 0 && early) {
            ASSERT_GE(score(distinct[k]), 3) << where;
            if (cardsBefore > 1) {
              ASSERT_GE(score(distinct[k]), 80) << where;
            }
          }
          for (int i = 0; i < count; ++i) cardsBefore += CardSuit(c[i]) == distinct[k];
        }
        if (distinct.size() < 3 && count <= 4) {
          ASSERT_LT(bestLeftOut, 250) << where;
          if (!early) {
            ASSERT_LT(bestLeftOut, 1) << where;
          }
        }
        // A second card of a suit: the best suit's, or from the sixth trick
        // on the second suit's; never a defender's in the first three tricks.
        const bool defenderEarly = DefenderToPlay() && Game.TricksPlayed <= 2;
        for (std::size_t k = 0; k < distinct.size(); ++k) {
          int of = 0;
          for (int i = 0; i < count; ++i) of += CardSuit(c[i]) == distinct[k];
          if (of < 2) continue;
          ++withAlternative;
          ASSERT_FALSE(defenderEarly) << where;
          ASSERT_TRUE(k == 0 || (k == 1 && !early)) << where;
        }
        // The best suit's alternative stands behind the second suit's card.
        if (count >= 3 && CardSuit(c[1]) == CardSuit(c[0])) ADD_FAILURE() << where;
      }
      const std::vector<TCardCode> legal = LegalCards();
      ASSERT_TRUE(PlayCards(CardText(legal[random.RandomInt(std::uint32_t(legal.size()))])));
    }
  }
  EXPECT_EQ(leads, 6600);
  EXPECT_EQ(withAlternative, 1160);
  EXPECT_EQ(threeSuits, 3165);
  EXPECT_EQ(oneSuit, 816);
}

}  // namespace
}  // namespace quintrel::play::test
