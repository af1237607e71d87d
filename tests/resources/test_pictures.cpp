// The drawn pictures against what the card control and the window rely on:
// sizes, the pixels that switch light and dark faces, the back colour keys,
// the corners and edges that the hand layouts paint over, and the honour
// letters of every language band.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <set>
#include <string>

namespace {

constexpr int kCardW = 71, kCardH = 95;
constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kRed = 0xFFFF0000, kYellow = 0xFFFFFF00,
               kMaroon = 0xFF800000, kOlive = 0xFF808000, kSilver = 0xFFC0C0C0, kTeal = 0xFF008080;

QString PicturePath(const char* name) { return QDir(QUINTREL_PICTURES_DIR).filePath(name); }

QImage Load(const char* name) {
  QImage image(PicturePath(name));
  return image.convertToFormat(QImage::Format_RGB32);
}

const QImage& Deck() {
  static const QImage deck = Load("CardDeck.png");
  return deck;
}

const QImage& Honours() {
  static const QImage honours = Load("Honors.png");
  return honours;
}

// A cell of the deck: faces are cell suit * 15 + rank, backs 60 + design.
QImage Cell(int index) { return Deck().copy((index % 15) * kCardW, (index / 15) * kCardH, kCardW, kCardH); }

bool IsCornerPixel(int x, int y) {
  const int cx = x < 2 ? x : kCardW - 1 - x;
  const int cy = y < 2 ? y : kCardH - 1 - y;
  if ((x >= 2 && x <= kCardW - 3) || (y >= 2 && y <= kCardH - 3)) return false;
  return cx + cy <= 1;
}

// The card control's switch between light and dark faces, applied to every face.
QImage SwitchFaces(QImage deck, bool light) {
  for (int y = 0; y < 4 * kCardH; ++y)
    for (int x = 0; x < deck.width(); ++x) {
      const QRgb c = deck.pixel(x, y);
      if (light && c == kMaroon) deck.setPixel(x, y, kRed);
      if (light && c == kOlive) deck.setPixel(x, y, kYellow);
      if (!light && c == kRed) deck.setPixel(x, y, kMaroon);
      if (!light && c == kYellow) deck.setPixel(x, y, kOlive);
    }
  return deck;
}

TEST(Pictures, SizesAreTheOnesTheProgramCutsUp) {
  EXPECT_EQ(Deck().size(), QSize(1065, 475));
  EXPECT_EQ(Honours().size(), QSize(43, 121));
  for (const char* name : {"QuestionMark.png", "FlagBritain.png", "FlagDenmark.png", "FlagFrance.png",
                           "FlagGermany.png", "FlagItaly.png", "FlagNorway.png", "FlagSweden.png", "FlagUsa.png"})
    EXPECT_EQ(QImage(PicturePath(name)).size(), QSize(16, 16)) << name;
  for (const char* name : {"Logo.png", "Pointer.png"}) EXPECT_FALSE(QImage(PicturePath(name)).isNull()) << name;
}

TEST(Pictures, FacesUseOnlyTheLightFaceColours) {
  const std::set<QRgb> allowed = {kWhite, kBlack, kRed, kYellow};
  for (int face = 0; face < 60; ++face) {
    const QImage card = Cell(face);
    int wrong = 0;
    for (int y = 0; y < kCardH; ++y)
      for (int x = 0; x < kCardW; ++x)
        if (!IsCornerPixel(x, y) && !allowed.count(card.pixel(x, y))) ++wrong;
    EXPECT_EQ(wrong, 0) << "face " << face;
  }
  // The red suits are red, so switching to dark faces changes them.
  EXPECT_NE(SwitchFaces(Deck(), false), Deck());
}

TEST(Pictures, DarkAndLightFacesSwitchBackWithoutLoss) {
  const QImage dark = SwitchFaces(Deck(), false);
  EXPECT_EQ(SwitchFaces(dark, true), Deck());
  // The pixel by which the program tells light faces from dark ones.
  EXPECT_EQ(Cell(15).pixel(4, 9), kRed);
  EXPECT_EQ(dark.pixel(kCardW + 4, kCardH + 9), kMaroon);
}

TEST(Pictures, EveryCardHasSilverCornersAndABlackEdge) {
  for (int index = 0; index < 75; ++index) {
    const QImage card = Cell(index);
    for (int y = 0; y < kCardH; ++y)
      for (int x = 0; x < kCardW; ++x) {
        const bool edge = x == 0 || y == 0 || x == kCardW - 1 || y == kCardH - 1;
        if (IsCornerPixel(x, y)) {
          ASSERT_EQ(card.pixel(x, y), kSilver) << "card " << index << " at " << x << "," << y;
        } else if (edge) {
          ASSERT_EQ(card.pixel(x, y), kBlack) << "card " << index << " at " << x << "," << y;
        }
      }
  }
}

// The hand layouts overlap backs and fill the covered corners with the key
// colour at (0, 1) or (1, 0), standing for the back beneath at (10, 1) or
// (1, 9): the design's colour must run along the inside of the edge.
TEST(Pictures, BacksShowTheirKeyColourAtTheKeyPixelAndInsideTheEdge) {
  std::set<QRgb> keys;
  for (int design = 0; design < 15; ++design) {
    const QImage back = Cell(60 + design);
    const QRgb key = back.pixel(10, 10);
    keys.insert(key);
    EXPECT_NE(key, kWhite) << "design " << design;
    EXPECT_NE(key, kBlack) << "design " << design;
    for (int x = 2; x <= kCardW - 3; ++x) {
      EXPECT_EQ(back.pixel(x, 1), key) << "design " << design << " x " << x;
      EXPECT_EQ(back.pixel(x, kCardH - 2), key) << "design " << design << " x " << x;
    }
    for (int y = 2; y <= kCardH - 3; ++y) {
      EXPECT_EQ(back.pixel(1, y), key) << "design " << design << " y " << y;
      EXPECT_EQ(back.pixel(kCardW - 2, y), key) << "design " << design << " y " << y;
    }
    // The key is the design's own colour, not a stray pixel: recolouring must show.
    int keyPixels = 0;
    for (int y = 1; y < kCardH - 1; ++y)
      for (int x = 1; x < kCardW - 1; ++x) keyPixels += back.pixel(x, y) == key;
    EXPECT_GT(keyPixels, kCardW * kCardH / 6) << "design " << design;
  }
  EXPECT_EQ(Cell(74).pixel(10, 10), kTeal);  // the second sail boat is on teal
  EXPECT_EQ(keys.size(), 15u);
}

// The program paints the honour letters into columns 2..w, rows 3..17 of the
// jack, queen, king and ace, and copies columns 1..w of those rows turned
// round into the opposite corner; what lies there and one pixel round it
// must be plain white, or remnants would show beside the letters.
TEST(Pictures, HonourCornersAreLeftWhiteForTheLetters) {
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 11; rank <= 14; ++rank) {
      const QImage card = Cell(suit * 15 + rank);
      const int w = rank == 14 ? 13 : 10;
      for (int y = 2; y <= 18; ++y)
        for (int x = 1; x <= w + 1; ++x) {
          ASSERT_EQ(card.pixel(x, y), kWhite) << "suit " << suit << " rank " << rank << " at " << x << "," << y;
          if (y > 2) {  // the turned margin row 93 is the edge's rounding
            ASSERT_EQ(card.pixel(70 - x, 95 - y), kWhite)
                << "suit " << suit << " rank " << rank << " at " << 70 - x << "," << 95 - y;
          }
        }
    }
}

