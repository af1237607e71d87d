// The printed page's layout: the header, the hands, the auction with its
// alert numbers and the cards played.
#include <gtest/gtest.h>

#include "board/PrintPage.h"
#include "model/DealText.h"

namespace quintrel::board {
namespace {

constexpr const char* Deal =
    "N:A643.KJT8.92.AK3 2.653.QJT7.T9842 KQ97.Q9.AK54.J75 JT85.A742.863.Q6";

TTableBoard FourSpades() {
  TTableBoard b;
  b.BoardNo = 17;
  b.Dealer = North;
  b.Auction.Declarer = South;
  b.Vulnerability = 1;
  EXPECT_FALSE(ParseDealText(Deal, b.Holdings));
  b.BidList = {"1C", "P", "1S", "P", "2S(!)", "P", "4S(!)", "P", "P", "---"};
  b.Auction.LastCall = 21;  // 4S
  b.Auction.Doubled = 1;
  b.DeclarerTricks = 11;
  b.HandScore = 990;
  for (int trick = 0; trick < 13; ++trick) b.PlayedTricks += (trick ? " " : "") + std::string("2H AH+ 5H 9H");
  return b;
}

// A stand-in for the window's fonts: 6 pixels a character, 7 in bold, a
// suit escape one character.
int StandInWidth(std::string_view text, TFontStyle style) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i, ++characters)
    if (text[i] == '~' && i + 1 < text.size()) ++i;
  return characters * (style & StyleBold ? 7 : 6);
}

TPrintedPage Page(const TTableBoard& board, const TPrintWords& words = {}) {
  return PrintHandOnCanvas(board, words, StandInWidth);
}

const TPageText* At(const TPrintedPage& page, int x, int y) {
  for (const TPageText& text : page.Texts)
    if (text.X == x && text.Y == y) return &text;
  return nullptr;
}

std::string TextAt(const TPrintedPage& page, int x, int y) {
  const TPageText* text = At(page, x, y);
  return text ? text->Text : "(none)";
}

TEST(PrintPage, HeaderShowsTheBoardInTheGivenWords) {
  TPrintWords danish;
  danish.Seats = {"Nord", "Øst", "Syd", "Vest"};
  danish.Vulnerability = {"Ingen", "N-S", "Ø-V", "Alle"};
  danish.Deal = "Spil:";
  danish.By = "af";
  const TPrintedPage page = Page(FourSpades(), danish);
  EXPECT_EQ(TextAt(page, 1, 1), "Spil:");
  EXPECT_EQ(At(page, 1, 1)->Colour, PageBlue);
  EXPECT_EQ(TextAt(page, 74, 1), "17");
  EXPECT_EQ(At(page, 74, 1)->Align, TPageAlign::Right);
  EXPECT_EQ(TextAt(page, 288, 1), "S");  // declarer's letter, green, ending at 288
  EXPECT_EQ(At(page, 288, 1)->Colour, PageGreen);
  const TPageText& contract = *(At(page, 288, 1) + 1);
  EXPECT_EQ(contract.Text, "4~SX af");
  EXPECT_EQ(contract.Align, TPageAlign::Right);  // ending a blank before the letter
  EXPECT_EQ(contract.X, 288 - StandInWidth("S", StyleBold) - StandInWidth(" ", 0));
  EXPECT_EQ(TextAt(page, 74, 19), "Nord");
  EXPECT_EQ(TextAt(page, 288, 19), "  11");
  EXPECT_EQ(TextAt(page, 74, 37), "N-S");
  EXPECT_EQ(TextAt(page, 288, 37), "   990");
}

