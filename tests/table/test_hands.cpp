// The hands on the window: the card widgets follow the core's layout, a
// face-down hand shows its fan of backs, and the mouse on a card reaches
// the table as the card-chosen message.
#include <QMouseEvent>

#include "TableTestSupport.h"
#include "model/DealText.h"
#include "table/HandView.h"
#include "table/Widgets.h"

namespace quintrel::table::testing {
namespace {

constexpr const char* FixedDeal =
    "N:AKQJ.AKQ.AKQ.AKQ T98.JT9.JT98.JT9 765.876.765.8765 432.5432.432.432";

class HandsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    LoadSyntheticDeck();
    desk.resize(840, 520);
    images = {new TImage(&desk, "HandNorth"), new TImage(&desk, "HandEast"),
              new TImage(&desk, "HandSouth"), new TImage(&desk, "HandWest")};
    images[North]->setGeometry(122, 4, 328, 101);
    images[East]->setGeometry(447, 104, 189, 205);
    images[South]->setGeometry(103, 311, 329, 101);
    images[West]->setGeometry(8, 104, 189, 205);
    table = new TPanel(&desk, "Table", 1);
    table->setGeometry(200, 104, 241, 203);
    SetTablePanelRect(RectOf(table));
    hands = std::make_unique<TTableHands>(&desk, images);
    for (TSeat seat = 0; seat < 4; ++seat) CreateHand(seat, RectOf(images[seat]));
    Game.TableColour = 0xC0C0C0;
    Game.CardBackDesign = 2;
    ASSERT_TRUE(ParseDeal(FixedDeal));
    for (THands& hand : Game.Hands)
      for (int suit = 0; suit < 4; ++suit)
        hand.Suits[suit].Holding = hand.Suits[suit].Dealt = Game.Holdings[hand.Seat][suit];
    InstallAppHook([this](int message) {
      messages.push_back(message);
      return message == WM_CARDCHOSEN;
    });
    desk.show();
  }
  void TearDown() override {
    hands.reset();
    TableTest::TearDown();
  }

  void Lay(TSeat seat, bool faceUp) {
    Game.Hands[seat].FaceUp = faceUp;
    BuildCards(Game.Hands[seat]);
    RedrawHand(Game.Hands[seat], true);
  }
  // South to lead, its cards enabled.
  void SouthToLead() {
    Lay(South, true);
    Game.PlayerToPlay = South;
    Game.PositionInTrick = 1;
    Game.CurrentHand = &Game.Hands[South];
    EnableCards(Game.Hands[South], true);
  }
  void Mouse(QWidget* card, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, card->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(card, &event);
  }

  QWidget desk;
  std::array<TImage*, 4> images{};
  TPanel* table = nullptr;
  std::unique_ptr<TTableHands> hands;
  std::vector<int> messages;
};

TEST_F(HandsTest, FaceUpCardWidgetsStandWhereTheLayoutPutsThem) {
  for (TSeat seat : {North, East, South, West}) Lay(seat, true);
  for (TSeat seat : {North, East, South, West})
    for (int index = 1; index <= 13; ++index) {
      const TCardState& state = HandDisplayState.Seats[seat].Cards[index];
      const TMyCard* card = hands->Card(seat, index);
      EXPECT_EQ(card->pos(), QPoint(state.Left, state.Top)) << int(seat) << " " << index;
      EXPECT_TRUE(card->isVisible());
      EXPECT_EQ(card->Tag(), state.Tag);
      EXPECT_FALSE(card->ShowBack());
    }
  // North's 13 cards in four suits are 346 pixels wide, wider than the
  // table: the row ends at the image's right edge, its first card 17 in.
  EXPECT_EQ(hands->Card(North, 1)->x(), 122 + 328 - 346 + 17);
  // Later cards lie over earlier ones: the left edge of the second card
  // shows over the first.
  const QWidget* top = desk.childAt(hands->Card(North, 2)->geometry().topLeft() + QPoint(5, 40));
  EXPECT_EQ(top, hands->Card(North, 2));
  // The image of a face-up hand is blank in the table colour.
  EXPECT_EQ(ValueOfRgb(images[North]->Picture().pixel(5, 5)), 0xC0C0C0);
}

