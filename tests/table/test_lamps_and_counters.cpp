// What the learner reads off the table, read from the window itself: the
// stop light's lamps in the grabbed picture of the light, and the trick
// counters' texts on the rows of their captions, against the tricks
// counted here from the cards played.
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "DeskTestSupport.h"
#include "board/Auction.h"
#include "board/BoardState.h"
#include "model/Common.h"
#include "table/BidBox.h"
#include "table/TheTable.h"
#include "table/Widgets.h"

namespace quintrel::table::testing {
namespace {

class ShownTest : public TableTest {
 protected:
  void TearDown() override {
    desktop.reset();
    TableTest::TearDown();
  }
  std::unique_ptr<TDeskTop> desktop;
};

// ---- The stop light ----

// One lamp as the picture of the light shows it: the share of the pixels
// inside the lamp (away from its rim) in each colour.
struct TLamp {
  double Red = 0, Yellow = 0, Green = 0;
};

// The three lamps from the top down, found by where the light's circles
// stand in it.
std::array<TLamp, 3> LampsShown(TPanel& light) {
  const QImage picture = light.grab().toImage();
  std::vector<QRect> circles;
  for (const TShape* shape : light.findChildren<TShape*>()) circles.push_back(shape->geometry());
  EXPECT_EQ(circles.size(), 3u);
  std::sort(circles.begin(), circles.end(),
            [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  std::array<TLamp, 3> lamps{};
  for (std::size_t n = 0; n < circles.size() && n < 3; ++n) {
    const QRect& circle = circles[n];
    const QPointF centre = QRectF(circle).center();
    const double inner = circle.width() / 2.0 - 3;
    int pixels = 0;
    for (int y = circle.top(); y <= circle.bottom(); ++y)
      for (int x = circle.left(); x <= circle.right(); ++x) {
        if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) > inner) continue;
        ++pixels;
        const QRgb rgb = picture.pixel(x, y) & 0xFFFFFF;
        lamps[n].Red += rgb == 0xFF0000;
        lamps[n].Yellow += rgb == 0xFFFF00;
        lamps[n].Green += rgb == 0x00FF00;
      }
    lamps[n].Red /= pixels;
    lamps[n].Yellow /= pixels;
    lamps[n].Green /= pixels;
  }
  return lamps;
}

TEST_F(ShownTest, TheStopLightFillsTheLampOfItsColourAndLeavesTheOthersDark) {
  // The lamp that the call's light fills: red on top, yellow in the middle,
  // green at the bottom; none for a call without a light.
  const struct {
    const char* Light;
    int Lit;  // 0 top, 1 middle, 2 bottom, -1 none
  } cases[] = {{"R", 0}, {"Y", 1}, {"G", 2}, {"0", -1}};
  desktop = StartDesk(Dir);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Light);
    // South opens and the computer seats pass and bid on; South's opening
    // carries the light, the calls after it none.
    Game.DealText = "N:QT543.Q62.KQ.KT6 87.A43.JT7642.73 A.JT875.A953.AJ5 KJ962.K9.8.Q9842";
    Game.Dealer = Game.Declarer = South;
    board::Board.BidList = {"1C", "P", "1H", "P", "1S"};
    Game.Lights = {c.Light};
    board::Board.PointsText = "N:12 14 1 0";
    desktop->StartNewHand();
    ASSERT_EQ(Game.PlayerToPlay, South);
    desktop->BidPad->Panel(BidTextToCode("1C"))->Clicked();
    ASSERT_EQ(Game.BidCount, 4);
    ASSERT_TRUE(desktop->StopLight->isVisible());
    const std::array<TLamp, 3> lamps = LampsShown(*desktop->StopLight);
    // Each lamp's own colour: filled all over when lit, only its hatching
    // when dark; no lamp shows another lamp's colour.
    const double TLamp::*own[3] = {&TLamp::Red, &TLamp::Yellow, &TLamp::Green};
    for (int n = 0; n < 3; ++n) {
      const double share = lamps[n].*own[n];
      if (n == c.Lit) {
        EXPECT_GT(share, 0.95) << "lamp " << n;
      } else {
        EXPECT_LT(share, 0.6) << "lamp " << n;
        EXPECT_GT(share, 0.05) << "lamp " << n << " shows its hatching";
      }
      for (int other = 0; other < 3; ++other) {
        if (other == n) continue;
        EXPECT_EQ(lamps[n].*own[other], 0) << "lamp " << n;
      }
    }
  }
}

