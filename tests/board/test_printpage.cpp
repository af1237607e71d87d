// The printed page's layout: the header, the hands, the auction with its
// alert numbers and the cards played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "BoardTestSupport.h"
#include "board/CardPlay.h"
#include "board/PrintPage.h"
#include "model/Common.h"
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

// Where a text stands with the stand-in widths: from its first character
// that is no blank to its end.
struct TSpan {
  int Left, Right;
};
TSpan SpanOf(const TPageText& text) {
  const int width = StandInWidth(text.Text, text.Style);
  const int left = text.Align == TPageAlign::Right ? text.X - width : text.X;
  const std::size_t blanks = std::min(text.Text.find_first_not_of(' '), text.Text.size());
  return {left + StandInWidth(std::string(blanks, ' '), 0), left + width};
}

// Labels wider than their places in the page's language: the values of
// such a label's side move on (the labels on the right move to the left),
// a blank after the widest label, all three rows of the side together, and
// North's and South's hands make room. English keeps the page as laid out.
TEST(PrintPage, EachValueStandsABlankAfterItsLabel) {
  TPrintWords english, wide;
  wide.Deal = "Donne:";
  wide.Dlr = "Donneur:";
  wide.Vul = "Vul.:";
  wide.Bid = "Contrat:";
  wide.By = "jou\xe9 par";
  const TPrintWords* cases[] = {&english, &wide};
  const int blank = StandInWidth(" ", 0);
  for (const TPrintWords* words : cases) {
    SCOPED_TRACE(words->Dlr);
    const TPrintedPage page = Page(FourSpades(), *words);
    for (std::size_t i = 0; i < page.Texts.size(); ++i)
      for (std::size_t j = i + 1; j < page.Texts.size(); ++j) {
        if (page.Texts[i].Y != page.Texts[j].Y || page.Texts[i].X >= 295 || page.Texts[j].X >= 295) continue;
        const TSpan a = SpanOf(page.Texts[i]), b = SpanOf(page.Texts[j]);
        EXPECT_GE(std::max(b.Left - a.Right, a.Left - b.Right), blank)
            << "\"" << page.Texts[i].Text << "\" and \"" << page.Texts[j].Text << "\"";
      }
    // North's and South's hands stay in one column.
    const TPageText* south = nullptr;
    for (const TPageText& text : page.Texts)
      if (text.Text == words->Seats[South] && text.Y == 181) south = &text;
    ASSERT_NE(south, nullptr);
    EXPECT_NE(At(page, south->X, 1), nullptr);
  }
  // English keeps the places of the layout.
  const TPrintedPage asLaidOut = Page(FourSpades(), english);
  for (int y : {1, 19, 37}) {
    EXPECT_NE(At(asLaidOut, 74, y), nullptr) << y;
    EXPECT_NE(At(asLaidOut, 175, y), nullptr) << y;
  }
  EXPECT_EQ(TextAt(asLaidOut, 88, 1), "North");
  // "Donneur:" moves the three values on the left, "Contrat:" and the
  // contract the three labels on the right; the values on the right keep
  // their end.
  const TPrintedPage french = Page(FourSpades(), wide);
  const int leftEnd = 1 + StandInWidth("Donneur:", StyleBold) + blank + StandInWidth("North", 0);
  const int rightStart = 288 - StandInWidth("S", StyleBold) - blank - StandInWidth("4~SX jou\xe9 par", 0) - blank -
                         StandInWidth("Contrat:", StyleBold);
  EXPECT_EQ(TextAt(french, leftEnd, 1), "17");
  EXPECT_EQ(TextAt(french, leftEnd, 19), "North");
  EXPECT_EQ(TextAt(french, leftEnd, 37), "N-S");
  EXPECT_EQ(TextAt(french, rightStart, 1), "Contrat:");
  EXPECT_EQ(TextAt(french, rightStart, 19), "Tricks:");
  EXPECT_EQ(TextAt(french, rightStart, 37), "N-S Score:");
  EXPECT_EQ(TextAt(french, 288, 19), "  11");
  EXPECT_EQ(TextAt(french, 288, 37), "   990");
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

// Boards bid and played out at the table, declared by each seat in turn:
// the cards that stand under each title of the cards played are all the
// cards one seat was dealt, and the title names that seat.
class PrintedPlay : public testing::BoardTest {};

TEST_F(PrintedPlay, EachColumnTitleNamesTheSeatWhoseCardsStandBelowIt) {
  struct TCase {
    TSeat dealer;
    const char* bids;
    TSeat declarer;
  };
  const TCase cases[] = {
      {South, "1H,P,2H,P,4H", South}, {North, "1H,P,2H,P,4H", North},
      {West, "1S,P,2S", West},        {East, "1S,P,2S", East},
  };
  TPrintWords words;
  words.Seats = {"Nord", "Est", "Sud", "Ouest"};
  for (const TCase& c : cases) {
    SCOPED_TRACE("declarer " + words.Seats[c.declarer]);
    SetUp();
    StartBoard(testing::SomeDeal, c.dealer, c.bids);
    BidToTheEnd();
    ASSERT_EQ(Game.Declarer, c.declarer);
    flow::StartPlay();
    TPPClaimClick();  // the program plays every card
    ASSERT_EQ(Game.CardsPlayed, 52);
    const TTableBoard board = BoardAtTable();
    const TPrintedPage page = Page(board, words);

    // The titles stand in the row under the block's heading, the cards in
    // the rows below them.
    int columns = 0;
    for (const TPageText& title : page.Texts) {
      if (title.X < 300 || title.Y != 19) continue;
      ++columns;
      std::vector<TSeat> holders;
      for (const TPageText& card : page.Texts) {
        if (card.X != title.X || card.Y <= title.Y) continue;
        ASSERT_GE(card.Text.size(), 3u);
        ASSERT_EQ(card.Text[1], '~') << card.Text;
        const TCardCode code = MakeCard(TRank(RankChars.find(card.Text[0])),
                                        TSuit(std::string_view("CDHS").find(card.Text[2])));
        for (TSeat seat = 0; seat < 4; ++seat)
          if (board.Holdings[seat][CardSuit(code)] & CardBit(code)) holders.push_back(seat);
      }
      ASSERT_EQ(holders.size(), 13u) << title.Text;
      for (TSeat seat : holders) EXPECT_EQ(seat, holders[0]) << title.Text;
      EXPECT_EQ(title.Text, words.Seats[holders[0]]);
    }
    EXPECT_EQ(columns, 4);
  }
}

}  // namespace
}  // namespace quintrel::board
