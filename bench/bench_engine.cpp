// How fast the engine decides: ChooseCard at the opening of the play (the
// first card after the opening lead, the longest search of a board) and
// mid-board (after six tricks, at a lead and inside a trick), and whole
// boards played by the engine on all four seats through the play flow at
// the default thinking time.
//
// The deals come from one generator state and the engine's clock stands
// still, so the same cards are chosen on every machine: the "signature"
// counter (a checksum of the cards chosen) changes only when the play
// does, and "tricks" counts the tricks simulated per decision or board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Clock.h"
#include "model/DealText.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "model/Random.h"
#include "board/PlayFlow.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"
#include "play/PlayTag.h"

namespace {

using namespace quintrel;
using namespace quintrel::play;
using namespace quintrel::board;
using namespace quintrel::board::flow;

TManualClock StoppedClock;

struct TBenchBoard {
  std::string Deal;
  TBidCode Contract;
  TSeat Declarer;
};

// 64 deals, every strain and declarer, contracts from one to seven.
const std::vector<TBenchBoard>& Boards() {
  static const std::vector<TBenchBoard> boards = [] {
    std::vector<TBenchBoard> list;
    TRandom random(20261215);
    for (int n = 0; n < 64; ++n) {
      list.push_back({ShuffledDealText(random), MakeBid(1 + int(random.RandomInt(7)), TStrain(n % 5)),
                      TSeat((n / 5) % 4)});
    }
    return list;
  }();
  return boards;
}

// A fresh engine with the board loaded; humanSeats the learner's.
void Load(const TBenchBoard& b, TSeatMask humanSeats, int think = 4) {
  ResetGameState();
  ResetHandDisplay();
  ResetWholeEngine();
  PlayGlob.Clock = &StoppedClock;
  TTableBoard board;
  board.Deal = b.Deal;
  ReadAuction({b.Contract}, b.Declarer, b.Declarer, board.Auction);
  Game.HumanSeats = humanSeats;
  Game.Options.ThinkTime = std::uint8_t(think);
  LoadPlayBoard(board);
}

// The board at the position with `cards` played, each the heuristic's
// first candidate; the cache empty and the search free to start.
void SetUpPosition(const TBenchBoard& b, int cards) {
  Load(b, 30);
  StartPlay();
  while (Game.CardsPlayed < cards) {
    if (Game.TableFull) CleanTable();
    ChooseCandidates();
    Game.ChosenCard = PlayGlob.Candidates[0];
    SelectCard();
  }
  ClearSearchCache();
  PlayGlob.TestChoice = 3;
}

// The checksum of the cards chosen over the 64 boards, once, untimed.
template <class Choose>
double Signature(Choose choose) {
  std::uint64_t signature = 0;
  for (const TBenchBoard& b : Boards()) signature = signature * 31 + choose(b);
  return double(signature % 1000000007);
}

void Decide(benchmark::State& state, int cards) {
  long long decisions = 0, tricks = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SetUpPosition(Boards()[next++ % Boards().size()], cards);
    const int before = Game.TotplayTotal;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ChooseCard());
    state.PauseTiming();
    tricks += Game.TotplayTotal - before;
    ++decisions;
    state.ResumeTiming();
  }
  state.counters["signature"] = Signature([&](const TBenchBoard& b) {
    SetUpPosition(b, cards);
    return std::uint64_t(ChooseCard());
  });
  state.counters["tricks"] = benchmark::Counter(double(tricks) / double(std::max(decisions, 1LL)));
}

void BM_ChooseCardAtTheOpening(benchmark::State& state) { Decide(state, 1); }
void BM_ChooseCardMidBoardLead(benchmark::State& state) { Decide(state, 24); }
void BM_ChooseCardMidBoardFollow(benchmark::State& state) { Decide(state, 26); }
BENCHMARK(BM_ChooseCardAtTheOpening);
BENCHMARK(BM_ChooseCardMidBoardLead);
BENCHMARK(BM_ChooseCardMidBoardFollow);

// The slowest card of the boards played, in milliseconds.
struct TCardTimer : TPlayTable {
  std::chrono::steady_clock::time_point start;
  double slowest = 0;
  void ComputerCardStarts() override { start = std::chrono::steady_clock::now(); }
  void ComputerCardChosen() override {
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, ms.count());
  }
  void EndOfHand() override { Game.GameState = PhaseHandOver; }
};

// Whole boards, the program on all four seats, a fresh engine for each.
void PlayWholeBoard(TCardTimer& timer) {
  SetPlayTable(&timer);
  StartPlay();
  while (Game.GameState == PhasePlay && Game.TableFull) ClearPlay();
  SetPlayTable(nullptr);
}

void BM_WholeBoardThinkingTime4(benchmark::State& state) {
  long long boards = 0, tricks = 0;
  std::size_t next = 0;
  TCardTimer timer;
  for (auto _ : state) {
    state.PauseTiming();
    Load(Boards()[next++ % Boards().size()], 0);
    state.ResumeTiming();
    PlayWholeBoard(timer);
    state.PauseTiming();
    tricks += Game.TotplayTotal;
    ++boards;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(boards);
  state.counters["signature"] = Signature([&](const TBenchBoard& b) {
    Load(b, 0);
    PlayWholeBoard(timer);
    std::uint64_t cards = 0;
    for (int i = 0; i < 52; ++i) cards = cards * 31 + Game.PlayHistory[i].Card;
    return cards;
  });
  state.counters["tricks"] = benchmark::Counter(double(tricks) / double(std::max(boards, 1LL)));
  state.counters["slowest_card_ms"] = timer.slowest;
}
BENCHMARK(BM_WholeBoardThinkingTime4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
