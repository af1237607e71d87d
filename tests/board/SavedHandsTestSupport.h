// Boards and files the saved-hands tests share.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "board/BoardState.h"
#include "board/ProgramState.h"
#include "board/SavedHands.h"
#include "model/GameState.h"
#include "support/TempFolder.h"

namespace quintrel::board::testing {

using quintrel::testing::TempFolder;

inline constexpr const char* FixtureDeal =
    "N:A643.KJT8.92.AK3 2.653.QJT7.T9842 KQ97.Q9.AK54.J75 JT85.A742.863.Q6";

// Four spades by South, made with an overtrick, North-South vulnerable.
inline TTableBoard FixtureBoard() {
  TTableBoard b;
  b.Dealer = North;
  b.Vulnerability = 1;
  b.Deal = FixtureDeal;
  b.Auction.Declarer = South;
  b.BidList = {"1C", "P", "1S", "P", "2S", "P", "4S", "P", "P", "P"};
  b.Lights = {"Y", "0", "G", "0", "Y", "0", "R", "0", "0", "0"};
  b.PointsText = "N:14 14 1 0";
  b.HandSeedText = "-1234567";
  b.PlayedTricks = "2H AH+ 5H 9H";
  b.Auction.LastCall = 21;  // 4S
  b.Auction.Doubled = 0;
  b.HandScore = 650;
  return b;
}

// The section SaveBoard writes for FixtureBoard with the comment " ".
inline std::string FixtureSection(const std::string& name) {
  return "[" + name + "]\r\n"
         "Dealer=N\r\n"
         "Vulnerability=NS\r\n"
         "Deal=N:A643.KJT8.92.AK3 2.653.QJT7.T9842 KQ97.Q9.AK54.J75 JT85.A742.863.Q6\r\n"
         "Declarer=S\r\n"
         "Bids=1C,P,1S,P,2S,P,4S,P,P,P\r\n"
         "Lights=Y,0,G,0,Y,0,R,0,0,0\r\n"
         "Points=N:14 14 1 0\r\n"
         "Generator=-1234567\r\n"
         "Plays=2H AH+ 5H 9H\r\n"
         "Contract=4S\r\n"
         "Score=650\r\n"
         "Comment= \r\n"
         "\r\n";
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Each test starts with the program's start values, its folders in a
// fresh temporary folder and the saved-hands module reset.
class SavedHandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    Game.Folders = {Dir.Path(), Dir.Path(), Dir.Path()};
  }
  void TearDown() override { ResetProgramState(); }

  std::string Path() const { return Dir / SavedHandsFileName; }
  // The file object over the file in the test's folder, holding text.
  TSavedHandsFile& Open(const std::string& text) {
    WriteText(Path(), text);
    SavedHands().File.OpenUserFile();
    return SavedHands().File;
  }

  TempFolder Dir;
};

}  // namespace quintrel::board::testing
