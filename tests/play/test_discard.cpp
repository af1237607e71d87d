// Ruffing and discarding: whether to ruff, with which trump, when to offer
// a discard beside the ruff, the discard scores with their tie and gap
// rules, and PartnerWinning.
#include <gtest/gtest.h>

#include <string>

#include "Position.h"
#include "test_candidates_support.h"
#include "model/GameState.h"
#include "play/PlayDiscard.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"

namespace quintrel::play::test {
namespace {

struct Row {
  const char* what;
  const char *n, *e, *s, *w;
  const char* contract;
  const char* played;
  int think;
  const char* candidates;
  int score;  // element 4; -999: not read
};

void RunRows(const Row* begin, const Row* end) {
  for (const Row* r = begin; r != end; ++r) {
    ASSERT_TRUE(SetUpPosition(FillDeal(r->n, r->e, r->s, r->w), r->contract, 'S', r->played))
        << r->what;
    PlayGlob.ThinkLevel = std::uint8_t(r->think);
    EXPECT_EQ(Choose(), r->candidates) << r->what;
    if (r->score != -999) {
      EXPECT_EQ(BestDiscardScore(PlayGlob.Candidates), r->score) << r->what;
    }
  }
}

TEST(Discard, Scores) {
  const Row rows[] = {
      {"two long suits score alike: the one visited first gives the discard, the other the "
       "second",
       "98765.AK.864.AKQ", ".86432.753.97532", "432.QJ7.AKQJ.JT8", "AKQJT.T95.T92.64", "3N",
       "AS 5S", 4, "2C 2H", 80},
      {"a best score more than 40 above the next leaves one discard", "87654.AK.T86.AKQ",
       ".8643.7532.97532", "32.QJT7.AKQJ.JT8", "AKQJT9.952.94.64", "3N", "AS 4S", 4, "2C", 80},
      {"all cards in one suit: the lowest, and no score", "", ".AKQJT98765432..", "", "", "3N",
       "3S 2S", 4, "2H", 0},
  };
  RunRows(std::begin(rows), std::end(rows));
}

TEST(Ruff, WhetherAndWithWhat) {
  const Row rows[] = {
      {"only trumps left: a trump", "", "...AKQJT98765432", "", "", "4C", "3S 2S", 4, "2C",
       -999},
      {"only trumps, both offered: still the one trump", "", "...AKQJT98765432", "", "", "4C",
       "3S 2S", 5, "2C", -999},
      {"ruffed above my top trump: a discard", ".432.AKQJT98.AKJ", ".AKQJT98765.2.Q2", "", "",
       "4C", "KS KC", 4, "2D", 85},
      {"overruff with the cheapest trump above", ".8765.AKQJT98.54", ".AKQJT9.7432.862", "",
       "", "4C", "KS 5C", 4, "6C", -999},
      {"second hand, partner cannot win: the ruff, then the discard", ".KQJT987654..932",
       "A432", "8765", "KQJT9", "4C", "KS", 4, "2C 4H", -999},
      {"second hand, partner wins: the discard, then the ruff", ".KQJT987654..932", "5432",
       "A876", "KQJT9", "4C", "KS", 4, "4H 2C", -999},
      {"third hand at thinking time 4: the ruff alone", "AK2", ".AKQJT9876..7532", "87654",
       "QJT93", "4C", "3S KS", 4, "2C", -999},
      {"fourth hand, the opponents hold a higher trump: the ruff alone", "98765",
       "432...A", ".765432.5432.KQJ", "AKQJT", "4C", "AS 5S 2S", 4, "JC", -999},
  };
  RunRows(std::begin(rows), std::end(rows));
}

// The cases where the discard beside the ruff comes from the scoring: only
// its place and suit are fixed here.
TEST(Ruff, RuffAndDiscardBothOffered) {
  struct {
    const char* what;
    const char *n, *e, *s, *w;
    const char* played;
    int think;
    const char* ruff;
    TSuit discardSuit;
  } rows[] = {
      {"third hand at thinking time 5, partner not winning", "AK2", ".AKQJT9876..7532", "87654",
       "QJT93", "3S KS", 5, "2C", Hearts},
      {"fourth hand, my top trump beats all of theirs", "98765...JT9876", "432",
       ".765432.5432.AKQ", "AKQJT", "AS 5S 2S", 4, "QC", Hearts},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(SetUpPosition(FillDeal(r.n, r.e, r.s, r.w), "4C", 'S', r.played)) << r.what;
    PlayGlob.ThinkLevel = std::uint8_t(r.think);
    ChooseCandidates();
    const TCandidates& c = PlayGlob.Candidates;
    EXPECT_EQ(CardText(c[0]), r.ruff) << r.what;
    EXPECT_NE(c[1], 0) << r.what;
    EXPECT_NE(CardSuit(c[1]), Clubs) << r.what;
  }
}

// PartnerWinning at second hand compares partner's whole holding with the
// card led and LHO's holding; a void partner never wins it.
TEST(Discard, PartnerWinningAtSecondHand) {
  struct {
    const char *e, *s, *w;
    const char* lead;
    int winning;
  } rows[] = {
      {"5432", "A876", "KQJT9", "KS", 1},
      {"A432", "8765", "KQJT9", "KS", 0},
      {"AK42", "Q765", "JT983", "JS", 0},
      {"A8765432", "", "KQJT9", "KS", 0},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(
        SetUpPosition(FillDeal(".AKQJT98765.432.", r.e, r.s, r.w), "3N", 'S', r.lead));
    PlayPC.PartnerWinning = 7;
    ChooseCandidates();
    EXPECT_EQ(PlayPC.PartnerWinning, r.winning) << r.s;
  }
}

TEST(Discard, BestScoreKeepsItsSign) {
  TCandidates c{};
  for (int score : {-100, -5, -1, 0, 15, 90}) {
    SetBestDiscardScore(c, score);
    EXPECT_EQ(BestDiscardScore(c), score);
  }
}

}  // namespace
}  // namespace quintrel::play::test
