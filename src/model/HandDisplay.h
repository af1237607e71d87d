// How the four hands are shown on the table and how the learner picks a
// card, apart from the widgets. The core keeps the state of every hand's
// sixteen card controls (TCardState) and of each hand's image, lays them out
// (face up as card controls, face down as a fan of backs painted into the
// hand's image), and decides which cards may be played and how the keyboard
// selection moves. The window implements THandDisplay: it mirrors the card
// states into its widgets and shows the hand pictures, and reports mouse
// events back through CardMouseDown/Move/Up.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/CardLogic.h"
#include "model/HandData.h"
#include "model/Types.h"

namespace quintrel {

struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Rectangles that only touch do not overlap.
constexpr bool Overlaps(const TRect& a, const TRect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

// Layout constants, window pixels.
inline constexpr int FaceUpStep = 18;     // between neighbouring cards of one suit
inline constexpr int SuitGap = 17;        // before each suit of a North or South hand
inline constexpr int RowHeight = 36;      // between the suit rows of East and West
inline constexpr int CrowdedRowWidth = 116;  // an East or West row of more than 6 cards
inline constexpr int WestIndent = 115;    // left edge of West's face-down fan
inline constexpr int BackStep = 10;       // across a North or South face-down fan
inline constexpr int BackRowStep = 9;     // down an East or West face-down fan

// What a hand's image shows: a blank picture in the table colour (the hand
// is face up, its cards are controls of their own), or that picture with a
// fan of card backs. ComposeHandPicture paints it.
struct THandPicture {
  int Width = 0, Height = 0;
  std::int32_t Background = 0;  // the table colour
  int BackDesign = 0;
  // North and South fan across (each back 10 pixels right of the one
  // before), East and West down (9 pixels lower).
  bool Across = true;
  std::vector<TPoint> Backs;  // top-left of each back, in drawing order
};

// The hand image's picture in pixels, from the deck cache. The first back
// has its four corners in the table colour; every later back overlaps its
// predecessor, so on its covering side its corners take the back's own
// colour (its pixel at (10, 10)) with a black edge of four pixels.
TPixmap ComposeHandPicture(const THandPicture& picture, const TCardDeck& deck);

// The model of one hand's card controls and image.
struct THandCards {
  std::array<TCardState, 17> Cards{};  // 1..16 as the hand's controls; 0 unused
  TRect Image;                         // the hand's image on the window
  THandPicture Picture;                // what the image shows
};

// The display state of the table: each seat's card controls and image,
// and the table panel where cards are dropped and played cards lie.
struct THandDisplayState {
  std::array<THandCards, 4> Seats{};
  TRect TablePanel;
};

extern THandDisplayState HandDisplayState;
// Puts every card control and picture back to its start (for tests and a
// new table).
void ResetHandDisplay();

THandCards& CardsOf(const THands& hand);

// What the core asks of the window when a hand's drawing changes. The
// window implements it; with none installed, requests are ignored.
class THandDisplay {
 public:
  virtual ~THandDisplay() = default;
  // The card control `index` (1..16) of the seat has a new state
  // (CardsOf(...).Cards[index]): the widget takes its position, visibility,
  // enabled state and picture (nothing while HoldPaint is set). ToFront:
  // the widget goes in front of the others.
  virtual void CardChanged(TSeat /*seat*/, int /*index*/, bool /*toFront*/) {}
  // The seat's hand image shows a new picture (CardsOf(...).Picture);
  // Refresh: repaint it at once.
  virtual void HandPictureChanged(TSeat /*seat*/, bool /*refresh*/) {}
  // The deck cache takes the face colours and a back design's colour
  // (SetCardFaceColours, RecolourCardBack); every card is painted again.
  virtual void DeckColoursChanged(bool /*lightFaces*/, std::int32_t /*backColour*/,
                                  int /*backDesign*/) {}
};

THandDisplay& HandDisplay();
void SetHandDisplay(THandDisplay* display);  // nullptr: ignore requests

// Where the window puts the table panel and each hand's image.
void SetTablePanelRect(const TRect& rect);
void SetHandImageRect(TSeat seat, const TRect& rect);

// Suit display order. Row by the game phase and trumps (3 in the auction,
// else the smaller of 3 and Trump), column by bit 0 of SuitOrderFlags.
// Position 0 is the leftmost suit of North and South and the top row of
// East; West reads the row backwards.
extern const TSuit SuitOrderTable[4][2][4];
int SuitOrderRow(std::uint8_t gameState, TStrain trump);
TSuit DisplaySuit(TSeat seat, int position, std::uint8_t gameState, TStrain trump,
                  std::uint8_t suitOrderFlags);
// The same from Game.
TSuit DisplaySuit(const THands& hand, int position);

// Loads the hand's cards into its controls 1..13 in display order, each
// suit from the highest card down; counts each suit from its holding.
void BuildCards(THands& hand);
// Lays the hand out face up: card controls in one row (North, South) or
// one row per suit (East, West); the image becomes blank.
void ShowFaces(THands& hand);
// Lays the hand out face down: the controls are hidden and the image shows
// a fan of backs.
void ShowBacks(THands& hand, bool refresh);
// ShowFaces when the hand is face up or all hands are shown, else ShowBacks.
void RedrawHand(THands& hand, bool refresh);
void RedrawAllHands();
// Moves the hand's card Cards[TableCard] face up to its place on the table.
void ShowCardOnTable(THands& hand);
// A card taken back shows in its hand again: TableCard := 0 and the first
// control showing that card becomes visible, no longer played, its back
// shown when the hand is face down.
void ShowTakenBackCard(THands& hand, TCardCode card);
// Controls 1..13 enabled exactly when Enable, visible, and not on the table.
void EnableCards(THands& hand, bool enable);
// The first control (1..16) showing the card word; 0 when none does.
int IndexOfCard(const THands& hand, TCardCode card);

// A card of the suit may be played now by the hand to play: it leads,
// follows suit, or the hand holds no card of the suit led.
bool FollowsSuit(const THands& hand, TSuit suit);
// The hand still holds the card and may play it now.
bool MayPlayCard(const THands& hand, TCardCode card);
// The learner may play a card for the hand's seat: one the learner
// controls, or (after a take-back) any seat while no finished trick waits
// on the table. A finished trick won by a seat the program plays is
// cleared first; then the program leads for that seat.
bool LearnerMayPlayFor(const THands& hand);
// The hand's control `index` may be played now: visible, of the seat to
// play, which the learner may play for, and a lead, a card of the led
// suit, or the hand holds no card of the led suit.
bool OKtoPlay(const THands& hand, int index);
// Whether the control overlaps the table panel.
bool OnTable(const THands& hand, int index);

// The next (previous) index after (before) `index` among 1..13, wrapping,
// whose card is OKtoPlay; `index` itself when no other is. The Suit forms
// count only cards of another suit than card `index`.
int NextPlayable(const THands& hand, int index);
int PrevPlayable(const THands& hand, int index);
int NextSuitPlayable(const THands& hand, int index);
int PrevSuitPlayable(const THands& hand, int index);

// WinningSuit when cards have been played and the hand holds it, else the
// first suit, clubs to spades, that the hand holds (clubs for an empty hand).
TSuit FirstOfferSuit(const THands& hand);
// ChosenCard := the lowest card of the led suit when following and holding
// it, else the lowest card of FirstOfferSuit (0 for an empty hand).
void DefaultSelection(const THands& hand);
// Marks ChosenCard in CurrentHand when that hand is shown face up (not
// during a Fast Claim).
void HighlightSelection();

enum class TSelectionKey { Left, Up, Right, Down, Other };
// Arrow keys move ChosenCard among the playable cards of the hand: Left and
// Right card by card, Up and Down suit by suit. When ChosenCard is none of
// the hand's cards: warning beep and the default selection.
void MoveSelection(THands& hand, TSelectionKey key);
// Enter: ChosenCard stands when it is a card the hand still holds and it
// leads, follows suit, or the hand has no card of the led suit; otherwise
// warning beep, the default selection, and false.
bool ConfirmSelection(const THands& hand);

// Dummy goes face up once the opening lead is made; when the learner's side
// declares, the learner plays and sees both dummy and declarer.
void ExposeDummy();
// Every control 1..13 of the four hands takes the back colour and design of
// the settings; the deck takes the face colours and the back colour.
void ApplyCardBacks();

// The mouse on a hand's card control `index`. A press on a card that may not
// be played starts no drag.
void CardMouseDown(THands& hand, int index, TMouseButton button, int x, int y, double now);
void CardMouseMove(THands& hand, int index, int x, int y);
enum class TCardRelease { Nothing, Chosen, PutBack };
// The release: a playable card that was clicked, or dragged onto the table,
// becomes ChosenCard (Chosen: the window tells the table a card was chosen);
// a slow drag that ended away from the table puts the card back (PutBack,
// the current hand laid out again).
TCardRelease CardMouseUp(THands& hand, int index, TMouseButton button, double now,
                         double clickTimeLimit);

}  // namespace quintrel
