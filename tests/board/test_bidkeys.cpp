// Bidding by keyboard in every window language: a level digit, then the
// strain letter of the language; the pass, Make Bid and Help letters; X for
// the double and redouble; and the keys that are no keys of the bid box.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"

namespace quintrel::board::testing {
namespace {

struct KeyCase {
  int Language;
  const char* Expected;  // South's prescribed call; South deals
  const char* Keys;
  bool Made;             // the prescribed call was made
  int Beeps;
};

class BidKeys : public BoardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BidKeys, MakeThePrescribedCallOrBeep) {
  const KeyCase& c = GetParam();
  Game.UILanguage = std::uint8_t(c.Language);
  StartBoard(SomeDeal, South, c.Expected);
  for (const char* key = c.Keys; *key; ++key) BidKeyDown(*key);
  EXPECT_EQ(Game.BidCount > 0, c.Made) << c.Keys;
  EXPECT_EQ(int(Services.Beeps.size()), c.Beeps) << c.Keys;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, BidKeys,
    ::testing::Values(
        // English: digit then letter; a letter first gives nothing until
        // it comes again after the digit.
        KeyCase{0, "1C", "1C", true, 0}, KeyCase{0, "1C", "C1", false, 0},
        KeyCase{0, "1C", "C1C", true, 0}, KeyCase{0, "1N", "1N", true, 0},
        KeyCase{0, "P", "P", true, 0}, KeyCase{0, "2S", "2P", false, 1},
        KeyCase{0, "2S", "2S", true, 0}, KeyCase{0, "1C", "1D", false, 1},
        KeyCase{0, "1C", "8", false, 1}, KeyCase{0, "1C", "9C", false, 1},
        KeyCase{0, "1C", "Z", false, 1},
        // Danish and Norwegian: K R H S, no trump U or G.
        KeyCase{1, "1C", "1K", true, 0}, KeyCase{1, "1D", "1R", true, 0},
        KeyCase{1, "1N", "1U", true, 0}, KeyCase{1, "P", "P", true, 0},
        KeyCase{2, "1N", "1G", true, 0}, KeyCase{2, "1N", "1U", false, 1},
        // French and German: P alone is pass, after a digit spades.
        KeyCase{3, "P", "P", true, 0}, KeyCase{3, "2S", "2P", true, 0},
        KeyCase{3, "1C", "1T", true, 0}, KeyCase{3, "1D", "1K", true, 0},
        KeyCase{3, "1H", "1C", true, 0}, KeyCase{3, "1N", "1S", true, 0},
        KeyCase{4, "P", "P", true, 0}, KeyCase{4, "2S", "2P", true, 0},
        KeyCase{4, "1N", "1S", true, 0},
        // Swedish: K R H S N.
        KeyCase{5, "1C", "1K", true, 0}, KeyCase{5, "1N", "1N", true, 0},
        // Italian: fiori, quadri, cuori, picche, senza; P alone is pass.
        KeyCase{6, "1C", "1F", true, 0}, KeyCase{6, "1D", "1Q", true, 0},
        KeyCase{6, "1H", "1C", true, 0}, KeyCase{6, "2S", "2P", true, 0},
        KeyCase{6, "P", "P", true, 0}, KeyCase{6, "1N", "1S", true, 0}));

TEST_F(BoardTest, XDoublesOrRedoublesAsTheDoublePanelsAllow) {
  // East opens; South's double is prescribed.
  StartBoard(SomeDeal, East, "1C,X,XX");
  BidKeyDown('X');
  EXPECT_EQ(Game.Doubled, 2);  // West redoubled after it
  // X where no double is legal is refused, prescribed or not.
  StartBoard(SomeDeal, South, "X");
  BidKeyDown('X');
  EXPECT_EQ(Game.BidCount, 0);
  EXPECT_EQ(Services.Beeps, std::vector<TBeep>{TBeep::Info});
}

TEST_F(BoardTest, HelpAndMakeBidLettersOfEachLanguage) {
  struct {
    int Language;
    char Help, MakeBid;
  } cases[] = {{0, 'E', 'M'}, {1, 'J', 'M'}, {3, 'A', 'N'}, {4, 'I', 'A'}, {5, 'J', 'B'},
               {6, 'A', 'D'}};
  for (const auto& c : cases) {
    SetUp();
    Game.UILanguage = std::uint8_t(c.Language);
    StartBoard(SomeDeal, South, "1D");
    EXPECT_TRUE(BidKeyDown(c.Help));
    EXPECT_EQ(int(Board.Pad.Suggested), int(quintrel::MakeBid(1, Diamonds))) << c.Language;
    EXPECT_TRUE(BidKeyDown(c.MakeBid));
    EXPECT_TRUE(Pausing()) << c.Language;
  }
}

TEST_F(BoardTest, KeysOfNoBidBoxUseAreLeftForTheWindow) {
  StartBoard(SomeDeal, South, "1C");
  EXPECT_TRUE(BidKeyDown('3'));
  EXPECT_EQ(Board.CardRankKey, "3");
  EXPECT_FALSE(BidKeyDown('Q'));
  EXPECT_EQ(Board.CardRankKey, "");  // the refusal emptied the buffers
  EXPECT_EQ(Services.Beeps, std::vector<TBeep>{TBeep::Info});
}

}  // namespace
}  // namespace quintrel::board::testing