TEST(PrintPage, PassedOutBoardPrintsPassedOutNoTricksAndNoScore) {
  TTableBoard b = FourSpades();
  b.BidList = {"P", "P", "P", "P"};
  b.Auction.LastCall = CallPass;
  b.Auction.Doubled = 0;
  b.DeclarerTricks = 5;  // left from another board
  b.HandScore = 0;
  b.PlayedTricks.clear();
  const TPrintedPage page = Page(b);
  EXPECT_EQ(TextAt(page, 288, 1), "Passed Out");
  EXPECT_EQ(TextAt(page, 288, 19), "   0");
  EXPECT_EQ(TextAt(page, 288, 37), "     0");
  EXPECT_EQ(TextAt(page, 300, 37), "(none)");  // no cards played
}

TEST(PrintPage, HandsStandInTheirColumnsSpadesFirst) {
  const TPrintedPage page = Page(FourSpades());
  EXPECT_EQ(TextAt(page, 88, 1), "North");
  EXPECT_EQ(At(page, 88, 1)->Style, StyleUnderline);
  EXPECT_EQ(TextAt(page, 88, 19), "~S A643");
  EXPECT_EQ(TextAt(page, 88, 73), "~C AK3");
  EXPECT_EQ(TextAt(page, 175, 91), "East");
  EXPECT_EQ(TextAt(page, 175, 109), "~S 2");
  EXPECT_EQ(TextAt(page, 88, 181), "South");
  EXPECT_EQ(TextAt(page, 3, 91), "West");
  EXPECT_EQ(TextAt(page, 3, 163), "~C Q6");
}

TEST(PrintPage, AuctionRunsByColumnsWithAlertNumbers) {
  const TPrintedPage page = Page(FourSpades());
  // Dealer North: the first call in North's column of row 17.
  EXPECT_EQ(TextAt(page, 81, 301), "1~C");
  EXPECT_EQ(TextAt(page, 161, 301), "P");
  EXPECT_EQ(TextAt(page, 241, 301), "1~S");
  EXPECT_EQ(TextAt(page, 3, 319), "P");
  EXPECT_EQ(TextAt(page, 81, 319), "2~S(1)");
  EXPECT_EQ(TextAt(page, 241, 319), "4~S(2)");
  EXPECT_EQ(TextAt(page, 81, 337), "P");
  EXPECT_EQ(TextAt(page, 161, 337), "(none)");  // "---" stays blank
  EXPECT_EQ(TextAt(page, 3, 283), "West");

  int alert = 0;
  EXPECT_EQ(AuctionCellText("2C(!)(!)", alert), "2~C(1)");
  EXPECT_EQ(AuctionCellText("", alert), "");
  EXPECT_EQ(AuctionCellText("XX(!)", alert), "XX(2)");
  EXPECT_EQ(alert, 2);
}

TEST(PrintPage, AuctionFrameGrowsWithItsRows) {
  struct TCase {
    TSeat dealer;
    int calls, bottom;
  };
  const TCase cases[] = {{West, 4, 18 * 18}, {South, 4, 19 * 18}, {North, 10, 20 * 18}};
  for (const TCase& c : cases) {
    TTableBoard b = FourSpades();
    b.Dealer = c.dealer;
    b.BidList.assign(std::size_t(c.calls), "P");
    const TPrintedPage page = Page(b);
    ASSERT_EQ(page.Frames.size(), 3u);
    EXPECT_EQ(page.Frames[2].Bottom, c.bottom) << int(c.dealer);
    EXPECT_EQ(page.Frames[0].Right, 295);
  }
}

TEST(PrintPage, CardsPlayedShowEachTrickFromDeclarersLeft) {
  const TPrintedPage page = Page(FourSpades());
  EXPECT_EQ(TextAt(page, 300, 1), "Cards played at each trick");
  EXPECT_EQ(TextAt(page, 300, 19), "West");  // declarer South: West, North, East, South
  EXPECT_EQ(TextAt(page, 450, 19), "South");
  EXPECT_EQ(TextAt(page, 300, 37), "2~H");
  EXPECT_EQ(TextAt(page, 350, 37), "A~H+");
  EXPECT_EQ(TextAt(page, 450, 253), "9~H");  // trick 13
}

}  // namespace
}  // namespace quintrel::board
