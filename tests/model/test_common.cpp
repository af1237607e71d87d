#include <gtest/gtest.h>

#include <string>

#include "model/Common.h"
#include "model/Cp1252.h"
#include "model/GameState.h"

namespace quintrel {
namespace {

TEST(BidTextToCode, ReadsEveryFormOfCall) {
  struct Case {
    const char* text;
    int code;
  };
  const Case cases[] = {
      {"", 2},        {"P", 2},       {"PASS", 2},     {"X", 1},       {"XD", 1},
      {"D", 1},       {"DBL", 1},     {"XX", 0},       {"1C", 3},      {"7N", 37},
      {"3H", 15},     {"2~S", 11},    {"3~N", 17},     {"1S(!)", 6},   {"(1S)", 6},
      {"(1S", 38},    {"(", 38},      {"()", 2},      {"Q", 38},      {"S", 38},
      {"1Z", 38},     {"1s", 38},     {"RDBL", 4},     {"0C", 38},     {"8N", 38},
      {"9S", 38},     {"\xC3", 38},   {"1\xC0", 3},    {"2\xC1", 9},   {"3\xC2", 15},
      {"4\xC3", 21},  {"5\xC8", 27},  {"NT", 38},       {"4NT", 22},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BidTextToCode(c.text), c.code) << '"' << c.text << '"';
  }
}

// The three forms of every call code, and the doubling suffix of the long one.
TEST(CallTexts, AllThreeForms) {
  const std::string noCall = "\x97\x97\x97 ";
  struct Case {
    int code;
    std::string shortText, symbol, undoubled, doubled, redoubled;
  };
  const Case cases[] = {
      {0, "XX", "RDbl", "ReDbl", "ReDbl", "ReDbl"},
      {1, "X", "Dbl", "Double", "Double", "Double"},
      {2, "P", "Pass", "Pass", "Pass", "Pass"},
      {3, "1C", "1~C", "1~C", "1~CX", "1~CXX"},
      {7, "1N", "1~N", "1~N", "1~NX", "1~NXX"},
      {15, "3H", "3~H", "3~H", "3~HX", "3~HXX"},
      {17, "3N", "3~N", "3~N", "3~NX", "3~NXX"},
      {36, "7S", "7~S", "7~S", "7~SX", "7~SXX"},
      {37, "7N", "7~N", "7~N", "7~NX", "7~NXX"},
      {38, "??", noCall, "No Bid", "No Bid", "No Bid"},
      {39, "??", "????", "????", "????X", "????XX"},
      {255, "??", "????", "????", "????X", "????XX"},
  };
  for (const Case& c : cases) {
    TBidCode code = TBidCode(c.code);
    EXPECT_EQ(CallShortText(code), c.shortText) << c.code;
    EXPECT_EQ(CallText(code), c.symbol) << c.code;
    EXPECT_EQ(CallLongText(code, 0), c.undoubled) << c.code;
    EXPECT_EQ(CallLongText(code, 1), c.doubled) << c.code;
    EXPECT_EQ(CallLongText(code, 2), c.redoubled) << c.code;
  }
}

// The auction list keeps short texts and the files hold symbol texts: both
// must read back as the call they were made from.
TEST(CallTexts, ReadBackAsTheirCode) {
  for (int code = 0; code <= 37; ++code) {
    EXPECT_EQ(BidTextToCode(CallShortText(TBidCode(code))), code);
    if (code >= 3) {
      EXPECT_EQ(BidTextToCode(CallText(TBidCode(code))), code);
      EXPECT_EQ(MakeBid(BidLevel(TBidCode(code)), BidStrain(TBidCode(code))), code);
    }
  }
  EXPECT_EQ(BidStrain(CallPass), NoTrump);
  EXPECT_EQ(BidLevel(CallPass), 0);
  EXPECT_EQ(BidStrain(37), NoTrump);
  EXPECT_EQ(BidLevel(37), 7);
  EXPECT_EQ(BidLevel(NoCall), 0);
}

TEST(Cards, RankSuitAndText) {
  for (TSuit suit = 0; suit < 4; ++suit) {
    for (TRank rank = 2; rank <= 14; ++rank) {
      TCardCode card = MakeCard(rank, suit);
      EXPECT_EQ(CardRank(card), rank);
      EXPECT_EQ(CardSuit(card), suit);
      EXPECT_EQ(CardBit(card), THolding(1) << rank);
      if (rank > 2) {
        EXPECT_GT(card, MakeCard(rank - 1, suit));
      }
    }
  }
  EXPECT_EQ(CardText(MakeCard(10, Spades)), "TS");
  EXPECT_EQ(CardText(MakeCard(14, Hearts)), "AH");
  EXPECT_EQ(CardText(MakeCard(2, Clubs)), "2C");
  EXPECT_EQ(CardText(MakeCard(12, Diamonds)), "QD");
  EXPECT_EQ(CardRank(0), 0);
  EXPECT_EQ(CardRank(Spades), 0);
}

TEST(Holdings, BitScans) {
  const THolding akt2 = BitAce | BitKing | BitTen | Bit2;
  EXPECT_EQ(HoldingLength(akt2), 4);
  EXPECT_EQ(HighestCard(akt2), BitAce);
  EXPECT_EQ(LowestCard(akt2), Bit2);
  EXPECT_EQ(LowestRank(akt2), 2);
  EXPECT_EQ(HighestRank(akt2), 14);
  EXPECT_EQ(NthHighestCard(1, akt2), BitAce);
  EXPECT_EQ(NthHighestCard(2, akt2), BitKing);
  EXPECT_EQ(NthHighestCard(4, akt2), Bit2);
  EXPECT_EQ(NthHighestCard(5, akt2), 0u);
  EXPECT_EQ(NthHighestCard(0, akt2), 0u);
  EXPECT_EQ(NthHighestCard(-1, akt2), 0u);
  EXPECT_EQ(NthHighestCard(3, BitQueen | Bit8), 0u);

  // Empty holdings: defined results.
  EXPECT_EQ(HighestCard(0), 1u);
  EXPECT_EQ(LowestCard(0), 0u);
  EXPECT_EQ(LowestRank(0), 0);
  EXPECT_EQ(HighestRank(0), 0);
  EXPECT_EQ(NthHighestCard(1, 0), 0u);
  EXPECT_EQ(HoldingLength(0), 0);

  // Holdings compare as their highest cards.
  EXPECT_GT(BitKing, BitQueen | BitJack | BitTen | Bit8 | Bit2);
}

TEST(Holdings, Text) {
  struct Case {
    TSuit suit;
    THolding holding;
    bool symbol;
    const char* text;
  };
  const THolding akt2 = BitAce | BitKing | BitTen | Bit2;
  const Case cases[] = {
      {Spades, akt2, false, "S:AKT2"},
      {Spades, akt2, true, "~S AKT2"},
      {Hearts, 0, false, "H:"},
      {Clubs, 0, true, "~C "},
      {Diamonds, AllRanks, false, "D:AKQJT98765432"},
      {Spades, AllRanks, true, "~S AKQJT98765432"},  // 16 characters, no card lost
      {Clubs, BitJack | Bit8 | (Bit8 << 1), false, "C:J98"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HoldingText(c.suit, c.holding, c.symbol), c.text);
  }
}

TEST(Conversions, SeatsSuitsRanks) {
  const std::pair<char, TSeat> seats[] = {{'N', 0}, {'n', 0}, {'E', 1}, {'e', 1}, {'S', 2},
                                          {'s', 2}, {'W', 3}, {'w', 3}, {'?', 0}, {'X', 0}};
  for (auto [c, seat] : seats) EXPECT_EQ(SeatOfChar(c), seat) << c;

  EXPECT_EQ(SuitOfChar("C"), Clubs);
  EXPECT_EQ(SuitOfChar("D"), Diamonds);
  EXPECT_EQ(SuitOfChar("Hearts"), Hearts);
  EXPECT_EQ(SuitOfChar("S"), Spades);
  EXPECT_EQ(SuitOfChar("s"), NoTrump);
  EXPECT_EQ(SuitOfChar("N"), NoTrump);
  EXPECT_EQ(SuitOfChar(""), NoTrump);

  const std::string ranks = "23456789TJQKA";
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    EXPECT_EQ(RankOfChar(ranks[i]), i + 2);
    EXPECT_EQ(RankBitOfChar(ranks[i]), THolding(1) << (i + 2));
    EXPECT_EQ(RankChars[i + 2], ranks[i]);
  }
  for (char c : std::string("tjqka01VX.: ")) {
    EXPECT_EQ(RankOfChar(c), 0) << c;
    EXPECT_EQ(RankBitOfChar(c), 0u) << c;
  }
  for (TStrain strain = 0; strain <= 4; ++strain) {
    EXPECT_EQ(StrainNames[strain].substr(0, 1), SuitLetters[strain]);
  }
}