TEST_F(HandsTest, AFaceDownHandIsAFanOfBacksInItsImage) {
  Lay(East, false);
  for (int index = 1; index <= 13; ++index) EXPECT_FALSE(hands->Card(East, index)->isVisible());
  const QImage& picture = images[East]->Picture();
  ASSERT_EQ(picture.size(), images[East]->size());
  // East's fan runs down from the image's top-left corner, 9 pixels a card.
  EXPECT_EQ(ValueOfRgb(picture.pixel(10, 10)), std::int32_t(BackKey));
  EXPECT_EQ(ValueOfRgb(picture.pixel(10, 12 * 9 + 80)), std::int32_t(BackKey));
  EXPECT_EQ(ValueOfRgb(picture.pixel(80, 10)), 0xC0C0C0);  // right of the fan
  EXPECT_EQ(ValueOfRgb(picture.pixel(0, 0)), 0xC0C0C0);    // the first back's corner
}

TEST_F(HandsTest, AClickOnAPlayableCardChoosesIt) {
  SouthToLead();
  TMyCard* card = hands->Card(South, 3);
  Mouse(card, QEvent::MouseButtonPress, {10, 10});
  Mouse(card, QEvent::MouseButtonRelease, {10, 10});
  EXPECT_EQ(messages, std::vector<int>{WM_CARDCHOSEN});
  EXPECT_EQ(Game.ChosenCard, card->Tag());
}

TEST_F(HandsTest, ACardOfAnotherSeatNeitherMovesNorPlays) {
  SouthToLead();
  Lay(North, true);
  EnableCards(Game.Hands[North], true);
  TMyCard* card = hands->Card(North, 1);
  const QPoint start = card->pos();
  Mouse(card, QEvent::MouseButtonPress, {10, 10});
  Mouse(card, QEvent::MouseMove, {40, 60});
  Mouse(card, QEvent::MouseButtonRelease, {40, 60});
  EXPECT_EQ(card->pos(), start);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TableServices().BeepCount(), 0);
}

TEST_F(HandsTest, ASlowDragPlaysOnTheTableAndReturnsElsewhere) {
  SouthToLead();
  TMyCard* card = hands->Card(South, 5);
  const QPoint home = card->pos();
  // Dragged away from the table and let go late: back in its place.
  Mouse(card, QEvent::MouseButtonPress, {10, 10});
  Mouse(card, QEvent::MouseMove, {10, 60});
  Clock.Advance(2);
  Mouse(card, QEvent::MouseButtonRelease, {10, 60});
  EXPECT_EQ(card->pos(), home);
  EXPECT_TRUE(messages.empty());
  // Dragged up until it overlaps the table: chosen.
  Clock.Advance(1);
  Mouse(card, QEvent::MouseButtonPress, {10, 10});
  Mouse(card, QEvent::MouseMove, {10, 10 - (home.y() - (104 + 203)) - 1});
  EXPECT_LT(card->y(), 104 + 203);
  Clock.Advance(2);
  Mouse(card, QEvent::MouseButtonRelease, {10, 10});
  EXPECT_EQ(messages, std::vector<int>{WM_CARDCHOSEN});
  EXPECT_EQ(Game.ChosenCard, card->Tag());
}

TEST_F(HandsTest, NewBackAndFaceColoursReachEveryCard) {
  Lay(South, true);
  Lay(West, false);
  Game.LightCardFaces = 0;
  Game.CardBackColour = 0x00FF00;
  Game.CardBackDesign = 2;
  ApplyCardBacks();
  EXPECT_FALSE(FacesLight());
  EXPECT_EQ(CellPixel(BackIndex(2), 10, 10), 0x00FF00u);
  EXPECT_EQ(ValueOfRgb(hands->Card(South, 1)->grab().toImage().pixel(4, 9)),
            std::int32_t(DarkRed));
  RedrawHand(Game.Hands[West], true);
  EXPECT_EQ(ValueOfRgb(images[West]->Picture().pixel(115 + 10, 10)), 0x00FF00);
}

}  // namespace
}  // namespace quintrel::table::testing
