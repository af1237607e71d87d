#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "model/Common.h"
#include "model/DealText.h"
#include "model/GameState.h"
#include "model/Random.h"

namespace quintrel {
namespace {

// North AKQ2 543 876 JT9, East JT9 AKQ2 543 876, South 876 JT9 AKQ2 543,
// West 543 876 JT9 AKQ2 (spades, hearts, diamonds, clubs).
const std::string Deal =
    "N:AKQ2.543.876.JT9 JT9.AKQ2.543.876 876.JT9.AKQ2.543 543.876.JT9.AKQ2";

THolding Ranks(std::string_view ranks) {
  THolding h = 0;
  for (char c : ranks) h |= RankBitOfChar(c);
  return h;
}

class DealTextTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

TEST_F(DealTextTest, ReadsEveryHoldingAndWritesTheSameText) {
  ASSERT_EQ(Deal.size(), 69u);
  ASSERT_TRUE(ParseDeal(Deal));
  EXPECT_EQ(Game.Holdings[North][Spades], Ranks("AKQ2"));
  EXPECT_EQ(Game.Holdings[North][Clubs], Ranks("JT9"));
  EXPECT_EQ(Game.Holdings[East][Hearts], Ranks("AKQ2"));
  EXPECT_EQ(Game.Holdings[South][Diamonds], Ranks("AKQ2"));
  EXPECT_EQ(Game.Holdings[West][Spades], Ranks("543"));
  EXPECT_EQ(Game.Holdings[West][Clubs], Ranks("AKQ2"));
  EXPECT_EQ(MakeDealText(Game.Holdings), Deal);

  // Characters after the 69th are not read.
  ResetGameState();
  ASSERT_TRUE(ParseDeal(Deal + " W:junk"));
  EXPECT_EQ(MakeDealText(Game.Holdings), Deal);
}

TEST_F(DealTextTest, FirstSeatLetterInEitherCase) {
  for (std::string first : {"W", "w"}) {
    std::string text = first + Deal.substr(1);
    ResetGameState();
    ASSERT_TRUE(ParseDeal(text)) << text;
    // The first hand is West's, then North, East and South.
    EXPECT_EQ(Game.Holdings[West][Spades], Ranks("AKQ2"));
    EXPECT_EQ(Game.Holdings[North][Hearts], Ranks("AKQ2"));
    EXPECT_EQ(Game.Holdings[South][Clubs], Ranks("AKQ2"));
    EXPECT_EQ(MakeDealText(Game.Holdings, West), "W" + Deal.substr(1));
  }
}

// Every holding is set, also the empty ones, whatever was there before.
TEST_F(DealTextTest, VoidSuitsAreEmptied) {
  const std::string text =
      "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";
  for (auto& hand : Game.Holdings)
    for (auto& h : hand) h = AllRanks;
  ASSERT_TRUE(ParseDeal(text));
  for (TSeat seat = 0; seat < 4; ++seat) {
    for (TSuit suit = 0; suit < 4; ++suit) {
      THolding expected = suit == 3 - seat ? AllRanks : 0;
      EXPECT_EQ(Game.Holdings[seat][suit], expected) << int(seat) << int(suit);
    }
  }
  EXPECT_EQ(MakeDealText(Game.Holdings), text);
}

TEST_F(DealTextTest, RandomDealsSurviveTheRoundTrip) {
  TRandom random(777);
  for (int board = 0; board < 50; ++board) {
    std::vector<int> cards(52);
    std::iota(cards.begin(), cards.end(), 0);
    for (int i = 51; i > 0; --i) std::swap(cards[i], cards[random.RandomInt(i + 1)]);
    TDealHoldings holdings = {};
    for (int i = 0; i < 52; ++i) holdings[i / 13][cards[i] / 13] |= THolding(1) << (cards[i] % 13 + 2);

    std::string text = MakeDealText(holdings);
    ASSERT_EQ(text.size(), 69u) << text;
    TDealHoldings read;
    ASSERT_FALSE(ParseDealText(text, read)) << text;
    EXPECT_TRUE(std::equal(&read[0][0], &read[0][0] + 16, &holdings[0][0])) << text;
  }
}

std::string Replace(std::string text, int position, std::string_view by) {
  return text.replace(position - 1, by.size(), by);
}

TEST_F(DealTextTest, RefusesDamagedDeals) {
  struct Case {
    std::string text;
    TDealError::TKind kind;
    int position;
    const char* notice;  // what the learner is told, as a developer reads it
  };
  const Case cases[] = {
      {"", TDealError::TooShort, 0, "DealLength(0)"},
      {Deal.substr(0, 68), TDealError::TooShort, 0, "DealLength(68)"},
      {Replace(Deal, 1, "X"), TDealError::BadSeat, 1, "DealSeatLetter(1)"},
      {Replace(Deal, 1, " "), TDealError::BadSeat, 1, "DealSeatLetter(1)"},
      {Replace(Deal, 2, "-"), TDealError::BadSeparator, 2, "DealColon(2)"},
      {Replace(Deal, 36, "#"), TDealError::BadSeparator, 36, "DealBlank(36)"},
      {Replace(Deal, 4, "k"), TDealError::BadCharacter, 4, "DealNoCard(4, \"k\")"},
      {Replace(Deal, 3, "1"), TDealError::BadCharacter, 3, "DealNoCard(3, \"1\")"},
      {Replace(Deal, 10, ":"), TDealError::BadCharacter, 10, "DealNoCard(10, \":\")"},
      // East's JS made the AS; a second JC, no 2C.
      {Replace(Deal, 20, "A"), TDealError::DuplicateCard, 20, "DealCardTwice(\"AS\")"},
      {Replace(Deal, 69, "J"), TDealError::DuplicateCard, 69, "DealCardTwice(\"JC\")"},
      {Replace(Deal, 6, "."), TDealError::WrongHandSize, 15, "HandManySuits(North)"},
      {Replace(Deal, 7, "8"), TDealError::WrongHandSize, 19, "HandFewSuits(North)"},
      {"N:AKQ.543.876.JT9 JT9.AKQ2.543.876 876.JT9.AKQ2.543 543.876.JT9.AKQ22",
       TDealError::WrongHandSize, 18, "HandTooShort(North)"},
      {"N:AKQ2.5432.876.JT9 JT9.AKQ.543.876 876.JT9.AKQ2.543 543.876.JT9.AKQ2",
       TDealError::WrongHandSize, 19, "HandTooLong(North)"},
      {Replace(Deal, 66, "."), TDealError::WrongHandSize, 66, "HandManySuits(West)"},
  };
  for (const Case& c : cases) {
    TDealHoldings holdings = {};
    holdings[2][1] = 0x1234;
    TDealError error = ParseDealText(c.text, holdings);
    EXPECT_EQ(error.Kind, c.kind) << c.text;
    EXPECT_EQ(error.Position, c.position) << c.text << ": " << MessageDump(error.Notice);
    EXPECT_EQ(MessageDump(error.Notice), c.notice) << c.text;
    EXPECT_EQ(holdings[2][1], 0x1234u) << c.text;  // untouched
  }
}

TEST_F(DealTextTest, RefusedDealKeepsTheBoardAndSaysWhy) {
  ASSERT_TRUE(ParseDeal(Deal));
  TMessage error;
  EXPECT_FALSE(ParseDeal(Replace(Deal, 20, "A"), &error));
  EXPECT_EQ(MessageDump(error), "DealCardTwice(\"AS\")");
  EXPECT_FALSE(ParseDeal(Deal.substr(0, 40), &error));
  EXPECT_EQ(MessageDump(error), "DealLength(40)");
  EXPECT_EQ(MakeDealText(Game.Holdings), Deal);
}

// Plays the fixture deal out in no trump with a simple rule per seat (lead
// the top of the first longest suit, follow with the lowest card that
// wins or else the lowest card, discard the lowest of the first suit
// held), writing the play record as the play does. Returns each trick's
// winner.
std::vector<TSeat> PlayOut(TSeat declarer) {
  ResetGameState();
  EXPECT_TRUE(ParseDeal(Deal));
  THolding hands[4][4];
  std::copy(&Game.Holdings[0][0], &Game.Holdings[0][0] + 16, &hands[0][0]);
  Game.Declarer = declarer;
  Game.LastCall = MakeBid(3, NoTrump);
  Game.Trump = NoTrump;

  std::vector<TSeat> winners;
  TSeat leader = LHO(declarer);
  for (int trick = 0; trick < 13; ++trick) {
    TSeat seat = leader, winner = leader;
    TSuit led = 0;
    TCardCode best = 0;
    for (int place = 0; place < 4; ++place, seat = NextSeat(seat)) {
      TSuit suit = 0;
      THolding bit = 0;
      if (place == 0) {
        for (TSuit s = 1; s < 4; ++s)
          if (HoldingLength(hands[seat][s]) > HoldingLength(hands[seat][suit])) suit = s;
        bit = HighestCard(hands[seat][suit]);
        led = suit;
      } else if (hands[seat][led]) {
        suit = led;
        THolding above = hands[seat][led] & ~((CardBit(best) << 1) - 1);
        bit = above ? LowestCard(above) : LowestCard(hands[seat][led]);
      } else {
        while (!hands[seat][suit]) ++suit;
        bit = LowestCard(hands[seat][suit]);
      }
      TCardCode card = TCardCode(bit | suit);
      hands[seat][suit] &= ~bit;
      Game.PlayHistory[Game.CardsPlayed++] = {card, seat, 0};
      if (place == 0 || (suit == led && card > best)) best = card, winner = seat;
    }
    Game.PlayHistory[4 * (trick + 1)].Seat = winner;
    winners.push_back(winner);
    leader = winner;
  }
  return winners;
}

TEST_F(DealTextTest, PlayedTricksTextOfACompleteBoard) {
  std::vector<TSeat> winners = PlayOut(South);
  std::string text = PlayedTricksText();
  ASSERT_EQ(text.size(), 168u) << text;
  // West cashes two clubs, then leads the jack of diamonds to South's queen.
  EXPECT_EQ(text.substr(0, 13 * 3), "AC- 9C 6C 3C KC- TC 7C 4C JD 6D 3D QD+ ");

  // Each group: West's, North's, East's and South's card, in that order,
  // the winner's card alone marked, "+" for North-South.
  for (int trick = 0; trick < 13; ++trick) {
    std::string group = text.substr(trick * 13, 12);
    int signs = 0;
    std::size_t pos = 0;
    for (TSeat seat : {West, North, East, South}) {
      std::string card = group.substr(pos, 2);
      TSuit suit = TSuit(SuitOfChar(card.substr(1)));
      EXPECT_TRUE(Game.Holdings[seat][suit] & RankBitOfChar(card[0])) << trick << ' ' << group;
      pos += 2;
      if (pos < group.size() && (group[pos] == '+' || group[pos] == '-')) {
        ++signs;
        EXPECT_EQ(seat, winners[trick]) << group;
        EXPECT_EQ(group[pos], SideOf(seat) == SideOf(South) ? '+' : '-') << group;
        ++pos;
      }
      ++pos;
    }
    EXPECT_EQ(signs, 1) << group;
  }
  // Someone on both sides won a trick, so both signs were seen.
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('-'), std::string::npos);
}

TEST_F(DealTextTest, PlayedTricksTextStartsAfterDeclarer) {
  PlayOut(East);
  std::string text = PlayedTricksText();
  ASSERT_EQ(text.size(), 168u);
  // South leads the ace from AKQ2 against East; the groups run South,
  // West, North, East, and a trick for South is the defenders'.
  EXPECT_EQ(text.substr(0, 12), "AD- 9D 6D 3D") << text;
}

TEST_F(DealTextTest, PlayedTricksTextOfABoardNeverPlayedIsEmpty) {
  EXPECT_EQ(PlayedTricksText(), "");  // nothing played since start-up
  PlayOut(South);
  Game.LastCall = CallPass;  // the next board was passed out
  EXPECT_EQ(PlayedTricksText(), "");
  PlayOut(South);
  Game.CardsPlayed = 0;  // a new board not played yet
  EXPECT_EQ(PlayedTricksText(), "");
}

}  // namespace
}  // namespace quintrel
