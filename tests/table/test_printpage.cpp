// The printed page as it is drawn, in the fonts it prints in and with the
// words of each of the seven languages: no text of the page touches
// another, a blank stands between two texts side by side, every text
// stays inside its frame, and the header's labels and values stay lined
// up on each side.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "board/PrintPage.h"
#include "model/DealText.h"
#include "table/PrintUnit.h"
#include "table/SymbolDraw.h"

namespace quintrel::table::testing {
namespace {

// The pixels a drawn text covers, edges included: the pixels that show,
// darker than the palest fringes of the smoothed glyphs (a capital's
// accent in the page's top row reaches into the frame's row with those).
struct TInk {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;
  bool Empty() const { return Right < Left; }
};

// Draws the text alone as the page draws it (on an image of the layout's
// resolution, a band of rows around the text) and finds its ink.
TInk InkOf(const board::TPageText& text) {
  constexpr int Above = 8, Band = 32;
  QImage image(board::PageSize, Band, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(96 / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  board::TPrintedPage alone;
  alone.Texts = {text};
  QPainter canvas(&image);
  canvas.translate(0, Above - text.Y);
  DrawPrintedPage(canvas, alone);
  canvas.end();
  TInk ink{board::PageSize, Band, -1, -1};
  for (int y = 0; y < Band; ++y)
    for (int x = 0; x < board::PageSize; ++x)
      if (qGray(image.pixel(x, y)) < 192) {
        ink.Left = std::min(ink.Left, x);
        ink.Right = std::max(ink.Right, x);
        ink.Top = std::min(ink.Top, y);
        ink.Bottom = std::max(ink.Bottom, y);
      }
  EXPECT_TRUE(ink.Empty() || (ink.Top > 0 && ink.Bottom < Band - 1)) << "cut: " << text.Text;
  ink.Top += text.Y - Above;
  ink.Bottom += text.Y - Above;
  return ink;
}

// A board whose values are long: a redoubled grand slam by East, the
// highest score there is and a board number of three digits; the dealer
// and the vulnerability are every one in turn.
board::TTableBoard LongBoard(TSeat dealer, TVulnerability vulnerability) {
  board::TTableBoard b;
  b.BoardNo = 999;
  b.Dealer = dealer;
  b.Vulnerability = vulnerability;
  EXPECT_FALSE(ParseDealText("N:A643.KJT8.92.AK3 2.653.QJT7.T9842 KQ97.Q9.AK54.J75 JT85.A742.863.Q6",
                             b.Holdings));
  b.BidList = {"1C(!)", "X", "XX", "2S(!)", "P", "P", "7C", "X", "XX", "P", "P", "P"};
  b.Auction.LastCall = 33;  // 7C
  b.Auction.Doubled = 2;
  b.Auction.Declarer = East;
  b.DeclarerTricks = 13;
  b.HandScore = -7600;
  b.PlayedTricks =
      "JS 4S 2S KS+ 6C AC+ 2C 5C 6D 9D TD AD+ 3D 2D 7D KD+ 4H 8H 3H QH+ AH- JH 6H 9H "
      "7H TH+ 5H 7C 2H KH+ TC JC QC KC+ 4C 4D 5S 3S 8C QS+ 8D 6S+ JD 5D 8S AS+ QD 7S "
      "TS- 3C 9C 9S";
  return b;
}

// The header's three rows on each side: the labels (bold blue) start at
// one x, the values (drawn to end at their x) end at one x.
void ExpectHeaderSidesLinedUp(const board::TPrintedPage& page) {
  std::set<int> leftLabels, rightLabels, leftValueEnds, rightValueEnds;
  for (int y : {1, 19, 37}) {
    std::vector<int> labels, valueEnds;
    for (const board::TPageText& text : page.Texts) {
      if (text.Y != y || text.X >= 295) continue;
      if (text.Colour == board::PageBlue) labels.push_back(text.X);
      if (text.Align == board::TPageAlign::Right) valueEnds.push_back(text.X);
    }
    ASSERT_EQ(labels.size(), 2u) << y;
    ASSERT_GE(valueEnds.size(), 2u) << y;
    leftLabels.insert(*std::min_element(labels.begin(), labels.end()));
    rightLabels.insert(*std::max_element(labels.begin(), labels.end()));
    leftValueEnds.insert(*std::min_element(valueEnds.begin(), valueEnds.end()));
    rightValueEnds.insert(*std::max_element(valueEnds.begin(), valueEnds.end()));
  }
  EXPECT_EQ(leftLabels.size(), 1u) << "labels on the left";
  EXPECT_EQ(rightLabels.size(), 1u) << "labels on the right";
  EXPECT_EQ(leftValueEnds.size(), 1u) << "values on the left";
  EXPECT_EQ(rightValueEnds.size(), 1u) << "values on the right";
}

TEST_F(TableTest, NoTwoTextsOfThePrintedPageTouchInAnyLanguage) {
  InitSymbolFontFromSystem();
  const int blank = PageTextWidth()(" ", 0);
  ASSERT_GE(blank, 2);
  const char* const languages[] = {"English", "Danish", "Norwegian", "French", "German", "Swedish", "Italian"};
  for (int language = 0; language < 7; ++language) {
    for (TSeat dealer = 0; dealer < 4; ++dealer) {
      for (TVulnerability vulnerability = 0; vulnerability < 4; ++vulnerability) {
        SCOPED_TRACE(std::string(languages[language]) + ", dealer " + std::to_string(dealer) +
                     ", vulnerability " + std::to_string(vulnerability));
        const board::TPrintedPage page = PrintedPage(LongBoard(dealer, vulnerability), language);
        ExpectHeaderSidesLinedUp(page);
        std::vector<std::pair<TInk, std::string>> inks;
        for (const board::TPageText& text : page.Texts) {
          const TInk ink = InkOf(text);
          if (ink.Empty()) continue;
          inks.emplace_back(ink, text.Text);
          const bool framed = std::any_of(page.Frames.begin(), page.Frames.end(), [&](const board::TPageFrame& f) {
            return ink.Left > f.Left && ink.Right < f.Right - 1 && ink.Top > f.Top && ink.Bottom < f.Bottom - 1;
          });
          EXPECT_TRUE(framed) << "\"" << text.Text << "\" at " << ink.Left << ".." << ink.Right << ", "
                              << ink.Top << ".." << ink.Bottom << " crosses a frame";
        }
        for (std::size_t i = 0; i < inks.size(); ++i) {
          for (std::size_t j = i + 1; j < inks.size(); ++j) {
            const TInk &a = inks[i].first, &b = inks[j].first;
            if (a.Bottom < b.Top || b.Bottom < a.Top) continue;  // on different rows
            const int gap = std::max(b.Left - a.Right, a.Left - b.Right) - 1;
            EXPECT_GE(gap, blank) << "\"" << inks[i].second << "\" and \"" << inks[j].second << "\"";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace quintrel::table::testing
