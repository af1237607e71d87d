// selfplay: plays whole boards with the engine on all four seats, through
// the same play flow as the table, and prints one JSON object per board.
//
//   selfplay --deal "N:..." --contract 4S --declarer N [--doubled 0|1|2]
//            [--think 1..10] [--bids "1S,P,4S,P,P,P"] [--lead LEADDIRECTOR]
//       plays one board. Without --bids the auction is the contract bid by
//       declarer in first seat and three passes; with --bids the dealer is
//       the seat from which that auction gives the declarer named, and its
//       final contract and doubling must be the ones named.
//   selfplay [--data DIR] --system FILE.seq --seed S --boards K [--think T]
//            [--session]
//       deals K boards from generator state S with the deal generator, as
//       the program does, and plays each in the contract its expected
//       auction reaches; passed-out boards are dealt but not played.
//
// Keys of each line: "deal", "contract" (short call text, "4S"),
// "doubled", "declarer", "think", "cards" (the 52 cards in playing order),
// "declarer_tricks", "ms" (the whole board), "max_ms" (the slowest card),
// "searched" (cards decided by a search).
//
// Each board starts from a fresh engine, as if the program had just
// started; --session plays every board in one engine state, as an evening
// at the table would. The engine's budget of simulated tricks is renewed at
// every start of play, so both give the same cards; the closing note on
// stderr says on how many boards a search met the budget's end.
//
// The engine's clock stands still, so its time limit never fires and the
// same board gives the same play on every machine; "ms" and "max_ms" are
// measured on the real clock. The thinking time defaults to 4. The
// opening lead reads the bidding system: for --system it is the file's
// system when the file has one of the program's system file names, else
// Danish Basic (0), as for --deal.
//
// Exit status: 0 when every board was played soundly, 1 on any engine
// fault (a card not held or not legal, a candidate list that is not sound,
// a board that does not end), 2 for bad arguments or input.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dealer/ZetUnit.h"
#include "model/BiddingSystem.h"
#include "model/Clock.h"
#include "model/Common.h"
#include "model/DealText.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "model/Paths.h"
#include "model/SeqFile.h"
#include "model/Services.h"
#include "board/PlayFlow.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"
#include "play/PlayTag.h"

namespace {

using namespace quintrel;
using namespace quintrel::play;
using namespace quintrel::board;
using namespace quintrel::board::flow;
using Clock = std::chrono::steady_clock;

int Usage() {
  std::cerr << "usage: selfplay --deal \"N:...\" --contract 4S --declarer N [--doubled 0|1|2]\n"
               "                [--think 1..10] [--bids \"1S,P,4S,P,P,P\"] [--lead LEADDIRECTOR]\n"
               "       selfplay [--data DIR] --system FILE.seq --seed S --boards K [--think T]\n"
               "                [--session]\n";
  return 2;
}

bool ReadNumber(std::string_view text, long long& value) {
  if (text.empty()) return false;
  std::string s(text);
  char* end = nullptr;
  value = std::strtoll(s.c_str(), &end, 10);
  return end && *end == '\0';
}

// The engine's messages ("Out of Memory", the logic error before the
// program ends) go to stderr.
class MessagesToStderr : public TServices {
 public:
  void ShowMessage(const TMessage& message) override {
    std::cerr << "selfplay: " << MessageEnglishText(message) << "\n";
  }
};

struct TEngineError {
  std::string What;
};

// The table's side as the tool sees it: the timing of each card, an
// independent check of each card the engine chose, and the end of the
// hand.
class TSelfPlayTable : public TPlayTable {
 public:
  void ComputerCardStarts() override { started_ = Clock::now(); }
  void ComputerCardChosen() override {
    const double ms = Millis(started_);
    MaxMs = std::max(MaxMs, ms);
    const TCardCode card = Game.ChosenCard;
    const THands& hand = *Game.CurrentHand;
    const TSuit suit = CardSuit(card);
    if (std::popcount(unsigned(CardBit(card))) != 1 || !(hand.Suits[suit].Holding & CardBit(card)))
      throw TEngineError{"card " + std::to_string(Game.CardsPlayed + 1) + " is not held"};
    if (Game.PositionInTrick != 1 && suit != Game.LedSuit && hand.Suits[Game.LedSuit].Count > 0)
      throw TEngineError{"card " + std::to_string(Game.CardsPlayed + 1) + " does not follow suit"};
  }
  void EndOfHand() override {
    Ended = true;
    Game.GameState = PhaseHandOver;
    Game.ClaimFlag = 0;
  }

