#include "model/CardLogic.h"

namespace quintrel {

namespace {

constexpr std::uint32_t Rgb(std::int32_t colour) { return std::uint32_t(colour) & 0xFFFFFF; }

// The pixel of the diamond void card that tells light faces from dark ones.
constexpr int FaceTestCell = FaceIndex(Diamonds, 0);
constexpr TPoint FaceTestPixel{4, 9};
// The pixel of a back design that carries the colour recolouring replaces.
constexpr TPoint BackKeyPixel{10, 10};

std::uint32_t PixelOr(const TPixmap& p, TPoint at, std::uint32_t otherwise) {
  return p.Contains(at.X, at.Y) ? p.At(at.X, at.Y) : otherwise;
}

}  // namespace

int CardPictureIndex(const TCardState& card) {
  if (card.HoldPaint) return -1;
  if (card.ShowBack) return card.BackDesign < BackDesigns ? BackIndex(card.BackDesign) : -1;
  if (card.Suit > 3 || card.Rank > 14) return -1;
  return FaceIndex(card.Suit, card.Rank);
}

bool CardPictureHilited(const TCardState& card) { return card.Hilite && !card.ShowBack; }

TMouseDown DoMouseDown(TCardState& card, TMouseButton button, int x, int y, double now) {
  if (button == TMouseButton::Right) {
    if (!card.Turnable) return TMouseDown::Nothing;
    Flip(card);
    return TMouseDown::Flipped;
  }
  card.DragX = x;
  card.DragY = y;
  card.DownTime = now;
  card.Clicked = false;
  return TMouseDown::DragStarted;
}

bool DoMouseMove(TCardState& card, int x, int y) {
  if (card.DragX < 0) return false;
  card.Left += x - card.DragX;
  card.Top += y - card.DragY;
  return true;
}

void DoMouseUp(TCardState& card, double now, double clickTimeLimit) {
  card.DragX = -1;
  card.Clicked = IsClick(card.DownTime, now, clickTimeLimit);
}

void Flip(TCardState& card) { card.ShowBack = !card.ShowBack; }

bool CutDeck(const TPixmap& deckPicture, TCardDeck& deck) {
  if (deckPicture.Width != DeckWidth || deckPicture.Height != DeckHeight ||
      deckPicture.Pixels.size() != std::size_t(DeckWidth) * DeckHeight)
    return false;
  for (int index = 0; index < DeckCells; ++index) {
    const TPoint origin = DeckCellOrigin(index);
    TPixmap cell(CardWidth, CardHeight);
    for (int y = 0; y < CardHeight; ++y)
      for (int x = 0; x < CardWidth; ++x)
        cell.Set(x, y, deckPicture.At(origin.X + x, origin.Y + y));
    deck[index] = std::move(cell);
  }
  return true;
}

std::array<TPoint, 12> CornerPixels(int width, int height) {
  const int w = width, h = height;
  return {{{0, 0}, {1, 0}, {0, 1},
           {w - 1, 0}, {w - 2, 0}, {w - 1, 1},
           {0, h - 1}, {1, h - 1}, {0, h - 2},
           {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}}};
}

void SetCornerPixels(TPixmap& picture, std::uint32_t topLeft, std::uint32_t topRight,
                     std::uint32_t bottomLeft, std::uint32_t bottomRight) {
  const auto corners = CornerPixels(picture.Width, picture.Height);
  const std::uint32_t colours[4] = {topLeft, topRight, bottomLeft, bottomRight};
  for (int i = 0; i < 12; ++i)
    if (picture.Contains(corners[i].X, corners[i].Y))
      picture.Set(corners[i].X, corners[i].Y, colours[i / 3]);
}

void PaintHilite(TPixmap& picture) {
  for (std::uint32_t& pixel : picture.Pixels)
    if (pixel == PixelWhite) pixel = HiliteColour;
}

TPixmap CardPicture(const TCardDeck& deck, const TCardState& card) {
  const int index = CardPictureIndex(card);
  if (index < 0) return {};
  TPixmap picture = deck[index];
  if (CardPictureHilited(card)) PaintHilite(picture);
  const std::uint32_t corner = Rgb(card.CornerColor);
  SetCornerPixels(picture, corner, corner, corner, corner);
  return picture;
}

bool FacesAreLight(const TCardDeck& deck) {
  return PixelOr(deck[FaceTestCell], FaceTestPixel, 0) == LightRed;
}

bool SetCardFaceColours(TCardDeck& deck, bool light) {
  if (FacesAreLight(deck) == light) return false;
  const std::uint32_t fromRed = light ? DarkRed : LightRed;
  const std::uint32_t toRed = light ? LightRed : DarkRed;
  const std::uint32_t fromYellow = light ? DarkYellow : LightYellow;
  const std::uint32_t toYellow = light ? LightYellow : DarkYellow;
  for (int index = 0; index < FaceCells; ++index)
    for (std::uint32_t& pixel : deck[index].Pixels) {
      if (pixel == fromRed)
        pixel = toRed;
      else if (pixel == fromYellow)
        pixel = toYellow;
    }
  return true;
}

void RecolourCardBack(TCardDeck& deck, std::int32_t colour, int design) {
  if (colour < 0 || design < 0 || design >= BackDesigns) return;
  TPixmap& back = deck[BackIndex(design)];
  if (!back.Contains(BackKeyPixel.X, BackKeyPixel.Y)) return;
  const std::uint32_t key = back.At(BackKeyPixel.X, BackKeyPixel.Y);
  const std::uint32_t to = Rgb(colour);
  if (to == key) return;
  // The last row and the first and last columns keep their colours.
  for (int y = 0; y <= back.Height - 2; ++y)
    for (int x = 1; x <= back.Width - 2; ++x)
      if (back.At(x, y) == key) back.Set(x, y, to);
}

bool DrawHonourLetters(TCardDeck& deck, const TPixmap& honours, int band) {
  if (band < 0 || band >= HonourBands) return false;
  const int top = band * HonourBandHeight;
  // The band's letters: columns 0..41, rows top..top+13.
  if (honours.Width < HonoursWidth - 1 || honours.Height < top + HonourBandHeight - 1)
    return false;
  TPixmap work(HonoursWidth, HonourBandHeight, PixelWhite);
  for (int y = 0; y < HonourBandHeight - 1; ++y)
    for (int x = 0; x < HonoursWidth - 1; ++x) work.Set(x, y, honours.At(x, top + y));

  const std::uint32_t redLetters = PixelOr(deck[FaceTestCell], FaceTestPixel, LightRed);
  for (TSuit suit = 0; suit < 4; ++suit) {
    const std::uint32_t letterColour =
        (suit == Diamonds || suit == Hearts) ? redLetters : PixelBlack;
    for (std::uint32_t& pixel : work.Pixels)
      if (pixel != PixelWhite) pixel = letterColour;
    for (TRank rank = 11; rank <= 14; ++rank) {
      TPixmap& face = deck[FaceIndex(suit, rank)];
      if (face.Width != CardWidth || face.Height != CardHeight) continue;
      const int from = (rank - 11) * 10;
      const int width = rank == 14 ? 13 : 10;
      // Columns from..from+width-2 of the 14 letter rows, stretched over the
      // 15 rows 3..17 of the face at columns 2..width.
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < width - 1; ++x)
          face.Set(2 + x, 3 + y, work.At(from + x, y * 14 / 15));
      // The same corner turned by a half turn into the opposite corner.
      for (int y = 3; y <= 17; ++y)
        for (int x = 1; x <= width; ++x) face.Set(70 - x, 95 - y, face.At(x, y));
    }
  }
  return true;
}

}  // namespace quintrel
