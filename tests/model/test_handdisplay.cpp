#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "model/Services.h"

namespace quintrel {
namespace {

struct BeepRecorder : TServices {
  std::vector<TBeep> beeps;
  void Beep(TBeep beep) override { beeps.push_back(beep); }
};

struct DisplayRecorder : THandDisplay {
  struct Call {
    char kind;  // 'c' card, 'p' picture, 'd' deck colours
    TSeat seat;
    int index;
    bool flag;
  };
  std::vector<Call> calls;
  void CardChanged(TSeat seat, int index, bool toFront) override {
    calls.push_back({'c', seat, index, toFront});
  }
  void HandPictureChanged(TSeat seat, bool refresh) override {
    calls.push_back({'p', seat, 0, refresh});
  }
  void DeckColoursChanged(bool light, std::int32_t, int) override {
    calls.push_back({'d', 0, 0, light});
  }
  int Count(char kind) const {
    int n = 0;
    for (const Call& c : calls) n += c.kind == kind;
    return n;
  }
};

// "AKQ2.JT9.543.876": spades, hearts, diamonds, clubs as in a deal text.
void GiveHand(TSeat seat, std::string_view text) {
  THands& hand = Game.Hands[seat];
  TSuit suit = Spades;
  for (TSuit s = 0; s < 4; ++s) hand.Suits[s] = TSuitData{};
  for (char c : text) {
    if (c == '.') {
      --suit;
      continue;
    }
    hand.Suits[suit].Holding |= RankBitOfChar(c);
  }
  for (TSuit s = 0; s < 4; ++s) {
    hand.Suits[s].SuitIndex = s;
    hand.Suits[s].Count = HoldingLength(hand.Suits[s].Holding);
  }
}

// The cards of controls 1..13 as card texts, "-" for an empty control.
std::string CardOrder(TSeat seat) {
  std::string out;
  for (int i = 1; i <= 13; ++i) {
    const TCardState& card = HandDisplayState.Seats[seat].Cards[i];
    if (!out.empty()) out += ' ';
    out += card.Tag ? CardText(card.Tag) : "-";
  }
  return out;
}

const TCardState& Card(TSeat seat, int index) { return HandDisplayState.Seats[seat].Cards[index]; }

class HandDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetHandDisplay();
    SetServices(&beeps);
    SetHandDisplay(&display);
    Game.TableColour = 0x00AA00;
    SetTablePanelRect({300, 200, 400, 200});
    for (TSeat s = 0; s < 4; ++s) Game.Hands[s].Create(s, true, 300, 200);
    SetHandImageRect(North, {150, 50, 700, 100});
    SetHandImageRect(East, {720, 180, 240, 200});
    SetHandImageRect(South, {150, 420, 700, 100});
    SetHandImageRect(West, {40, 180, 240, 200});
  }
  void TearDown() override {
    SetServices(nullptr);
    SetHandDisplay(nullptr);
    ResetHandDisplay();
    ResetGameState();
  }
  // South, face up, to play, with all cards laid out and enabled.
  THands& SouthToPlay(std::string_view cards, int positionInTrick = 1, TSuit led = 0) {
    GiveHand(South, cards);
    THands& south = Game.Hands[South];
    south.FaceUp = true;
    south.HumanControlled = true;
    Game.GameState = PhasePlay;
    Game.Trump = NoTrump;
    Game.PlayerToPlay = South;
    Game.CurrentHand = &south;
    Game.PositionInTrick = std::uint8_t(positionInTrick);
    Game.LedSuit = led;
    Game.CardsPlayed = std::uint8_t(positionInTrick - 1);
    BuildCards(south);
    ShowFaces(south);
    EnableCards(south, true);
    return south;
  }

  BeepRecorder beeps;
  DisplayRecorder display;
};

TEST(HandDisplayOrder, SuitOrderByPhaseTrumpAndSeat) {
  struct {
    std::uint8_t gameState;
    TStrain trump;
    std::uint8_t flags;
    const char* northSouthEast;  // positions 0..3
    const char* west;
  } cases[] = {
      {PhaseAuction, Hearts, 0, "SHCD", "DCHS"},  // the auction always shows row 3
      {PhaseAuction, Clubs, 1, "SHDC", "CDHS"},
      {PhasePlay, Clubs, 0, "CHSD", "DSHC"},
      {PhasePlay, Clubs, 1, "CSHD", "DHSC"},
      {PhasePlay, Diamonds, 0, "DSHC", "CHSD"},
      {PhasePlay, Diamonds, 1, "DSHC", "CHSD"},
      {PhasePlay, Hearts, 0, "HSDC", "CDSH"},
      {PhasePlay, Spades, 0, "SHCD", "DCHS"},
      {PhasePlay, NoTrump, 0, "SHCD", "DCHS"},
      {PhasePlay, NoTrump, 1, "SHDC", "CDHS"},
      {PhaseNoBoard, Clubs, 0, "CHSD", "DSHC"},  // before any board: by the trump
      {PhaseHandOver, Spades, 3, "SHDC", "CDHS"},  // only bit 0 counts
  };
  for (const auto& c : cases) {
    for (TSeat seat : {North, East, South, West}) {
      std::string shown;
      for (int k = 0; k < 4; ++k)
        shown += StrainLetter(DisplaySuit(seat, k, c.gameState, c.trump, c.flags));
      EXPECT_EQ(shown, seat == West ? c.west : c.northSouthEast)
          << "phase " << int(c.gameState) << " trump " << int(c.trump) << " seat " << int(seat);
    }
  }
}