  static double Millis(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
  }

  bool Ended = false;
  double MaxMs = 0;

 private:
  Clock::time_point started_;
};

struct TBoardLine {
  std::string Deal;
  TBidCode Contract = CallPass;
  int Doubled = 0;
  TSeat Declarer = 0;
  int Think = 4;
  std::vector<TCardCode> Cards;
  int DeclarerTricks = 0;
  double Ms = 0, MaxMs = 0;
  int Searched = 0;
};

std::string Json(const TBoardLine& b) {
  char ms[64];
  std::snprintf(ms, sizeof ms, "\"ms\":%.3f,\"max_ms\":%.3f", b.Ms, b.MaxMs);
  std::string line = "{\"deal\":\"" + b.Deal + "\",\"contract\":\"" + CallShortText(b.Contract) +
                     "\",\"doubled\":" + std::to_string(b.Doubled) + ",\"declarer\":\"" +
                     std::string(SeatLetters[b.Declarer & 3]) +
                     "\",\"think\":" + std::to_string(b.Think) + ",\"cards\":[";
  for (std::size_t i = 0; i < b.Cards.size(); ++i)
    line += (i ? ",\"" : "\"") + CardText(b.Cards[i]) + "\"";
  line += "],\"declarer_tricks\":" + std::to_string(b.DeclarerTricks) + "," + ms +
          ",\"searched\":" + std::to_string(b.Searched) + "}";
  return line;
}

TManualClock StoppedClock;

// A fresh engine and game state, as when the program has just started.
void FreshEngine() {
  ResetGameState();
  ResetHandDisplay();
  ResetWholeEngine();
  PlayGlob.Clock = &StoppedClock;
}

// Plays the loaded board through the play flow, all four seats the
// program's. Throws TEngineError or TEngineFault on a fault.
TBoardLine PlayBoard(const TTableBoard& board, int think, std::uint8_t biddingSystem) {
  Game.Options.ThinkTime = std::uint8_t(think);
  Game.BiddingSystem = biddingSystem;
  Game.HumanSeats = 0;
  Game.FaceUpSeats = AllSeats;
  std::string error;
  if (!LoadPlayBoard(board, &error)) throw TEngineError{"deal: " + error};

  TSelfPlayTable table;
  SetPlayTable(&table);
  const int searchesBefore = PlayTag.RealSearches;
  const auto start = Clock::now();
  try {
    StartPlay();
    for (int trick = 0; !table.Ended && trick < 13; ++trick) {
      if (!Game.TableFull) throw TEngineError{"the play stopped inside a trick"};
      ClearPlay();
    }
  } catch (...) {
    SetPlayTable(nullptr);
    throw;
  }
  SetPlayTable(nullptr);

  TBoardLine line;
  line.Ms = TSelfPlayTable::Millis(start);
  line.MaxMs = table.MaxMs;
  if (!table.Ended || Game.CardsPlayed != 52) throw TEngineError{"the board did not end"};
  if (!PlayStateIsOk()) throw TEngineError{"the play state is not consistent"};
  line.Deal = MakeDealText(Game.Holdings);  // read and written again: plain text, from North
  line.Contract = Game.LastCall;
  line.Doubled = Game.Doubled;
  line.Declarer = Game.Declarer;
  line.Think = think;
  for (int i = 0; i < 52; ++i) line.Cards.push_back(Game.PlayHistory[i].Card);
  line.DeclarerTricks = Game.DeclarerTricks;
  line.Searched = PlayTag.RealSearches - searchesBefore;
  return line;
}

// The bidding system of a sequence file by its name; Danish Basic for any
// other name.
std::uint8_t SystemOfFile(const std::string& path) {
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
  };
  for (int i = 0; i < BidSystemCount; ++i)
    if (lower(name) == lower(SequenceFileNames[i])) return std::uint8_t(i);
  return 0;
}

