// The card control's rules apart from painting: the state a card control
// shows, which cell of the card-deck picture it paints, the click-or-drag
// rule of the mouse, and the pixel rules of the deck cache (highlight,
// corners, back recolouring, light and dark faces, honour letters). The
// window keeps the widgets and the deck cache and applies these rules.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Types.h"

namespace quintrel {

// A card is 71 x 95 pixels; the card-deck picture is 15 columns by 5 rows
// of cards: four rows of faces (clubs to spades, ranks 0..14 by column:
// 0 the void card, 1 the small card, 2..14 two to ace) and a row of the
// fifteen back designs.
inline constexpr int CardWidth = 71, CardHeight = 95;
inline constexpr int DeckColumns = 15, DeckRows = 5, DeckCells = DeckColumns * DeckRows;
inline constexpr int DeckWidth = DeckColumns * CardWidth;    // 1065
inline constexpr int DeckHeight = DeckRows * CardHeight;     // 475
inline constexpr int BackDesigns = 15;
inline constexpr int FaceCells = 60;

// Index into the deck cache of a face and of a back design.
constexpr int FaceIndex(TSuit suit, TRank rank) { return DeckColumns * suit + rank; }
constexpr int BackIndex(int design) { return FaceCells + design; }

struct TPoint {
  int X = 0, Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Top-left corner of deck cell `index` in the card-deck picture.
constexpr TPoint DeckCellOrigin(int index) {
  return {CardWidth * (index % DeckColumns), CardHeight * (index / DeckColumns)};
}

// Colours, Windows colour values $00BBGGRR.
inline constexpr std::uint32_t PixelWhite = 0xFFFFFF;
inline constexpr std::uint32_t PixelBlack = 0x000000;
inline constexpr std::uint32_t HiliteColour = 0xE6C3AA;  // RGB(170,195,230)
inline constexpr std::uint32_t LightRed = 0x0000FF, DarkRed = 0x000080;     // red, maroon
inline constexpr std::uint32_t LightYellow = 0x00FFFF, DarkYellow = 0x008080;  // yellow, olive
inline constexpr std::int32_t DefaultCornerColour = 0xC0C0C0;

// What one card control shows and where: the fields of the control and the
// few properties of its window that the program's rules read or set.
struct TCardState {
  TRank BackDesign = 0;
  std::int32_t CornerColor = DefaultCornerColour;
  std::int32_t BackColor = 0;  // stored only; -1 the design's own colour
  bool Hilite = false;
  bool Clicked = false;
  bool Played = false;
  bool ShowBack = false;
  bool HoldPaint = false;  // while set the control draws nothing
  TSuit Suit = 0;
  TRank Rank = 2;
  bool Turnable = false;
  int DragX = -1, DragY = 0;  // DragX -1: no drag in progress
  double DownTime = 0;        // seconds on the program clock
  // Properties of the control's window.
  TCardCode Tag = 0;  // the card word of the card shown
  bool Visible = false;
  bool Enabled = true;
  int Left = 0, Top = 0;
};

// The deck cell the control paints: a back when ShowBack is set, else the
// face of Suit and Rank; -1 while HoldPaint is set (nothing is drawn).
int CardPictureIndex(const TCardState& card);
// A painted face shows the highlight (PaintHilite) exactly when Hilite is
// set and the face, not the back, is shown.
bool CardPictureHilited(const TCardState& card);

// The click-or-drag rule. A press released sooner than half the system's
// double-click time after it began is a click, wherever the card now lies;
// a longer one is a drag. Times are seconds on one clock.
constexpr double ClickTimeLimit(int doubleClickMilliseconds) {
  return doubleClickMilliseconds / 2000.0;
}
constexpr bool IsClick(double downTime, double upTime, double clickTimeLimit) {
  return upTime - downTime < clickTimeLimit;
}

enum class TMouseButton { Left, Right, Middle };
enum class TMouseDown { Nothing, Flipped, DragStarted };

// A press at (x, y) inside the card at time `now`. The right button turns a
// Turnable card over (Flip) and does nothing else; any other button starts
// a possible drag and clears Clicked.
TMouseDown DoMouseDown(TCardState& card, TMouseButton button, int x, int y, double now);
// A move to (x, y) inside the card: while a drag is in progress the card
// follows the mouse. True when it moved (the window brings it to the front).
bool DoMouseMove(TCardState& card, int x, int y);
// The release at time `now`: the drag ends and Clicked tells a click.
void DoMouseUp(TCardState& card, double now, double clickTimeLimit);
// ShowBack := not ShowBack.
void Flip(TCardState& card);

// A picture in Windows colour values ($00BBGGRR), row by row.
struct TPixmap {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;

