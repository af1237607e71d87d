// What the data tests share: the build's data folder and its dealer
// tables, loaded once.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "dealer/DealTables.h"

namespace quintrel::datatest {

inline const std::string DataDir = std::string(QUINTREL_DATA_DIR) + "/";

inline const dealer::TDealTables& Tables() {
  static const dealer::TDealTables tables = [] {
    dealer::TDealTables t;
    auto r = dealer::LoadDealTables(DataDir, t);
    EXPECT_TRUE(r.Ok) << r.Message;
    return t;
  }();
  return tables;
}

}  // namespace quintrel::datatest