TEST_F(HandDisplayTest, BuildCardsLoadsTheControlsInDisplayOrder) {
  GiveHand(North, "AKQ2.JT9.543.876");
  GiveHand(West, "AKQ2.JT9.543.876");
  THands& north = Game.Hands[North];
  north.ShowSelection = true;
  north.TableCard = 5;
  north.Suits[Spades].Count = 0;  // recounted from the holding
  Game.GameState = PhaseAuction;
  BuildCards(north);
  BuildCards(Game.Hands[West]);
  EXPECT_EQ(CardOrder(North), "AS KS QS 2S JH TH 9H 8C 7C 6C 5D 4D 3D");
  EXPECT_EQ(CardOrder(West), "5D 4D 3D 8C 7C 6C JH TH 9H AS KS QS 2S");
  EXPECT_EQ(north.Suits[Spades].Count, 4);
  EXPECT_FALSE(north.ShowSelection);
  EXPECT_EQ(north.TableCard, 0);
  for (int i = 1; i <= 13; ++i) {
    const TCardState& card = Card(North, i);
    EXPECT_EQ(card.Tag, MakeCard(card.Rank, card.Suit));
    EXPECT_TRUE(card.HoldPaint);  // until a layout places it
    EXPECT_TRUE(card.ShowBack);   // the hand is face down
    EXPECT_FALSE(card.Visible);
    EXPECT_FALSE(card.Enabled);
    EXPECT_FALSE(card.Played);
  }
  // Each control is reported, brought to the front in order.
  ASSERT_EQ(display.Count('c'), 26);
  EXPECT_EQ(display.calls[0].index, 1);
  EXPECT_TRUE(display.calls[0].flag);

  // With hearts trumps in play the order follows the trump row.
  Game.GameState = PhasePlay;
  Game.Trump = Hearts;
  north.FaceUp = true;
  BuildCards(north);
  EXPECT_EQ(CardOrder(North), "JH TH 9H AS KS QS 2S 5D 4D 3D 8C 7C 6C");
  EXPECT_FALSE(Card(North, 1).ShowBack);
}

TEST_F(HandDisplayTest, BuildCardsEmptiesControlsAShortHandLeavesOver) {
  Game.GameState = PhaseAuction;
  GiveHand(North, "AKQ2.JT9.543.876");
  BuildCards(Game.Hands[North]);
  GiveHand(North, "AKQ.JT9.543.876");
  BuildCards(Game.Hands[North]);
  EXPECT_EQ(CardOrder(North), "AS KS QS JH TH 9H 8C 7C 6C 5D 4D 3D -");
  Game.Hands[North].FaceUp = true;
  ShowFaces(Game.Hands[North]);
  EXPECT_FALSE(Card(North, 13).Visible);  // no second three of diamonds
}

TEST_F(HandDisplayTest, NorthFaceUpIsCentredOnTheTablePanel) {
  GiveHand(North, "AKQ2.JT9.543.876");
  THands& north = Game.Hands[North];
  north.FaceUp = true;
  Game.GameState = PhaseAuction;
  BuildCards(north);
  display.calls.clear();
  ShowFaces(north);
  // Width 13 x 18 + 61 + 3 x 17 = 346, centred on the panel (300, 400 wide):
  // start 327, every suit 17 further right, cards 18 apart.
  const int lefts[13] = {344, 362, 380, 398, 433, 451, 469, 504, 522, 540, 575, 593, 611};
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(Card(North, i).Left, lefts[i - 1]) << i;
    EXPECT_EQ(Card(North, i).Top, 50);
    EXPECT_TRUE(Card(North, i).Visible);
    EXPECT_FALSE(Card(North, i).HoldPaint);
    EXPECT_FALSE(Card(North, i).ShowBack);
    EXPECT_EQ(Card(North, i).CornerColor, 0x00AA00);
  }
  EXPECT_EQ(display.Count('c'), 13);
  EXPECT_EQ(display.Count('p'), 1);
  const THandPicture& picture = HandDisplayState.Seats[North].Picture;
  EXPECT_TRUE(picture.Backs.empty());  // a blank picture in the table colour
  EXPECT_EQ(picture.Background, 0x00AA00);
  EXPECT_EQ(picture.Width, 700);

  // A panel narrower than the hand: the hand ends at the image's right edge.
  SetTablePanelRect({300, 200, 300, 200});
  ShowFaces(north);
  EXPECT_EQ(Card(North, 1).Left, 150 + 700 - 346 + 17);
}

