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
  for (const pictures::Icon& icon : pictures::Icons())
    ok = Save(Enlarged(icon.image, icon.image.width() < 64 ? 8 : 2, 0xFF008080), dir, "icon-" + icon.fileName, false) && ok;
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