// One honour's letter as the program cuts it: columns g..g+w-2, rows 15n..15n+13.
QImage Letter(int band, int honour) {
  const int w = honour == 3 ? 13 : 10;
  return Honours().copy(honour * 10, band * 15, w - 1, 14);
}

bool Blank(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kWhite) return false;
  return true;
}

TEST(Pictures, HonourBandsHoldTheLettersOfEachLanguage) {
  for (int y = 0; y < Honours().height(); ++y)
    for (int x = 0; x < Honours().width(); ++x) {
      const QRgb c = Honours().pixel(x, y);
      ASSERT_TRUE(c == kWhite || c == kBlack) << x << "," << y;
    }
  // Letters by band (jack, queen, king, ace): English, Danish, Norwegian,
  // French, German, Swedish, English again, Italian.
  const std::array<std::array<const char*, 4>, 8> bands = {{{"J", "Q", "K", "A"},
                                                            {"B", "D", "K", "E"},
                                                            {"Kn", "D", "K", "E"},
                                                            {"V", "D", "R", "1"},
                                                            {"B", "D", "K", "A"},
                                                            {"Kn", "D", "K", "E"},
                                                            {"J", "Q", "K", "A"},
                                                            {"F", "D", "R", "A"}}};
  for (int a = 0; a < 8; ++a)
    for (int ha = 0; ha < 4; ++ha) {
      EXPECT_FALSE(Blank(Letter(a, ha))) << "band " << a << " honour " << ha;
      for (int b = 0; b < 8; ++b)
        for (int hb = 0; hb < 4; ++hb) {
          if ((ha == 3) != (hb == 3)) continue;  // the ace's cell is wider
          const bool same = std::string(bands[a][ha]) == bands[b][hb];
          EXPECT_EQ(Letter(a, ha) == Letter(b, hb), same)
              << bands[a][ha] << " (band " << a << ") against " << bands[b][hb] << " (band " << b << ")";
        }
    }
  // What the program never copies stays blank: each band's last row, the
  // last column of each cell, and the picture's last row.
  for (int band = 0; band < 8; ++band) EXPECT_TRUE(Blank(Honours().copy(0, band * 15 + 14, 43, 1))) << band;
  for (int column : {9, 19, 29, 42}) EXPECT_TRUE(Blank(Honours().copy(column, 0, 1, 121))) << column;
}

TEST(Pictures, TheGeneratorDrawsTheSameBytesEveryTime) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string command = std::string("QT_QPA_PLATFORM=offscreen \"") + QUINTREL_PICTURES_TOOL + "\" \"" +
                              dir.path().toStdString() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const QStringList names = QDir(QUINTREL_PICTURES_DIR).entryList({"*.png"}, QDir::Files);
  ASSERT_GE(names.size(), 13);
  for (const QString& name : names) {
    QFile built(QDir(QUINTREL_PICTURES_DIR).filePath(name)), again(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << name.toStdString();
    ASSERT_TRUE(again.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_TRUE(built.readAll() == again.readAll()) << name.toStdString() << " differs";
  }
}

}  // namespace