TEST_F(HandDisplayTest, EastAndWestShowOneRowPerSuitHeld) {
  // Seven hearts, a diamond void.
  GiveHand(East, "AKQ.JT98765..432");
  GiveHand(West, "AKQ.JT98765..432");
  Game.GameState = PhaseAuction;
  for (TSeat seat : {East, West}) {
    Game.Hands[seat].FaceUp = true;
    BuildCards(Game.Hands[seat]);
    ShowFaces(Game.Hands[seat]);
  }
  struct {
    TSeat seat;
    int index, left, top;
  } cases[] = {
      {East, 1, 720, 180},  {East, 3, 756, 180},   // spades, 18 apart
      {East, 4, 720, 216},  {East, 5, 736, 216},   // seven hearts: 116 div 7 = 16
      {East, 10, 816, 216},
      {East, 11, 720, 252}, {East, 13, 756, 252},  // clubs: the void takes no row
      {West, 1, 40, 180},   {West, 3, 76, 180},    // West: clubs on top
      {West, 4, 40, 216},   {West, 11, 40, 252},   // hearts, then spades
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Card(c.seat, c.index).Left, c.left) << int(c.seat) << " " << c.index;
    EXPECT_EQ(Card(c.seat, c.index).Top, c.top) << int(c.seat) << " " << c.index;
  }
  // Six cards in a row keep the normal step.
  GiveHand(East, "AKQ2.JT9876..432");
  BuildCards(Game.Hands[East]);
  ShowFaces(Game.Hands[East]);
  EXPECT_EQ(Card(East, 6).Left - Card(East, 5).Left, 18);
}

TEST_F(HandDisplayTest, FaceUpLayoutSkipsPlayedCardsAndHighlightsTheChoice) {
  THands& south = SouthToPlay("AKQ2.JT9.543.876");
  south.TableCard = 2;  // KS on the table
  CardsOf(south).Cards[5].Played = true;  // JH played earlier
  south.ShowSelection = true;
  Game.ChosenCard = MakeCard(10, Hearts);
  ShowFaces(south);
  EXPECT_EQ(Card(South, 3).Left - Card(South, 1).Left, 18);  // closes up over KS
  EXPECT_EQ(Card(South, 6).Left - Card(South, 4).Left, 17 + 18);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(Card(South, i).Hilite, i == 6) << i;
  // Only while this seat is to play.
  Game.PlayerToPlay = West;
  ShowFaces(south);
  EXPECT_FALSE(Card(South, 6).Hilite);
}

TEST_F(HandDisplayTest, FaceDownHandsBecomeAFanOfBacks) {
  GiveHand(North, "AKQ2.JT9.543.876");
  GiveHand(East, "AKQ2.JT9.543.876");
  GiveHand(West, "AKQ2.JT9.543.876");
  Game.CardBackDesign = 7;
  Game.CardBackColour = 0x123456;
  for (TSeat seat : {North, East, West}) BuildCards(Game.Hands[seat]);
  Game.Hands[North].TableCard = 13;
  display.calls.clear();
  ShowBacks(Game.Hands[North], true);
  ShowBacks(Game.Hands[East], false);
  ShowBacks(Game.Hands[West], false);

  // North: cards 13 down to 1, the card on the table left out; the twelve
  // backs are centred as twelve, (300 - 150) + (400 - (12 x 10 + 61)) div 2
  // = 259, also before the play has counted the card on the table.
  const THandPicture& north = HandDisplayState.Seats[North].Picture;
  ASSERT_EQ(north.Backs.size(), 12u);
  EXPECT_EQ(north.Backs[0], (TPoint{259, 0}));
  EXPECT_EQ(north.Backs[11], (TPoint{369, 0}));
  EXPECT_TRUE(north.Across);
  EXPECT_EQ(north.BackDesign, 7);
  EXPECT_EQ(Card(North, 12).Left, 259);
  EXPECT_EQ(Card(North, 1).Left, 369);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_FALSE(Card(North, i).Visible);
    EXPECT_TRUE(Card(North, i).ShowBack);
    EXPECT_EQ(Card(North, i).BackDesign, 7);
    EXPECT_EQ(Card(North, i).BackColor, 0x123456);
  }
  const THandPicture& east = HandDisplayState.Seats[East].Picture;
  ASSERT_EQ(east.Backs.size(), 13u);
  EXPECT_FALSE(east.Across);
  EXPECT_EQ(east.Backs[0], (TPoint{0, 0}));
  EXPECT_EQ(east.Backs[12], (TPoint{0, 108}));
  EXPECT_EQ(HandDisplayState.Seats[West].Picture.Backs[1], (TPoint{115, 9}));
  EXPECT_EQ(display.Count('p'), 3);
  EXPECT_TRUE(display.calls[12].flag);  // North's picture refreshed at once
}

