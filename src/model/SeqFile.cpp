#include "model/SeqFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace quintrel {

bool TSeqFile::Open(const std::string& path) {
  Close();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  Assign(std::move(bytes), path);
  return true;
}

void TSeqFile::Assign(std::vector<std::uint8_t> bytes, std::string name) {
  bytes.resize(bytes.size() - bytes.size() % SequenceRecordSize);
  bytes_ = std::move(bytes);
  path_ = std::move(name);
}

void TSeqFile::Close() {
  bytes_.clear();
  path_.clear();
}

bool TSeqFile::ReadRecord(std::int32_t index, TSequenceBytes& out) const {
  if (index < 0 || index >= Count()) return false;
  auto first = bytes_.begin() + std::ptrdiff_t(index) * SequenceRecordSize;
  std::copy(first, first + SequenceRecordSize, out.begin());
  return true;
}

}  // namespace quintrel