struct TArgs {
  std::string Deal, Contract, Declarer, Bids, Lead, System, DataDir;
  bool HaveBids = false, HaveLead = false, Session = false;
  std::optional<long long> Doubled, Think, Seed, Boards;
};

int PlayOne(const TArgs& a, int think) {
  const TBidCode contract = BidTextToCode(a.Contract);
  if (!IsContractBid(contract)) {
    std::cerr << "selfplay: --contract " << a.Contract << " is no contract bid\n";
    return 2;
  }
  if (a.Declarer.size() != 1 || std::string_view("NESWnesw").find(a.Declarer[0]) == std::string_view::npos) {
    std::cerr << "selfplay: --declarer must be N, E, S or W\n";
    return 2;
  }
  const TSeat declarer = SeatOfChar(a.Declarer[0]);
  TTableBoard board;
  board.Deal = a.Deal;
  board.LeadDirector = a.Lead;
  std::vector<TBidCode> calls;
  if (a.HaveBids) {
    calls = ReadCallList(a.Bids);
  } else {
    calls = {contract, CallPass, CallPass, CallPass};
    if (a.Doubled.value_or(0) >= 1) calls.insert(calls.begin() + 1, CallDouble);
    if (a.Doubled.value_or(0) == 2) calls.insert(calls.begin() + 2, CallRedouble);
  }
  // The dealer is the seat from which the auction gives the declarer named:
  // the auction's declarer is the caller of one call, counted from dealer.
  TAuctionOutcome fromNorth;
  std::string error;
  if (!ReadAuction(calls, North, North, fromNorth, &error)) {
    std::cerr << "selfplay: --bids: " << error << "\n";
    return 2;
  }
  if (fromNorth.LastCall != contract) {
    std::cerr << "selfplay: the auction ends in " << CallShortText(fromNorth.LastCall)
              << ", not in " << CallShortText(contract) << "\n";
    return 2;
  }
  if (a.Doubled && *a.Doubled != fromNorth.Doubled) {
    std::cerr << "selfplay: the auction's doubling is " << fromNorth.Doubled << ", not "
              << *a.Doubled << "\n";
    return 2;
  }
  board.Dealer = TSeat((declarer - fromNorth.Declarer) & 3);
  if (!ReadAuction(calls, board.Dealer, declarer, board.Auction, &error)) return 2;

  FreshEngine();
  TMessage dealError;
  if (!ParseDeal(a.Deal, &dealError)) {
    std::cerr << "selfplay: --deal: " << MessageEnglishText(dealError) << "\n";
    return 2;
  }
  const TBoardLine line = PlayBoard(board, think, 0);
  std::cout << Json(line) << "\n";
  return 0;
}

