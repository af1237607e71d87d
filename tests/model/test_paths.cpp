#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

#include <filesystem>

#include "FileTestSupport.h"
#include "model/Paths.h"

namespace quintrel {
namespace {

using testing::FolderEntries;
using testing::FolderTest;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(FindFile, MatchesNamesWithoutRegardToCase) {
  TempFolder dir;
  WriteBytes(dir / "Danish1.SEQ", {1});
  WriteBytes(dir / "Saved Hands.INI", {2});
  WriteBytes(dir / "options.dat", {3});
  WriteBytes(dir / "Options.DAT", {4});
  std::filesystem::create_directory(dir / "french1.seq");

  struct Case {
    const char* asked;
    std::string found;
  };
  const Case cases[] = {
      {"Danish1.seq", dir / "Danish1.SEQ"},
      {"saved hands.ini", dir / "Saved Hands.INI"},
      {"Options.DAT", dir / "Options.DAT"},     // the exact spelling first
      {"OPTIONS.DAT", dir / "Options.DAT"},     // else the first in byte order
      {"French1.seq", ""},                      // a folder is no file
      {"StdAm1.seq", ""},
      {"Danish1.se", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FindFile(dir.Path(), c.asked), c.found) << c.asked;
  // A folder given without its trailing separator.
  std::string bare = dir.Path().substr(0, dir.Path().size() - 1);
  EXPECT_EQ(FindFile(bare, "danish1.seq"), dir / "Danish1.SEQ");
}

TEST(UserDataFolder, FollowsTheXdgRules) {
  EXPECT_EQ(UserDataFolder("/x/data", "/home/ann"), "/x/data/quintrel/");
  EXPECT_EQ(UserDataFolder("/x/data/", "/home/ann"), "/x/data/quintrel/");
  EXPECT_EQ(UserDataFolder("relative/data", "/home/ann"), "/home/ann/.local/share/quintrel/");
  EXPECT_EQ(UserDataFolder("", "/home/ann"), "/home/ann/.local/share/quintrel/");
  EXPECT_EQ(UserDataFolder(nullptr, "/home/ann/"), "/home/ann/.local/share/quintrel/");
  EXPECT_EQ(UserDataFolder(nullptr, nullptr), "");
}

using Folders = FolderTest;

TEST_F(Folders, WritableProgramFolderHoldsTheUserFiles) {
  std::string program = Dir.Path().substr(0, Dir.Path().size() - 1);
  SetUpFolders(program);
  EXPECT_EQ(Game.Folders.ProgramDir, Dir.Path());
  EXPECT_EQ(Game.Folders.DataDir, Dir.Path());
  EXPECT_EQ(Game.Folders.UserDir, Dir.Path());
}

TEST(ChooseFolders, ReadOnlyProgramFolderSendsUserFilesToTheXdgFolder) {
  TFolders folders = ChooseFolders("/opt/quintrel", false, "/x/data", "/home/ann");
  EXPECT_EQ(folders.ProgramDir, "/opt/quintrel/");
  EXPECT_EQ(folders.DataDir, "/opt/quintrel/");
  EXPECT_EQ(folders.UserDir, "/x/data/quintrel/");
  EXPECT_EQ(ChooseFolders("/opt/quintrel/", true, "/x/data", "/home/ann").UserDir,
            "/opt/quintrel/");
  // With nowhere else known, the program's folder stays the user folder.
  EXPECT_EQ(ChooseFolders("/opt/quintrel", false, nullptr, nullptr).UserDir, "/opt/quintrel/");
}

TEST_F(Folders, AtomicWriteCreatesTheFolderAndReplacesWholeFiles) {
  std::string path = Dir / "a/b/Saved Hands.INI";
  const char first[] = "first version, long";
  ASSERT_TRUE(WriteFileAtomically(path, first, sizeof first - 1));
  ::chmod(path.c_str(), 0640);
  const char second[] = "second";
  ASSERT_TRUE(WriteFileAtomically(path, second, sizeof second - 1));
  auto bytes = ReadBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "second");
  EXPECT_EQ(FolderEntries(Dir / "a/b"), std::vector<std::string>{"Saved Hands.INI"});
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);  // the old file's permissions are kept
}

// A file reached through a link is replaced where the link points, and the
// link stays a link.
TEST_F(Folders, AtomicWriteThroughALinkReplacesTheFileItPointsTo) {
  std::filesystem::create_directories(Dir / "synced");
  const std::string target = Dir / "synced/Saved Hands.INI";
  const std::string link = Dir / "Saved Hands.INI";
  WriteBytes(target, {'o', 'l', 'd'});
  std::filesystem::create_symlink(target, link);
  const char text[] = "new";
  ASSERT_TRUE(WriteFileAtomically(link, text, sizeof text - 1));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  auto bytes = ReadBytes(target);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
}

// A save killed before its rename leaves its temporary file; the next good
// save clears the old ones and leaves a young one (a save under way) and
// other files alone.
TEST_F(Folders, AtomicWriteClearsTemporariesOfKilledSaves) {
  const std::string stale = Dir / ".Options.DAT.a1B2c3";
  const std::string young = Dir / ".Options.DAT.x9Y8z7";
  const std::string other = Dir / ".Saved Hands.INI.q1w2e3";
  for (const std::string& name : {stale, young, other}) WriteBytes(name, {1, 2, 3});
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(stale, old);
  std::filesystem::last_write_time(other, old);
  ASSERT_TRUE(WriteFileAtomically(Dir / "Options.DAT", "x", 1));
  EXPECT_EQ(FolderEntries(Dir.Path()),
            (std::vector<std::string>{".Options.DAT.x9Y8z7", ".Saved Hands.INI.q1w2e3",
                                      "Options.DAT"}));
}

TEST_F(Folders, AtomicWriteOverAFolderFailsWithTheFileNamed) {
  std::filesystem::create_directories(Dir / "Options.DAT/inside");
  TIoResult result = WriteFileAtomically(Dir / "Options.DAT", "x", 1);
  EXPECT_FALSE(result);
  EXPECT_EQ(MessageDump(result.Problem).rfind("FileNotSaved(\"" + Dir / "Options.DAT" + "\", ", 0), 0u)
      << MessageDump(result.Problem);
  EXPECT_EQ(FolderEntries(Dir.Path()), std::vector<std::string>{"Options.DAT"});
}

}  // namespace
}  // namespace quintrel
