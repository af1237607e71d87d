// Dealing from a bidding-system file of any bytes, from any generator
// state. Every call ends, within the dealer's bounds, either with a
// message or with a board that fits the record it came from: 52 different
// cards, the record's shapes, point ranges and conditions, its dealer,
// declarer, vulnerability rule, calls, lights and lead director, seen
// from where record seat 1 was put. The same generator state deals the
// same board again, also on a dealer that has dealt other files before.
//
// Input: four bytes of generator state (little-endian), then the file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BoardCheck.h"

using namespace quintrel;
using namespace quintrel::dealer;
using namespace quintrel::dealer::boardcheck;

namespace {

void Prepare(TDealer& dealer) {
  dealer.SetDealTables(Tables().Odds12, Tables().Odds3);
  dealer.Bounds = FuzzBounds();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t state = 0;
  std::memcpy(&state, data, 4);
  TSeqFile file;
  file.Assign(std::vector<std::uint8_t>(data + 4, data + size), "fuzz.seq");

  // A dealer that has dealt every input before this one.
  static TRandom* usedRandom = new TRandom(1);
  static TDealer* used = [] {
    auto* d = new TDealer(*usedRandom);
    Prepare(*d);
    return d;
  }();
  used->ForgetBadRecords();
  usedRandom->Seed = state;
  const TDealResult result = used->DealFromSequence(file);

  if (!result) {
    Require(bool(result.Notice), "a deal that fails says why");
    Require(file.Count() == 0 || MessageDump(result.Notice).find("\"fuzz.seq\"") != std::string::npos,
            "the message names the file", MessageDump(result.Notice));
  } else {
    CheckBoard(*used, result, file);
  }

  // A fresh dealer from the same state deals the same.
  TRandom random(state);
  TDealer fresh(random);
  Prepare(fresh);
  const TDealResult again = fresh.DealFromSequence(file);
  Require(again.Ok == result.Ok && again.Record == result.Record &&
              again.Attempts == result.Attempts &&
              MessageDump(again.Notice) == MessageDump(result.Notice) &&
              DealFailureText(again) == DealFailureText(result),
          "the same state gives the same outcome");
  if (result) {
    Require(SameBoard(fresh.CurrentBoard, used->CurrentBoard),
            "the same state deals the same board",
            [&] { return fresh.CurrentBoard.Deal + " / " + used->CurrentBoard.Deal; });
    Require(random.Seed == usedRandom->Seed, "the same state makes the same draws");
  }
  return 0;
}
