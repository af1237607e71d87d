/*
 * Keeps each seat's card controls and hand image in the global HandDisplayState, lays them out
 * face up as controls or face down as a fan of backs, and decides which cards the learner may play
 * and where the keyboard selection moves. Each change to a control or picture is written into that
 * state first and then announced through HandDisplay(), which falls back to a do-nothing display
 * until SetHandDisplay installs the window's. BuildCards fills the Suit, Tag, Rank and Played
 * fields that the layouts and the selection code later read, so it must run first for a new deal.
 * Game supplies the phase, trumps, seat to play, chosen card and colours throughout.
 */
#include "model/HandDisplay.h"

#include "model/GameState.h"
#include "model/Options.h"
#include "model/Services.h"

namespace quintrel {

THandDisplayState HandDisplayState;

namespace {

// Base-class object whose virtual hooks all do nothing, so requests made with no display
// installed, or after SetHandDisplay(nullptr), are dropped.
THandDisplay silentDisplay;
THandDisplay* installedDisplay = nullptr;

// East and West show faces in one row per suit and fan their backs downwards; North and South use
// one row and fan across.
constexpr bool Sideways(TSeat seat) { return seat == East || seat == West; }

// Masking with AllRanks keeps only the rank bits of the holding, so a suit counts as held only
// when some card bit is set.
bool Holds(const THands& hand, TSuit suit) { return (hand.Suits[suit].Holding & AllRanks) != 0; }

// Every state change goes through here so the display mirrors CardsOf(hand).Cards[index]; toFront
// asks it to raise that widget above the others.
void Changed(const THands& hand, int index, bool toFront) {
  HandDisplay().CardChanged(hand.Seat, index, toFront);
}

// The control among 1..13 that shows ChosenCard; 0 when none does.
int ChosenIndex(const THands& hand) {
  if (Game.ChosenCard == 0) return 0;  // no card chosen
  // Matches by Tag, so a control that keeps its tag after its card is played still counts;
  // controls 14..16 are never searched.
  const auto& cards = CardsOf(hand).Cards;
  for (int i = 1; i <= 13; ++i)
    if (cards[i].Tag == Game.ChosenCard) return i;
  return 0;
}

// The first index from `index` in steps of `step` (wrapping within 1..13)
// whose card is playable and, with `otherSuit`, of another suit than card
// `index`; `index` itself when there is none.
int Scan(const THands& hand, int index, int step, bool otherSuit) {
  // An index outside 1..13, such as ChosenIndex's 0, comes back unchanged.
  if (index < 1 || index > 13) return index;
  const TSuit suit = CardsOf(hand).Cards[index].Suit;
  int i = index;
  for (int n = 0; n < 12; ++n) {
    // Steps through 1..13 with wrap-around: from 13 with step 1, (12+1+13)%13+1 = 1; from 1 with
    // step -1, (0-1+13)%13+1 = 13. Twelve steps visit every other index once before giving up.
    i = (i - 1 + step + 13) % 13 + 1;
    // In the suit forms, cards of the starting card's suit are passed over, so Up and Down jump to
    // the first playable card of another suit.
    if (otherSuit && CardsOf(hand).Cards[i].Suit == suit) continue;
    if (OKtoPlay(hand, i)) return i;
  }
  return index;
}

// The cards a layout shows: every control of 1..13 but the played ones
// and the card on the table, by suit. A hand's own counts (Count) still
// hold the card that has just gone to the table until the play counts it,
// so the layouts measure the cards they draw: the hand keeps one place
// from the moment its card leaves it to its next card.
struct TShownCards {
  // Indexed by suit masked to 0..3; ShowFaces reads each East or West row's card count from here.
  std::array<int, 4> BySuit{};
  int Cards = 0;
  // Counts the suits with at least one shown card; the North and South width adds a SuitGap per
  // suit after the first.
  int Suits = 0;
};

TShownCards ShownCards(const THands& hand) {
  TShownCards shown;
  const auto& cards = CardsOf(hand).Cards;
  for (int i = 1; i <= 13; ++i) {
    // A played card and the card now on the table take no place in the layout, even while the
    // hand's counts still include it.
    if (cards[i].Played || i == hand.TableCard) continue;
    // The post-increment yields the old count, so a suit adds to Suits only at its first shown
    // card.
    if (shown.BySuit[cards[i].Suit & 3]++ == 0) ++shown.Suits;
    ++shown.Cards;
  }
  return shown;
}

}  // namespace

// Value-initialises every seat's controls, image rectangle and picture, and the table panel.
void ResetHandDisplay() { HandDisplayState = THandDisplayState{}; }

// The seat is masked to 0..3, so any seat value selects one of the four slots; the reference is
// mutable although the hand is const, because the display state lives apart from the hand.
THandCards& CardsOf(const THands& hand) { return HandDisplayState.Seats[hand.Seat & 3]; }

THandDisplay& HandDisplay() { return installedDisplay ? *installedDisplay : silentDisplay; }

void SetHandDisplay(THandDisplay* display) { installedDisplay = display; }

void SetTablePanelRect(const TRect& rect) { HandDisplayState.TablePanel = rect; }

void SetHandImageRect(TSeat seat, const TRect& rect) {
  HandDisplayState.Seats[seat & 3].Image = rect;
}

TPixmap ComposeHandPicture(const THandPicture& picture, const TCardDeck& deck) {
  // Only the low 24 colour bits of the background are kept; the output starts filled with that
  // colour, and a negative width or height becomes zero.
  const std::uint32_t table = std::uint32_t(picture.Background) & 0xFFFFFF;
  TPixmap out(picture.Width > 0 ? picture.Width : 0, picture.Height > 0 ? picture.Height : 0,
              table);
  // With no backs to draw, or a design outside 0..BackDesigns-1, the picture stays a blank in the
  // table colour.
  if (picture.Backs.empty() || picture.BackDesign < 0 || picture.BackDesign >= BackDesigns)
    return out;
  TPixmap back = deck[BackIndex(picture.BackDesign)];
  // A cached back of another size is not drawn, so the loops below can rely on CardWidth by
  // CardHeight.
  if (back.Width != CardWidth || back.Height != CardHeight) return out;
  // The corners take the table colour before the first back is painted, and the key colour is
  // sampled only afterwards, from an inner pixel.
  SetCornerPixels(back, table, table, table, table);
  const std::uint32_t key = back.At(10, 10);
  bool first = true;
  for (const TPoint& at : picture.Backs) {
    for (int y = 0; y < back.Height; ++y)
      for (int x = 0; x < back.Width; ++x)
        if (out.Contains(at.X + x, at.Y + y)) out.Set(at.X + x, at.Y + y, back.At(x, y));
    // After the first back, the copy is changed once for all later backs: two corners take the key
    // colour, two keep the table colour, and four pixels turn black, at the top and bottom of the
    // two leftmost columns when across, or at the left and right of the two top rows when down.
    if (first) {
      first = false;
      const int w = CardWidth - 1, h = CardHeight - 1;
      if (picture.Across) {
        SetCornerPixels(back, key, table, key, table);
        for (TPoint p : {TPoint{0, 0}, TPoint{1, 0}, TPoint{0, h}, TPoint{1, h}})
          back.Set(p.X, p.Y, PixelBlack);
      } else {
        SetCornerPixels(back, key, key, table, table);
        for (TPoint p : {TPoint{0, 0}, TPoint{0, 1}, TPoint{w, 0}, TPoint{w, 1}})
          back.Set(p.X, p.Y, PixelBlack);
      }
    }
  }
  return out;
}

// Rows are chosen by SuitOrderRow and columns by bit 0 of SuitOrderFlags; each entry is the suit
// shown at display positions 0..3.
const TSuit SuitOrderTable[4][2][4] = {
    {{Clubs, Hearts, Spades, Diamonds}, {Clubs, Spades, Hearts, Diamonds}},
    {{Diamonds, Spades, Hearts, Clubs}, {Diamonds, Spades, Hearts, Clubs}},
    {{Hearts, Spades, Diamonds, Clubs}, {Hearts, Spades, Diamonds, Clubs}},
    {{Spades, Hearts, Clubs, Diamonds}, {Spades, Hearts, Diamonds, Clubs}},
};

int SuitOrderRow(std::uint8_t gameState, TStrain trump) {
  // In the auction the row is always 3; afterwards the trump strain picks the row and any strain
  // above 3 shares row 3, e.g. trump 2 gives row 2 and trump 4 gives row 3.
  return gameState == PhaseAuction ? 3 : IMin(3, trump);
}

TSuit DisplaySuit(TSeat seat, int position, std::uint8_t gameState, TStrain trump,
                  std::uint8_t suitOrderFlags) {
  position &= 3;
  // West reads the row backwards: position 0 takes entry 3 and position 3 takes entry 0.
  if (seat == West) position = 3 - position;
  return SuitOrderTable[SuitOrderRow(gameState, trump)][suitOrderFlags & 1][position];
}

TSuit DisplaySuit(const THands& hand, int position) {
  return DisplaySuit(hand.Seat, position, Game.GameState, Game.Trump, Game.SuitOrderFlags);
}

void BuildCards(THands& hand) {
  // A fresh deal starts with no selection mark and no card on the table.
  hand.ShowSelection = false;
  hand.TableCard = 0;
  auto& cards = CardsOf(hand).Cards;
  int next = 1;
  for (int position = 0; position < 4; ++position) {
    const TSuit suit = DisplaySuit(hand, position);
    TSuitData& data = hand.Suits[suit];
    // Count is refreshed from the holding here; the layouts measure shown cards instead, because
    // Count lags a card that has gone to the table.
    data.Count = HoldingLength(data.Holding);
    // Ranks run from 14 down to 2, so each suit's highest card takes the lowest control number;
    // next <= 13 stops filling once 13 controls are used.
    for (TRank rank = 14; rank >= 2 && next <= 13; --rank) {
      if (!(data.Holding & (THolding(1) << rank))) continue;
      TCardState& card = cards[next];
      card.HoldPaint = true;
      card.Suit = suit;
      card.Tag = MakeCard(rank, suit);
      card.Hilite = false;
      card.Played = false;
      card.Rank = rank;
      card.Enabled = false;
      // Controls start hidden, with backs when the hand is face down; a layout call decides their
      // visibility afterwards.
      card.ShowBack = !hand.FaceUp;
      card.Visible = false;
      Changed(hand, next, true);
      ++next;
    }
  }
  // Controls left over by a hand of fewer than 13 cards carry no card, so
  // no layout shows and no key selects what they showed before.
  for (; next <= 13; ++next) {
    TCardState& card = cards[next];
    card.Tag = 0;
    card.Rank = 0;
    // Played = true makes ShownCards, both layouts and EnableCards' neighbours skip these
    // controls.
    card.Played = true;
    card.Hilite = false;
    card.Enabled = false;
    card.Visible = false;
    Changed(hand, next, false);
  }
}

void ShowFaces(THands& hand) {
  THandCards& view = CardsOf(hand);
  const TRect image = view.Image;
  const TRect table = HandDisplayState.TablePanel;

  // The face-up picture is reset to a blank of the image's size in the table colour; the cards
  // themselves are separate controls.
  view.Picture = THandPicture{};
  view.Picture.Width = image.Width;
  view.Picture.Height = image.Height;
  view.Picture.Background = Game.TableColour;

  const bool sideways = Sideways(hand.Seat);
  const TShownCards shown = ShownCards(hand);
  int x = image.Left, y;
  if (sideways) {
    // Starts one row above the image so the first suit change moves it down to image.Top.
    y = image.Top - RowHeight;
  } else {
    y = image.Top;
    // Row width for North and South: 13 cards in 4 suits give 13*18 + 61 + 3*17 = 346. When that
    // fits, the row is centred on the table panel (a panel 400 wide gives x = table.Left + 27);
    // otherwise it ends at the image's right edge.
    const int width = shown.Cards * FaceUpStep + 61 + (shown.Suits - 1) * SuitGap;
    x = width > table.Width ? image.Left + image.Width - width
                            : table.Left + (table.Width - width) / 2;
  }

  int currentSuit = -1;
  for (int i = 1; i <= 13; ++i) {
    TCardState& card = view.Cards[i];
    if (card.Played || i == hand.TableCard) continue;
    card.HoldPaint = true;
    // Controls hold each suit contiguously in display order, so a change of Suit starts a new row
    // (East, West) or adds a SuitGap (North, South), also before the first suit.
    if (card.Suit != currentSuit) {
      if (sideways) {
        x = image.Left;
        y += RowHeight;
      } else {
        x += SuitGap;
      }
      currentSuit = card.Suit;
    }
    card.Left = x;
    card.Top = y;
    card.CornerColor = Game.TableColour;
    const int count = shown.BySuit[currentSuit & 3];
    // An East or West row of more than 6 cards is squeezed into CrowdedRowWidth: 8 cards step
    // 116/8 = 14 pixels each; other rows step FaceUpStep.
    x += (sideways && count > 6) ? CrowdedRowWidth / count : FaceUpStep;
    // The mark shows only after HighlightSelection set ShowSelection, only on the chosen card, and
    // only while this hand is to play.
    card.Hilite = hand.ShowSelection && Game.ChosenCard == card.Tag &&
                  Game.PlayerToPlay == hand.Seat;
    card.ShowBack = false;
    card.Visible = true;
    // HoldPaint is lifted only after every field is set, so the display takes the card in one
    // piece.
    card.HoldPaint = false;
    Changed(hand, i, true);
  }
  HandDisplay().HandPictureChanged(hand.Seat, false);
}

void ShowBacks(THands& hand, bool refresh) {
  THandCards& view = CardsOf(hand);
  const TRect image = view.Image;
  const TRect table = HandDisplayState.TablePanel;

  THandPicture picture;
  picture.Width = image.Width;
  picture.Height = image.Height;
  picture.Background = Game.TableColour;
  picture.BackDesign = Game.CardBackDesign;
  picture.Across = !Sideways(hand.Seat);

  int x;
  // East's fan starts at the image's left edge and West's at WestIndent; North and South centre it
  // on the table panel in image coordinates: 13 backs span 13*10 + 61 = 191, so a 400-wide panel
  // starting with the image gives x = (400 - 191)/2 = 104.
  if (hand.Seat == East)
    x = 0;
  else if (hand.Seat == West)
    x = WestIndent;
  else
    x = (table.Left - image.Left) + (table.Width - (ShownCards(hand).Cards * BackStep + 61)) / 2;
  int y = 0;

  // Walks down from control 13, so control 13 takes the first place in the fan and control 1 is
  // painted last, on top.
  for (int i = 13; i >= 1; --i) {
    TCardState& card = view.Cards[i];
    if (card.Played || i == hand.TableCard) continue;
    card.HoldPaint = true;
    card.ShowBack = true;
    card.Visible = false;
    card.CornerColor = Game.TableColour;
    card.BackColor = Game.CardBackColour;
    card.BackDesign = Game.CardBackDesign;
    // The hidden control keeps the fan's position inside the image.
    card.Top = y;
    card.Left = x;
    // Each back's place is recorded in drawing order for ComposeHandPicture.
    picture.Backs.push_back({x, y});
    card.HoldPaint = false;
    Changed(hand, i, false);
    if (picture.Across)
      x += BackStep;
    else
      y += BackRowStep;
  }
  view.Picture = std::move(picture);
  HandDisplay().HandPictureChanged(hand.Seat, refresh);
}

void RedrawHand(THands& hand, bool refresh) {
  // ShowAllHands shows every hand's faces whatever its FaceUp flag; refresh reaches only the
  // face-down layout.
  if (hand.FaceUp || Game.ShowAllHands)
    ShowFaces(hand);
  else
    ShowBacks(hand, refresh);
}

void RedrawAllHands() {
  for (THands& hand : Game.Hands) RedrawHand(hand, true);
}

void ShowCardOnTable(THands& hand) {
  // The hand is laid out first, so the layouts, which skip TableCard, close the gap before the
  // card moves to the table.
  RedrawHand(hand, true);
  const int index = hand.TableCard;
  // TableCard 0 means no card is on the table, and nothing follows the redraw.
  if (index < 1 || index > 16) return;
  TCardState& card = CardsOf(hand).Cards[index];
  card.ShowBack = false;
  card.Hilite = false;
  // Played keeps the card out of later layouts of this hand.
  card.Played = true;
  // On the table the corners take the table panel's colour (the panel is
  // coloured by screen colour 1), not the window's.
  card.CornerColor = ColourByTag(TablePanelTag, Game.TableColour);
  // Each hand's card lies at that hand's own place on the table.
  card.Left = hand.TableLeft;
  card.Top = hand.TableTop;
  card.Visible = true;
  card.Enabled = false;
  Changed(hand, index, false);
}

void ShowTakenBackCard(THands& hand, TCardCode cardWord) {
  // Clearing TableCard first lets the next layout place this control in the hand again.
  hand.TableCard = 0;
  auto& cards = CardsOf(hand).Cards;
  for (int i = 1; i <= 16; ++i) {
    TCardState& card = cards[i];
    // Matches by rank and suit over controls 1..16 rather than by Tag, and only the first match
    // changes; with no match only TableCard changes.
    if (card.Rank == CardRank(cardWord) && card.Suit == CardSuit(cardWord)) {
      card.Visible = true;
      card.Played = false;
      card.ShowBack = !hand.FaceUp;
      Changed(hand, i, false);
      return;
    }
  }
}

void EnableCards(THands& hand, bool enable) {
  auto& cards = CardsOf(hand).Cards;
  for (int i = 1; i <= 13; ++i) {
    // A control is enabled only when asked, visible, and not the card on the table.
    const bool enabled = enable && cards[i].Visible && i != hand.TableCard;
    // Controls whose state does not change send no notice to the display.
    if (cards[i].Enabled == enabled) continue;
    cards[i].Enabled = enabled;
    Changed(hand, i, false);
  }
}

int IndexOfCard(const THands& hand, TCardCode card) {
  const auto& cards = CardsOf(hand).Cards;
  for (int i = 1; i <= 16; ++i)
    if (cards[i].Tag == card) return i;
  return 0;
}

bool FollowsSuit(const THands& hand, TSuit suit) {
  // PositionInTrick 1 is the lead, so any suit goes; otherwise the suit must be the led one unless
  // the hand's Count of the led suit is 0.
  return Game.PositionInTrick == 1 || suit == Game.LedSuit ||
         hand.Suits[Game.LedSuit & 3].Count == 0;
}

bool MayPlayCard(const THands& hand, TCardCode card) {
  const TSuit suit = CardSuit(card);
  // CardBit 0 rejects a code that names no card before the holding test; the hand must still hold
  // the card.
  return CardBit(card) != 0 && (hand.Suits[suit].Holding & CardBit(card)) != 0 &&
         FollowsSuit(hand, suit);
}

bool LearnerMayPlayFor(const THands& hand) { return hand.HumanControlled || !Game.TableFull; }

bool OKtoPlay(const THands& hand, int index) {
  if (index < 1 || index > 16) return false;
  const TCardState& card = CardsOf(hand).Cards[index];
  // The control must be visible and its seat the one to play; the suit test uses the control's
  // Suit, not the holding.
  if (!card.Visible || hand.Seat != Game.PlayerToPlay || !LearnerMayPlayFor(hand)) return false;
  return FollowsSuit(hand, card.Suit);
}

bool OnTable(const THands& hand, int index) {
  if (index < 1 || index > 16) return false;
  const TCardState& card = CardsOf(hand).Cards[index];
  // The control's CardWidth by CardHeight rectangle at its Left and Top; touching edges do not
  // count.
  return Overlaps({card.Left, card.Top, CardWidth, CardHeight}, HandDisplayState.TablePanel);
}

int NextPlayable(const THands& hand, int index) { return Scan(hand, index, 1, false); }
int PrevPlayable(const THands& hand, int index) { return Scan(hand, index, -1, false); }
int NextSuitPlayable(const THands& hand, int index) { return Scan(hand, index, 1, true); }
int PrevSuitPlayable(const THands& hand, int index) { return Scan(hand, index, -1, true); }

TSuit FirstOfferSuit(const THands& hand) {
  // Once any card has been played, the suit of WinningSuit is offered first when the hand holds
  // it; otherwise the lowest-numbered held suit.
  if (Game.CardsPlayed > 0 && Holds(hand, Game.WinningSuit & 3)) return Game.WinningSuit & 3;
  for (TSuit suit = 0; suit < 4; ++suit)
    if (Holds(hand, suit)) return suit;
  return Clubs;
}

void DefaultSelection(const THands& hand) {
  TSuit suit = Game.LedSuit & 3;
  // The led suit is kept only when the hand is not leading and holds it.
  if (!(Game.PositionInTrick > 1 && Holds(hand, suit))) suit = FirstOfferSuit(hand);
  const THolding lowest = LowestCard(hand.Suits[suit].Holding);
  // An empty suit gives 0, i.e. no chosen card.
  Game.ChosenCard = lowest ? TCardCode(lowest | suit) : 0;
}

void HighlightSelection() {
  THands* hand = Game.CurrentHand;
  // No mark during ClaimMode 2, without a current hand, or for a hand not shown face up.
  if (Game.ClaimMode == 2 || !hand || !(hand->FaceUp || Game.ShowAllHands)) return;
  hand->ShowSelection = true;
  // The mark is drawn by laying the hand out face up again.
  RedrawHand(*hand, true);
}

void MoveSelection(THands& hand, TSelectionKey key) {
  int index = ChosenIndex(hand);
  // ChosenCard is on none of this hand's controls: warn, pick the default and mark it, without
  // moving.
  if (index == 0) {
    BeepWarning();
    DefaultSelection(hand);
    HighlightSelection();
    return;
  }
  switch (key) {
    case TSelectionKey::Left: index = PrevPlayable(hand, index); break;
    case TSelectionKey::Up: index = PrevSuitPlayable(hand, index); break;
    case TSelectionKey::Right: index = NextPlayable(hand, index); break;
    case TSelectionKey::Down: index = NextSuitPlayable(hand, index); break;
    case TSelectionKey::Other: break;
  }
  // Other, and a scan that finds no other playable card, leave the selection on the same control.
  Game.ChosenCard = CardsOf(hand).Cards[index].Tag;
  HighlightSelection();
}

bool ConfirmSelection(const THands& hand) {
  const int index = ChosenIndex(hand);
  if (index > 0) {
    const TCardState& card = CardsOf(hand).Cards[index];
    // A control keeps its card after the card is played; only a card the
    // hand still holds can be played.
    const TCardCode chosen = MakeCard(card.Rank, card.Suit);
    if (MayPlayCard(hand, chosen)) {
      // ChosenCard becomes the code rebuilt from rank and suit, not the control's Tag.
      Game.ChosenCard = chosen;
      return true;
    }
  }
  BeepWarning();
  // On failure ChosenCard is moved to the default card and false tells the caller nothing is
  // played.
  DefaultSelection(hand);
  return false;
}

void ExposeDummy() {
  THands& dummy = Game.Hands[Game.Dummy & 3];
  THands& declarer = Game.Hands[Game.Declarer & 3];
  // When the learner declares, the learner also controls dummy.
  if (declarer.HumanControlled) dummy.HumanControlled = true;
  if (!dummy.FaceUp) {
    dummy.FaceUp = true;
    RedrawHand(dummy, true);
  }
  if (dummy.HumanControlled) {
    declarer.HumanControlled = true;
    // Declarer turns face up only when neither opponent is a hidden human seat.
    if (!declarer.FaceUp && !IsHiddenHuman(LHO(declarer.Seat)) &&
        !IsHiddenHuman(RHO(declarer.Seat))) {
      declarer.FaceUp = true;
      RedrawHand(declarer, true);
    }
  }
}

void ApplyCardBacks() {
  for (THands& hand : Game.Hands) {
    // Only controls 1..13 take the new back, and each change is announced.
    auto& cards = CardsOf(hand).Cards;
    for (int i = 1; i <= 13; ++i) {
      cards[i].BackColor = Game.CardBackColour;
      cards[i].BackDesign = Game.CardBackDesign;
      Changed(hand, i, false);
    }
  }
  // The deck is told only after every control is updated.
  HandDisplay().DeckColoursChanged(Game.LightCardFaces != 0, Game.CardBackColour,
                                   Game.CardBackDesign);
}

void CardMouseDown(THands& hand, int index, TMouseButton button, int x, int y, double now) {
  if (index < 1 || index > 16) return;
  TCardState& card = CardsOf(hand).Cards[index];
  if (!card.Enabled) return;  // a disabled control gets no mouse events
  // Only a press that DoMouseDown reports as a flip is announced at once.
  if (DoMouseDown(card, button, x, y, now) == TMouseDown::Flipped) Changed(hand, index, false);
  // DragX -1 marks that this press starts no drag.
  if (!OKtoPlay(hand, index)) card.DragX = -1;
}

void CardMouseMove(THands& hand, int index, int x, int y) {
  if (index < 1 || index > 16) return;
  TCardState& card = CardsOf(hand).Cards[index];
  if (!card.Enabled) return;
  // Announced with toFront, so a dragged card stays above the others.
  if (DoMouseMove(card, x, y)) Changed(hand, index, true);
}

TCardRelease CardMouseUp(THands& hand, int index, TMouseButton button, double now,
                         double clickTimeLimit) {
  if (index < 1 || index > 16) return TCardRelease::Nothing;
  TCardState& card = CardsOf(hand).Cards[index];
  if (!card.Enabled) return TCardRelease::Nothing;
  DoMouseUp(card, now, clickTimeLimit);
  // Only a left release of a playable card can choose it.
  if (button != TMouseButton::Left || !OKtoPlay(hand, index)) return TCardRelease::Nothing;
  // A click, or a release over the table panel, chooses the card by rank and suit.
  if (card.Clicked || OnTable(hand, index)) {
    Game.ChosenCard = MakeCard(card.Rank, card.Suit);
    return TCardRelease::Chosen;
  }
  // Otherwise the current hand, or this hand when there is none, is laid out face up again, which
  // returns the dragged control to its place.
  ShowFaces(Game.CurrentHand ? *Game.CurrentHand : hand);
  return TCardRelease::PutBack;
}

}  // namespace quintrel
