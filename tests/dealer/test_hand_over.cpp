#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DealerTestSupport.h"
#include "dealer/HandOver.h"
#include "dealer/ZetUnit.h"

namespace quintrel::dealer {
namespace {

using test::SetHand;

TEST(TemplateDigit, DistributionPointsByLetter) {
  TDealHands hands;
  TSeatPoints points = {};
  SetHand(hands, points, 1, "AK765.K4.432.432");
  SetHand(hands, points, 3, "AKQJ98765.5432..");
  struct Case {
    int seat;
    char letter;
    char digit;
  };
  const Case cases[] = {
      {1, 'S', '2'}, {1, 's', '1'}, {1, 'L', '1'}, {1, 'l', '1'}, {1, 'x', '1'},
      {1, 'X', '1'}, {1, 'H', '1'}, {1, 'T', '4'}, {1, 'y', '0'}, {1, 'Y', '0'},
      {1, 'Z', '0'}, {1, 'A', '0'},
      {3, 'L', '5'}, {3, 'T', '9'}, {3, 'X', '1'},  // 10 gives its first digit
      {3, 'l', '5'}, {3, 'G', '5'}, {3, 'q', '3'}, {3, 'Q', '5'}, {3, 'i', '1'},
      {3, 'e', '5'}, {3, 'E', '5'},  // diamonds void: no shortness points and no bonus
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TemplateDigit(hands, c.seat, c.letter), c.digit)
        << "seat " << c.seat << " letter " << c.letter;
  }
}

struct TBoardFixture {
  TBoardFixture(std::vector<std::uint32_t> script, char vul, std::string tmpl = "7 5")
      : random(std::move(script)), dealer(random) {
    test::TRecordFields fields;
    fields.Vul = vul;
    fields.Dealer = '2';
    fields.Declarer = '3';
    fields.Tag = "TAG";
    fields.PointsTemplate = tmpl;
    fields.Bids = "P,1N,P,3N,P,P,P";
    fields.Lights = "0,Y,0,R,0,0,0";
    fields.LeadDirector = "Sh";
    dealer.SequenceRecord = test::MakeRecord(fields);
    SetHand(dealer.DealHands, dealer.HcpTarget, 1, "AQJ8.AQT.A75.653");
    SetHand(dealer.DealHands, dealer.HcpTarget, 2, "932.J972.JT4.A87");
    SetHand(dealer.DealHands, dealer.HcpTarget, 3, "K54.K64.Q962.J94");
    SetHand(dealer.DealHands, dealer.HcpTarget, 4, "T76.853.K83.KQT2");
    dealer.BuildDealInfo();
  }
  test::TScriptedRandom random;
  TDealer dealer;
};

// The vulnerability draw, when the rule has one, comes before the draw of
// which partner sits North.
TEST(BuildDealInfo, VulnerabilityRules) {
  struct Case {
    char vul;
    std::vector<std::uint32_t> script;
    std::vector<std::uint32_t> asked;
    const char* expected;
  };
  const Case cases[] = {
      {'0', {0, 0}, {4, 2}, "None"}, {'0', {1, 0}, {4, 2}, "NS"}, {'0', {2, 0}, {4, 2}, "EW"},
      {'0', {3, 0}, {4, 2}, "Both"}, {'1', {0}, {2}, "None"},     {'2', {0}, {2}, "NS"},
      {'3', {0}, {2}, "EW"},         {'4', {0}, {2}, "Both"},     {'5', {0, 0}, {2, 2}, "NS"},
      {'5', {1, 0}, {2, 2}, "Both"}, {'6', {0, 0}, {2, 2}, "None"}, {'6', {1, 0}, {2, 2}, "EW"},
      {'7', {0, 0}, {2, 2}, "EW"},   {'7', {1, 0}, {2, 2}, "Both"}, {'8', {0, 0}, {2, 2}, "None"},
      {'8', {1, 0}, {2, 2}, "NS"},
  };
  for (const Case& c : cases) {
    TBoardFixture f(c.script, c.vul);
    EXPECT_EQ(f.random.Asked, c.asked) << c.vul;
    EXPECT_EQ(f.dealer.CurrentBoard.Vulnerability, c.expected) << c.vul << " draw " << c.script[0];
  }
}

TEST(BuildDealInfo, SeatOneNorthOrSouth) {
  TBoardFixture north({0}, '1');
  const TVesk& n = north.dealer.CurrentBoard;
  EXPECT_EQ(n.Deal, "N:AQJ8.AQT.A75.653 932.J972.JT4.A87 K54.K64.Q962.J94 T76.853.K83.KQT2");
  EXPECT_EQ(n.Deal.size(), 69u);
  EXPECT_EQ(n.Dealer, 'E');
  EXPECT_EQ(n.Declarer, 'S');
  EXPECT_EQ(n.Points, "N:17 9 7 5");
  EXPECT_EQ(n.LeadDirector, "Sh");
  EXPECT_EQ(n.Bids, "P,1N,P,3N,P,P,P");
  EXPECT_EQ(n.Lights, "0,Y,0,R,0,0,0");
  EXPECT_EQ(n.SeqTag, "TAG");

  TBoardFixture south({1}, '1');
  const TVesk& s = south.dealer.CurrentBoard;
  EXPECT_EQ(s.Deal, "N:K54.K64.Q962.J94 T76.853.K83.KQT2 AQJ8.AQT.A75.653 932.J972.JT4.A87");
  EXPECT_EQ(s.Dealer, 'W');
  EXPECT_EQ(s.Declarer, 'N');
  EXPECT_EQ(s.Points, "N:9 17 5 7");
  EXPECT_EQ(s.LeadDirector, "Sh");
  EXPECT_EQ(south.dealer.SeatOneSouth, 1);

  // A template too short to turn round is shown as it stands.
  TBoardFixture shortTemplate({1}, '1', "7");
  EXPECT_EQ(shortTemplate.dealer.CurrentBoard.Points, "N:9 17 7");
}

}  // namespace
}  // namespace quintrel::dealer
