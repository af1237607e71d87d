// What the data tests share: the build's data folder and its dealer
// tables, loaded once, the folder of the systems' sources, and reading a
// file whole.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "dealer/DealTables.h"

namespace quintrel::datatest {

inline const std::string DataDir = std::string(QUINTREL_DATA_DIR) + "/";
inline const std::string SystemsDir = std::string(QUINTREL_SYSTEMS_DIR) + "/";

// The file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const dealer::TDealTables& Tables() {
  static const dealer::TDealTables tables = [] {
    dealer::TDealTables t;
    auto r = dealer::LoadDealTables(DataDir, t);
    EXPECT_TRUE(r.Ok) << MessageDump(r.Problem);
    return t;
  }();
  return tables;
}

}  // namespace quintrel::datatest
