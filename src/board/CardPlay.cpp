/*
 * Handles the learner's side of the card play: the play buttons' state, keys and clicks during the
 * play, showing and hiding hands, the end of the hand and the score pad's texts. Window requests
 * go to the installed board table, or to a do-nothing default when none is set, and card moves are
 * handed to the play flow. A typed card is built across keystrokes in Board.CardRankKey and
 * Board.CardSuitKey and is chosen once both are set. EndOfHand scores the contract and redraws the
 * deal as dealt; TricksWonLayout places the pictures of the tricks won.
 */
#include "board/CardPlay.h"

#include <algorithm>

#include "board/Auction.h"
#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/HandDisplay.h"
#include "model/Score.h"
#include "model/Services.h"
#include "board/PlayFlow.h"

namespace quintrel::board {

namespace {

// Stands in when no table is installed; all its steps do nothing.
TBoardTable NoTable;
TBoardTable* InstalledTable = nullptr;

constexpr int CardsInDeal = 52;
constexpr std::string_view Indent = "   ";

// Test play counts as play here, unlike in PlayKeyDown.
bool InPlay() { return Game.GameState == PhasePlay || Game.GameState == PhaseTestPlay; }

// A rank key stores its rank (the key 1 the ten); any other key empties
// the typed buffers.
void GetPlayCard(int key) {
  // The ten takes two keys, 1 then 0; the 1 stores T here and PlayKeyDown's '0' case only checks
  // it.
  if (key == '1') {
    Board.CardRankKey = "T";
  } else if ((key >= '2' && key <= '9') || key == 'A' || key == 'J' || key == 'K' || key == 'Q' ||
             key == 'T') {
    Board.CardRankKey = std::string(1, char(key));
  } else {
    ZipBids();
  }
}

}  // namespace

TBoardTable& BoardTable() { return InstalledTable ? *InstalledTable : NoTable; }

void SetBoardTable(TBoardTable* table) {
  // The play flow is given the same pointer, so auction and play reach one window.
  InstalledTable = table;
  flow::SetPlayTable(table);
}

void TBoardTable::ClearToggle() { board::ClearToggle(); }
void TBoardTable::EndOfHand() { board::EndOfHand(); }

void ClearToggle() {
  TPlayButtons& buttons = Board.Buttons;
  // Take Back and Hint follow the cards played for real; with all 52 played Hint is off.
  buttons.TakeBack = Game.RealCardsPlayed > 0;
  buttons.PlayHint = false;
  buttons.Hint = Game.RealCardsPlayed < CardsInDeal;
  // Outside a claim and before the trick is full, Take Back follows CardsPlayed instead of
  // RealCardsPlayed.
  if (!Game.ClaimFlag && !Game.TableFull) buttons.TakeBack = Game.CardsPlayed > 0;
  // The trick's winner leads next; its card must still lie on the table.
  buttons.ClearTable = Game.TableFull && Game.CurrentHand && Game.CurrentHand->TableCard != 0;
  // The selection starts afresh at every turn of the learner's, the last
  // trick included (a stale choice could name a card already played).
  if (!Game.ClaimFlag && Game.CurrentHand && Game.CurrentHand->HumanControlled)
    DefaultSelection(*Game.CurrentHand);
  flow::PlayTable().PlayButtonsChanged();
}

void HintButton(bool show) {
  TPlayButtons& buttons = Board.Buttons;
  buttons.PlayHint = show;
  // Leaving Play Hint brings back Hint while real cards remain to be played.
  if (!show) buttons.Hint = Game.RealCardsPlayed < CardsInDeal;
  flow::PlayTable().PlayButtonsChanged();
}

bool LearnerMayPlay() { return Game.CurrentHand && LearnerMayPlayFor(*Game.CurrentHand); }

bool SelectCard() {
  if (!InPlay() || !LearnerMayPlay() || !MayPlayCard(*Game.CurrentHand, Game.ChosenCard))
    return false;
  flow::SelectCard();
  return true;
}

// Needs Game.CurrentHand set.
bool OKPlay() { return ConfirmSelection(*Game.CurrentHand); }

bool PlayKeyDown(int key) {
  THands* hand = Game.CurrentHand;
  // Keys count only in the real play, not test play, and with a hand to play; false lets the
  // window use the key.
  if (!hand || Game.GameState != PhasePlay) return false;
  switch (key) {
    case KeyBackspace:
      if (Board.Buttons.TakeBack)
        TPPBackupClick();
      else
        BadKey();
      return true;
    case KeyEnter:
      if (Game.TableFull)
        flow::ClearPlay();
      else if (ConfirmSelection(*hand) && LearnerMayPlay())
        flow::SelectCard();
      return true;
    case KeyLeft: MoveSelection(*hand, TSelectionKey::Left); return true;
    case KeyUp: MoveSelection(*hand, TSelectionKey::Up); return true;
    case KeyRight: MoveSelection(*hand, TSelectionKey::Right); return true;
    case KeyDown: MoveSelection(*hand, TSelectionKey::Down); return true;
    case '0':
      // 1 then 0 types a ten; the 1 already stored it.
      if (Board.CardRankKey != "T") BadKey();
      return true;
    default: break;
  }
  // With no rank stored yet the key is read only as a rank, so a suit key typed first goes to
  // GetPlayCard and empties the buffers.
  if (Board.CardRankKey.empty()) {
    GetPlayCard(key);
    return true;
  }
  // Suit keys depend on the window's language; the key's place in them selects the English letter
  // stored in CardSuitKey.
  const std::string_view suits = CardSuitKeys(Game.UILanguage);
  const std::size_t suit = KeyPlace(suits, key);
  if (suit != std::string_view::npos)
    Board.CardSuitKey = std::string(1, "CDHS"[suit]);
  else
    GetPlayCard(key);
  // A card is formed only when both buffers are set; a rank key then a suit key, in either buffer
  // order after the rank, gives one card from the two stored letters.
  if (!Board.CardSuitKey.empty() && !Board.CardRankKey.empty()) {
    const TCardCode card = MakeCard(RankOfChar(Board.CardRankKey[0]), SuitOfChar(Board.CardSuitKey));
    // The choice stands only for a card that is played.
    if (LearnerMayPlay() && MayPlayCard(*hand, card)) {
      Game.ChosenCard = card;
      flow::SelectCard();
    } else {
      BadKey();
    }
  }
  return true;
}

void ButHintClick() {
  // Hints are refused outside the play and once all 52 cards are played.
  if (!InPlay() || Game.RealCardsPlayed >= CardsInDeal) return;
  flow::GiveHint();
}

void ButPlayHintClick() {
  if (!InPlay() || Game.RealCardsPlayed >= CardsInDeal || !Game.CurrentHand) return;
  // Confirms the current selection, hands it to the flow, then puts Hint back in place of Play
  // Hint.
  OKPlay();
  flow::SelectCard();
  HintButton(false);
  BoardTable().FocusMainWindow();
}

void TPPBackupClick() {
  if (!InPlay() || Game.RealCardsPlayed == 0) return;
  flow::TakeBackCard();
}

void TPPClaimClick() {
  if (!InPlay()) return;
  flow::FastClaim();
}

void TableClick() {
  if (InPlay() && Game.TableFull) flow::ClearPlay();
}

bool TestPlayAllowed() {
  // Test play is offered only in developer mode, during the real play and with cards left.
  return Game.DevMode && Game.GameState == PhasePlay && Game.RealCardsPlayed < CardsInDeal;
}

void ShowHandsClick() {
  // The seat masks are applied before any redraw so the hands draw face up.
  Game.FaceUpSeats = AllSeats;
  ApplySeatMasks();
  BoardTable().HandsShown(true);
  // Without a loaded deal only the masks and the Show and Hide buttons change.
  if (!DealLoaded()) return;
  const bool playing = Game.GameState == PhasePlay;
  if (playing) ExposeDummy();
  RedrawAllHands();
  if (playing) flow::BeforeEachPlay();
  BoardTable().ShowHCPPoints();
}

void HideHandsClick() {
  Game.FaceUpSeats = SouthOnly;
  BoardTable().HandsShown(false);
  ApplySeatMasks();
  if (!DealLoaded()) return;
  if (Game.GameState == PhasePlay) ExposeDummy();
  RedrawAllHands();
  BoardTable().ShowHCPPoints();
}

void EndOfHand() {
  TBoardTable& table = BoardTable();
  Game.GameState = PhaseHandOver;
  Board.PlayedOut = Board.ReplayOffered = true;
  table.ClosePanels();
  // Entry 52 records who leads after the last trick, as entry 4n carries trick n's winner in
  // TricksWonLayout.
  Game.PlayHistory[CardsInDeal].Seat = Game.TrickLeader;
  Game.ClaimFlag = 0;
  flow::CleanTable();
  const bool passedOut = Game.LastCall == CallPass;
  // A passed-out board clears the play record and counts so the score and score pad see no tricks.
  if (passedOut) {
    // Nothing was played: no card of an earlier board stays in the record.
    std::fill(std::begin(Game.PlayHistory), std::end(Game.PlayHistory), TPlayEntry{});
    Game.CardsPlayed = Game.RealCardsPlayed = 0;
    Game.TricksPlayed = Game.DeclarerTricks = 0;
  }
  Game.HandScore = ScoreContract(Game.LastCall, Game.Doubled, Game.Declarer,
                                 passedOut ? 0 : Game.DeclarerTricks,
                                 IsVulnerable(SideOf(Game.Declarer)));
  // The hands as dealt, in the suit order of the auction.
  Game.Trump = 3;
  RestoreDeal();
  ApplySeatMasks();
  const bool allShown = Game.ShowAllHands;
  // All hands are redrawn face up at the end whatever the show-all setting, which is then put
  // back.
  Game.ShowAllHands = true;
  RedrawAllHands();
  Game.ShowAllHands = allShown;
  table.HandEnded();
  // Trump returns to the contract's strain only after the deal has been redrawn with strain 3.
  Game.Trump = BidStrain(Game.LastCall);
}

void EOSReplayClick() {
  // Replay needs the auction over and a board loaded; PhaseNoBoard compares at or above
  // PhaseAuctionOver, so it is refused separately.
  if (Game.GameState < PhaseAuctionOver || Game.GameState == PhaseNoBoard) return;
  BoardTable().ReplayStarts();
  ApplySeatMasks();
  Game.ShowAllHands = false;
  RestoreDeal();
  flow::StartPlay();
}

TScorePadTexts ScorePadTexts(std::string_view declarerName, std::string_view tricksWord,
                             std::string_view yourScoreWord) {
  TScorePadTexts pad;
  // A passed-out board shows 0 tricks whatever DeclarerTricks holds.
  const int tricks = Game.LastCall == CallPass ? 0 : Game.DeclarerTricks;
  pad.Cells[2][0] = std::string(Indent) + std::string(declarerName) + ' ' +
                    CallLongText(Game.LastCall, Game.Doubled);
  pad.Cells[3][0] = std::string(Indent) + std::to_string(tricks) + ' ' + std::string(tricksWord);
  pad.Cells[4][0] = std::string(Indent) + std::string(yourScoreWord);
  pad.Cells[4][1] = std::to_string(Game.HandScore);
  return pad;
}

std::array<TTrickImage, 13> TricksWonLayout() {
  std::array<TTrickImage, 13> images{};
  // Starts at -5 so the first upright trick never counts as near an earlier one.
  int lastUpright = -5;
  for (int n = 1; n <= 13; ++n) {
    TTrickImage& image = images[n - 1];
    image.Left = 25 * (n - 1);
    // Tricks not yet played keep their place but stay hidden.
    if (n > Game.TricksPlayed) continue;
    image.Shown = true;
    // The seat in entry 4n is read as trick n's winner.
    const TSeat winner = Game.PlayHistory[4 * n].Seat;
    if (winner == East || winner == West) {
      image.Sideways = true;
      image.Top = 15;
      // Every sideways trick but the first folds its left corners back.
      image.LeftCornersBack = n != 1;
    } else {
      image.Top = 1;
      // An upright trick folds back when the previous upright one was at most two tricks earlier;
      // for example upright tricks 1 and 3 give 3 <= 1 + 2, so trick 3 folds back, while trick 6
      // after 3 does not.
      image.LeftCornersBack = n <= lastUpright + 2;
      lastUpright = n;
    }
  }
  return images;
}

}  // namespace quintrel::board