// ---- The trick counters ----

// The tricks each side has won, counted from the cards played: the trick's
// winner is the highest trump in it, or else the highest card of the suit
// led; declarer's left-hand opponent leads the first trick and each
// trick's winner the next.
std::array<int, 2> TricksCountedFromTheCards() {
  const TStrain trump = BidStrain(Game.LastCall);
  std::array<int, 2> won{};  // North-South, East-West
  TSeat leader = TSeat((Game.Declarer + 1) & 3);
  for (int first = 0; first + 4 <= Game.CardsPlayed; first += 4) {
    int best = first;
    for (int n = first + 1; n < first + 4; ++n) {
      const TCardCode card = Game.PlayHistory[n].Card, top = Game.PlayHistory[best].Card;
      const bool ruffs = CardSuit(card) == trump && CardSuit(top) != trump;
      const bool beats = CardSuit(card) == CardSuit(top) && CardRank(card) > CardRank(top);
      if (ruffs || beats) best = n;
    }
    leader = TSeat((leader + best - first) & 3);
    ++won[leader & 1];
  }
  return won;
}

// The number the play panel shows on the row of the caption that reads
// caption: the counter right of the caption at its height.
int CounterOnTheRowOf(const TDeskTop& desktop, const QString& caption) {
  const QLabel* title = nullptr;
  for (const QLabel* label : desktop.PlayPanel->findChildren<QLabel*>())
    if (label->isVisible() && label->text() == caption) title = label;
  if (!title) {
    ADD_FAILURE() << "no caption " << caption.toStdString();
    return -1;
  }
  const int row = title->geometry().center().y();
  for (const QLabel* label : desktop.PlayPanel->findChildren<QLabel*>()) {
    bool number = false;
    const int value = label->text().toInt(&number);
    if (label->isVisible() && number && label->x() > title->x() && label->y() <= row &&
        row <= label->geometry().bottom())
      return value;
  }
  ADD_FAILURE() << "no counter beside " << caption.toStdString();
  return -1;
}

TEST_F(ShownTest, TheTrickCountersShowTheTricksEachSideWonForADeclarerOfEachSide) {
  desktop = StartDesk(Dir);
  for (const bool northSouth : {true, false}) {
    SCOPED_TRACE(northSouth ? "North-South declare" : "East-West declare");
    // The first board from the seed on that the side declares.
    for (std::uint32_t seed = 1;; ++seed) {
      ASSERT_LT(seed, 200u);
      DealAndBid(*desktop, Pauses, seed);
      if (((Game.Declarer & 1) == 0) == northSouth) break;
    }
    desktop->EOBStartClick();
    int differed = 0;  // tricks after which the two sides' counts differed
    for (int guard = 0; Game.GameState == PhasePlay && guard < 200; ++guard) {
      if (!Game.TableFull) {
        desktop->ButHintClick();
        desktop->ButPlayHintClick();
        continue;
      }
      const std::array<int, 2> won = TricksCountedFromTheCards();
      ASSERT_EQ(won[0] + won[1], Game.TricksPlayed);
      EXPECT_EQ(CounterOnTheRowOf(*desktop, "N-S tricks"), won[0]) << "trick " << Game.TricksPlayed;
      EXPECT_EQ(CounterOnTheRowOf(*desktop, "E-W tricks"), won[1]) << "trick " << Game.TricksPlayed;
      differed += won[0] != won[1];
      desktop->TableClick();
    }
    EXPECT_EQ(Game.GameState, PhaseHandOver);
    EXPECT_GT(differed, 0);
  }
}

}  // namespace
}  // namespace quintrel::table::testing
