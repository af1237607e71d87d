// The card pictures of the window: conversion of colour values, loading
// and cutting the deck, and recolouring that keeps to the key pixels.
#include "TableTestSupport.h"

namespace quintrel::table::testing {
namespace {

TEST(ColourValue, ValuesAreBlueGreenRedFromTheTopByte) {
  struct Case {
    std::int32_t Value;
    QColor Colour;
  };
  const Case cases[] = {
      {0x0000FF, QColor(255, 0, 0)},        // red in the low byte
      {0x800000, QColor(0, 0, 128)},        // navy
      {0x808000, QColor(0, 128, 128)},      // teal
      {0x02804000, QColor(0, 0x40, 0x80)},  // palette-relative: its own colour
      {0x02A4A4A4, QColor(0xA4, 0xA4, 0xA4)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColourOf(c.Value), c.Colour) << std::hex << c.Value;
    EXPECT_EQ(ValueOf(c.Colour), c.Value & 0xFFFFFF) << std::hex << c.Value;
  }
  EXPECT_FALSE(ColourOf(NoColour).isValid());
  EXPECT_EQ(RgbOf(NoColour, 0xFF123456u), 0xFF123456u);
  EXPECT_TRUE(SameColour(0x02804000, 0x804000));
  EXPECT_FALSE(SameColour(NoColour, 0));
}

TEST(CardDeck, LoadingCutsTheDeckIntoItsCells) {
  TestApp();
  LoadSyntheticDeck();
  EXPECT_EQ(CellPixel(FaceIndex(Diamonds, 0), 4, 9), LightRed);
  EXPECT_EQ(CellPixel(FaceIndex(Spades, 14), 25, 45), LightYellow);
  EXPECT_EQ(CellPixel(BackIndex(14), 10, 10), BackKey);
  EXPECT_TRUE(FacesLight());
  // A picture of the wrong size is refused and the cache stays.
  EXPECT_FALSE(LoadDeckFrom(QImage(100, 100, QImage::Format_RGB32), SyntheticHonours()));
  EXPECT_EQ(CellPixel(BackIndex(14), 10, 10), BackKey);
}

TEST(CardDeck, PicturesConvertBothWays) {
  TestApp();
  TPixmap picture(3, 1);
  picture.Set(0, 0, 0x0000FF);
  picture.Set(1, 0, 0x02804000 & 0xFFFFFF);
  picture.Set(2, 0, 0xFFFFFF);
  const QImage image = ToImage(picture);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(FromImage(image).Pixels, picture.Pixels);
}

TEST(CardDeck, RecolouringKeepsToTheKeyPixelsFoundAtLoad) {
  TestApp();
  LoadSyntheticDeck();
  const int design = 3, back = BackIndex(design);
  // First to the colour of the design's own stripe, then to another: the
  // stripe must not take the second colour.
  RecolourCardBack(std::int32_t(BackPattern), design);
  EXPECT_EQ(CellPixel(back, 10, 10), BackPattern);
  RecolourCardBack(0x000080FF, design);
  EXPECT_EQ(CellPixel(back, 10, 10), 0x000080FFu);
  EXPECT_EQ(CellPixel(back, 10, 35), BackPattern);
  // The last row and the first and last columns keep their colour.
  EXPECT_EQ(CellPixel(back, 0, 10), BackKey);
  EXPECT_EQ(CellPixel(back, CardWidth - 1, 10), BackKey);
  EXPECT_EQ(CellPixel(back, 10, CardHeight - 1), BackKey);
  // -1 keeps the design as it is, recoloured or not; other designs are
  // untouched.
  RecolourCardBack(NoColour, design);
  EXPECT_EQ(CellPixel(back, 10, 10), 0x000080FFu);
  EXPECT_EQ(CellPixel(BackIndex(4), 10, 10), BackKey);
  // Recolouring back to the first key colour restores the design exactly.
  RecolourCardBack(std::int32_t(BackKey), design);
  EXPECT_EQ(CardBitmaps().Cells[back].Pixels, CardBitmaps().Cells[BackIndex(4)].Pixels);
}

TEST(CardDeck, FacesTurnDarkAndLightAgainWithoutLoss) {
  TestApp();
  LoadSyntheticDeck();
  const std::vector<std::uint32_t> light = CardBitmaps().Cells[FaceIndex(Hearts, 12)].Pixels;
  const std::uint32_t version = CardBitmaps().Version;
  SetCardFaceColours(true);  // already light: nothing changes
  EXPECT_EQ(CardBitmaps().Version, version);
  SetCardFaceColours(false);
  EXPECT_FALSE(FacesLight());
  EXPECT_EQ(CellPixel(FaceIndex(Hearts, 12), 4, 9), DarkRed);
  EXPECT_EQ(CellPixel(FaceIndex(Hearts, 12), 25, 45), DarkYellow);
  EXPECT_EQ(CellPixel(BackIndex(0), 10, 10), BackKey);  // backs stay
  SetCardFaceColours(true);
  EXPECT_EQ(CardBitmaps().Cells[FaceIndex(Hearts, 12)].Pixels, light);
}

}  // namespace
}  // namespace quintrel::table::testing
