// Helpers for tests that work with files: a temporary folder removed
// afterwards, a services object that records the messages shown, and a
// fixture that points the program's folders at a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "model/GameState.h"
#include "model/Services.h"
#include "support/TempFolder.h"

namespace quintrel::testing {

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the entries of a folder, sorted.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class RecordingServices : public TServices {
 public:
  // Each message as a developer reads it (MessageDump).
  void ShowMessage(const TMessage& message) override { Messages.push_back(MessageDump(message)); }
  std::vector<std::string> Messages;
};

// Each test starts from a fresh game state whose program, data and user
// folders are one new temporary folder, with messages recorded.
class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    Game.Folders = {Dir.Path(), Dir.Path(), Dir.Path()};
    SetServices(&Shown);
  }
  void TearDown() override {
    SetServices(nullptr);
    ResetGameState();
  }

  TempFolder Dir;
  RecordingServices Shown;
};

}  // namespace quintrel::testing
