// A bidding-system file of any length: it is read as whole 653-byte
// records, every record decodes and encodes back to its own bytes, the
// texts of a record never reach past their fields, and seqcheck's checks
// end on every record, finding a fault in every record the dealer refuses.
// Printed as source (seqc --dump), a file either says which records the
// source cannot give back, or compiles back to its own bytes when it
// compiles at all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BoardCheck.h"
#include "FuzzCheck.h"
#include "RecordLint.h"
#include "SeqSource.h"
#include "dealer/RecordCheck.h"
#include "dealer/SequenceRecord.h"
#include "model/SeqFile.h"

using namespace quintrel;
using namespace quintrel::dealer;
using fuzz::Require;
using boardcheck::Tables;

namespace {

template <int Capacity>
void RequireTextInField(const TRecordText<Capacity>& field) {
  Require(field.Text().size() <= std::size_t(Capacity), "a text stays inside its field");
  Require(field.LengthFits() == (field.Length <= Capacity), "LengthFits tells a damaged length");
  if (field.LengthFits()) Require(field.Text().size() == field.Length, "a text is its length");
  Require(field.At(0) == '\0' && field.At(Capacity + 1) == '\0', "no place outside the field");
}

void CheckRecord(const TSequenceBytes& bytes) {
  const TSequenceRecord record = DecodeSequenceRecord(bytes);
  Require(EncodeSequenceRecord(record) == bytes, "a record encodes back to its own bytes");
  for (const auto& shapes : record.Shapes) RequireTextInField(shapes);
  RequireTextInField(record.Conditions);
  RequireTextInField(record.HcpRanges);
  RequireTextInField(record.SeqTag);
  RequireTextInField(record.PointsTemplate);
  RequireTextInField(record.Bids);
  RequireTextInField(record.Lights);
  RequireTextInField(record.LeadDirector);
  Require(record.SplitMode() == (bytes[82] == '*'), "split mode is byte 82");

  const std::string refusal = RecordError(record, Tables());
  const std::vector<std::string> faults = seqcheck::RecordFaults(record, Tables());
  Require(refusal.empty() || !faults.empty(), "seqcheck finds a fault in every refused record",
          refusal);
  for (const std::string& fault : faults) Require(!fault.empty(), "every fault says what it is");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TSeqFile file;
  file.Assign(std::vector<std::uint8_t>(data, data + size), "fuzz.seq");
  const std::int32_t count = file.Count();
  Require(count == std::int32_t(size / SequenceRecordSize), "whole records only are counted");

  TSequenceBytes bytes;
  Require(!file.ReadRecord(-1, bytes) && !file.ReadRecord(count, bytes),
          "a record number outside the file reads nothing");
  std::vector<TSequenceRecord> records;
  for (std::int32_t n = 0; n < count; ++n) {
    Require(file.ReadRecord(n, bytes), "every record of the file reads");
    Require(std::equal(bytes.begin(), bytes.end(), data + std::size_t(n) * SequenceRecordSize),
            "record n is the file's bytes from 653 n on");
    CheckRecord(bytes);
    records.push_back(DecodeSequenceRecord(bytes));
  }

  std::vector<std::string> warnings;
  const std::string dump = seqc::DumpRecords(records, "fuzz.seq", Tables(), warnings);
  if (warnings.empty() && count > 0) {
    const seqc::TCompiledSystem again = seqc::CompileSystem(dump, Tables());
    if (again.Ok()) {
      const std::vector<std::uint8_t> whole(data, data + std::size_t(count) * SequenceRecordSize);
      Require(again.FileBytes() == whole, "a printed file compiles back to its own bytes",
              [&] { return dump; });
    }
  }
  return 0;
}