  TPixmap() = default;
  TPixmap(int width, int height, std::uint32_t fill = 0)
      : Width(width), Height(height), Pixels(std::size_t(width) * height, fill) {}
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
  void Set(int x, int y, std::uint32_t c) { Pixels[std::size_t(y) * Width + x] = c; }
};

// The deck cache: faces at FaceIndex, backs at BackIndex.
using TCardDeck = std::array<TPixmap, DeckCells>;

// Cuts the card-deck picture (DeckWidth x DeckHeight) into its 75 cells.
// A picture of another size is refused (false, deck untouched).
bool CutDeck(const TPixmap& deckPicture, TCardDeck& deck);

// The three pixels of each corner, in the order top-left, top-right,
// bottom-left, bottom-right, for a picture of the given size.
std::array<TPoint, 12> CornerPixels(int width, int height);
void SetCornerPixels(TPixmap& picture, std::uint32_t topLeft, std::uint32_t topRight,
                     std::uint32_t bottomLeft, std::uint32_t bottomRight);
// Every white pixel becomes the highlight colour.
void PaintHilite(TPixmap& picture);
// What the control paints: its deck cell, highlighted when CardPictureHilited,
// with all twelve corner pixels in CornerColor. Empty while HoldPaint is set.
TPixmap CardPicture(const TCardDeck& deck, const TCardState& card);

// The faces are light while the pixel (4, 9) of the diamond void card is red.
bool FacesAreLight(const TCardDeck& deck);
// Switches the 60 faces to light (maroon to red, olive to yellow) or dark
// (the other way). False, and nothing changed, when the faces already are
// as asked (the window shows the hourglass only while it changes them).
bool SetCardFaceColours(TCardDeck& deck, bool light);
// Recolours a back design: every pixel of the design's key colour (its pixel
// at (10, 10)) in rows 0..H-2 and columns 1..W-2 takes the colour. Nothing
// happens for a negative colour (the design's own), the key colour itself,
// or a design outside 0..14. A palette-relative colour (high byte set) is
// taken by its red, green and blue.
void RecolourCardBack(TCardDeck& deck, std::int32_t colour, int design);

// The honour-letters picture: 8 bands of 15 rows, 43 pixels wide.
inline constexpr int HonourBands = 8, HonourBandHeight = 15, HonoursWidth = 43;
// The band of a window language: Italian (6) uses band 7, the others their
// own number.
constexpr int HonourBand(int language) { return language == 6 ? 7 : language; }
// The letters each band shows on the jack, queen, king and ace: English,
// Danish, Norwegian, French, German, Swedish, a spare English band,
// Italian. The picture is drawn from them, and the window names a card in
// a message by the letters of its language's band.
inline constexpr std::array<std::array<std::string_view, 4>, HonourBands> HonourLetters = {{
    {"J", "Q", "K", "A"},
    {"B", "D", "K", "E"},
    {"Kn", "D", "K", "E"},
    {"V", "D", "R", "1"},
    {"B", "D", "K", "A"},
    {"Kn", "D", "K", "E"},
    {"J", "Q", "K", "A"},
    {"F", "D", "R", "A"},
}};
// Paints the jack, queen, king and ace letters of a band onto the faces of
// all four suits: black for clubs and spades, the red suits in the colour of
// the diamond void card's pixel (4, 9) (red for light faces, maroon for
// dark), once at the top left and once turned by a half turn. A band outside
// 0..7 or an honours picture too small for it is refused (false).
bool DrawHonourLetters(TCardDeck& deck, const TPixmap& honours, int band);

}  // namespace quintrel
