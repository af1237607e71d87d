/*
 * Tests the options record as an 80-byte image and the options file that holds it. EncodeOptions
 * and DecodeOptions turn each field into its offset, little-endian. LoadOptions finds the file by
 * name in any letter case and keeps that name. When the file is short or its check value is wrong,
 * LoadOptions writes the defaults; it mends out-of-range fields and writes the result back at
 * once. SaveOptions writes the same image, into the user folder when one is set. The fixture tests
 * share Game and Dir, so each sets up its folders and files before calling LoadOptions.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "FileTestSupport.h"
#include "model/Options.h"

namespace quintrel {
namespace {

using testing::FolderEntries;
using testing::FolderTest;
using testing::ReadBytes;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// The file the defaults write when nothing was in memory before.
const Bytes DefaultImage = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x0D, 0x00, 0x00, 0x40, 0x80, 0x02,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xC0, 0xC0, 0x00, 0x00, 0x80, 0x80, 0x00,
    0xA6, 0xCA, 0xF0, 0x00, 0x00, 0x00, 0x80, 0x00, 0x01, 0x00, 0x00, 0x00, 0xC6, 0x12, 0x01, 0x00};

// A foreign file: byte i holds 0x80 + i, so the check value is wrong.
Bytes ForeignFile(std::size_t size) {
  // For the sizes used, 79 and 80, the last bytes are 0xCE and 0xCF, so the uint8_t cast never
  // wraps.
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = std::uint8_t(0x80 + i);
  return bytes;
}

// The defaults written over ForeignFile(80): the seat masks, the spare
// flag, the padding, SuitOrder and the unused bytes pass through.
const Bytes ForeignRewritten = {
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x04, 0x0D, 0x8B, 0x00, 0x40, 0x80, 0x02,
    0x00, 0x00, 0x92, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xAE, 0xAF,
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xC0, 0xC0, 0xC0, 0x00, 0x00, 0x80, 0x80, 0x00,
    0xA6, 0xCA, 0xF0, 0x00, 0x00, 0x00, 0x80, 0x00, 0x01, 0xC9, 0xCA, 0xCB, 0xC6, 0x12, 0x01, 0x00};

// Every field distinct, negative values and a palette colour included.
const Bytes EveryFieldImage = {
    0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0xFF, 0xFF, 0x09, 0x07, 0x0E, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF,
    0x06, 0x05, 0x01, 0x03, 0x41, 0x6E, 0x6E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0xE1,
    0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0x33, 0x22, 0x11, 0x00, 0xA4, 0xA4, 0xA4, 0x02,
    0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x01, 0x02, 0x03, 0xC6, 0x12, 0x01, 0x00};

// Copies the fixed-size image into a vector, so EXPECT_EQ can compare it with the byte tables and
// print both on a mismatch.
Bytes Image(const TOptionsRec& options) {
  TOptionsImage image = EncodeOptions(options);
  return {image.begin(), image.end()};
}

// 0x04030201 must come out as 01 02 03 04 at offset 0, which proves the little-endian order; -2
// must come out as FE FF FF FF.
TEST(OptionsImage, EveryFieldAtItsOffsetLittleEndian) {
  TOptionsRec o;
  o.SeatMask1 = 0x04030201;
  o.SeatMask2 = -2;
  o.ExtraFlag = 9;
  o.ThinkTime = 7;
  o.DeckBack = 14;
  o.Pad0B = 0x0C;
  o.DeckBackColor = -1;
  o.BidSystem = 6;
  o.Language = 5;
  o.SuitOrder = 1;
  SetPlayerName(o, "Ann");
  for (int i = 0; i < 10; ++i) o.Unused2E[i] = std::uint8_t(0xE0 + i);
  o.ScreenColors = {0x00112233, 0x02A4A4A4, 0, 0x7FFFFFFF};
  o.LightFaces = 0;
  o.Pad49 = {1, 2, 3};
  // The check value is part of the image, so it is set to the value a valid file carries.
  o.CheckValue = OptionsCheckValue;
  EXPECT_EQ(Image(o), EveryFieldImage);

  // Decoding the table and encoding it again must give the same bytes, so no field is lost or
  // narrowed, and signed fields come back negative.
  TOptionsImage image;
  std::copy(EveryFieldImage.begin(), EveryFieldImage.end(), image.begin());
  TOptionsRec back = DecodeOptions(image);
  EXPECT_EQ(Image(back), EveryFieldImage);
  EXPECT_EQ(back.SeatMask2, -2);
  EXPECT_EQ(back.DeckBackColor, -1);
  EXPECT_EQ(back.ScreenColors[1], 0x02A4A4A4);
  EXPECT_EQ(PlayerNameText(back), "Ann");
}

// Byte 0 of PlayerName holds the length, capped at 26, so a 30-character name keeps only its first
// 26 characters.
TEST(OptionsImage, PlayerNameIsCutTo26) {
  TOptionsRec o;
  SetPlayerName(o, std::string(30, 'x'));
  EXPECT_EQ(o.PlayerName[0], 26);
  EXPECT_EQ(PlayerNameText(o), std::string(26, 'x'));
}

using OptionsFile = FolderTest;

// With no file, LoadOptions creates exactly one file, Options.DAT, holding the default image, and
// sets Game.TableColour too.
TEST_F(OptionsFile, MissingFileGivesTheDefaultsWrittenAtOnce) {
  ASSERT_TRUE(LoadOptions());
  EXPECT_EQ(FolderEntries(Dir.Path()), std::vector<std::string>{"Options.DAT"});
  EXPECT_EQ(ReadBytes(Dir / "Options.DAT"), DefaultImage);
  EXPECT_EQ(Image(Game.Options), DefaultImage);
  EXPECT_EQ(Game.TableColour, 0xC0C0C0);
}

// At 79 bytes, one short of a full image, nothing is merged: the file becomes the plain defaults.
TEST_F(OptionsFile, ShortFileIsReplacedByTheDefaults) {
  WriteBytes(Dir / "Options.DAT", ForeignFile(79));
  ASSERT_TRUE(LoadOptions());
  EXPECT_EQ(ReadBytes(Dir / "Options.DAT"), DefaultImage);
}

// At 80 bytes with a bad check value, only the bytes the defaults set change. Here SuitOrder keeps
// 0x92, byte 0x12 of ForeignFile(80). The rewrite reuses the lowercase name and does not add a
// second file.
TEST_F(OptionsFile, ForeignFilePassesItsUnchangedBytesOnUnderItsOwnName) {
  WriteBytes(Dir / "options.dat", ForeignFile(80));
  ASSERT_TRUE(LoadOptions());
  EXPECT_EQ(FolderEntries(Dir.Path()), std::vector<std::string>{"options.dat"});
  EXPECT_EQ(ReadBytes(Dir / "options.dat"), ForeignRewritten);
  EXPECT_EQ(Image(Game.Options), ForeignRewritten);
  EXPECT_EQ(Game.Options.SuitOrder, 0x92);
}

// Changing only ThinkTime changes only byte 0x09, and the save goes to the name the load found.
TEST_F(OptionsFile, ValidFileIsReadAndSavedBackUnderTheNameFound) {
  WriteBytes(Dir / "OPTIONS.dat", EveryFieldImage);
  ASSERT_TRUE(LoadOptions());
  EXPECT_EQ(Image(Game.Options), EveryFieldImage);
  Game.Options.ThinkTime = 2;
  ASSERT_TRUE(SaveOptions());
  Bytes expected = EveryFieldImage;
  expected[0x09] = 2;
  EXPECT_EQ(FolderEntries(Dir.Path()), std::vector<std::string>{"OPTIONS.dat"});
  EXPECT_EQ(ReadBytes(Dir / "OPTIONS.dat"), expected);
}

// Each case stores one changed byte and expects only that byte to differ after loading. A card
// back above 14 becomes 13, a language or system above 6 becomes 0, a name length above 26 becomes
// 26, and think time is held to 1..10, so 0 becomes 1 and 11 becomes 10.
TEST_F(OptionsFile, FieldsUsedAsIndicesAreMendedOnLoad) {
  struct Case {
    const char* what;
    int offset;
    std::uint8_t stored, loaded;
  };
  const Case cases[] = {
      {"last card back", 0x0A, 14, 14},     {"card back 15", 0x0A, 15, 13},
      {"card back 255", 0x0A, 255, 13},     {"last language", 0x11, 6, 6},
      {"language 7", 0x11, 7, 0},           {"last system", 0x10, 6, 6},
      {"system 7", 0x10, 7, 0},             {"name of 26", 0x13, 26, 26},
      {"name of 27", 0x13, 27, 26},         {"name of 255", 0x13, 255, 26},
      {"think time 0", 0x09, 0, 1},         {"think time 1", 0x09, 1, 1},
      {"think time 10", 0x09, 10, 10},      {"think time 11", 0x09, 11, 10},
      {"think time 255", 0x09, 255, 10},
  };
  // Each pass overwrites Options.DAT, so no case depends on the one before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file = EveryFieldImage;
    file[c.offset] = c.stored;
    WriteBytes(Dir / "Options.DAT", file);
    ASSERT_TRUE(LoadOptions());
    Bytes expected = EveryFieldImage;
    expected[c.offset] = c.loaded;
    EXPECT_EQ(Image(Game.Options), expected);
  }
}

// The load falls back to the program folder; the save goes to the user folder and leaves the
// program folder's file as it was.
TEST_F(OptionsFile, ProgramFolderFileIsReadWhenTheUserFolderHasNone) {
  Game.Folders.ProgramDir = Dir / "program/";
  Game.Folders.UserDir = Dir / "user/";
  WriteBytes(Dir / "program/OPTIONS.DAT", EveryFieldImage);
  ASSERT_TRUE(LoadOptions());
  EXPECT_EQ(Image(Game.Options), EveryFieldImage);
  Game.Options.Language = 1;
  ASSERT_TRUE(SaveOptions());
  EXPECT_EQ(ReadBytes(Dir / "program/OPTIONS.DAT"), EveryFieldImage);
  Bytes expected = EveryFieldImage;
  expected[0x11] = 1;
  EXPECT_EQ(ReadBytes(Dir / "user/OPTIONS.DAT"), expected);
  // From now on the user folder's file is the one read.
  Game.Options = {};
  ASSERT_TRUE(LoadOptions());
  EXPECT_EQ(Game.Options.Language, 1);
}

// A plain file named blocker stops the settings folder from being made. LoadOptions then returns
// false but still leaves the defaults in Game.Options.
TEST_F(OptionsFile, DefaultsThatCannotBeWrittenAreReportedAndStillUsed) {
  WriteBytes(Dir / "blocker", {1});
  Game.Folders.UserDir = Dir / "blocker/settings/";
  TIoResult result = LoadOptions();
  EXPECT_FALSE(result);
  // rfind with position 0 matches only at the start, so this checks a prefix and leaves the final
  // reason argument open.
  EXPECT_EQ(MessageDump(result.Problem).rfind("FileNotSaved(\"" + Dir / "blocker/settings/Options.DAT" +
                                              "\", SaveNoFolder, ",
                                              0),
            0u)
      << MessageDump(result.Problem);
  EXPECT_EQ(Image(Game.Options), DefaultImage);
}

TEST_F(OptionsFile, FailedWriteLeavesTheOldFileWhole) {
  WriteBytes(Dir / "Options.DAT", EveryFieldImage);
  ASSERT_TRUE(LoadOptions());
  Game.Options.ThinkTime = 9;

  // A file size limit of 10 bytes stands in for a full disk.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit tight = saved;
  tight.rlim_cur = 10;
  // Going past the size limit raises SIGXFSZ, which would end the process; ignoring it makes the
  // write fail, and SaveOptions can report the failure.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  TIoResult result = SaveOptions();
  // The limit and the handler are restored before any check, so the tests after this one write
  // files normally.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(result);
  EXPECT_EQ(MessageDump(result.Problem).rfind("FileNotSaved(\"" + Dir / "Options.DAT" + "\", SaveWriting, ", 0),
            0u)
      << MessageDump(result.Problem);
  // The old file is unchanged byte for byte, and no other entry is left beside it.
  EXPECT_EQ(ReadBytes(Dir / "Options.DAT"), EveryFieldImage);
  EXPECT_EQ(FolderEntries(Dir.Path()), std::vector<std::string>{"Options.DAT"});
}

// ApplyOptions copies DeckBackColor, DeckBack, ScreenColors[0], LightFaces and SuitOrder into the
// Game fields the table reads.
TEST_F(OptionsFile, ApplyOptionsCopiesTheSettingsTheTableUses) {
  TOptionsImage image;
  std::copy(EveryFieldImage.begin(), EveryFieldImage.end(), image.begin());
  Game.Options = DecodeOptions(image);
  Game.Options.LightFaces = 1;
  ApplyOptions();
  EXPECT_EQ(Game.CardBackColour, -1);
  EXPECT_EQ(Game.CardBackDesign, 14);
  EXPECT_EQ(Game.TableColour, 0x00112233);
  EXPECT_EQ(Game.LightCardFaces, 1);
  EXPECT_EQ(Game.SuitOrderFlags, 1);
}

// Tags 0 to 3 index ScreenColors; any other tag, such as -1, 4 or 99, gives the fallback argument.
// DefaultColours resets both ScreenColors and TableColour.
TEST_F(OptionsFile, ColourByTagTakesScreenColoursZeroToThree) {
  Game.Options.ScreenColors = {0x10, 0x11, 0x12, 0x13};
  const std::pair<int, std::int32_t> cases[] = {{-1, 0x77}, {0, 0x10}, {1, 0x11}, {2, 0x12},
                                                {3, 0x13},  {4, 0x77}, {99, 0x77}};
  for (auto [tag, colour] : cases) EXPECT_EQ(ColourByTag(tag, 0x77), colour) << "tag " << tag;
  DefaultColours();
  EXPECT_EQ(ColourByTag(2, 0), 0xF0CAA6);
  EXPECT_EQ(Game.TableColour, 0xC0C0C0);
}

}  // namespace
}  // namespace quintrel