TEST(Conversions, Vulnerability) {
  const std::pair<const char*, int> texts[] = {
      {"ns", 1}, {"NS", 1}, {"N-S", 1}, {"ew", 2},   {"E-W", 2}, {"Both", 3},
      {"BOTH", 3}, {"None", 0}, {"", 0}, {"N S", 0}, {"NSX", 0},
  };
  for (auto [text, vul] : texts) EXPECT_EQ(VulOfText(text), vul) << text;
  for (int vul = 0; vul < 4; ++vul) EXPECT_EQ(VulOfText(VulNames[vul]), vul);

  ResetGameState();
  const bool expected[4][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (int vul = 0; vul < 4; ++vul) {
    Game.Vulnerability = TVulnerability(vul);
    EXPECT_EQ(IsVulnerable(1), expected[vul][0]) << vul;
    EXPECT_EQ(IsVulnerable(2), expected[vul][1]) << vul;
  }
  ResetGameState();
}

TEST(TextHelpers, TrimAndNumber) {
  EXPECT_EQ(TrimRight("ab  "), "ab");
  EXPECT_EQ(TrimRight("  a b"), "  a b");
  EXPECT_EQ(TrimRight("   "), "");
  EXPECT_EQ(TrimRight("a\t"), "a\t");

  const std::pair<const char*, int> numbers[] = {
      {"12", 12},  {"12   ", 12}, {" 7", 7},   {"-3", -3},         {"+4", 4},
      {"", -1},    {"  ", -1},    {"1 2", -1}, {"12x", -1},        {"x", -1},
      {"+", -1},   {"-", -1},     {"+-5", -1}, {"99999999999", -1}, {"2147483647", 2147483647},
  };
  for (auto [text, value] : numbers) EXPECT_EQ(StrToIntDefTrim(text, -1), value) << text;
}

class BeatsTrickWinnerTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
  void Winning(TRank rank, TSuit suit) {
    Game.WinningCard = MakeCard(rank, suit);
    Game.WinningSuit = suit;
  }
};

