// The bidding-system compiler on any text: it ends with either a sequence
// file or errors that each name a line of the text. A compiled file passes
// every check of seqcheck, prints back as source that compiles to the same
// bytes, and its records deal boards that fit them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "BoardCheck.h"
#include "RecordLint.h"
#include "SeqSource.h"

using namespace quintrel;
using namespace quintrel::dealer;
using namespace quintrel::dealer::boardcheck;

namespace {

// The first few records of the file, each once from a generator state of
// its own (all of a long file would make every run slow).
void DealFirstRecords(const std::vector<std::uint8_t>& bytes) {
  const std::size_t end = std::min(bytes.size(), std::size_t(4) * SequenceRecordSize);
  for (std::size_t at = 0; at < end; at += SequenceRecordSize) {
    TSeqFile file;
    file.Assign(
        std::vector<std::uint8_t>(bytes.begin() + at, bytes.begin() + at + SequenceRecordSize),
        "fuzz.seq");
    TRandom random{std::uint32_t(at)};
    TDealer dealer(random);
    dealer.SetDealTables(Tables().Odds12, Tables().Odds3);
    dealer.Bounds = FuzzBounds();
    TDealResult result = dealer.DealFromSequence(file);
    // A compiled record is sound, but the bounds here are far below the
    // program's: a record that needs many attempts may miss them.
    if (result) CheckBoard(dealer, result, file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const seqc::TCompiledSystem system = seqc::CompileSystem(source, Tables());

  const int lines = int(std::count(source.begin(), source.end(), '\n')) + 1;
  for (const seqc::TDiagnostic& error : system.Errors) {
    Require(error.Line >= 0 && error.Line <= lines, "an error names a line of the text",
            [&] { return std::to_string(error.Line) + ": " + error.Message; });
    Require(!error.Message.empty(), "an error says what is wrong");
  }
  if (!system.Ok()) return 0;

  const std::vector<std::uint8_t> bytes = system.FileBytes();
  Require(!system.FileName.empty(), "a compiled system names its file");
  Require(system.RecordCount() >= 1 &&
              bytes.size() == std::size_t(system.RecordCount()) * SequenceRecordSize,
          "a compiled file is whole records");

  std::vector<TSequenceRecord> records;
  for (const seqc::TCompiledSequence& sequence : system.Sequences) {
    for (const TSequenceRecord& record : sequence.Records) {
      const std::vector<std::string> faults = seqcheck::RecordFaults(record, Tables());
      Require(faults.empty(), "a compiled record passes seqcheck", [&] {
        return faults.front() + " (sequence of line " + std::to_string(sequence.Line) + ")";
      });
      records.push_back(record);
    }
  }

  // The dump compiles back to the same bytes.
  std::vector<std::string> warnings;
  const std::string dump = seqc::DumpRecords(records, system.FileName, Tables(), warnings);
  Require(warnings.empty(), "a compiled file prints back as source",
          [&] { return warnings.front(); });
  const seqc::TCompiledSystem again = seqc::CompileSystem(dump, Tables());
  Require(again.Ok(), "the printed source compiles", [&] {
    return std::to_string(again.Errors.front().Line) + ": " + again.Errors.front().Message + "\n" +
           dump;
  });
  Require(again.FileBytes() == bytes, "the printed source compiles to the same bytes",
          [&] { return dump; });

  DealFirstRecords(bytes);
  return 0;
}
