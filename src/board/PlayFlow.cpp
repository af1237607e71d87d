/*
 * Runs the card play for the table: StartPlay prepares the hands and state, PlayTrickToHuman plays
 * the computer's cards until the learner's seat is to play, and MakePlay puts each single card
 * through the play engine. Every table action goes through PlayTable(), which is the installed
 * TPlayTable or else a default one. Take-back replays recorded cards from PlayHistory, and Fast
 * Claim replays the deal with every hand given to the computer. ReadAuction and LoadPlayBoard put
 * a board whose auction is already over into Game.
 */
#include "board/PlayFlow.h"

#include "board/Auction.h"
#include "board/CardPlay.h"
#include "model/AuctionState.h"
#include "model/CommaText.h"
#include "model/Common.h"
#include "model/DealText.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/HandDisplay.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"
#include "play/PlayTag.h"

namespace quintrel::board::flow {

using namespace play;

namespace {

TPlayTable NoTable;
TPlayTable* InstalledTable = nullptr;

constexpr int CardCountInDeal = 52;

}  // namespace

// Without an installed table the calls go to NoTable, so no call is made through a null pointer.
TPlayTable& PlayTable() { return InstalledTable ? *InstalledTable : NoTable; }
void SetPlayTable(TPlayTable* table) { InstalledTable = table; }

void StartPlay() {
  // After a passed-out auction there is no play, and the hand ends at once.
  if (Game.LastCall == CallPass) {
    PlayTable().EndOfHand();
    return;
  }
  Game.TricksPlayed = 0;
  CleanTable();
  ResetPositionCards();
  // The views describe the hands as they are at the start of play.
  for (TSeat seat = 0; seat < 4; ++seat) {
    THands& hand = Game.Hands[seat];
    BuildCards(hand);
    // CurrentHand is chosen through PlayerToPlay, so the loop points it at each seat in turn
    // before that seat binds its views.
    Game.PlayerToPlay = seat;
    SetCurrentHand();
    hand.BindSuitViews();
  }
  Game.LedSuit = 0;
  PlayGlob.TestChoice = 3;
  Game.RealCardsPlayed = 0;
  ClearSearchCache();
  RenewSearchBudget();
  Game.Dummy = Partner(Game.Declarer);
  PlayGlob.ThinkLevel = Game.Options.ThinkTime;
  Game.ThinkSeconds = Game.Options.ThinkTime;
  Game.ClaimFlag = 0;
  // The opening lead belongs to the declarer's left-hand opponent.
  Game.TrickLeader = LHO(Game.Declarer);
  ResetPlay();

  PlayTable().ClosePanels();
  PlayTable().PlayStarted();
  PlayTable().PrintWonTricks();
  Game.GameState = PhasePlay;
  RedrawAllHands();
  Game.ClaimMode = 0;
  PlayTable().ShowPlayPad();

  BeforeEachPlay();
  PlayTrickToHuman();
}

void PlayTrickToHuman() {
  TPlayTable& table = PlayTable();
  table.BusyCursor(true);
  // Outside claim mode 2, the loop also stops once TricksPlayed goes past its value at entry; in
  // claim mode it may run to the thirteenth trick.
  const int limit = Game.ClaimMode == 2 ? 13 : Game.TricksPlayed;
  while (Game.TricksPlayed <= limit && ComputerToPlay()) {
    table.ComputerCardStarts();
    Game.ChosenCard = ChooseCard();
    table.ComputerCardChosen();
    MakePlay();
  }
  table.BusyCursor(false);
  // Here the hand is ended only after a claim, once all 52 cards have been played.
  if (Game.RealCardsPlayed == CardCountInDeal && Game.ClaimFlag) table.EndOfHand();
  table.ClearToggle();
}

void MakePlay() {
  TPlayTable& table = PlayTable();
  THands& hand = *Game.CurrentHand;
  table.CloseBidReviewClick();
  // During a fast claim the cards are played without being shown on the table.
  if (Game.ClaimMode != 2) {
    table.ShowPlayPad();
    // Position 1 means this card leads, so the finished trick before it is cleared first.
    if (Game.PositionInTrick == 1) CleanTable();
    hand.TableCard = std::uint8_t(IndexOfCard(hand, Game.ChosenCard));
    ShowCardOnTable(hand);
  }
  HintButton(false);
  PlayCard(Game.ChosenCard);
  // RealCardsPlayed is one less than CardsPlayed here, so it is 0 just after the opening lead, and
  // the check below exposes the dummy at that point.
  Game.RealCardsPlayed = std::uint8_t(Game.CardsPlayed - 1);
  // After the fourth card of trick n this names its winner in entry 4n.
  Game.PlayHistory[4 * Game.TricksPlayed].Seat = Game.TrickLeader;
  // After the fourth card the position wraps back to 1.
  const bool trickComplete = Game.PositionInTrick == 1;
  if (trickComplete) table.PrintWonTricks();
  Game.TableFull = trickComplete;
  ZipBids();
  if (Game.RealCardsPlayed == 0) {
    ExposeDummy();
    table.ShowHCPPoints();
  }
  BeforeEachPlay();
}

void BeforeEachPlay() {
  Game.RealCardsPlayed = Game.CardsPlayed;
  for (THands& hand : Game.Hands) EnableCards(hand, hand.Seat == Game.PlayerToPlay && hand.FaceUp);
  PlayTable().ClearToggle();
  if (Game.PositionInTrick == 1) {
    if (PlayGlob.ThinkLevel > 4) Game.Totplay = 0;
    // At each trick's lead TestChoice drops to 2 once Totplay passes ThinkLevel × 5000, for
    // example 10000 at level 2; above level 4, Totplay is zeroed first, so TestChoice stays 3.
    PlayGlob.TestChoice = Game.Totplay > PlayGlob.ThinkLevel * 5000 ? 2 : 3;
  }
}

void SelectCard() {
  MakePlay();
  ReadyforHuman();
}

void ReadyforHuman() {
  // A finished trick waits on the table for the learner to clear it before the computer plays on.
  if (Game.TableFull)
    PlayTable().ClearToggle();
  else
    PlayTrickToHuman();
}

void ClearPlay() {
  CleanTable();
  // Clearing the thirteenth trick ends the hand instead of playing on.
  if (Game.TricksPlayed == 13) {
    PlayTable().EndOfHand();
    return;
  }
  PlayTrickToHuman();
}

void CleanTable() {
  Game.TableFull = false;
  for (THands& hand : Game.Hands) {
    // A TableCard of 0 means no card is on the table; only indexes 1 to 16 are hidden.
    if (hand.TableCard >= 1 && hand.TableCard <= 16) {
      CardsOf(hand).Cards[hand.TableCard].Visible = false;
      HandDisplay().CardChanged(hand.Seat, hand.TableCard, false);
    }
    hand.TableCard = 0;
  }
  PlayTable().TableCleaned();
}

void GiveHint() {
  if (Game.RealCardsPlayed >= CardCountInDeal) return;
  PlayTable().BusyCursor(true);
  // Totplay and the search cache are reset so the hint's search starts fresh.
  Game.Totplay = 0;
  ClearSearchCache();
  Game.ChosenCard = ChooseCard();
  HighlightSelection();
  HintButton(true);
  PlayTable().BusyCursor(false);
}

void TakeBackCard() {
  if (Game.CardsPlayed == 0) return;
  TPlayTable& table = PlayTable();
  HintButton(false);
  // target is the history index of the card being taken back; the loop below replays entries until
  // CardsPlayed reaches it, and that card is then left as ChosenCard.
  const int target = Game.CardsPlayed - 1;
  TakeBackShownTrick();
  // The card led a trick after the first: the trick before goes back on
  // the table, complete.
  if (target % 4 == 0 && target > 0) TakeBackTrick();
  RedrawAllHands();
  table.PrintWonTricks();
  // RealCardsPlayed is brought back in step with CardsPlayed before the replay, so MakePlay counts
  // from the reduced total.
  Game.RealCardsPlayed = Game.CardsPlayed;
  while (Game.CardsPlayed != target) {
    Game.ChosenCard = Game.PlayHistory[Game.CardsPlayed].Card;
    MakePlay();
  }
  Game.ChosenCard = Game.PlayHistory[target].Card;
  Game.ClaimFlag = 0;
  BeforeEachPlay();
  table.FocusMainWindow();
}

void TakeBackShownTrick() {
  if (Game.CardsPlayed == 0) return;
  int card = Game.CardsPlayed;
  do {
    card -= 1;
    const TPlayEntry& entry = Game.PlayHistory[card];
    // Seat & 3 keeps the hand index within 0 to 3.
    ShowTakenBackCard(Game.Hands[entry.Seat & 3], entry.Card);
  } while (card % 4 != 0);
  TakeBackTrick();
}

void FastClaim() {
  TPlayTable& table = PlayTable();
  HintButton(false);
  // Claim mode 2 and ClaimFlag make PlayTrickToHuman play all the remaining cards and then end the
  // hand.
  Game.ClaimMode = 2;
  Game.ClaimFlag = 1;
  AllHandsToComputer();
  Game.ShowAllHands = true;
  CleanTable();
  RestoreDeal();
  RedrawAllHands();
  table.ShowHCPPoints();
  table.ClosePanels();
  // After the deal is restored, the cards already played are played again up to RealCardsPlayed.
  ReplayPlay(Game.RealCardsPlayed);
  PlayTrickToHuman();
}

void TestPlayCard() {
  if (Game.RealCardsPlayed >= CardCountInDeal) return;
  PlayTable().BusyCursor(true);
  // DebugNode is set only for this one choice and cleared again afterwards.
  PlayTag.DebugNode = Game.RealCardsPlayed;
  Game.GameState = PhaseTestPlay;
  Game.ChosenCard = ChooseCard();
  PlayTag.DebugNode = 0;
  PlayTable().BusyCursor(false);
}

bool ReadAuction(const std::vector<TBidCode>& calls, TSeat dealer, TSeat handedDeclarer,
                 TAuctionOutcome& outcome, std::string* error) {
  // The list is followed as it is written; whether its calls could be
  // made is for the sequence files' checks to say.
  TAuctionState auction(dealer);
  // The outcome is filled on both paths; a failed read gives BidCount 0, and an auction with no
  // declarer takes handedDeclarer.
  auto result = [&](bool read) {
    outcome.LastCall = auction.LastBid();
    outcome.Doubled = auction.Doubled();
    outcome.Declarer = auction.Declarer().value_or(handedDeclarer);
    outcome.BidCount = read ? auction.CallCount() : 0;
    return read;
  };
  while (!auction.IsOver()) {
    const std::size_t n = std::size_t(auction.CallCount());
    // When the list runs out, passes are supplied until the auction ends.
    const TBidCode call = n < calls.size() ? calls[n] : CallPass;
    if (call >= NoCall) {
      // The number in the message counts from 1, so the third entry is reported as "call 3".
      if (error) *error = "call " + std::to_string(n + 1) + " is no call";
      return result(false);
    }
    auction.Record(call);
  }
  return result(true);
}

std::vector<TBidCode> ReadCallList(std::string_view text) {
  std::vector<TBidCode> calls;
  for (const std::string& item : SplitCommaTextUpper(text)) calls.push_back(BidTextToCode(item));
  return calls;
}

bool LoadPlayBoard(const TTableBoard& board, std::string* error) {
  // The deal is checked first, so a bad deal leaves Game unchanged.
  if (TMessage why; !ParseDeal(board.Deal, &why)) {
    if (error) *error = MessageDump(why);
    return false;
  }
  Game.DealText = board.Deal;
  // & 3 keeps the seat and vulnerability values within 0 to 3.
  Game.Dealer = board.Dealer & 3;
  Game.Vulnerability = board.Vulnerability & 3;
  Game.Declarer = board.Auction.Declarer & 3;
  Game.BidCount = board.Auction.BidCount;
  Game.LastCall = board.Auction.LastCall;
  Game.Trump = BidStrain(board.Auction.LastCall);
  Game.ContractLevel = std::uint8_t(BidLevel(board.Auction.LastCall));
  Game.Doubled = board.Auction.Doubled;
  // The lead director is kept to at most its first four characters.
  Game.LeadCode = board.LeadDirector.substr(0, 4);
  Game.TricksPlayed = 0;
  Game.ShowAllHands = false;
  for (TSeat seat = 0; seat < 4; ++seat) {
    THands& hand = Game.Hands[seat];
    hand.Create(seat);
    for (TSuit suit = 0; suit < 4; ++suit) hand.Suits[suit].Dealt = Game.Holdings[seat][suit];
  }
  ApplySeatMasks();
  RestoreDeal();
  Game.GameState = PhaseAuctionOver;
  return true;
}

}  // namespace quintrel::board::flow
