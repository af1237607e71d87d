#include "table/CardDeck.h"

#include <QApplication>
#include <QPainter>

#include "table/ColourValue.h"
#include "table/Resources.h"

namespace quintrel::table {

namespace {

constexpr int KeyX = 10, KeyY = 10;

void MarkChanged() { ++CardBitmaps().Version; }

// The pixels of each back that carry its key colour, in the area of the
// back recolouring may touch (rows 0..H-2, columns 1..W-2).
void FindBackKeys(TCardBitmaps& bitmaps) {
  for (int design = 0; design < BackDesigns; ++design) {
    const TPixmap& back = bitmaps.Cells[BackIndex(design)];
    std::vector<bool>& keys = bitmaps.BackKeys[design];
    keys.assign(back.Pixels.size(), false);
    if (!back.Contains(KeyX, KeyY)) continue;
    const std::uint32_t key = back.At(KeyX, KeyY);
    for (int y = 0; y <= back.Height - 2; ++y)
      for (int x = 1; x <= back.Width - 2; ++x)
        if (back.At(x, y) == key) keys[std::size_t(y) * back.Width + x] = true;
  }
}

// Stand-in pictures for a build without the deck resources: white faces
// with the rank and suit written on them, plain backs.
QImage StandInDeck() {
  QImage deck(DeckWidth, DeckHeight, QImage::Format_RGB32);
  deck.fill(Qt::white);
  QPainter p(&deck);
  static const char* suits[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
  for (int index = 0; index < DeckCells; ++index) {
    const TPoint o = DeckCellOrigin(index);
    const QRect cell(o.X, o.Y, CardWidth, CardHeight);
    p.setPen(Qt::black);
    if (index >= FaceCells) {
      p.fillRect(cell.adjusted(3, 3, -3, -3), QColor(0, 0x40, 0x80));
      continue;
    }
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    const int suit = index / DeckColumns, rank = index % DeckColumns;
    p.setPen(suit == 1 || suit == 2 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    p.drawText(cell, Qt::AlignCenter,
               QString(QChar::fromLatin1("VX23456789TJQKA"[rank])) + QString::fromUtf8(suits[suit]));
  }
  p.end();
  // The pixel that tells light faces from dark ones.
  deck.setPixel(DeckCellOrigin(FaceIndex(Diamonds, 0)).X + 4, DeckCellOrigin(FaceIndex(Diamonds, 0)).Y + 9,
                qRgb(255, 0, 0));
  return deck;
}

QImage StandInHonours() {
  QImage honours(HonoursWidth, HonourBands * HonourBandHeight + 1, QImage::Format_RGB32);
  honours.fill(Qt::white);
  return honours;
}

}  // namespace

TCardBitmaps& CardBitmaps() {
  static TCardBitmaps bitmaps;
  return bitmaps;
}

QImage ToImage(const TPixmap& pixmap) {
  QImage image(pixmap.Width, pixmap.Height, QImage::Format_RGB32);
  for (int y = 0; y < pixmap.Height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < pixmap.Width; ++x) line[x] = RgbOf(std::int32_t(pixmap.At(x, y)));
  }
  return image;
}

TPixmap FromImage(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  TPixmap pixmap(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) pixmap.Set(x, y, std::uint32_t(ValueOfRgb(line[x])));
  }
  return pixmap;
}

bool LoadDeckFrom(const QImage& deck, const QImage& honours) {
  TCardBitmaps& bitmaps = CardBitmaps();
  TCardDeck cells;
  if (deck.isNull() || !CutDeck(FromImage(deck), cells)) return false;
  if (honours.width() < HonoursWidth || honours.height() < HonourBands * HonourBandHeight)
    return false;
  bitmaps.Cells = std::move(cells);
  bitmaps.Honours = FromImage(honours);
  FindBackKeys(bitmaps);
  bitmaps.Loaded = true;
  MarkChanged();
  return true;
}

bool LoadDeck() {
  if (CardBitmaps().Loaded) return true;
  if (LoadDeckFrom(QImage(CardDeckResource()), QImage(HonoursResource()))) return true;
  LoadDeckFrom(StandInDeck(), StandInHonours());
  return false;
}

void ResetCardBitmaps() {
  TCardBitmaps& bitmaps = CardBitmaps();
  const std::uint32_t version = bitmaps.Version;
  bitmaps = TCardBitmaps();
  bitmaps.Version = version + 1;
}

std::uint32_t BackKeyColour(int design) {
  if (design < 0 || design >= BackDesigns) return 0;
  const TPixmap& back = CardBitmaps().Cells[BackIndex(design)];
  return back.Contains(KeyX, KeyY) ? back.At(KeyX, KeyY) : 0;
}

void RecolourCardBack(std::int32_t colour, int design) {
  TCardBitmaps& bitmaps = CardBitmaps();
  if (colour < 0 || design < 0 || design >= BackDesigns) return;
  TPixmap& back = bitmaps.Cells[BackIndex(design)];
  if (!back.Contains(KeyX, KeyY)) return;
  const std::uint32_t to = std::uint32_t(colour) & 0xFFFFFF;
  if (to == back.At(KeyX, KeyY)) return;
  const std::vector<bool>& keys = bitmaps.BackKeys[design];
  for (std::size_t i = 0; i < back.Pixels.size() && i < keys.size(); ++i)
    if (keys[i]) back.Pixels[i] = to;
  MarkChanged();
}

bool FacesLight() { return FacesAreLight(CardBitmaps().Cells); }

void SetCardFaceColours(bool light) {
  if (FacesLight() == light) return;
  const bool cursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
  if (cursor) QApplication::setOverrideCursor(Qt::WaitCursor);
  quintrel::SetCardFaceColours(CardBitmaps().Cells, light);
  if (cursor) QApplication::restoreOverrideCursor();
  MarkChanged();
}

void DrawHonourLetters(int band) {
  TCardBitmaps& bitmaps = CardBitmaps();
  if (quintrel::DrawHonourLetters(bitmaps.Cells, bitmaps.Honours, band)) MarkChanged();
}

}  // namespace quintrel::table