TEST(HandPicture, LaterBacksShowTheBackColourWhereTheyOverlap) {
  TCardDeck deck;
  deck[BackIndex(2)] = TPixmap(CardWidth, CardHeight, 0x112233);
  const std::uint32_t table = 0x00AA00, key = 0x112233;

  THandPicture across;
  across.Width = 100;
  across.Height = 95;
  across.Background = std::int32_t(table);
  across.BackDesign = 2;
  across.Backs = {{0, 0}, {10, 0}};
  TPixmap p = ComposeHandPicture(across, deck);
  EXPECT_EQ(p.At(0, 0), table);   // the first back: corners in the table colour
  EXPECT_EQ(p.At(0, 94), table);
  EXPECT_EQ(p.At(10, 0), PixelBlack);  // the later back's left edge
  EXPECT_EQ(p.At(11, 0), PixelBlack);
  EXPECT_EQ(p.At(10, 1), key);
  EXPECT_EQ(p.At(11, 94), PixelBlack);
  EXPECT_EQ(p.At(10, 93), key);
  EXPECT_EQ(p.At(80, 0), table);  // its right corners in the table colour
  EXPECT_EQ(p.At(79, 94), table);
  EXPECT_EQ(p.At(90, 50), table);  // beyond the fan

  THandPicture down = across;
  down.Width = 71;
  down.Height = 120;
  down.Across = false;
  down.Backs = {{0, 0}, {0, 9}};
  p = ComposeHandPicture(down, deck);
  EXPECT_EQ(p.At(0, 9), PixelBlack);
  EXPECT_EQ(p.At(0, 10), PixelBlack);
  EXPECT_EQ(p.At(70, 9), PixelBlack);
  EXPECT_EQ(p.At(1, 9), key);
  EXPECT_EQ(p.At(69, 9), key);
  EXPECT_EQ(p.At(0, 103), table);  // bottom corners in the table colour
  EXPECT_EQ(p.At(70, 102), table);
}

TEST_F(HandDisplayTest, PlayedCardMovesToTheTable) {
  THands& south = SouthToPlay("AKQ2.JT9.543.876");
  south.TableCard = 1;
  Game.TableColour = 0xC0C0C0;
  Game.Options.ScreenColors[1] = 0x808000;  // the table panel is teal
  ShowCardOnTable(south);
  const TCardState& card = Card(South, 1);
  EXPECT_EQ(card.Left, 300 + 84);  // South's place on the table
  EXPECT_EQ(card.Top, 200 + 103);
  EXPECT_TRUE(card.Played);
  EXPECT_TRUE(card.Visible);
  EXPECT_FALSE(card.Enabled);
  EXPECT_FALSE(card.ShowBack);
  EXPECT_EQ(card.CornerColor, 0x808000);  // the table panel's colour, not the window's
  // The hand is laid out again as the twelve cards it shows: 12 x 18 + 61
  // + 3 x 17 = 328 wide, centred from 336 on the panel (300, 400 wide).
  EXPECT_EQ(Card(South, 2).Left, 336 + 17);

  // Taken back, the card shows in its hand again.
  ShowTakenBackCard(south, MakeCard(14, Spades));
  EXPECT_EQ(south.TableCard, 0);
  EXPECT_FALSE(Card(South, 1).Played);
  EXPECT_FALSE(Card(South, 1).ShowBack);
  south.FaceUp = false;
  CardsOf(south).Cards[2].Played = true;
  ShowTakenBackCard(south, MakeCard(13, Spades));
  EXPECT_TRUE(Card(South, 2).Visible);
  EXPECT_TRUE(Card(South, 2).ShowBack);
}

