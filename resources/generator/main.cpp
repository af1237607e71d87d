// Draws the program's pictures and writes them as PNG files.
//
//   quintrel_pictures OUTDIR            the pictures the program embeds
//   quintrel_pictures --preview OUTDIR  enlarged sheets for looking at them
#include "Deck.h"
#include "Icons.h"
#include "Raster.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <utility>
#include <string>

namespace pictures = quintrel::pictures;

namespace {

bool Save(const QImage& image, const QDir& dir, const QString& name, bool keepAlpha) {
  const QImage out = image.convertToFormat(keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const QString path = dir.filePath(name);
  if (!out.save(path, "PNG")) {
    std::fprintf(stderr, "quintrel_pictures: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QImage Enlarged(const QImage& image, int factor, QRgb ground) {
  QImage flat(image.size(), QImage::Format_ARGB32);
  flat.fill(ground);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  painter.end();
  return flat.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The faces as the program shows them when the player picks dark faces.
QImage DarkFaces(QImage deck) {
  for (int y = 0; y < 4 * 95; ++y)
    for (int x = 0; x < deck.width(); ++x) {
      const QRgb c = deck.pixel(x, y);
      if (c == pictures::kRed) deck.setPixel(x, y, 0xFF800000);
      if (c == pictures::kYellow) deck.setPixel(x, y, 0xFF808000);
    }
  return deck;
}

// A hand laid out as on the table: cards 18 pixels apart, 17 more between
// suits, one card highlighted, and a fan of backs 10 pixels apart below.
QImage Hand(const QImage& deck) {
  const int cards[][2] = {{3, 14}, {3, 13}, {3, 10}, {3, 4}, {2, 12}, {2, 11}, {2, 9},
                          {0, 14}, {0, 8},  {0, 2},  {1, 13}, {1, 7}, {1, 3}};
  QImage table(400, 230, QImage::Format_ARGB32);
  table.fill(0xFF008080);
  QPainter painter(&table);
  int x = 4, suit = -1;
  for (int i = 0; i < 13; ++i) {
    if (cards[i][0] != suit) {
      x += 17;
      suit = cards[i][0];
    }
    QImage card = deck.copy(cards[i][1] * 71, cards[i][0] * 95, 71, 95);
    if (i == 6)
      for (int py = 0; py < 95; ++py)
        for (int px = 0; px < 71; ++px)
          if (card.pixel(px, py) == pictures::kWhite) card.setPixel(px, py, 0xFFAAC3E6);
    for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {70, 0}, {69, 0}, {70, 1},
                          {0, 94}, {1, 94}, {0, 93}, {70, 94}, {69, 94}, {70, 93}})
      card.setPixel(cx, cy, 0xFF008080);
    painter.drawImage(x, 8, card);
    x += 18;
  }
  for (int i = 0; i < 13; ++i) {
    QImage back = deck.copy(13 * 71, 4 * 95, 71, 95);
    const QRgb key = back.pixel(10, 10);
    for (auto [cx, cy] : {std::pair{70, 0}, {69, 0}, {70, 1}, {70, 94}, {69, 94}, {70, 93}})
      back.setPixel(cx, cy, 0xFF008080);
    for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {0, 94}, {1, 94}, {0, 93}})
      back.setPixel(cx, cy, i == 0 ? 0xFF008080 : key);
    if (i > 0)
      for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {0, 94}, {1, 94}}) back.setPixel(cx, cy, pictures::kBlack);
    painter.drawImage(20 + i * 10, 120, back);
  }
  painter.end();
  return table;
}

bool WritePictures(const QDir& dir) {
  bool ok = Save(pictures::CardDeck(), dir, "CardDeck.png", false);
  ok = Save(pictures::HonoursPicture(), dir, "Honors.png", false) && ok;
  for (const pictures::Icon& icon : pictures::Icons()) ok = Save(icon.image, dir, icon.fileName, true) && ok;
  return ok;
}

bool WritePreviews(const QDir& dir) {
  QImage deck = pictures::CardDeck();
  const QImage honours = pictures::HonoursPicture();
  pictures::PaintHonourLetters(deck, honours, 0);
  bool ok = Save(Enlarged(deck, 2, pictures::kSilver), dir, "deck-2x.png", false);
  for (int row = 0; row < 5; ++row)
    for (int part = 0; part < 3; ++part)
      ok = Save(Enlarged(deck.copy(part * 5 * 71, row * 95, 5 * 71, 95), 4, pictures::kSilver), dir,
                QString("row%1-part%2-4x.png").arg(row).arg(part), false) && ok;
  for (int suit = 0; suit < 4; ++suit)
    ok = Save(Enlarged(deck.copy(11 * 71, suit * 95, 3 * 71, 95), 6, pictures::kSilver), dir,
              QString("courts-suit%1-6x.png").arg(suit), false) && ok;
  ok = Save(Enlarged(honours, 8, pictures::kWhite), dir, "honours-8x.png", false) && ok;
  ok = Save(Enlarged(DarkFaces(deck), 2, pictures::kSilver), dir, "deck-dark-2x.png", false) && ok;
  ok = Save(Enlarged(Hand(deck), 3, pictures::kSilver), dir, "hand-3x.png", false) && ok;
  for (const pictures::Icon& icon : pictures::Icons())
    ok = Save(Enlarged(icon.image, icon.image.width() < 64 ? 8 : 2, 0xFF008080), dir, "icon-" + icon.fileName,
              false) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const bool preview = argc == 3 && std::string(argv[1]) == "--preview";
  if (argc != 2 && !preview) {
    std::fprintf(stderr, "usage: quintrel_pictures [--preview] OUTDIR\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[argc - 1]));
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "quintrel_pictures: cannot create %s\n", argv[argc - 1]);
    return 1;
  }
  return (preview ? WritePreviews(dir) : WritePictures(dir)) ? 0 : 1;
}
