// Helpers for the dealer's tests: records from texts, files of records,
// hands from holding texts, the fixture tables and a generator that
// records every draw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dealer/DealHands.h"
#include "dealer/DealTables.h"
#include "dealer/SequenceRecord.h"
#include "model/Random.h"
#include "model/SeqFile.h"

namespace quintrel::dealer::test {

inline const std::string FixtureDir = std::string(QUINTREL_TEST_FIXTURES) + "/dealer/";

struct TRecordFields {
  std::string Shapes[4];
  std::string Conditions;
  std::string HcpRanges = "0-40 0-40 0-40 0-40";
  char Vul = '1';
  char Dealer = '1';
  char Declarer = '1';
  std::string Tag = "T";
  std::string PointsTemplate = "0 0";
  std::string Bids = "P,P,P,P";
  std::string Lights = "0,0,0,0";
  std::string LeadDirector;
};

inline TSequenceRecord MakeRecord(const TRecordFields& fields) {
  TSequenceRecord r;
  for (int s = 0; s < 4; ++s) r.Shapes[s].Assign(fields.Shapes[s]);
  r.Conditions.Assign(fields.Conditions);
  r.HcpRanges.Assign(fields.HcpRanges);
  r.VulChar = fields.Vul;
  r.DealerChar = fields.Dealer;
  r.DeclarerChar = fields.Declarer;
  r.SeqTag.Assign(fields.Tag);
  r.PointsTemplate.Assign(fields.PointsTemplate);
  r.Bids.Assign(fields.Bids);
  r.Lights.Assign(fields.Lights);
  r.LeadDirector.Assign(fields.LeadDirector);
  return r;
}

inline TSeqFile FileOf(const std::vector<TSequenceRecord>& records, std::string name = "test.seq") {
  std::vector<std::uint8_t> bytes;
  for (const TSequenceRecord& r : records) {
    TSequenceBytes b = EncodeSequenceRecord(r);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  TSeqFile file;
  file.Assign(std::move(bytes), std::move(name));
  return file;
}

inline TSeqFile FixtureFile(const std::string& name) {
  TSeqFile file;
  file.Open(FixtureDir + name);
  return file;
}

inline std::vector<TSequenceRecord> FixtureRecords(const std::string& name) {
  TSeqFile file = FixtureFile(name);
  std::vector<TSequenceRecord> records;
  for (std::int32_t n = 0; n < file.Count(); ++n) {
    TSequenceBytes bytes;
    file.ReadRecord(n, bytes);
    records.push_back(DecodeSequenceRecord(bytes));
  }
  return records;
}

// The point tables counted from all deals (see the fixture folder).
inline const TDealTables& FixtureTables() {
  static const TDealTables tables = [] {
    TDealTables t;
    LoadDealTables(FixtureDir, t);
    return t;
  }();
  return tables;
}

// Every count of points equally weighted, wherever the counts fit in 40.
inline TOddsTable FlatTable() {
  TOddsTable t{};
  for (int i = 0; i <= 40; ++i) {
    for (int j = 0; j <= 40 - i; ++j) t[i][j] = 1;
  }
  return t;
}

inline THoldingLetters Holding(std::string_view letters) {
  THoldingLetters h;
  for (char c : letters) h.Append(c);
  return h;
}

// Sets a record seat's hand from "spades.hearts.diamonds.clubs" and its
// points from the cards.
inline void SetHand(TDealHands& hands, TSeatPoints& points, int seat, std::string_view text) {
  int suit = 1;
  hands[seat][1].Clear();
  for (char c : text) {
    if (c == '.') {
      hands[seat][++suit].Clear();
    } else {
      hands[seat][suit].Append(c);
    }
  }
  points[seat] = 0;
  for (int u = 1; u <= 4; ++u) points[seat] += HoldingPoints(hands[seat][u]);
}

struct TDraw {
  std::uint32_t N;
  std::uint32_t Result;
};

// The program's generator, keeping every draw it makes.
class TRecordingRandom : public TRandom {
 public:
  explicit TRecordingRandom(std::uint32_t seed) : TRandom(seed) {}
  std::uint32_t RandomInt(std::uint32_t n) override {
    std::uint32_t r = TRandom::RandomInt(n);
    Draws.push_back({n, r});
    return r;
  }
  std::vector<TDraw> Draws;
};

// Draws that come from a script of results (0 once the script is spent),
// keeping every N asked for.
class TScriptedRandom : public TRandom {
 public:
  explicit TScriptedRandom(std::vector<std::uint32_t> results) : results_(std::move(results)) {}
  std::uint32_t RandomInt(std::uint32_t n) override {
    Asked.push_back(n);
    return next_ < results_.size() ? results_[next_++] : 0;
  }
  std::vector<std::uint32_t> Asked;

 private:
  std::vector<std::uint32_t> results_;
  std::size_t next_ = 0;
};

}  // namespace quintrel::dealer::test