TEST_F(HandDisplayTest, AHandKeepsItsPlaceFromTheCardOnTheTableToTheNextLayout) {
  // The card goes to the table before the play counts it (its suit's Count
  // still holds it); every later layout comes after. Both put the rest of
  // the hand in the same place: a singleton's suit leaves a North-South
  // row, a face-down fan closes up, a crowded East row of seven becomes a
  // row of six.
  struct {
    const char* Name;
    TSeat Seat;
    bool FaceUp;
    const char* Cards;
    TCardCode OnTable;
  } cases[] = {
      {"South's singleton", South, true, "AKQ2.JT98.5432.8", MakeCard(8, Clubs)},
      {"North face down", North, false, "AKQ2.JT9.543.876", MakeCard(12, Spades)},
      {"East's seven hearts", East, true, "AKQ.JT98765..432", MakeCard(9, Hearts)},
  };
  Game.GameState = PhasePlay;
  Game.Trump = NoTrump;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    GiveHand(c.Seat, c.Cards);
    THands& hand = Game.Hands[c.Seat];
    hand.FaceUp = c.FaceUp;
    BuildCards(hand);
    hand.TableCard = std::uint8_t(IndexOfCard(hand, c.OnTable));
    ASSERT_NE(hand.TableCard, 0);
    ShowCardOnTable(hand);
    const THandCards onTable = CardsOf(hand);
    // The play counts the card; the next layout (an arrow key, Hint).
    hand.Suits[CardSuit(c.OnTable)].Count -= 1;
    hand.Suits[CardSuit(c.OnTable)].Holding &= ~CardBit(c.OnTable);
    RedrawHand(hand, true);
    for (int i = 1; i <= 13; ++i) {
      if (i == hand.TableCard) continue;
      EXPECT_EQ(Card(c.Seat, i).Left, onTable.Cards[i].Left) << i;
      EXPECT_EQ(Card(c.Seat, i).Top, onTable.Cards[i].Top) << i;
    }
    EXPECT_EQ(CardsOf(hand).Picture.Backs, onTable.Picture.Backs);
  }
}

TEST_F(HandDisplayTest, EnableCardsOnlyVisibleCardsOffTheTable) {
  THands& south = SouthToPlay("AKQ2.JT9.543.876");
  south.TableCard = 3;
  CardsOf(south).Cards[4].Visible = false;
  EnableCards(south, true);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(Card(South, i).Enabled, i != 3 && i != 4) << i;
  EnableCards(south, false);
  for (int i = 1; i <= 13; ++i) EXPECT_FALSE(Card(South, i).Enabled);
}

TEST_F(HandDisplayTest, OKtoPlayFollowsSuit) {
  // South: spades AKQ2, hearts JT9, clubs 876, diamonds 543 (controls 1..13).
  THands& south = SouthToPlay("AKQ2.JT9.543.876");
  struct {
    int position;
    TSuit led;
    TSeat toPlay;
    int index;
    bool ok;
  } cases[] = {
      {1, Clubs, South, 5, true},    // a lead: any card
      {2, Hearts, South, 5, true},   // follows suit
      {2, Hearts, South, 1, false},  // holds hearts, plays a spade
      {3, Clubs, South, 8, true},
      {2, Hearts, West, 5, false},   // not this seat's turn
  };
  for (const auto& c : cases) {
    Game.PositionInTrick = std::uint8_t(c.position);
    Game.LedSuit = c.led;
    Game.PlayerToPlay = c.toPlay;
    EXPECT_EQ(OKtoPlay(south, c.index), c.ok) << c.position << " " << int(c.led) << " " << c.index;
  }
  // Void in the led suit: anything goes.
  Game.PlayerToPlay = South;
  Game.PositionInTrick = 2;
  Game.LedSuit = Hearts;
  south.Suits[Hearts].Count = 0;
  EXPECT_TRUE(OKtoPlay(south, 1));
  // A hidden control is never played.
  CardsOf(south).Cards[1].Visible = false;
  EXPECT_FALSE(OKtoPlay(south, 1));
}

TEST_F(HandDisplayTest, OnTableNeedsARealOverlap) {
  THands& south = SouthToPlay("AKQ2.JT9.543.876");
  TCardState& card = CardsOf(south).Cards[1];
  struct {
    int left, top;
    bool on;
  } cases[] = {
      {400, 300, true},
      {300 - 70, 300, true},   // one pixel over the left edge
      {300 - 71, 300, false},  // touching only
      {400, 200 + 200, false},
      {400, 200 + 199, true},
      {400, 200 - 95, false},
  };
  for (const auto& c : cases) {
    card.Left = c.left;
    card.Top = c.top;
    EXPECT_EQ(OnTable(south, 1), c.on) << c.left << "," << c.top;
  }
}