int PlaySystem(const TArgs& a, int think) {
  if (!a.Seed || !a.Boards || *a.Boards < 0 || *a.Seed < INT32_MIN || *a.Seed > UINT32_MAX)
    return Usage();
  dealer::TDealTables tables;
  if (TIoResult loaded = dealer::LoadDealTables(a.DataDir, tables); !loaded) {
    std::cerr << "selfplay: " << MessageEnglishText(loaded.Problem) << "\n";
    return 2;
  }
  TSeqFile file;
  if (!file.Open(a.System)) {
    std::cerr << "selfplay: cannot read " << a.System << "\n";
    return 2;
  }
  if (file.Count() == 0) {
    std::cerr << "selfplay: " << a.System << " holds no whole record\n";
    return 2;
  }
  const std::uint8_t system = SystemOfFile(a.System);
  TRandom random(std::uint32_t(*a.Seed));
  dealer::TDealer dealer(random);
  dealer.SetDealTables(tables.Odds12, tables.Odds3);

  FreshEngine();
  const std::int32_t cap = think * 70000;
  long long played = 0, passedOut = 0, cappedBoards = 0;
  for (long long n = 1; n <= *a.Boards; ++n) {
    const dealer::TDealResult dealt = dealer.DealFromSequence(file);
    if (!dealt) {
      std::cerr << "selfplay: board " << n << ": " << dealer::DealFailureText(dealt) << "\n";
      return 2;
    }
    const dealer::TVesk& v = dealer.CurrentBoard;
    TTableBoard board;
    board.Deal = v.Deal;
    board.Dealer = SeatOfChar(v.Dealer);
    board.Vulnerability = VulOfText(v.Vulnerability);
    board.LeadDirector = v.LeadDirector;
    std::string error;
    if (!ReadAuction(ReadCallList(v.Bids), board.Dealer, SeatOfChar(v.Declarer), board.Auction,
                     &error)) {
      std::cerr << "selfplay: board " << n << " (record " << dealt.Record << "): " << error
                << "\n";
      return 2;
    }
    if (board.Auction.LastCall == CallPass) {
      ++passedOut;
      continue;
    }
    if (!a.Session) FreshEngine();
    std::cout << Json(PlayBoard(board, think, system)) << "\n";
    ++played;
    if (Game.TotplayTotal - PlayTag.BudgetStart > cap) ++cappedBoards;
  }
  std::cerr << "selfplay: " << played << " boards played, " << passedOut << " passed out";
  if (a.Session) std::cerr << "; simulated tricks " << Game.TotplayTotal;
  std::cerr << "; budget of " << cap << " simulated tricks a board passed on " << cappedBoards
            << " boards\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TArgs a;
  a.DataDir = RunningProgramFolder();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    auto number = [&](std::optional<long long>& into) {
      long long value = 0;
      if (!hasValue || !ReadNumber(argv[++i], value)) return false;
      into = value;
      return true;
    };
    if (arg == "--session") {
      a.Session = true;
    } else if (!hasValue) {
      return Usage();
    } else if (arg == "--deal") {
      a.Deal = argv[++i];
    } else if (arg == "--contract") {
      a.Contract = argv[++i];
    } else if (arg == "--declarer") {
      a.Declarer = argv[++i];
    } else if (arg == "--bids") {
      a.Bids = argv[++i];
      a.HaveBids = true;
    } else if (arg == "--lead") {
      a.Lead = argv[++i];
      a.HaveLead = true;
    } else if (arg == "--system") {
      a.System = argv[++i];
    } else if (arg == "--data") {
      a.DataDir = argv[++i];
    } else if (arg == "--doubled") {
      if (!number(a.Doubled) || *a.Doubled < 0 || *a.Doubled > 2) return Usage();
    } else if (arg == "--think") {
      if (!number(a.Think) || *a.Think < 1 || *a.Think > 10) return Usage();
    } else if (arg == "--seed") {
      if (!number(a.Seed)) return Usage();
    } else if (arg == "--boards") {
      if (!number(a.Boards)) return Usage();
    } else {
      return Usage();
    }
  }
  const bool dealMode = !a.Deal.empty();
  const bool systemMode = !a.System.empty();
  if (dealMode == systemMode) return Usage();
  if (dealMode && (a.Contract.empty() || a.Declarer.empty() || a.Seed || a.Boards || a.Session))
    return Usage();
  if (systemMode && (!a.Contract.empty() || !a.Declarer.empty() || a.HaveBids || a.HaveLead ||
                     a.Doubled))
    return Usage();

  MessagesToStderr messages;
  SetServices(&messages);
  const int think = int(a.Think.value_or(4));
  try {
    return dealMode ? PlayOne(a, think) : PlaySystem(a, think);
  } catch (const TEngineFault& fault) {
    std::cerr << "selfplay: engine fault: " << fault.what() << "\n";
  } catch (const TEngineError& fault) {
    std::cerr << "selfplay: engine fault: " << fault.What << " (deal " << Game.DealText << ")\n";
  }
  return 1;
}