TEST_F(BeatsTrickWinnerTest, SuitTrumpAndThirdSuit) {
  Game.Trump = Hearts;
  Winning(10, Spades);
  EXPECT_TRUE(BeatsTrickWinner(MakeCard(12, Spades), Spades));
  EXPECT_FALSE(BeatsTrickWinner(MakeCard(9, Spades), Spades));
  EXPECT_TRUE(BeatsTrickWinner(MakeCard(2, Hearts), Hearts));  // a ruff
  EXPECT_FALSE(BeatsTrickWinner(MakeCard(14, Diamonds), Diamonds));

  // A trump already wins: only a higher trump beats it.
  Winning(5, Hearts);
  EXPECT_FALSE(BeatsTrickWinner(MakeCard(4, Hearts), Hearts));
  EXPECT_TRUE(BeatsTrickWinner(MakeCard(6, Hearts), Hearts));
  EXPECT_FALSE(BeatsTrickWinner(MakeCard(14, Spades), Spades));
}

TEST_F(BeatsTrickWinnerTest, NoTrump) {
  Game.Trump = NoTrump;
  Winning(8, Clubs);
  EXPECT_TRUE(BeatsTrickWinner(MakeCard(9, Clubs), Clubs));
  EXPECT_FALSE(BeatsTrickWinner(MakeCard(7, Clubs), Clubs));
  for (TSuit suit = Diamonds; suit <= Spades; ++suit) {
    EXPECT_FALSE(BeatsTrickWinner(MakeCard(14, suit), suit));
  }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(b)), b) << b;
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(Cp1252ToUtf8(CallText(NoCall)), "\u2014\u2014\u2014 ");
  EXPECT_EQ(Cp1252ToUtf8("\x80 \xE6\xF8\xE5 \xC4\xD6\xDC \x9C \xA0"),
            "\u20AC \u00E6\u00F8\u00E5 \u00C4\u00D6\u00DC \u0153 \u00A0");
  EXPECT_EQ(Utf8ToCp1252("S\u00F8ren \u20AC"), "S\xF8ren \x80");
  // No byte for the character, and broken UTF-8 (a lone lead byte, a lone
  // continuation byte, an overlong slash, an encoded surrogate).
  EXPECT_EQ(Utf8ToCp1252("\u2660x\U0001F0A1"), "?x?");
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");
  EXPECT_EQ(Utf8ToCp1252("\x80" "b"), "?b");
  EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80", '_'), "___");
}

}  // namespace
}  // namespace quintrel