TEST_F(HandDisplayTest, MouseClickOrDragOntoTheTablePlaysACard) {
  THands& south = SouthToPlay("AKQ2.JT9.543.876", 2, Hearts);
  const double limit = 0.25;
  // A quick click plays the card even though it moved a little.
  CardMouseDown(south, 5, TMouseButton::Left, 10, 10, 1.0);
  CardMouseMove(south, 5, 14, 12);
  EXPECT_EQ(CardMouseUp(south, 5, TMouseButton::Left, 1.1, limit), TCardRelease::Chosen);
  EXPECT_EQ(Game.ChosenCard, MakeCard(11, Hearts));

  // A slow drag released away from the table puts the card back.
  Game.ChosenCard = 0;
  const int home = Card(South, 6).Left;
  CardMouseDown(south, 6, TMouseButton::Left, 10, 10, 2.0);
  CardMouseMove(south, 6, 10, 200);
  EXPECT_EQ(Card(South, 6).Top, 420 + 190);
  EXPECT_EQ(CardMouseUp(south, 6, TMouseButton::Left, 3.0, limit), TCardRelease::PutBack);
  EXPECT_EQ(Game.ChosenCard, 0);
  EXPECT_EQ(Card(South, 6).Left, home);
  EXPECT_EQ(Card(South, 6).Top, 420);

  // A slow drag that overlaps the table by one pixel plays it.
  CardMouseDown(south, 6, TMouseButton::Left, 10, 10, 4.0);
  CardMouseMove(south, 6, 10, 10 - (420 - 400) - 1);
  EXPECT_EQ(CardMouseUp(south, 6, TMouseButton::Left, 5.0, limit), TCardRelease::Chosen);
  EXPECT_EQ(Game.ChosenCard, MakeCard(10, Hearts));
  EXPECT_TRUE(beeps.beeps.empty());
}

TEST_F(HandDisplayTest, ACardThatMayNotBePlayedNeitherMovesNorPlays) {
  THands& south = SouthToPlay("AKQ2.JT9.543.876", 2, Hearts);
  const int left = Card(South, 1).Left, top = Card(South, 1).Top;
  CardMouseDown(south, 1, TMouseButton::Left, 10, 10, 1.0);  // a spade on a heart lead
  CardMouseMove(south, 1, 60, -200);
  EXPECT_EQ(Card(South, 1).Left, left);
  EXPECT_EQ(Card(South, 1).Top, top);
  EXPECT_EQ(CardMouseUp(south, 1, TMouseButton::Left, 1.1, 0.25), TCardRelease::Nothing);
  EXPECT_EQ(Game.ChosenCard, 0);
  EXPECT_TRUE(beeps.beeps.empty());
  // Nor does a disabled card, or the right button.
  EnableCards(south, false);
  CardMouseDown(south, 5, TMouseButton::Left, 10, 10, 1.0);
  EXPECT_EQ(CardMouseUp(south, 5, TMouseButton::Left, 1.1, 0.25), TCardRelease::Nothing);
  EnableCards(south, true);
  CardMouseDown(south, 5, TMouseButton::Right, 10, 10, 1.0);
  EXPECT_EQ(CardMouseUp(south, 5, TMouseButton::Right, 1.1, 0.25), TCardRelease::Nothing);
  EXPECT_EQ(Game.ChosenCard, 0);
}

TEST_F(HandDisplayTest, ArrowKeysMoveAmongPlayableCards) {
  // Controls: 1 AS 2 KS 3 QS 4 2S | 5 JH 6 TH 7 9H | 8 8C 9 7C 10 6C | 11 5D 12 4D 13 3D
  THands& south = SouthToPlay("AKQ2.JT9.543.876");
  struct {
    const char* from;
    TSelectionKey key;
    const char* to;
  } leading[] = {
      {"AS", TSelectionKey::Right, "KS"}, {"3D", TSelectionKey::Right, "AS"},  // wraps
      {"AS", TSelectionKey::Left, "3D"},  {"JH", TSelectionKey::Left, "2S"},
      {"QS", TSelectionKey::Down, "JH"},  // highest card of the next suit
      {"9H", TSelectionKey::Up, "2S"},    // lowest card of the suit before
      {"KS", TSelectionKey::Up, "3D"},    // wraps to the lowest of the last suit
      {"4D", TSelectionKey::Down, "AS"},  // wraps to the highest of the first
      {"TH", TSelectionKey::Other, "TH"},
  };
  auto parse = [](const char* text) {
    return MakeCard(RankOfChar(text[0]), TSuit(SuitOfChar(text + 1)));
  };
  for (const auto& c : leading) {
    Game.ChosenCard = parse(c.from);
    MoveSelection(south, c.key);
    EXPECT_EQ(CardText(Game.ChosenCard), c.to) << c.from;
  }
  // Following hearts: only the hearts count.
  Game.PositionInTrick = 2;
  Game.LedSuit = Hearts;
  const std::pair<TSelectionKey, const char*> following[] = {
      {TSelectionKey::Right, "TH"}, {TSelectionKey::Right, "9H"}, {TSelectionKey::Right, "JH"},
      {TSelectionKey::Left, "9H"},  {TSelectionKey::Down, "9H"},  {TSelectionKey::Up, "9H"},
  };
  Game.ChosenCard = parse("JH");
  for (const auto& [key, to] : following) {
    MoveSelection(south, key);
    EXPECT_EQ(CardText(Game.ChosenCard), to);
  }
  EXPECT_TRUE(beeps.beeps.empty());
  EXPECT_TRUE(south.ShowSelection);
  EXPECT_TRUE(Card(South, 7).Hilite);
}

