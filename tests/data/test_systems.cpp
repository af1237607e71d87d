// The bidding systems the build ships: each file holds its source's
// sequences with the tags, dealers and auctions the source writes, prints
// back as source that compiles to the same bytes, and every record deals
// quickly within the generator's bounds.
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

// A sequence as its source writes it: "tag: O01" and
// "dealer: N" and "auction: 1H/Y P 2H/Y P P P" (the calls, a stop light after a call's
// slash, no trump written NT), read here line by line.
struct TWrittenSequence {
  std::string Tag, Bids, Lights;
  char Dealer = 0;  // the record seat: 1 N, 2 E, 3 S, 4 W
  std::vector<std::string> Calls, CallLights;
};

std::vector<TWrittenSequence> WrittenSequences(const std::string& source) {
  std::vector<TWrittenSequence> sequences;
  std::stringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("sequence:", 0) == 0) sequences.emplace_back();
    if (sequences.empty()) continue;
    TWrittenSequence& q = sequences.back();
    if (line.rfind("dealer:", 0) == 0) {
      std::string seat;
      std::stringstream(line.substr(7)) >> seat;
      const std::size_t at = std::string("NESW").find(seat);
      if (seat.size() == 1 && at != std::string::npos) q.Dealer = char('1' + at);
    } else if (line.rfind("tag:", 0) == 0) {
      std::stringstream(line.substr(4)) >> q.Tag;
    } else if (line.rfind("auction:", 0) == 0) {
      std::stringstream calls(line.substr(8));
      for (std::string call; calls >> call;) {
        std::string light = "0";
        if (std::size_t slash = call.find('/'); slash != std::string::npos) {
          light = call.substr(slash + 1);
          call.erase(slash);
        }
        if (call.size() == 3 && call.substr(1) == "NT") call = call.substr(0, 2);
        q.Calls.push_back(call);
        q.CallLights.push_back(light);
      }
    }
  }
  // The closing passes a source may leave out end the auction: three
  // after a bid, four when nobody bids.
  for (TWrittenSequence& q : sequences) {
    auto trailingPasses = [&] {
      std::size_t n = 0;
      while (n < q.Calls.size() && q.Calls[q.Calls.size() - 1 - n] == "P") ++n;
      return n;
    };
    while (trailingPasses() < (trailingPasses() == q.Calls.size() ? 4u : 3u)) {
      q.Calls.push_back("P");
      q.CallLights.push_back("0");
    }
    for (std::size_t n = 0; n < q.Calls.size(); ++n) {
      q.Bids += (n ? "," : "") + q.Calls[n];
      q.Lights += (n ? "," : "") + q.CallLights[n];
    }
  }
  return sequences;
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
    // The build's file holds the source's sequences in order, each with
    // the tag and the auction written in the source.
    const std::vector<TWrittenSequence> written = WrittenSequences(ReadText(SystemsDir + system.source));
    std::vector<TWrittenSequence> stored;
    for (const dealer::TSequenceRecord& r : Records(system.file)) {
      TWrittenSequence q{std::string(r.SeqTag.Text()), std::string(r.Bids.Text()),
                         std::string(r.Lights.Text()), r.DealerChar, {}, {}};
      // A sequence with a frequency is a run of equal records.
      if (stored.empty() || stored.back().Tag != q.Tag) stored.push_back(q);
    }
    ASSERT_EQ(stored.size(), written.size());
    for (std::size_t n = 0; n < written.size(); ++n) {
      EXPECT_EQ(stored[n].Tag, written[n].Tag) << "sequence " << n;
      EXPECT_EQ(stored[n].Bids, written[n].Bids) << written[n].Tag;
      EXPECT_EQ(stored[n].Lights, written[n].Lights) << written[n].Tag;
      EXPECT_EQ(stored[n].Dealer, written[n].Dealer) << written[n].Tag;
    }
    EXPECT_GE(s.Sequences.size(), system.minimumSequences);
    std::map<std::string, int> areas;
    for (const auto& q : s.Sequences) ++areas[q.Area];
    if (system.everyArea) {
      for (std::string_view area : seqc::Areas) EXPECT_GE(areas[std::string(area)], 5) << area;
    }
    EXPECT_EQ(areas.count(""), 0u);
  }
}

TEST(Systems, EveryShippedFilePrintsBackAsItsSource) {
  for (const std::string& name : ShippedFiles()) {
    std::vector<dealer::TSequenceRecord> records = Records(name);
    ASSERT_FALSE(records.empty()) << name;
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
        ASSERT_TRUE(result.Ok) << name << " record " << n << ": " << DealFailureText(result);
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
