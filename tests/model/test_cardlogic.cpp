#include <gtest/gtest.h>

#include "model/CardLogic.h"

namespace quintrel {
namespace {

TEST(CardLogic, DeckCellsOfFacesAndBacks) {
  struct {
    int index;
    TPoint origin;
  } cases[] = {
      {FaceIndex(Clubs, 0), {0, 0}},            // the void card
      {FaceIndex(Clubs, 1), {71, 0}},           // the small card
      {FaceIndex(Diamonds, 0), {0, 95}},
      {FaceIndex(Hearts, 10), {710, 190}},
      {FaceIndex(Spades, 14), {994, 285}},
      {BackIndex(0), {0, 380}},
      {BackIndex(14), {994, 380}},
  };
  for (const auto& c : cases) EXPECT_EQ(DeckCellOrigin(c.index), c.origin) << c.index;
  EXPECT_EQ(FaceIndex(Diamonds, 0), 15);
  EXPECT_EQ(BackIndex(14), 74);
  EXPECT_EQ(DeckWidth, 1065);
  EXPECT_EQ(DeckHeight, 475);
}

TEST(CardLogic, PictureIndexFollowsBackFaceAndHoldPaint) {
  TCardState card;
  card.Suit = Hearts;
  card.Rank = 12;
  card.BackDesign = 5;
  EXPECT_EQ(CardPictureIndex(card), FaceIndex(Hearts, 12));
  card.ShowBack = true;
  card.Hilite = true;
  EXPECT_EQ(CardPictureIndex(card), BackIndex(5));
  EXPECT_FALSE(CardPictureHilited(card));  // backs are never highlighted
  card.ShowBack = false;
  EXPECT_TRUE(CardPictureHilited(card));
  card.HoldPaint = true;
  EXPECT_EQ(CardPictureIndex(card), -1);
}

TEST(CardLogic, ClickOrDragByTime) {
  const double limit = ClickTimeLimit(500);  // half of 500 ms
  EXPECT_DOUBLE_EQ(limit, 0.25);
  struct {
    double down, up;
    bool click;
  } cases[] = {
      {2.0, 2.0, true},
      {2.0, 2.2, true},
      {2.0, 2.25, false},  // exactly the limit is a drag
      {2.0, 3.0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsClick(c.down, c.up, limit), c.click) << c.up;
}

TEST(CardLogic, MouseDragMovesTheCardAndTellsAClick) {
  TCardState card;
  card.Left = 100;
  card.Top = 200;
  card.Clicked = true;
  EXPECT_FALSE(DoMouseMove(card, 30, 30));  // no press: no drag
  EXPECT_EQ(DoMouseDown(card, TMouseButton::Left, 10, 20, 5.0), TMouseDown::DragStarted);
  EXPECT_FALSE(card.Clicked);
  EXPECT_TRUE(DoMouseMove(card, 14, 17));
  EXPECT_TRUE(DoMouseMove(card, 15, 18));  // offsets stay those of the press
  EXPECT_EQ(card.Left, 100 + 4 + 5);
  EXPECT_EQ(card.Top, 200 - 3 - 2);
  DoMouseUp(card, 5.1, 0.25);
  EXPECT_TRUE(card.Clicked);  // quick, although the card moved
  EXPECT_EQ(card.DragX, -1);
  EXPECT_FALSE(DoMouseMove(card, 50, 50));

  DoMouseDown(card, TMouseButton::Middle, 1, 1, 7.0);
  DoMouseUp(card, 7.5, 0.25);
  EXPECT_FALSE(card.Clicked);
}

TEST(CardLogic, RightButtonTurnsOnlyATurnableCard) {
  TCardState card;
  EXPECT_EQ(DoMouseDown(card, TMouseButton::Right, 3, 3, 1.0), TMouseDown::Nothing);
  EXPECT_FALSE(card.ShowBack);
  EXPECT_EQ(card.DragX, -1);
  card.Turnable = true;
  EXPECT_EQ(DoMouseDown(card, TMouseButton::Right, 3, 3, 1.0), TMouseDown::Flipped);
  EXPECT_TRUE(card.ShowBack);
  EXPECT_EQ(card.DragX, -1);  // a right press starts no drag
}

// A deck whose faces are white with a red and a yellow pixel, the diamond
// void card's test pixel red (light faces), and backs of one key colour.
TCardDeck TestDeck() {
  TCardDeck deck;
  for (int i = 0; i < DeckCells; ++i) deck[i] = TPixmap(CardWidth, CardHeight, PixelWhite);
  for (int i = 0; i < FaceCells; ++i) {
    deck[i].Set(20, 20, LightRed);
    deck[i].Set(21, 20, LightYellow);
  }
  deck[FaceIndex(Diamonds, 0)].Set(4, 9, LightRed);
  for (int d = 0; d < BackDesigns; ++d) deck[BackIndex(d)] = TPixmap(CardWidth, CardHeight, 0x123456);
  return deck;
}

TEST(CardLogic, CutDeckTakesEachCellOfTheDeckPicture) {
  TPixmap picture(DeckWidth, DeckHeight);
  for (int y = 0; y < DeckHeight; ++y)
    for (int x = 0; x < DeckWidth; ++x) picture.Set(x, y, std::uint32_t(y / 95 * 15 + x / 71) << 16 | (y % 95) << 8 | x % 71);
  TCardDeck deck;
  ASSERT_TRUE(CutDeck(picture, deck));
  for (int index : {0, 14, 15, 59, 60, 74}) {
    EXPECT_EQ(deck[index].Width, CardWidth);
    EXPECT_EQ(deck[index].At(0, 0), std::uint32_t(index) << 16);
    EXPECT_EQ(deck[index].At(70, 94), std::uint32_t(index) << 16 | 94 << 8 | 70);
  }
  TCardDeck untouched;
  EXPECT_FALSE(CutDeck(TPixmap(DeckWidth - 1, DeckHeight), untouched));
  EXPECT_EQ(untouched[0].Width, 0);
}

TEST(CardLogic, CardPictureHighlightsWhiteAndPaintsCorners) {
  const TCardDeck deck = TestDeck();
  TCardState card;
  card.Suit = Spades;
  card.Rank = 3;
  card.CornerColor = 0x00AA00;
  card.Hilite = true;
  TPixmap picture = CardPicture(deck, card);
  ASSERT_EQ(picture.Width, CardWidth);
  EXPECT_EQ(picture.At(35, 50), HiliteColour);
  EXPECT_EQ(picture.At(20, 20), LightRed);
  for (TPoint p : CornerPixels(CardWidth, CardHeight)) EXPECT_EQ(picture.At(p.X, p.Y), 0x00AA00u);
  EXPECT_EQ(picture.At(2, 0), HiliteColour);  // only three pixels per corner
  EXPECT_EQ(picture.At(1, 1), HiliteColour);
  EXPECT_EQ(deck[FaceIndex(Spades, 3)].At(35, 50), PixelWhite);  // the cache is untouched

  card.ShowBack = true;
  picture = CardPicture(deck, card);
  EXPECT_EQ(picture.At(35, 50), 0x123456u);
  card.HoldPaint = true;
  EXPECT_TRUE(CardPicture(deck, card).Pixels.empty());
}

TEST(CardLogic, CornerPixelsOfEachCorner) {
  const auto c = CornerPixels(71, 95);
  const TPoint expected[12] = {{0, 0},   {1, 0},   {0, 1},   {70, 0},  {69, 0},  {70, 1},
                               {0, 94},  {1, 94},  {0, 93},  {70, 94}, {69, 94}, {70, 93}};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(c[i], expected[i]) << i;
  TPixmap p(71, 95, 0);
  SetCornerPixels(p, 1, 2, 3, 4);
  EXPECT_EQ(p.At(1, 0), 1u);
  EXPECT_EQ(p.At(70, 1), 2u);
  EXPECT_EQ(p.At(0, 93), 3u);
  EXPECT_EQ(p.At(69, 94), 4u);
}

TEST(CardLogic, FaceColoursSwitchOnlyWhenAsked) {
  TCardDeck deck = TestDeck();
  EXPECT_TRUE(FacesAreLight(deck));
  EXPECT_FALSE(SetCardFaceColours(deck, true));  // already light: nothing to do
  EXPECT_EQ(deck[7].At(20, 20), LightRed);

  EXPECT_TRUE(SetCardFaceColours(deck, false));
  EXPECT_FALSE(FacesAreLight(deck));
  EXPECT_EQ(deck[7].At(20, 20), DarkRed);
  EXPECT_EQ(deck[59].At(21, 20), DarkYellow);
  EXPECT_EQ(deck[7].At(30, 30), PixelWhite);
  EXPECT_EQ(deck[BackIndex(0)].At(30, 30), 0x123456u);  // backs are no faces

  EXPECT_TRUE(SetCardFaceColours(deck, true));
  EXPECT_EQ(deck[7].At(20, 20), LightRed);
  EXPECT_EQ(deck[59].At(21, 20), LightYellow);
}

TEST(CardLogic, RecolourCardBackReplacesTheKeyColourInside) {
  TCardDeck deck = TestDeck();
  TPixmap& back = deck[BackIndex(4)];
  back.Set(30, 30, 0x999999);  // not the key colour
  RecolourCardBack(deck, -1, 4);
  EXPECT_EQ(back.At(10, 10), 0x123456u);

  RecolourCardBack(deck, 0x00FF00, 4);
  EXPECT_EQ(back.At(10, 10), 0x00FF00u);
  EXPECT_EQ(back.At(1, 0), 0x00FF00u);
  EXPECT_EQ(back.At(69, 93), 0x00FF00u);
  EXPECT_EQ(back.At(0, 50), 0x123456u);   // first column kept
  EXPECT_EQ(back.At(70, 50), 0x123456u);  // last column kept
  EXPECT_EQ(back.At(35, 94), 0x123456u);  // last row kept
  EXPECT_EQ(back.At(30, 30), 0x999999u);
  EXPECT_EQ(deck[BackIndex(5)].At(10, 10), 0x123456u);  // other designs untouched

  // From now on the new colour is the key; -1 does not bring the old back.
  RecolourCardBack(deck, 0x0000AA, 4);
  EXPECT_EQ(back.At(20, 20), 0x0000AAu);
  RecolourCardBack(deck, -1, 4);
  EXPECT_EQ(back.At(20, 20), 0x0000AAu);
  // A palette-relative value is taken by its colour.
  RecolourCardBack(deck, 0x02A4A4A4, 4);
  EXPECT_EQ(back.At(20, 20), 0xA4A4A4u);
  RecolourCardBack(deck, 0x00FF00, 15);  // no such design: ignored
}

// An honours picture with one pixel of the jack's letter in the first row
// of a band and one of the ace's letter in the band's last letter row.
TPixmap TestHonours(int band) {
  TPixmap honours(HonoursWidth, 121, PixelWhite);
  honours.Set(0, band * 15, PixelBlack);
  honours.Set(41, band * 15 + 13, PixelBlack);
  return honours;
}

TEST(CardLogic, HonourLettersGoToBothCornersOfTheHonours) {
  TCardDeck deck = TestDeck();
  ASSERT_TRUE(DrawHonourLetters(deck, TestHonours(2), 2));
  for (TSuit suit = 0; suit < 4; ++suit) {
    const std::uint32_t colour = (suit == Diamonds || suit == Hearts) ? LightRed : PixelBlack;
    const TPixmap& jack = deck[FaceIndex(suit, 11)];
    EXPECT_EQ(jack.At(2, 3), colour) << int(suit);
    EXPECT_EQ(jack.At(70 - 2, 95 - 3), colour);  // the half turn, 95 - y
    EXPECT_EQ(jack.At(2, 4), colour);  // the first row is stretched over two
    EXPECT_EQ(jack.At(2, 5), PixelWhite);
    EXPECT_EQ(jack.At(3, 3), PixelWhite);
    const TPixmap& ace = deck[FaceIndex(suit, 14)];
    EXPECT_EQ(ace.At(13, 17), colour);  // the last of 14 rows stretched over 15
    EXPECT_EQ(ace.At(70 - 13, 95 - 17), colour);
    EXPECT_EQ(ace.At(2, 3), PixelWhite);
    EXPECT_EQ(deck[FaceIndex(suit, 10)].At(2, 3), PixelWhite);  // no letter on a ten
  }
  // After a change to dark faces the red suits' letters come out maroon.
  deck = TestDeck();
  SetCardFaceColours(deck, false);
  ASSERT_TRUE(DrawHonourLetters(deck, TestHonours(0), 0));
  EXPECT_EQ(deck[FaceIndex(Hearts, 11)].At(2, 3), DarkRed);
  EXPECT_EQ(deck[FaceIndex(Clubs, 11)].At(2, 3), PixelBlack);
}

TEST(CardLogic, HonourBandsByLanguageAndBadBands) {
  const int bands[] = {0, 1, 2, 3, 4, 5, 7};
  for (int language = 0; language < 7; ++language) EXPECT_EQ(HonourBand(language), bands[language]);
  TCardDeck deck = TestDeck();
  EXPECT_FALSE(DrawHonourLetters(deck, TestHonours(0), 8));
  EXPECT_FALSE(DrawHonourLetters(deck, TPixmap(43, 100, PixelWhite), 7));
  // Letters of other bands stay out.
  ASSERT_TRUE(DrawHonourLetters(deck, TestHonours(3), 4));
  EXPECT_EQ(deck[FaceIndex(Spades, 11)].At(2, 3), PixelWhite);
}

}  // namespace
}  // namespace quintrel
