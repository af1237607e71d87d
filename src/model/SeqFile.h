// The open sequence file of the chosen bidding system: fixed 653-byte
// records, read by number. The whole file is read into memory when opened,
// so a record read can never fail half-way and the file is not held open.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quintrel {

inline constexpr int SequenceRecordSize = 653;
using TSequenceBytes = std::array<std::uint8_t, SequenceRecordSize>;

class TSeqFile {
 public:
  // Reads the file at path. False (and no records) when it cannot be read;
  // a trailing part shorter than one record is ignored.
  bool Open(const std::string& path);
  // Takes records from memory (tests, tools).
  void Assign(std::vector<std::uint8_t> bytes, std::string name = "");
  void Close();

  std::int32_t Count() const { return std::int32_t(bytes_.size() / SequenceRecordSize); }
  // False when index is outside 0..Count()-1.
  bool ReadRecord(std::int32_t index, TSequenceBytes& out) const;
  const std::string& Path() const { return path_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::string path_;
};

}  // namespace quintrel