TEST_F(HandDisplayTest, ArrowKeysWithNoOtherPlayableCardKeepTheChoice) {
  THands& south = SouthToPlay("AKQ2.J.5432.8765", 2, Hearts);
  Game.ChosenCard = MakeCard(11, Hearts);
  for (TSelectionKey key : {TSelectionKey::Left, TSelectionKey::Right, TSelectionKey::Up,
                            TSelectionKey::Down}) {
    MoveSelection(south, key);
    EXPECT_EQ(Game.ChosenCard, MakeCard(11, Hearts));
  }
}

TEST_F(HandDisplayTest, ArrowKeyWithAChoiceOutsideTheHandBeepsAndDefaults) {
  THands& south = SouthToPlay("AKQ2.JT9.543.876", 2, Diamonds);
  Game.ChosenCard = MakeCard(14, Hearts);  // not South's
  MoveSelection(south, TSelectionKey::Right);
  ASSERT_EQ(beeps.beeps.size(), 1u);
  EXPECT_EQ(beeps.beeps[0], TBeep::Warning);
  EXPECT_EQ(Game.ChosenCard, MakeCard(3, Diamonds));  // lowest of the led suit
  EXPECT_TRUE(Card(South, 13).Hilite);
}

TEST_F(HandDisplayTest, EnterAcceptsOnlyALegalCardStillHeld) {
  THands& south = SouthToPlay("AKQ2.JT9.543.876");
  struct {
    int position;
    TSuit led;
    TCardCode chosen;
    bool accepted;
    TCardCode after;
  } cases[] = {
      {1, Clubs, MakeCard(12, Spades), true, MakeCard(12, Spades)},
      {2, Hearts, MakeCard(9, Hearts), true, MakeCard(9, Hearts)},
      // Another suit while holding the led suit: the lowest heart instead.
      {2, Hearts, MakeCard(14, Spades), false, MakeCard(9, Hearts)},
      {3, Clubs, MakeCard(14, Hearts), false, MakeCard(6, Clubs)},  // not South's card
      {2, Hearts, 0, false, MakeCard(9, Hearts)},
  };
  for (const auto& c : cases) {
    beeps.beeps.clear();
    Game.PositionInTrick = std::uint8_t(c.position);
    Game.LedSuit = c.led;
    Game.CardsPlayed = std::uint8_t(c.position - 1);
    Game.ChosenCard = c.chosen;
    EXPECT_EQ(ConfirmSelection(south), c.accepted) << CardText(c.chosen);
    EXPECT_EQ(CardText(Game.ChosenCard), CardText(c.after));
    EXPECT_EQ(beeps.beeps.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_EQ(beeps.beeps.back(), TBeep::Warning);
    }
  }
}

TEST_F(HandDisplayTest, EnterRefusesACardAlreadyPlayed) {
  // The control of a played card keeps its card word; Enter on a choice
  // left over from the trick before must not play it a second time.
  THands& south = SouthToPlay("AKQ2.JT9.543.876");
  south.Suits[Spades].Holding &= ~BitAce;
  south.Suits[Spades].Count = 3;
  CardsOf(south).Cards[1].Played = true;
  CardsOf(south).Cards[1].Visible = false;
  Game.CardsPlayed = 4;
  Game.WinningSuit = Hearts;
  Game.ChosenCard = MakeCard(14, Spades);
  EXPECT_FALSE(ConfirmSelection(south));
  EXPECT_EQ(beeps.beeps.size(), 1u);
  EXPECT_EQ(CardText(Game.ChosenCard), "9H");
}

