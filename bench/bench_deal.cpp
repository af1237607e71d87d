// How fast the dealer deals a board: one record of each kind from the
// dealer's fixtures (normal mode, split mode, heavy conditions), and every
// bidding-system file of the data folder when there is one.
//
// The tables are the data folder's (beside this program) when present,
// otherwise the fixtures'. Every run starts from the same generator state,
// so the boards, and the attempts counted, are the same on every machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dealer/ZetUnit.h"
#include "model/Paths.h"
#include "model/SeqFile.h"

namespace {

using namespace quintrel;
using namespace quintrel::dealer;
namespace fs = std::filesystem;

const std::string FixtureDir =
    (fs::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "dealer").string();

const TDealTables& Tables() {
  static const TDealTables tables = [] {
    TDealTables t;
    if (!LoadDealTables(RunningProgramFolder(), t)) LoadDealTables(FixtureDir, t);
    return t;
  }();
  return tables;
}

// The fixture record with the tag, alone in a file.
TSeqFile FixtureRecord(const std::string& tag) {
  TSeqFile all;
  all.Open(FixtureDir + "/sound.seq");
  for (std::int32_t n = 0; n < all.Count(); ++n) {
    TSequenceBytes bytes;
    all.ReadRecord(n, bytes);
    if (DecodeSequenceRecord(bytes).SeqTag.Text() == tag) {
      TSeqFile one;
      one.Assign(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), tag + ".seq");
      return one;
    }
  }
  return {};
}

void DealBoards(benchmark::State& state, const TSeqFile& file) {
  if (file.Count() == 0) {
    state.SkipWithError("no records");
    return;
  }
  TRandom random(20240601);
  TDealer dealer(random);
  dealer.SetDealTables(Tables().Odds12, Tables().Odds3);
  long long attempts = 0, boards = 0;
  for (auto _ : state) {
    TDealResult result = dealer.DealFromSequence(file);
    if (!result) {
      state.SkipWithError(DealFailureText(result).c_str());
      return;
    }
    attempts += result.Attempts;
    ++boards;
    benchmark::DoNotOptimize(dealer.CurrentBoard.Deal.data());
  }
  state.SetItemsProcessed(boards);
  state.counters["attempts"] = benchmark::Counter(double(attempts) / double(boards ? boards : 1));
}

void BM_NormalMode(benchmark::State& state) { DealBoards(state, FixtureRecord("N3N")); }
void BM_SplitMode(benchmark::State& state) { DealBoards(state, FixtureRecord("H2H")); }
void BM_HeavyConditions(benchmark::State& state) { DealBoards(state, FixtureRecord("BW6S")); }
void BM_AllFixtures(benchmark::State& state) {
  TSeqFile file;
  file.Open(FixtureDir + "/sound.seq");
  DealBoards(state, file);
}
BENCHMARK(BM_NormalMode);
BENCHMARK(BM_SplitMode);
BENCHMARK(BM_HeavyConditions);
BENCHMARK(BM_AllFixtures);

// Every bidding-system file shipped in the data folder.
void RegisterSystemFiles() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(RunningProgramFolder(), ec)) {
    if (entry.path().extension() != ".seq") continue;
    auto file = std::make_shared<TSeqFile>();
    if (!file->Open(entry.path().string())) continue;
    benchmark::RegisterBenchmark(("BM_System/" + entry.path().filename().string()).c_str(),
                                 [file](benchmark::State& state) { DealBoards(state, *file); });
  }
}

const bool systemFilesRegistered = (RegisterSystemFiles(), true);

}  // namespace

BENCHMARK_MAIN();
