// The bidding systems the build ships: each compiles to the file in the
// data folder byte for byte, passes every check of the sequence checker,
// prints back as source that compiles to the same bytes, and every record
// deals quickly within the generator's bounds.
#include <gtest/gtest.h>

#include "DataTestSupport.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SeqSource.h"
#include "dealer/ZetUnit.h"
#include "model/SeqFile.h"
#include "seqcheck/RecordLint.h"

namespace {

using namespace quintrel;
using namespace quintrel::datatest;

std::vector<std::string> ShippedFiles() {
  std::vector<std::string> names;
  std::stringstream list(QUINTREL_SEQUENCE_FILES);
  for (std::string name; std::getline(list, name, ',');) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

std::vector<dealer::TSequenceRecord> Records(const std::string& name) {
  TSeqFile file;
  EXPECT_TRUE(file.Open(DataDir + name)) << name;
  std::vector<dealer::TSequenceRecord> records;
  for (std::int32_t n = 0; n < file.Count(); ++n) {
    TSequenceBytes bytes;
    file.ReadRecord(n, bytes);
    records.push_back(dealer::DecodeSequenceRecord(bytes));
  }
  return records;
}

struct TShippedSystem {
  const char* source;
  const char* file;
  std::size_t minimumSequences;
  bool everyArea;  // a system a menu item chooses covers every teaching area
};

TEST(Systems, EverySystemIsShippedAndCoversItsAreas) {
  const TShippedSystem systems[] = {
      {"danish.bids", "Danish1.seq", 80, true},     {"german.bids", "GermanStd1.seq", 80, true},
      {"french.bids", "French1.seq", 80, true},     {"swedish.bids", "ModStd1.seq", 80, true},
      {"acol.bids", "AcolPlus1.seq", 80, true},     {"stdam.bids", "StdAm1.seq", 80, true},
      {"longshort.bids", "LongShort1.seq", 30, false},
  };
  std::vector<std::string> files = ShippedFiles();
  for (const TShippedSystem& system : systems) {
    SCOPED_TRACE(system.source);
    ASSERT_NE(std::find(files.begin(), files.end(), system.file), files.end());
    seqc::TCompiledSystem s = seqc::CompileSystem(ReadText(SystemsDir + system.source), Tables());
    ASSERT_TRUE(s.Ok()) << s.Errors[0].Message;
    // The build's file is what the source compiles to, byte for byte.
    std::string shipped = ReadText(DataDir + system.file);
    EXPECT_TRUE(s.FileBytes() == std::vector<std::uint8_t>(shipped.begin(), shipped.end()));
    EXPECT_GE(s.Sequences.size(), system.minimumSequences);
    std::map<std::string, int> areas;
    for (const auto& q : s.Sequences) ++areas[q.Area];
    if (system.everyArea) {
      for (std::string_view area : seqc::Areas) EXPECT_GE(areas[std::string(area)], 5) << area;
    }
    EXPECT_EQ(areas.count(""), 0u);
  }
}

TEST(Systems, EveryShippedFileIsSoundAndPrintsBackAsItsSource) {
  for (const std::string& name : ShippedFiles()) {
    std::vector<dealer::TSequenceRecord> records = Records(name);
    ASSERT_FALSE(records.empty()) << name;
    for (std::size_t n = 0; n < records.size(); ++n) {
      std::vector<std::string> faults = dealer::seqcheck::RecordFaults(records[n], Tables());
      EXPECT_TRUE(faults.empty()) << name << " record " << n << ": " << faults[0];
    }
    std::vector<std::string> warnings;
    std::string dump = seqc::DumpRecords(records, name, Tables(), warnings);
    EXPECT_TRUE(warnings.empty()) << name << ": " << warnings[0];
    seqc::TCompiledSystem again = seqc::CompileSystem(dump, Tables());
    ASSERT_TRUE(again.Ok()) << name << ": " << again.Errors[0].Message;
    std::vector<std::uint8_t> bytes;
    std::string file = ReadText(DataDir + name);
    bytes.assign(file.begin(), file.end());
    EXPECT_TRUE(again.FileBytes() == bytes) << name;
  }
}

TEST(Systems, EveryRecordDealsFiftyBoardsQuickly) {
  for (const std::string& name : ShippedFiles()) {
    std::vector<dealer::TSequenceRecord> records = Records(name);
    for (std::size_t n = 0; n < records.size(); ++n) {
      TSequenceBytes bytes = dealer::EncodeSequenceRecord(records[n]);
      TSeqFile one;
      one.Assign(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
      TRandom random(std::uint32_t(1000 + n));
      dealer::TDealer dealer(random);
      dealer.SetDealTables(Tables().Odds12, Tables().Odds3);
      std::vector<long long> micros;
      for (int board = 0; board < 50; ++board) {
        auto start = std::chrono::steady_clock::now();
        dealer::TDealResult result = dealer.DealFromSequence(one);
        micros.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count());
        ASSERT_TRUE(result.Ok) << name << " record " << n << ": " << result.Message;
        EXPECT_EQ(dealer.CurrentBoard.Deal.size(), 69u);
        EXPECT_EQ(dealer.CurrentBoard.Bids, records[n].Bids.Text());
      }
      std::nth_element(micros.begin(), micros.begin() + 25, micros.end());
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
      EXPECT_LT(micros[25], 5000) << name << " record " << n << " (tag "
                                  << records[n].SeqTag.Text() << ")";
#endif
    }
  }
}

}  // namespace