TEST_F(HandDisplayTest, DefaultSelectionAndFirstOfferSuit) {
  THands& south = SouthToPlay(".JT9.5432.876543");  // no spades
  struct {
    int position;
    TSuit led;
    int cardsPlayed;
    TSuit winning;
    const char* chosen;
  } cases[] = {
      {2, Hearts, 1, Hearts, "9H"},     // following: lowest of the led suit
      {2, Spades, 1, Spades, "3C"},     // void in the led suit: first suit held
      {1, Clubs, 0, Spades, "3C"},      // opening lead: first suit held
      {1, Clubs, 4, Diamonds, "2D"},    // later lead: the suit that won the trick
      {1, Clubs, 4, Spades, "3C"},      // a winning suit the hand lacks: first suit held
  };
  for (const auto& c : cases) {
    Game.PositionInTrick = std::uint8_t(c.position);
    Game.LedSuit = c.led;
    Game.CardsPlayed = std::uint8_t(c.cardsPlayed);
    Game.WinningSuit = c.winning;
    DefaultSelection(south);
    EXPECT_EQ(CardText(Game.ChosenCard), c.chosen) << c.position << " " << int(c.led);
  }
  GiveHand(South, "...");
  DefaultSelection(south);
  EXPECT_EQ(Game.ChosenCard, 0);
}

TEST_F(HandDisplayTest, HighlightOnlyOnAVisibleHandOutsideAFastClaim) {
  THands& south = SouthToPlay("AKQ2.JT9.543.876");
  Game.ChosenCard = MakeCard(12, Spades);
  Game.ClaimMode = 2;
  HighlightSelection();
  EXPECT_FALSE(south.ShowSelection);
  Game.ClaimMode = 0;
  south.FaceUp = false;
  HighlightSelection();
  EXPECT_FALSE(south.ShowSelection);
  Game.ShowAllHands = true;
  HighlightSelection();
  EXPECT_TRUE(south.ShowSelection);
  EXPECT_TRUE(Card(South, 3).Hilite);
}

TEST_F(HandDisplayTest, ExposeDummyBySide) {
  struct {
    TSeat declarer;
    bool dummyHuman, dummyFaceUp, declarerHuman, declarerFaceUp;
  } cases[] = {
      {South, true, true, true, true},    // the learner declares: plays and sees both
      {North, true, true, true, true},    // partner declares: the learner takes over North
      {East, false, true, false, false},  // the learner defends: dummy shown, not played
      {West, false, true, false, false},
  };
  for (const auto& c : cases) {
    for (TSeat s = 0; s < 4; ++s) {
      Game.Hands[s].HumanControlled = s == South;
      Game.Hands[s].FaceUp = s == South;
      GiveHand(s, "AKQ2.JT9.543.876");
      BuildCards(Game.Hands[s]);
    }
    RedrawAllHands();
    Game.GameState = PhasePlay;
    Game.Declarer = c.declarer;
    Game.Dummy = Partner(c.declarer);
    ExposeDummy();
    const THands& dummy = Game.Hands[Game.Dummy];
    const THands& declarer = Game.Hands[c.declarer];
    EXPECT_EQ(dummy.HumanControlled, c.dummyHuman) << int(c.declarer);
    EXPECT_EQ(dummy.FaceUp, c.dummyFaceUp) << int(c.declarer);
    EXPECT_EQ(declarer.HumanControlled, c.declarerHuman) << int(c.declarer);
    EXPECT_EQ(declarer.FaceUp, c.declarerFaceUp) << int(c.declarer);
    EXPECT_TRUE(Card(Game.Dummy, 1).Visible);  // dummy redrawn face up
    EXPECT_EQ(Card(c.declarer, 1).Visible, c.declarerFaceUp);
  }
}

TEST_F(HandDisplayTest, ExposeDummyKeepsDeclarerHiddenBesideAHiddenLearner) {
  // North declares with the learner's South as dummy; an opponent that the
  // learner controls face down keeps North's hand hidden.
  for (TSeat s = 0; s < 4; ++s) {
    GiveHand(s, "AKQ2.JT9.543.876");
    BuildCards(Game.Hands[s]);
  }
  Game.Hands[South].HumanControlled = true;
  Game.Hands[East].HumanControlled = true;  // a learner's seat not shown
  Game.Declarer = North;
  Game.Dummy = South;
  ExposeDummy();
  EXPECT_TRUE(Game.Hands[South].FaceUp);
  EXPECT_TRUE(Game.Hands[North].HumanControlled);
  EXPECT_FALSE(Game.Hands[North].FaceUp);
}

TEST_F(HandDisplayTest, ApplyCardBacksGivesEveryCardTheSettingsBack) {
  Game.CardBackColour = 0x0000AA;
  Game.CardBackDesign = 9;
  Game.LightCardFaces = 1;
  ApplyCardBacks();
  for (TSeat s = 0; s < 4; ++s)
    for (int i = 1; i <= 13; ++i) {
      EXPECT_EQ(Card(s, i).BackColor, 0x0000AA);
      EXPECT_EQ(Card(s, i).BackDesign, 9);
    }
  ASSERT_EQ(display.Count('d'), 1);
  EXPECT_TRUE(display.calls.back().flag);
}

}  // namespace
}  // namespace quintrel
