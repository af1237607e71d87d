// The honour-letters picture, the deck picture, and the program's way of
// painting the letters onto the faces (for the previews).
#include "Deck.h"
#include "PixelFont.h"
#include "Raster.h"
#include "model/CardLogic.h"

#include <QPainter>

#include <array>
#include <string_view>

namespace quintrel::pictures {
namespace {

constexpr int kBandHeight = 15;

// Jack, queen, king and ace of each band, as the program names them.
constexpr const auto& kBands = HonourLetters;

}  // namespace

QImage HonoursPicture() {
  QImage picture(43, 8 * kBandHeight + 1, QImage::Format_ARGB32);
  picture.fill(kWhite);
  for (int band = 0; band < 8; ++band) {
    for (int honour = 0; honour < 4; ++honour) {
      const QImage glyph = IndexGlyph(kBands[band][honour], kBlack);
      // A letter lands at face column 2 + its place in the cell; centre it
      // over the small pip in face columns 2..10.
      const int offset = glyph.width() < 9 ? (10 - glyph.width()) / 2 : 0;
      Blit(picture, glyph, honour * 10 + offset, band * kBandHeight);
    }
  }
  return picture;
}

QImage CardDeck() {
  QImage deck(15 * kCardWidth, 5 * kCardHeight, QImage::Format_ARGB32);
  deck.fill(kSilver);
  QPainter painter(&deck);
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 15; ++rank)
      painter.drawImage(rank * kCardWidth, suit * kCardHeight, FaceCard(suit, rank));
  for (int design = 0; design < kBackDesigns; ++design)
    painter.drawImage(design * kCardWidth, 4 * kCardHeight, BackCard(design));
  painter.end();
  return deck;
}

void PaintHonourLetters(QImage& deck, const QImage& honours, int band) {
  QImage work = honours.copy(0, band * kBandHeight, 42, 14).convertToFormat(QImage::Format_ARGB32);
  const QRgb red = deck.pixel(kCardWidth + 4, kCardHeight + 9);  // the diamond void card
  for (int suit = 0; suit < 4; ++suit) {
    const QRgb colour = (suit == 1 || suit == 2) ? red : kBlack;
    QImage letters = work;
    for (int y = 0; y < letters.height(); ++y)
      for (int x = 0; x < letters.width(); ++x)
        letters.setPixel(x, y, (letters.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? kWhite : colour);
    for (int rank = 11; rank <= 14; ++rank) {
      const int g = (rank - 11) * 10, w = rank == 14 ? 13 : 10;
      const int left = rank * kCardWidth, top = suit * kCardHeight;
      const QImage stretched = StretchedToFifteenRows(letters.copy(g, 0, w - 1, 14));
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < w - 1; ++x) deck.setPixel(left + 2 + x, top + 3 + y, stretched.pixel(x, y));
      for (int y = 3; y <= 17; ++y)
        for (int x = 1; x <= w; ++x) deck.setPixel(left + 70 - x, top + 95 - y, deck.pixel(left + x, top + y));
    }
  }
}

}  // namespace quintrel::pictures
