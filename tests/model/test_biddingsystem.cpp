#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "model/BiddingSystem.h"
#include "model/Options.h"

namespace quintrel {
namespace {

using testing::FolderTest;
using testing::ReadBytes;
using testing::WriteBytes;
using Strings = std::vector<std::string>;

TEST(SequenceFileName, OneFilePerSystemAndDanishBasicForAnyOther) {
  const std::pair<int, const char*> cases[] = {
      {0, "Danish1.seq"},   {1, "GermanStd1.seq"}, {2, "French1.seq"},  {3, "ModStd1.seq"},
      {4, "AcolPlus1.seq"}, {5, "LongShort1.seq"}, {6, "StdAm1.seq"},   {7, "Danish1.seq"},
      {255, "Danish1.seq"}, {-1, "Danish1.seq"}};
  for (auto [system, name] : cases) EXPECT_STREQ(SequenceFileName(system), name) << system;
}

class BiddingSystem : public FolderTest {
 protected:
  // A sequence file of whole records and a partial one; each record's
  // first byte is its number plus marker.
  void Sequences(const std::string& name, int records, int extra = 0, std::uint8_t marker = 0) {
    std::vector<std::uint8_t> bytes(std::size_t(records) * SequenceRecordSize + extra);
    for (int r = 0; r < records; ++r) bytes[std::size_t(r) * SequenceRecordSize] = marker + r;
    WriteBytes(Dir / name, bytes);
  }
  std::uint8_t FirstByteOf(int record) {
    TSequenceBytes bytes{};
    EXPECT_TRUE(Game.SeqFile.ReadRecord(record, bytes));
    return bytes[0];
  }
};

TEST_F(BiddingSystem, OpensTheChosenSystemAndCountsWholeRecords) {
  Sequences("Danish1.seq", 2);
  Sequences("longshort1.SEQ", 3, 652, 50);
  Game.Options.BidSystem = 5;
  EXPECT_TRUE(OpenBiddingSystem());
  EXPECT_EQ(Game.SeqCount, 3);
  EXPECT_EQ(FirstByteOf(2), 52);
  EXPECT_EQ(Game.Options.BidSystem, 5);
  EXPECT_TRUE(Shown.Messages.empty());
  EXPECT_TRUE(BiddingSystemOpen());
}

TEST_F(BiddingSystem, SystemNumberOutOfRangeOpensDanishBasic) {
  Sequences("Danish1.seq", 2, 0, 10);
  Game.Options.BidSystem = 7;
  EXPECT_TRUE(OpenBiddingSystem());
  EXPECT_EQ(Game.SeqCount, 2);
  EXPECT_EQ(FirstByteOf(0), 10);
  EXPECT_TRUE(Shown.Messages.empty());
}

TEST_F(BiddingSystem, UnusableFileFallsBackToDanishBasicWithItsOwnMessage) {
  struct Case {
    const char* what;
    int size;  // -1: no file
    const char* message;
  };
  const Case cases[] = {
      {"missing", -1, "SystemFileMissing(\"French1.seq\")"},
      {"empty", 0, "SystemFileReplaced(SystemEmpty(\"French1.seq\"))"},
      {"shorter than one record", SequenceRecordSize - 1, "SystemFileReplaced(SystemEmpty(\"French1.seq\"))"},
  };
  Sequences("Danish1.seq", 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Dir / "French1.seq");
    if (c.size >= 0) WriteBytes(Dir / "French1.seq", std::vector<std::uint8_t>(c.size, 7));
    Shown.Messages.clear();
    Game.Options.BidSystem = 2;
    EXPECT_TRUE(OpenBiddingSystem());
    EXPECT_EQ(Shown.Messages, Strings{c.message});
    EXPECT_EQ(Game.Options.BidSystem, 0);
    EXPECT_EQ(Game.SeqCount, 4);
  }
  // The settings file is not written by the fallback.
  EXPECT_FALSE(std::filesystem::exists(Dir / "Options.DAT"));
}

TEST_F(BiddingSystem, NoUsableFileAtAllIsReportedAndLeavesNothingOpen) {
  Sequences("French1.seq", 3);
  Game.Options.BidSystem = 2;
  ASSERT_TRUE(OpenBiddingSystem());
  std::filesystem::remove(Dir / "French1.seq");
  // The system of a previous opening does not stay open.
  Game.Options.BidSystem = 2;
  EXPECT_FALSE(OpenBiddingSystem());
  EXPECT_EQ(Shown.Messages,
            (Strings{"SystemFileMissing(\"French1.seq\")", "NoSystemOpened(SystemNotFound(\"Danish1.seq\"))"}));
  EXPECT_EQ(Game.SeqCount, 0);
  EXPECT_FALSE(BiddingSystemOpen());

  // With Danish Basic chosen there is nothing to fall back to: one message.
  WriteBytes(Dir / "Danish1.seq", {1, 2, 3});
  Shown.Messages.clear();
  EXPECT_FALSE(OpenBiddingSystem());
  EXPECT_EQ(Shown.Messages, Strings{"NoSystemOpened(SystemEmpty(\"Danish1.seq\"))"});
  EXPECT_FALSE(BiddingSystemOpen());
}

TEST_F(BiddingSystem, ProgramFoldersAndDeveloperMarker) {
  InitProgramFolders(Dir.Path().substr(0, Dir.Path().size() - 1));
  EXPECT_EQ(Game.ExeDir, Dir.Path());
  EXPECT_EQ(Game.Folders.DataDir, Dir.Path());
  EXPECT_EQ(Game.Folders.UserDir, Dir.Path());
  EXPECT_FALSE(Game.DevMode);
  WriteBytes(Dir / "tqw.cda", {});
  InitProgramFolders(Dir.Path());
  EXPECT_TRUE(Game.DevMode);
}

TEST_F(BiddingSystem, StartupReadsTheSettingsOpensTheSystemAndDealsNothing) {
  Sequences("Danish1.seq", 1);
  Sequences("ModStd1.seq", 5);
  TOptionsRec settings;
  settings.ThinkTime = 4;
  settings.BidSystem = 3;
  settings.CheckValue = OptionsCheckValue;
  TOptionsImage image = EncodeOptions(settings);
  WriteBytes(Dir / "Options.DAT", {image.begin(), image.end()});
  WriteBytes(Dir / "Tqw.CDA", {});
  Game.GameState = PhaseHandOver;
  Game.Dummy = 3;
  Game.PlayerToPlay = 1;
  Game.ShowAllHands = true;
  Game.Random.Seed = 12345;

  EXPECT_TRUE(StartupInit());
  EXPECT_TRUE(Game.DevMode);
  EXPECT_EQ(Game.Options.BidSystem, 3);
  EXPECT_EQ(Game.SeqCount, 5);
  EXPECT_EQ(Game.GameState, PhaseNoBoard);
  EXPECT_EQ(Game.Dummy, 0);
  EXPECT_EQ(Game.PlayerToPlay, 0);
  EXPECT_FALSE(Game.ShowAllHands);
  EXPECT_NE(Game.Random.Seed, 12345u);
  EXPECT_LT(Game.Random.Seed, 86'400'000u);
  EXPECT_TRUE(Shown.Messages.empty());
}

TEST_F(BiddingSystem, StartupWithoutSettingsWritesTheDefaultsAndShowsAFailedWrite) {
  Sequences("Danish1.seq", 1);
  EXPECT_TRUE(StartupInit());
  EXPECT_EQ(ReadBytes(Dir / "Options.DAT").size(), 80u);
  EXPECT_FALSE(Game.DevMode);

  std::filesystem::remove(Dir / "Options.DAT");
  WriteBytes(Dir / "blocker", {1});
  Game.Folders.UserDir = Dir / "blocker/";
  EXPECT_TRUE(StartupInit());
  ASSERT_EQ(Shown.Messages.size(), 1u);
  EXPECT_NE(Shown.Messages[0].find("Options.DAT"), std::string::npos);
  EXPECT_EQ(Game.Options.ThinkTime, 4);
}

}  // namespace
}  // namespace quintrel
