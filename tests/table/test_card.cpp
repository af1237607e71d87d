// The card control: what it paints and when, and the click-or-drag rule
// as the mouse drives it.
#include <QMouseEvent>

#include "TableTestSupport.h"
#include "table/Card.h"

namespace quintrel::table::testing {
namespace {

class CardTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    LoadSyntheticDeck();
    owner.resize(400, 300);
  }

  void Press(TCard& card, Qt::MouseButton button, QPoint at) {
    QMouseEvent event(QEvent::MouseButtonPress, at, card.mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(&card, &event);
  }
  void Move(TCard& card, QPoint at) {
    QMouseEvent event(QEvent::MouseMove, at, card.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&card, &event);
  }
  void Release(TCard& card, Qt::MouseButton button, QPoint at) {
    QMouseEvent event(QEvent::MouseButtonRelease, at, card.mapToGlobal(at), button,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &event);
  }

  QWidget owner;
  const double limit = ClickTimeLimit(QApplication::doubleClickInterval());
};

TEST_F(CardTest, PaintsOnlyWhenAPaintingPropertyChanges) {
  TCard card(&owner);
  const int start = card.PaintCount();
  card.SetHoldPaint(true);  // the change itself draws nothing while held
  card.SetRank(12);
  card.SetSuit(Hearts);
  card.SetHilite(true);
  EXPECT_EQ(card.PaintCount(), start);
  card.SetHoldPaint(false);
  EXPECT_EQ(card.PaintCount(), start + 1);
  card.SetRank(12);  // unchanged: no repaint
  card.SetBackColor(0x123456);  // stored only
  card.SetPlayed(true);
  EXPECT_EQ(card.PaintCount(), start + 1);
  card.SetCornerColor(0x808000);
  EXPECT_EQ(card.PaintCount(), start + 2);
}

TEST_F(CardTest, ThePictureIsTheCellHighlightedWithCornersInTheCornerColour) {
  TCard card(&owner);
  card.SetSuit(Hearts);
  card.SetRank(12);
  card.SetCornerColor(0x808000);
  card.SetHilite(true);
  const QImage& face = card.Picture();
  EXPECT_EQ(ValueOfRgb(face.pixel(10, 20)), std::int32_t(HiliteColour));  // white -> light blue
  EXPECT_EQ(ValueOfRgb(face.pixel(4, 9)), std::int32_t(LightRed));
  for (QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(70, 94), QPoint(69, 94)})
    EXPECT_EQ(ValueOfRgb(face.pixel(corner)), 0x808000);
  card.SetShowBack(true);  // a back is never highlighted
  EXPECT_EQ(ValueOfRgb(card.Picture().pixel(10, 10)), std::int32_t(BackKey));
}

TEST_F(CardTest, ACardShowsAChangedDeckWhenItIsNextDrawn) {
  TCard card(&owner);
  card.SetShowBack(true);
  card.SetBackDesign(5);
  RecolourCardBack(0x0000FF, 5);
  card.show();
  EXPECT_EQ(ValueOfRgb(card.grab().toImage().pixel(10, 10)), 0x0000FF);
  EXPECT_EQ(ValueOfRgb(card.Picture().pixel(10, 10)), 0x0000FF);
}

TEST_F(CardTest, QuickPressIsAClickWhereverTheCardNowLies) {
  struct Case {
    double HeldFor;
    bool Click;
  };
  for (const Case c : {Case{0.0, true}, Case{limit * 0.99, true}, Case{limit, false},
                       Case{limit * 3, false}}) {
    TCard card(&owner);
    card.move(50, 60);
    card.show();
    Press(card, Qt::LeftButton, {10, 10});
    Move(card, {25, 14});  // the card follows the mouse
    EXPECT_EQ(card.pos(), QPoint(65, 64));
    Clock.Advance(c.HeldFor);
    Release(card, Qt::LeftButton, {10, 10});
    EXPECT_EQ(card.Clicked(), c.Click) << c.HeldFor;
    EXPECT_EQ(card.DragX(), -1);
    Move(card, {40, 40});  // after the release it stays
    EXPECT_EQ(card.pos(), QPoint(65, 64));
  }
}

TEST_F(CardTest, TheRightButtonTurnsOnlyATurnableCardAndStartsNoDrag) {
  TCard card(&owner);
  card.show();
  Press(card, Qt::RightButton, {5, 5});
  Move(card, {30, 30});
  EXPECT_FALSE(card.ShowBack());
  EXPECT_EQ(card.pos(), QPoint(0, 0));
  card.SetTurnable(true);
  const int paints = card.PaintCount();
  Press(card, Qt::RightButton, {5, 5});
  EXPECT_TRUE(card.ShowBack());
  EXPECT_EQ(card.PaintCount(), paints + 1);
  Move(card, {30, 30});
  EXPECT_EQ(card.pos(), QPoint(0, 0));
}

}  // namespace
}  // namespace quintrel::table::testing
