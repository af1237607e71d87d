#include "board/Auction.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>

#include "board/BoardTexts.h"
#include "board/CardPlay.h"
#include "board/PlayFlow.h"
#include "board/TableBoard.h"
#include "dealer/ZetUnit.h"
#include "model/AuctionState.h"
#include "model/BiddingSystem.h"
#include "model/Clock.h"
#include "model/CommaText.h"
#include "model/Common.h"
#include "model/DealText.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/HandDisplay.h"
#include "model/Options.h"
#include "model/Services.h"
#include "play/PlayGlob.h"

namespace quintrel::board {

namespace {

constexpr const char* StrainLetters = "CDHSN";
constexpr std::size_t ClearedCellLength = 14;
constexpr int ClearedGridRows = 3;

// The learner's calls wait while a computer seat's call does.
bool KeepsInput() {
  return Board.Pending == TPause::ComputerCall && Game.GameState == PhaseAuction;
}

// Keys that make or begin a call: a level digit, X, and the letters of the
// strains and of pass in the window's language.
bool IsCallKey(int key) {
  if ((key >= '1' && key <= '7') || key == 'X') return true;
  const std::size_t place = KeyPlace(BidKeyRow(Game.UILanguage), key);
  return place != std::string_view::npos && int(place) <= KeyPass;
}

// The calls kept while the computer seats called, now that they have: at
// South's turn each key or click is taken as if made now, in its order,
// until one of its calls is accepted (the next computer seat's pause then
// begins, or the auction ends); what is left, or all of it once the
// auction is over, was not South's call and is refused with one beep.
void HandleKeptInput() {
  if (Board.KeptInput.empty()) return;
  std::vector<TKeptInput> kept;
  kept.swap(Board.KeptInput);
  std::size_t next = 0;
  while (next < kept.size() && Game.GameState == PhaseAuction && !Pausing()) {
    const TKeptInput input = kept[next++];
    if (input.Key != 0)
      BidKeyDown(input.Key);
    else
      BidButClick(input.Panel);
  }
  if (next < kept.size()) BadKey();
}

void StartPause(TPause kind, double seconds) {
  Board.Pending = kind;
  ++Board.Token;
  BoardTable().Pause(Game.ShowTime, seconds, Board.Token);
}

void ClearBidGrid() {
  TAuctionGrid& grid = Board.Grid;
  if (grid.Cells.size() < std::size_t(ClearedGridRows)) grid.Cells.resize(ClearedGridRows);
  for (auto& row : grid.Cells)
    for (std::string& cell : row) cell.assign(ClearedCellLength, ' ');
  grid.RowCount = ClearedGridRows;
  grid.CurrentRow = 0;
}

// Writes call number index (from 0) of the auction into its cell of the
// grid in the window's words, with the cells a new row or the first call
// clear or mark, and shows the grid down to the call's row.
void WriteGridCell(TAuctionGrid& grid, int index, TBidCode call) {
  const int c = Game.Dealer + index + 1;
  const int column = c % 4;
  const int row = Game.Dealer == West ? index / 4 : c / 4;
  while (grid.Cells.size() <= std::size_t(row))
    grid.Cells.push_back({std::string(ClearedCellLength, ' '), std::string(ClearedCellLength, ' '),
                          std::string(ClearedCellLength, ' '), std::string(ClearedCellLength, ' ')});
  auto& cells = grid.Cells[row];
  if (column == 0) {
    for (std::string& cell : cells) cell = " ";
  } else if (index == 0) {
    // The seats before the dealer in the first row.
    for (int before = 0; before < column; ++before) grid.Cells[0][before] = {' ', EmDash, EmDash};
  }
  cells[column] = QvBidStr6(call, Board.Words);
  grid.RowCount = row + 1;
}

// Nothing of an earlier play is left for the play flow to read: no claim
// under way, no card counted as played or lying on the table, no trick won
// (the engine's own reset of the play; the seat to call is the auction's,
// set after this).
void ForgetPlay() {
  play::ResetPlay();
  Game.ClaimFlag = 0;
  Game.ClaimMode = 0;
  Game.RealCardsPlayed = 0;
  Game.TableFull = false;
  Board.Buttons = {};
}

std::string FileNameOf(const std::string& path) {
  return path.empty() ? std::string(SequenceFileName(Game.Options.BidSystem))
                      : std::filesystem::path(path).filename().string();
}

// The message of a call's fault.
TMsg FaultMessage(TCallFault fault) {
  switch (fault) {
    case TCallFault::None: break;
    case TCallFault::NoCall: return TMsg::CallNoCall;
    case TCallFault::AuctionOver: return TMsg::CallAfterEnd;
    case TCallFault::DoubleWithoutBid: return TMsg::DoubleWithoutBid;
    case TCallFault::DoubleOfDoubled: return TMsg::DoubleOfDoubled;
    case TCallFault::DoubleOfOwnSide: return TMsg::DoubleOfOwnSide;
    case TCallFault::RedoubleWithoutDouble: return TMsg::RedoubleWithoutDouble;
    case TCallFault::RedoubleOfOpponents: return TMsg::RedoubleOfOpponents;
    case TCallFault::BidNotAbove: return TMsg::BidNotAbove;
  }
  return TMsg::None;
}

// The contract, the doubling and the declarer of the table's auction in
// the game state, where the play, the score and the window read them. The
// handed-over declarer stays while no bid has been made.
void ContractToGame() {
  const TAuctionState& auction = Board.Auction;
  Game.LastCall = auction.LastBid();
  Game.Trump = BidStrain(auction.LastBid());
  Game.ContractLevel = std::uint8_t(BidLevel(auction.LastBid()));
  Game.Doubled = auction.Doubled();
  if (const std::optional<TSeat> declarer = auction.Declarer()) Game.Declarer = *declarer;
}

}  // namespace

TMessage ExpectedAuctionFault(const std::vector<std::string>& bids, TSeat dealer) {
  TAuctionState auction(dealer);
  for (std::size_t n = 0; !auction.IsOver(); ++n) {
    const std::string text = n < bids.size() ? bids[n] : "P";
    const TSeat seat = auction.SeatToCall();
    const TCallFault fault = auction.Apply(BidTextToCode(text));
    if (fault == TCallFault::None) continue;
    return MakeMessage(FaultMessage(fault),
                       {NumberValue(std::int64_t(n + 1)), TextValue(text), SeatValue(seat)});
  }
  return {};
}

bool NewHandClick() {
  // A call kept for the board on the table is not one for the next board.
  DropKeptInput();
  Board.HandsDealt = true;
  if (!BiddingSystemOpen()) return false;
  // The generator's state before the deal: with the same sequence file,
  // equal states give equal deals.
  const std::string seedText = std::to_string(std::int32_t(Game.Random.Seed));
  // A board that is refused leaves the one on the table as it was, and
  // the dealer's hand-over record that of the board on the table.
  const dealer::TVesk previous = dealer::TheDealer.CurrentBoard;
  if (!dealer::DealFromSequence()) return false;  // the dealer has said why
  const dealer::TVesk& dealt = dealer::TheDealer.CurrentBoard;
  std::vector<std::string> bids = SplitCommaTextUpper(dealt.Bids);
  TMessage fault;
  if (TMessage calls = ExpectedAuctionFault(bids, SeatOfChar(dealt.Dealer)))
    fault = MakeMessage(TMsg::SequenceCallsWrong, {TextValue(dealt.SeqTag),
                                                  PathValue(FileNameOf(Game.SeqFile.Path())),
                                                  PartValue(std::move(calls))});
  else if (TMessage dealError; !ParseDeal(dealt.Deal, &dealError))
    fault = MakeMessage(TMsg::SequenceDealWrong, {TextValue(dealt.SeqTag),
                                                 PathValue(FileNameOf(Game.SeqFile.Path())),
                                                 PartValue(std::move(dealError))});
  if (fault) {
    Services().ShowMessage(fault);
    dealer::TheDealer.CurrentBoard = previous;
    return false;
  }
  CancelPause();
  TTableBoard board;
  board.BoardNo = Game.BoardNo + 1;
  board.HandSeedText = seedText;
  board.Dealer = SeatOfChar(dealt.Dealer);
  board.Vulnerability = VulOfText(dealt.Vulnerability);
  board.Auction.Declarer = SeatOfChar(dealt.Declarer);
  board.Deal = dealt.Deal;
  board.PointsText = dealt.Points;
  board.BidList = std::move(bids);
  board.Lights = SplitCommaTextUpper(dealt.Lights);
  board.LeadDirector = dealt.LeadDirector;
  PutBoardOnTable(board);
  BoardTable().NewBoardLoaded();
  StartNewHand();
  return true;
}

void StartNewHand() {
  CancelPause();
  // A deal that cannot be read changes nothing at the table.
  if (TMessage error; !ParseDeal(Game.DealText, &error)) {
    Services().ShowMessage(MakeMessage(TMsg::BoardDealUnreadable, {PartValue(std::move(error))}));
    return;
  }
  Board.PlayedOut = Board.ReplayOffered = false;
  TBoardTable& table = BoardTable();
  table.AuctionStarts();
  if (PlayerNameText(Game.Options).empty()) table.GetNewPlayer();
  Board.PointsLines = SplitCommaText(Board.PointsText);
  for (TSeat seat = 0; seat < 4; ++seat)
    for (TSuit suit = 0; suit < 4; ++suit)
      Game.Hands[seat].Suits[suit].Dealt = Game.Holdings[seat][suit];
  Game.BidCount = 0;
  table.ShowBoard();
  Game.GameState = PhaseAuction;
  ResetGame();
  RedrawAllHands();
  table.ShowHCPPoints();
  table.ShowAuction();
  AcceptBid();
}

void EOBRebidClick() {
  Game.GameState = PhaseAuction;
  StartNewHand();
}

void ResetGame() {
  ForgetPlay();
  ApplySeatMasks();
  Game.ShowAllHands = false;
  ResetBids();
  flow::CleanTable();
  BoardTable().HideHCPPoints();
  RestoreDeal();
}

void ResetBids() {
  Game.BidCount = 0;
  Game.TricksPlayed = 0;
  Game.StopLightChar = '0';
  Game.AuctionSoFar.clear();
  Board.Auction = TAuctionState(Game.Dealer);
  ContractToGame();
  Game.LeadCode = Board.LeadDirector.substr(0, 4);
  for (THands& hand : Game.Hands) hand.RecountHand();
  ClearBidGrid();
  InitEachBid();
}

void InitEachBid() {
  Game.PlayerToPlay = TSeat((Game.Dealer + Game.BidCount) & 3);
  SetCurrentHand();
  AdjustBidPad();
}

void AdjustBidPad() {
  TBidPadState& pad = Board.Pad;
  for (TStrain strain = 0; strain < 5; ++strain)
    for (int level = 1; level <= 7; ++level)
      pad.Shown[strain][level] = CallIsLegal(quintrel::MakeBid(level, strain));
  pad.SeatToCall = Game.PlayerToPlay;
  pad.DoubleEnabled = CallIsLegal(CallDouble);
  pad.RedoubleEnabled = CallIsLegal(CallRedouble);
  // A highlight belongs to the call it was asked for.
  pad.Suggested = NoCall;
  ZipBids();
  BoardTable().AuctionChanged();
}

void AcceptBid() {
  BidToHuman();
  // A computer seat's call waits; so do the learner's kept calls.
  if (Pausing()) return;
  // Once only, whoever made the last call.
  if (Game.GameState == PhaseAuction && AuctionIsOver()) AfterBidding();
  HandleKeptInput();
}

void BidToHuman() {
  while (!AuctionIsOver() && Game.CurrentHand && !Game.CurrentHand->HumanControlled) {
    Game.ShowTime = ProgramClock().Now();
    ExpectedCall();
    if (!Game.DevMode) {
      StartPause(TPause::ComputerCall, Game.BidDelay);
      return;
    }
    MakeBid();
  }
}

void ExpectedCall() {
  while (Board.BidList.size() <= std::size_t(Game.BidCount)) Board.BidList.push_back("P");
  Game.CurCall = BidTextToCode(Board.BidList[Game.BidCount]);
}

bool AuctionIsOver() { return Board.Auction.IsOver(); }

void MakeBid() {
  AddBid(Game.BidCount);
  // The call was judged before it came here (the expected auction when
  // the board was dealt, the learner's call by CallIsLegal): it is made
  // as it stands.
  Board.Auction.Record(Game.CurCall);
  ContractToGame();
  ++Game.BidCount;
  InitEachBid();
}

void AddBid(int index) {
  TAuctionGrid& grid = Board.Grid;
  WriteGridCell(grid, index, Game.CurCall);
  Game.AuctionSoFar.push_back(CallShortText(Game.CurCall));
  // The light shows the last call that carried one.
  const auto& lights = Game.Lights;
  if (std::size_t(Game.BidCount) < lights.size()) {
    const std::string& light = lights[Game.BidCount];
    if (!light.empty() && light != "0") {
      Game.StopLightChar = light[0];
      grid.CurrentRow = grid.RowCount - 1;
    }
  }
}

void RewordBidGrid() {
  if (Game.GameState == PhaseNoBoard) return;  // no auction to show
  TAuctionGrid& grid = Board.Grid;
  const int rowInView = grid.CurrentRow;
  ClearBidGrid();
  for (std::size_t n = 0; n < Game.AuctionSoFar.size(); ++n)
    WriteGridCell(grid, int(n), BidTextToCode(Game.AuctionSoFar[n]));
  grid.CurrentRow = rowInView;
}

void AfterBidding() {
  Game.GameState = PhaseAuctionOver;
  BoardTable().AuctionEnded();
  // A passed-out board is over: it goes to the score pad at once.
  if (Game.LastCall == CallPass) EndOfHand();
}

void Resume(std::uint32_t token) {
  if (token != Board.Token || Board.Pending == TPause::None) return;
  const TPause kind = Board.Pending;
  Board.Pending = TPause::None;
  if (kind == TPause::ComputerCall) {
    ExpectedCall();
    MakeBid();
    AcceptBid();
  } else {
    BidButClick(PanelNameOfCall(Board.Pad.Suggested));
  }
}

void CancelPause() {
  Board.Pending = TPause::None;
  ++Board.Token;
  Board.KeptInput.clear();
}

void DropKeptInput() { Board.KeptInput.clear(); }

void DropKeptKeys() {
  std::vector<TKeptInput>& kept = Board.KeptInput;
  const auto keys = std::remove_if(kept.begin(), kept.end(), [](const TKeptInput& input) { return input.Key != 0; });
  if (keys == kept.end()) return;
  kept.erase(keys, kept.end());
  BeepInfo();
}

bool Pausing() { return Board.Pending != TPause::None; }

void BidButClick(std::string_view panelName) {
  if (KeepsInput()) {
    Board.KeptInput.push_back({0, std::string(panelName.substr(0, 2))});
    return;
  }
  Game.BidBuffer = std::string(panelName.substr(0, 2));
  ProcessBid();
}

void ProcessBid() {
  // No call is taken from the learner while the table goes on by itself.
  if (Pausing() || Game.GameState != PhaseAuction) {
    BadKey();
    return;
  }
  ExpectedCall();
  const TBidCode expected = Game.CurCall;
  TypedBidToCode();
  if (Game.CurCall != expected || !CallIsLegal(Game.CurCall)) {
    BadKey();
  } else {
    MakeBid();
    AcceptBid();
  }
  ZipBids();
}

void BadKey() {
  ZipBids();
  BeepInfo();
}

void ButHelpBidClick() {
  if (Pausing() || Game.GameState != PhaseAuction) {
    BadKey();
    return;
  }
  ExpectedCall();
  if (PanelNameOfCall(Game.CurCall).empty()) {
    BadKey();
    return;
  }
  Board.Pad.Suggested = Game.CurCall;
  BoardTable().SuggestionShown();
}

void ButMakeBidClick() {
  if (Pausing() || Game.GameState != PhaseAuction) {
    BadKey();
    return;
  }
  ButHelpBidClick();
  if (Board.Pad.Suggested == NoCall) return;
  Game.ShowTime = ProgramClock().Now();
  StartPause(TPause::MakeBid, MakeBidSeconds);
}

void ButTakeBackBidClick() {
  CancelPause();
  TBoardTable& table = BoardTable();
  table.ClosePanels();
  table.TakingBackCall();
  Game.GameState = PhaseAuction;
  Services().Beep(TBeep::Question);
  const std::vector<std::string> made = Game.AuctionSoFar;
  ResetBids();
  // Every call but the last is made again at once.
  for (std::size_t n = 0; n + 1 < made.size(); ++n) {
    Game.CurCall = BidTextToCode(made[n]);
    MakeBid();
  }
  AdjustBidPad();
}

void ZipBids() {
  Board.CardSuitKey.clear();
  Board.CardRankKey.clear();
  Game.BidBuffer.clear();
}

void TypedBidToCode() {
  const std::string& typed = Game.BidBuffer;
  TBidCode call = NoCall;
  if (!typed.empty()) {
    const char first = char(std::toupper(static_cast<unsigned char>(typed[0])));
    if (first == 'P') {
      call = CallPass;
    } else if (first == 'X') {
      call = Game.Doubled == 0 ? CallDouble : CallRedouble;
    } else if (const char* strain = std::strchr(StrainLetters, first); strain && first != '\0') {
      const int level = typed.size() > 1 ? typed[1] - '0' : 0;
      if (level >= 1 && level <= 7) call = quintrel::MakeBid(level, TStrain(strain - StrainLetters));
    }
  }
  Game.CurCall = call;
}

bool BidKeyDown(int key) {
  if (key == KeyBackspace) {
    if (Game.BidCount > 0)
      ButTakeBackBidClick();
    else
      BadKey();
    return true;
  }
  if (KeepsInput() && IsCallKey(key)) {
    Board.KeptInput.push_back({key, {}});
    return true;
  }
  if (key >= '1' && key <= '7') {
    Board.CardRankKey = std::string(1, char(key));
    return true;
  }
  if (key == 'X') {
    Game.BidBuffer = "X";
    ProcessBid();
    return true;
  }
  const int language = Game.UILanguage;
  const std::string_view row = BidKeyRow(language);
  const std::size_t found = KeyPlace(row, key);
  if (found == std::string_view::npos) {
    BadKey();
    return false;
  }
  int place = int(found);
  if (place == KeySpades && SpadesIsPass(language) && Board.CardRankKey.empty()) place = KeyPass;
  if (place <= KeyNoTrump) {
    Board.CardSuitKey = std::string(1, StrainLetters[place]);
    Game.BidBuffer = Board.CardSuitKey + Board.CardRankKey;
    if (Game.BidBuffer.size() == 2) ProcessBid();
  } else if (place == KeyPass) {
    BidButClick("Pa");
  } else if (place == KeyMakeBid) {
    ButMakeBidClick();
  } else if (place == KeyHelp) {
    ButHelpBidClick();
  }
  return true;
}

std::string PanelNameOfCall(TBidCode call) {
  if (IsContractBid(call)) return {StrainLetter(BidStrain(call)), char('0' + BidLevel(call))};
  if (call == CallPass) return "Pa";
  if (call == CallDouble || call == CallRedouble) return "XB";
  return {};
}

bool CallIsLegal(TBidCode call) { return Board.Auction.MayCall(call); }

}  // namespace quintrel::board
