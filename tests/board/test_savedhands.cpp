// Saving finished boards, the next board number, the comment, deleting
// boards and checking a saved board before it is replayed.
#include "SavedHandsTestSupport.h"
#include "model/CommaText.h"
#include "model/Common.h"
#include "board/BoardState.h"
#include "dealer/ZetUnit.h"

#include <cerrno>
#include <filesystem>

namespace quintrel::board::testing {
namespace {

using Names = std::vector<std::string>;

TEST_F(SavedHandsTest, FirstSaveCreatesTheFileWithSectionOne) {
  TSavedHandsFile& file = SavedHands().File;
  // Opening with no file on disk gives an empty INI and no error.
  file.OpenUserFile();  // no file yet
  EXPECT_EQ(file.Ini().SectionCount(), 0u);
  // A single blank is what the untouched dialog hands over, and it is written as a "Comment= "
  // line, as the comment cases below show.
  const TSaveResult saved = SaveBoard(file, FixtureBoard(), " ");  // the dialog untouched
  ASSERT_TRUE(saved.Saved);
  EXPECT_TRUE(saved.Written.Ok) << MessageDump(saved.Written.Problem);
  EXPECT_EQ(saved.Section, "1");
  // The whole file is compared byte for byte with the fixture's section "1".
  EXPECT_EQ(ReadText(Path()), FixtureSection("1"));
}

// The next number is the highest number plus one: with 1, 2 and 10 it is 11, not the count plus
// one (4) and not the last name in text order plus one (3).
TEST_F(SavedHandsTest, NextSaveTakesOneMoreThanTheHighestNumber) {
  // Three saved boards in sections 1, 2 and 10.
  TSavedHandsFile& file = Open(FixtureSection("1") + FixtureSection("10") + FixtureSection("2"));
  ASSERT_TRUE(SaveBoard(file, FixtureBoard(), " ").Written.Ok);
  // Sections are written in text order, so "11" lands between "10" and "2".
  EXPECT_EQ(ReadText(Path()),
            FixtureSection("1") + FixtureSection("10") + FixtureSection("11") + FixtureSection("2"));
}

// NextSectionName gives no value at all when the highest number is already the largest 32-bit
// signed integer.
TEST(NextSectionName, PassesOverNamesThatAreNoNumbersAndNeverReusesOne) {
  struct TCase {
    std::string file;
    std::optional<std::string> next;
  };
  const TCase cases[] = {
      {"", "1"},
      {"[5]\r\nK=v\r\n", "6"},
      {"[-7]\r\nK=v\r\n[0]\r\nK=v\r\n", "1"},         // numbers below 1 do not lower it
      {"[x]\r\nK=v\r\n[3]\r\nK=v\r\n", "4"},          // a name that is no number is passed over
      {"[ 8 ]\r\nK=v\r\n[+9]\r\nK=v\r\n", "10"},      // blanks and a sign are allowed
      {"[12abc]\r\nK=v\r\n[99999999999]\r\nK=v\r\n", "1"},  // beyond 32 bits: no number
      {"[2147483646]\r\nK=v\r\n", "2147483647"},
      {"[2147483647]\r\nK=v\r\n", std::nullopt},      // no number left
  };
  // Each text is parsed into a fresh TIniFile; "12abc" and the eleven-digit name are both passed
  // over, so with nothing else in the file the next name is "1".
  for (const TCase& c : cases) EXPECT_EQ(NextSectionName(TIniFile(c.file)), c.next) << c.file;
}

TEST_F(SavedHandsTest, SaveRefusesWhenNoBoardNumberIsLeft) {
  // 2147483647 is the largest 32-bit signed integer, so no number is left above it.
  const std::string text = "[2147483647]\r\nContract=4S\r\n\r\n[A]\r\nContract=3N\r\n\r\n";
  TSavedHandsFile& file = Open(text);
  const TSaveResult saved = SaveBoard(file, FixtureBoard(), "comment");
  EXPECT_FALSE(saved.Saved);
  EXPECT_EQ(MessageDump(saved.Message), "NoBoardNumberLeft");
  EXPECT_EQ(file.Ini().SectionNames(), (Names{"2147483647", "A"}));
  EXPECT_FALSE(file.Ini().Changed());
  // A refused save leaves memory unchanged and writes nothing, so the bytes on disk are exactly
  // the ones opened.
  EXPECT_EQ(ReadText(Path()), text);
}

TEST_F(SavedHandsTest, NonNumericSectionDoesNotStopTheSave) {
  // A name that is no number plays no part in the numbering: the new board takes 5, and when
  // written the name sorts after the numbered sections.
  TSavedHandsFile& file = Open("[My best hand]\r\nContract=7N\r\n\r\n" + FixtureSection("4"));
  const TSaveResult saved = SaveBoard(file, FixtureBoard(), " ");
  EXPECT_EQ(saved.Section, "5");
  EXPECT_EQ(ReadText(Path()), FixtureSection("4") + FixtureSection("5") +
                                  "[My best hand]\r\nContract=7N\r\n\r\n");
}

TEST_F(SavedHandsTest, CommentLinesFollowTheDialog) {
  struct TCase {
    std::string comment;
    std::string line;  // the section's last line; "" for no comment line
  };
  const TCase cases[] = {
      {" ", "Comment= "},                        // untouched: the dialog's one blank
      {"", ""},                                  // emptied: no line
      {"Two\r\nlines\nhere", "Comment=Two  lines here"},  // line breaks become blanks
      {std::string(300, 'c'), "Comment=" + std::string(247, 'c')},
      {"ends in ~", "Comment=ends in ~"},
  };
  // A fresh file for each case, so each save lands in section "1".
  for (const TCase& c : cases) {
    TSavedHandsFile file;
    SaveBoard(file, FixtureBoard(), c.comment);
    // ValueExists tells an absent comment line apart from a comment line with an empty value.
    EXPECT_EQ(file.Ini().ValueExists("1", "Comment"), !c.line.empty()) << c.comment;
    if (!c.line.empty()) {
      EXPECT_EQ("Comment=" + file.Ini().ReadString("1", "Comment", "-"), c.line);
    }
    // When a comment line is written, it is the section's last line. Worked cases: CR LF turns
    // into two blanks and LF into one, and 300 characters are cut to 247, since "Comment=" takes 8
    // of a line's 255.
    EXPECT_EQ(file.Ini().Sections().front().Lines.back().substr(0, 8) == "Comment=", !c.line.empty());
  }
}

TEST_F(SavedHandsTest, KeysFollowTheBoard) {
  TTableBoard passedOut = FixtureBoard();
  passedOut.BidList = {"P", "P", "P", "P"};
  passedOut.Auction.LastCall = CallPass;
  passedOut.HandScore = 0;
  passedOut.PlayedTricks.clear();
  // An empty lead director gives no LeadDirector line, and the cleared play record gives an empty
  // Plays value.
  passedOut.LeadDirector = "";
  TTableBoard redoubled = FixtureBoard();
  redoubled.Auction.LastCall = 20;  // 4H
  redoubled.Auction.Doubled = 2;
  redoubled.Auction.Declarer = East;
  redoubled.Dealer = West;
  redoubled.Vulnerability = 3;
  redoubled.HandScore = -880;
  redoubled.LeadDirector = "SH";
  redoubled.BidList = {"1H", "X", "XX", "2S(!)", "P", "4H", "X", "XX", "P", "P", "P"};

  TSavedHandsFile file;
  SaveBoard(file, passedOut, "");
  SaveBoard(file, redoubled, "");
  // Two saves into one empty file take sections "1" and "2" in turn.
  const TIniFile& ini = file.Ini();
  EXPECT_EQ(ini.ReadString("1", "Contract", "-"), "Pass");
  EXPECT_EQ(ini.ReadString("1", "Score", "-"), "0");
  EXPECT_EQ(ini.ReadString("1", "Plays", "-"), "");
  EXPECT_FALSE(ini.ValueExists("1", "LeadDirector"));
  EXPECT_EQ(ini.ReadString("2", "Contract", "-"), "4HXX");
  EXPECT_EQ(ini.ReadString("2", "Score", "-"), "-880");
  EXPECT_EQ(ini.ReadString("2", "Declarer", "-"), "E");
  EXPECT_EQ(ini.ReadString("2", "Dealer", "-"), "W");
  EXPECT_EQ(ini.ReadString("2", "Vulnerability", "-"), "Both");
  EXPECT_EQ(ini.ReadString("2", "Bids", "-"), "1H,X,XX,2S(!),P,4H,X,XX,P,P,P");
  std::vector<std::string> keys;
  for (const std::string& line : ini.Sections()[1].Lines) keys.push_back(line.substr(0, line.find('=')));
  // The keys follow this fixed order; Comment is absent here because both saves passed an empty
  // comment.
  EXPECT_EQ(keys, (Names{"Dealer", "Vulnerability", "Deal", "Declarer", "Bids", "Lights", "Points",
                         "Generator", "Plays", "LeadDirector", "Contract", "Score"}));
}

// The contract as the chooser lists it: the call without its suit escape,
// and the doubling after it.
TEST_F(SavedHandsTest, ContractKeyNamesTheCallAndItsDoubling) {
  struct TCase {
    TBidCode call;
    int doubled;
    const char* key;
  };
  const TCase cases[] = {
      {21, 0, "4S"}, {21, 1, "4SX"}, {7, 1, "1NX"}, {3, 1, "1CX"}, {37, 2, "7NXX"}, {CallPass, 0, "Pass"},
  };
  // One file for every case, so each save takes the next section, and the key is read back through
  // the section that save reports.
  TSavedHandsFile file;
  for (const TCase& c : cases) {
    TTableBoard board = FixtureBoard();
    board.Auction.LastCall = c.call;
    board.Auction.Doubled = c.doubled;
    const TSaveResult saved = SaveBoard(file, board, "");
    ASSERT_TRUE(saved.Saved);
    EXPECT_EQ(file.Ini().ReadString(saved.Section, "Contract", "-"), c.key);
  }
}

TEST(CommaText, WritesWhatTheListReaderReadsBack) {
  struct TCase {
    std::vector<std::string> items;
    std::string text;
  };
  const TCase cases[] = {
      {{}, ""},
      {{""}, "\"\""},
      {{"1S", "P", "4S"}, "1S,P,4S"},
      {{"1S (5+)", "a,b", "say \"hi\"", "tab\tin"}, "\"1S (5+)\",\"a,b\",\"say \"\"hi\"\"\",\"tab\tin\""},
      {{"1S", "", "P"}, "1S,,P"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(MakeCommaText(c.items), c.text);
    // The read-back is checked for the empty list and the lists of several items; the one
    // single-item case is only checked as written.
    if (c.items.size() != 1) {
      EXPECT_EQ(SplitCommaText(c.text), c.items) << c.text;
    }
  }
}

// Two files joined into one: a number that stands twice keeps its first
// board, and the later ones are kept under the next free numbers.
TEST_F(SavedHandsTest, RepeatedBoardNumbersAreKeptUnderFreeNumbers) {
  // Two joined files repeat 3 and 7; the first of each stays, and the later ones move to the next
  // free numbers in the order they stand, 8 and 9, since the highest number is 7.
  Open("[3]\r\nComment=first\r\n\r\n[7]\r\nComment=seventh\r\n\r\n"
       "[3]\r\nComment=second\r\n\r\n[7]\r\nComment=other seventh\r\n\r\n");
  TSavedHandsFile& file = SavedHands().File;
  // Repeated sections do not make the file unreadable.
  EXPECT_FALSE(file.Unreadable());
  EXPECT_EQ(file.Ini().ReadString("3", "Comment", "-"), "first");
  EXPECT_EQ(file.Ini().ReadString("8", "Comment", "-"), "second");
  EXPECT_EQ(file.Ini().ReadString("9", "Comment", "-"), "other seventh");
  // The renumbering counts as a change, so Flush writes the file and the repeats reach the disk
  // under their new numbers.
  ASSERT_TRUE(file.Flush().Ok);
  EXPECT_EQ(ReadText(Path()),
            "[3]\r\nComment=first\r\n\r\n[7]\r\nComment=seventh\r\n\r\n"
            "[8]\r\nComment=second\r\n\r\n[9]\r\nComment=other seventh\r\n\r\n");
}

// Saved as UTF-16 or no text at all: taken as unreadable, so that no write
// replaces the boards in it.
TEST_F(SavedHandsTest, AFileWithNulBytesIsUnreadableAndNeverWritten) {
  // The length is given explicitly because the bytes hold NULs, which would otherwise end the
  // literal early.
  const std::string utf16("\xFF\xFE[\0" "1\0]\0\r\0\n\0", 12);
  TSavedHandsFile& file = Open(utf16);
  EXPECT_TRUE(file.Unreadable());
  // The notice names the file's path; TakeReadNotice hands it over once.
  EXPECT_EQ(MessageDump(file.TakeReadNotice()), "SavedFileNotice(SavedFileNotText(\"" + Path() + "\"))");
  EXPECT_FALSE(SaveBoard(file, FixtureBoard(), " ").Saved);
  file.Flush();
  // Neither the refused save nor the flush touches the file's bytes.
  EXPECT_EQ(ReadText(Path()), utf16);
}

TEST_F(SavedHandsTest, ErasedBoardsReachTheDiskWithTheNextSave) {
  const std::string three = FixtureSection("1") + FixtureSection("2") + FixtureSection("3");
  TSavedHandsFile& file = Open(three);
  // Erasing changes memory only; the change waits for the next write.
  file.Ini().EraseSection("2");
  EXPECT_EQ(ReadText(Path()), three);  // deleting writes nothing
  ASSERT_TRUE(SaveBoard(file, FixtureBoard(), " ").Written.Ok);
  // The new board takes 4, one above the highest number left (3), so the erased 2 is not reused.
  EXPECT_EQ(ReadText(Path()), FixtureSection("1") + FixtureSection("3") + FixtureSection("4"));
}

TEST_F(SavedHandsTest, ErasedBoardsReachTheDiskWhenTheFileObjectGoes) {
  WriteText(Path(), FixtureSection("1") + FixtureSection("2"));
  {
    TSavedHandsFile file;
    file.OpenUserFile();
    // No save and no Flush follow; leaving the block is what writes the erasure, as the next check
    // shows.
    file.Ini().EraseSection("1");
  }
  EXPECT_EQ(ReadText(Path()), FixtureSection("2"));
}

TEST_F(SavedHandsTest, FailedWriteIsReportedAndTheBoardStaysInMemory) {
  // The file's folder cannot be made: a plain file stands in its way.
  WriteText(Dir / "blocked", "");
  TSavedHandsFile file;
  file.Open("", Dir / "blocked/Saved Hands.INI");
  const TSaveResult saved = SaveBoard(file, FixtureBoard(), " ");
  // Saved means the board is in memory; Written reports the disk, and here the two differ.
  EXPECT_TRUE(saved.Saved);
  EXPECT_FALSE(saved.Written.Ok);
  EXPECT_EQ(MessageDump(saved.Written.Problem).rfind("FileNotSaved(\"" + Dir / "blocked/Saved Hands.INI\"", 0), 0u)
      << MessageDump(saved.Written.Problem);
  EXPECT_TRUE(file.Ini().Changed());
  EXPECT_TRUE(file.Ini().SectionExists("1"));
  // Discard is called before the object goes away, since, as the test before shows, going away
  // writes pending changes.
  file.Discard();
}

// A file that cannot be read whole.

// Hands out a file's bytes from the disk a few at a time, failing where
// told: at opening, or with an input/output error once some bytes are out.
class TFailingSource final : public TFileSource {
 public:
  // A nonzero value is returned from Open as its error number.
  int OpenError = 0;
  // The byte offset at which Read starts to fail with EIO; npos means it never fails.
  std::size_t FailAfter = std::string::npos;

  // Reads the whole file from disk up front and then hands it out from memory; returns 0 on
  // success and ENOENT when no file is there.
  int Open(const std::string& path) override {
    if (OpenError != 0) return OpenError;
    if (!std::filesystem::exists(path)) return ENOENT;
    bytes_ = ReadText(path);
    at_ = 0;
    return 0;
  }
  // At most 10 bytes a call, so the reader must loop, and the count is cut at FailAfter so the
  // error falls exactly there. With FailAfter 30 the calls give 10, 10 and 10 bytes, then -1 with
  // EIO. At the end of the bytes the count is 0.
  std::ptrdiff_t Read(char* buffer, std::size_t size, int& error) override {
    if (at_ >= FailAfter) {
      error = EIO;
      return -1;
    }
    const std::size_t n = std::min({size, std::size_t(10), bytes_.size() - at_, FailAfter - at_});
    bytes_.copy(buffer, n, at_);
    at_ += n;
    return std::ptrdiff_t(n);
  }
  // Nothing is held open, so there is nothing to close.
  void Close() override {}

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

TEST_F(SavedHandsTest, UnreadableFileIsToldOfOnceAndNeverWrittenOver) {
  const std::string old = FixtureSection("1") + FixtureSection("2") + FixtureSection("3");
  struct TCase {
    const char* what;
    int openError;          // of the failing source; -1: the disk
    std::size_t failAfter;  // bytes read before the error
    const char* reason;     // the system's words
  };
  const std::vector<TCase> cases = {
      {"no permission", EACCES, std::string::npos, "Permission denied"},
      {"read error after two boards", 0, FixtureSection("1").size() * 2 + 3, "Input/output error"},
      {"a folder of that name", -1, 0, "Is a directory"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A negative error selects a folder named like the file, read through the real disk files, so
    // the system itself reports the error.
    const bool folder = c.openError < 0;
    // Clears the file or folder the previous case left behind.
    std::filesystem::remove_all(Path());
    if (folder) {
      std::filesystem::create_directory(Path());
      // The old boards sit inside the folder, so the check at the end can show that nothing in it
      // changed.
      WriteText(Path() + "/inside", old);
    } else {
      WriteText(Path(), old);
    }
    const std::string held = folder ? Path() + "/inside" : Path();
    TFailingSource failing;
    failing.OpenError = c.openError;
    failing.FailAfter = c.failAfter;
    {
      TSavedHandsFile file;
      file.OpenUserFile(folder ? DiskFiles() : failing);
      EXPECT_TRUE(file.Unreadable());
      // Boards read before the error are dropped along with the rest, so nothing partial is kept.
      EXPECT_EQ(file.Ini().SectionCount(), 0u);  // not the boards read before the error
      // The file and the system's reason.
      const std::string failure = "SavedFileUnreadable(\"" + Path() + "\", " + c.reason + ")";
      EXPECT_EQ(MessageDump(file.TakeReadNotice()), "SavedFileNotice(" + failure + ")");
      // A second call gives nothing: the reason is told only once.
      EXPECT_FALSE(file.TakeReadNotice());  // told once

      const TSaveResult saved = SaveBoard(file, FixtureBoard(), " ");
      EXPECT_FALSE(saved.Saved);
      EXPECT_EQ(MessageDump(saved.Message), "BoardNotSaved(" + failure + ")");
      // With no change pending, Flush succeeds even on an unreadable file.
      EXPECT_TRUE(file.Flush().Ok);  // nothing to write
      file.Ini().WriteString("9", "Contract", "3N");  // a change all the same
      const TIoResult flushed = file.Flush();
      EXPECT_FALSE(flushed.Ok);
      // Once a change is pending, Flush refuses and gives the same reason as the read.
      EXPECT_EQ(MessageDump(flushed.Problem), "SavedFileNotWritten(" + failure + ")");
    }  // freeing the object writes nothing either
    EXPECT_EQ(std::filesystem::is_directory(Path()), folder);
    EXPECT_EQ(ReadText(held), old);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Dir.Path()))
      left.push_back(entry.path().filename().string());
    // The folder's listing holds only the saved-hands file, so neither a refused write nor the
    // object's going away made any other file.
    EXPECT_EQ(left, Names{SavedHandsFileName});  // no other file beside it
  }
}

TEST_F(SavedHandsTest, SaveReadsAnUnreadableFileAgainAndKeepsItsBoards) {
  const std::string old = FixtureSection("1") + FixtureSection("2");
  WriteText(Path(), old);
  TFailingSource failing;
  // Thirty bytes is less than one fixture section, so the read fails inside the first board.
  failing.FailAfter = 30;
  // Later saves read through this same source again, which is why changing FailAfter below lets
  // the second save succeed.
  SavedHands().File.OpenUserFile(failing);
  TSavedHandsFile& file = SavedHands().File;
  ASSERT_TRUE(file.Unreadable());
  EXPECT_FALSE(SaveBoard(file, FixtureBoard(), " ").Saved);
  // The refused save wrote nothing, so both old boards are still on disk.
  EXPECT_EQ(ReadText(Path()), old);

  failing.FailAfter = std::string::npos;  // mended
  const TSaveResult saved = SaveBoard(file, FixtureBoard(), " ");
  ASSERT_TRUE(saved.Saved) << MessageDump(saved.Message);
  EXPECT_TRUE(saved.Written.Ok) << MessageDump(saved.Written.Problem);
  EXPECT_FALSE(file.Unreadable());
  EXPECT_EQ(saved.Section, "3");
  // The mended read finds boards 1 and 2, so the new board takes 3 and the file is written with
  // all three.
  EXPECT_EQ(ReadText(Path()), old + FixtureSection("3"));
}

TEST_F(SavedHandsTest, ReadOnlyProgramFolderIsReadAndTheUserFolderWritten) {
  TempFolder user;
  // Pointing the user folder elsewhere makes the file read at Path() and the file written two
  // different files.
  Game.Folders.UserDir = user.Path();
  const std::string old = FixtureSection("1");
  WriteText(Path(), old);
  SavedHands().File.OpenUserFile();
  ASSERT_TRUE(SaveBoard(SavedHands().File, FixtureBoard(), " ").Written.Ok);
  EXPECT_EQ(ReadText(Path()), old);
  // The user folder gets the old board along with the new one, so its file does not hide what the
  // program folder held.
  EXPECT_EQ(ReadText(user / SavedHandsFileName), old + FixtureSection("2"));

  // The program folder's file unreadable: the user folder gets nothing
  // that would hide its boards.
  std::filesystem::remove(user / SavedHandsFileName);
  TFailingSource failing;
  failing.OpenError = EACCES;
  SavedHands().File.OpenUserFile(failing);
  EXPECT_FALSE(SaveBoard(SavedHands().File, FixtureBoard(), " ").Saved);
  // With the program folder's file unreadable, the refused save makes no file in the user folder
  // at all.
  EXPECT_FALSE(std::filesystem::exists(user / SavedHandsFileName));
  EXPECT_EQ(ReadText(Path()), old);
}

// Replaying.

TEST_F(SavedHandsTest, SavedBoardReadsBackAsItWasSaved) {
  TSavedHandsFile& file = Open("");
  // Dealt by East, West declares, East-West vulnerable: none of them the
  // replay's defaults.
  TTableBoard board = FixtureBoard();
  board.Dealer = East;
  board.Auction.Declarer = West;
  board.Vulnerability = 2;
  board.LeadDirector = "SH";
  SaveBoard(file, board, "A comment");
  // Vulnerability 2 is written as "EW".
  EXPECT_EQ(file.Ini().ReadString("1", "Vulnerability", "-"), "EW");
  // The section is parsed back into a board, and each field is compared with what was saved.
  const TReplayResult replay = ReadSavedBoard(file.Ini(), "1");
  ASSERT_EQ(replay.Kind, TReplayResult::Ready) << MessageDump(replay.Message);
  const TTableBoard& b = replay.Board;
  EXPECT_EQ(b.BoardNo, 1);
  EXPECT_EQ(b.Dealer, East);
  EXPECT_EQ(b.Auction.Declarer, West);
  EXPECT_EQ(b.Vulnerability, 2);
  EXPECT_EQ(b.Deal, FixtureDeal);
  EXPECT_EQ(b.BidList, (Names{"1C", "P", "1S", "P", "2S", "P", "4S", "P", "P", "P"}));
  EXPECT_EQ(b.Lights, (Names{"Y", "0", "G", "0", "Y", "0", "R", "0", "0", "0"}));
  EXPECT_EQ(b.PointsText, "N:14 14 1 0");
  EXPECT_EQ(b.HandSeedText, "-1234567");
  EXPECT_EQ(b.LeadDirector, "SH");
  EXPECT_EQ(b.Comment, "A comment");
  EXPECT_EQ(b.Holdings[North][Spades], RankBitOfChar('A') | RankBitOfChar('6') |
                                           RankBitOfChar('4') | RankBitOfChar('3'));
}

TEST(ReadSavedBoard, MissingKeysTakeTheReplayDefaults) {
  const TIniFile ini(std::string("[7]\r\nDeal=") + FixtureDeal +
                     "\r\nBids=p,p,1c,p,p,p\r\nLights=y,0,g\r\nPoints=N:14 14 1 0\r\n"
                     "Generator=" + std::string(100, '9') + "\r\n");
  // The section has no Dealer, Declarer, Vulnerability, LeadDirector or Comment key, so each takes
  // its default; the 100-digit generator value is cut to 80.
  const TReplayResult replay = ReadSavedBoard(ini, "7");
  ASSERT_EQ(replay.Kind, TReplayResult::Ready) << MessageDump(replay.Message);
  const TTableBoard& b = replay.Board;
  EXPECT_EQ(b.BoardNo, 7);
  EXPECT_EQ(b.Dealer, South);
  EXPECT_EQ(b.Auction.Declarer, South);
  EXPECT_EQ(b.Vulnerability, 0);
  EXPECT_EQ(b.LeadDirector, "-");
  EXPECT_EQ(b.Comment, "-");
  EXPECT_EQ(b.HandSeedText, std::string(80, '9'));
  // The lights are upper-cased too, as the next check shows.
  EXPECT_EQ(b.BidList, (Names{"P", "P", "1C", "P", "P", "P"}));  // small letters accepted
  EXPECT_EQ(b.Lights, (Names{"Y", "0", "G"}));

  // Without any lights the default "-" stands for none.
  const TIniFile unlit(std::string("[8]\r\nDeal=") + FixtureDeal + "\r\nBids=\r\nPoints=N:1 2 3 4\r\n");
  // Empty calls with no Lights key still make a board that can be replayed.
  EXPECT_EQ(ReadSavedBoard(unlit, "8").Kind, TReplayResult::Ready);
}

TEST(ReadSavedBoard, DamagedBoardIsRefusedWithItsNumber) {
  struct TCase {
    const char* key;
    std::string value;  // "" with key "" for a missing deal
    const char* why;
  };
  const std::string deal = FixtureDeal;
  const TCase cases[] = {
      {"Deal", "-", "BoardDealDamaged(DealLength(1))"},
      {"Deal", deal.substr(0, 60), "BoardDealDamaged(DealLength(60))"},
      {"Deal", "N:AA43" + deal.substr(6), "BoardDealDamaged(DealCardTwice(\"AS\"))"},
      {"Bids", "1S,P,1z", "BoardCallsWrong(CallNoCall(3, \"1Z\", North))"},  // small letters are read
      {"Bids", "1S,P,1H", "BoardCallsWrong(BidNotAbove(3, \"1H\", North))"},
      {"Bids", "X", "BoardCallsWrong(DoubleWithoutBid(1, \"X\", South))"},
      {"Bids", "1S,P,X", "BoardCallsWrong(DoubleOfOwnSide(3, \"X\", North))"},
      {"Bids", "1S,X,P,XX", "BoardCallsWrong(RedoubleOfOpponents(4, \"XX\", East))"},
      {"Bids", "1S,P,P,P,2H", "BoardCallAfterEnd(5)"},
      {"Bids", "P,P,P,P,P", "BoardCallAfterEnd(5)"},
      {"Lights", "G,B", "BoardLightWrong(2, \"B\")"},
      {"Points", "N:14 14", "BoardPointsShort(\"N:14 14\")"},
  };
  // Each case replaces one key of an otherwise sound board; WriteString replaces the key's line,
  // so the damage stands alone.
  for (const TCase& c : cases) {
    // Dealt by South (the default): calls by South, West, North, East.
    std::string text = "[12]\r\nDeal=" + deal + "\r\nBids=1C,P,P,P\r\nLights=G\r\nPoints=N:1 2 3 4\r\n";
    TIniFile ini(text);
    // With dealer South, call 3 is North's and call 4 East's; four passes, or a contract followed
    // by three passes, end the auction, so a fifth call is refused as one after the end.
    ini.WriteString("12", c.key, c.value);
    const TReplayResult replay = ReadSavedBoard(ini, "12");
    EXPECT_EQ(replay.Kind, TReplayResult::Damaged) << c.key << "=" << c.value;
    EXPECT_EQ(MessageDump(replay.Message), "BoardDamaged(12, " + std::string(c.why) + ")");
  }
  // A missing deal, calls or points take "-", which is no board either.
  const std::string lines[] = {"Deal=" + deal, "Bids=1C,P,P,P", "Points=N:1 2 3 4"};
  // Each of the three needed lines is left out in turn.
  for (int missing = 0; missing < 3; ++missing) {
    std::string text = "[12]\r\n";
    for (int i = 0; i < 3; ++i)
      if (i != missing) text += lines[i] + "\r\n";
    EXPECT_EQ(ReadSavedBoard(TIniFile(text), "12").Kind, TReplayResult::Damaged) << lines[missing];
  }
}

TEST(ReadSavedBoard, SectionThatIsNoBoardNumberIsRefusedWithItsName) {
  const std::string body = std::string("Deal=") + FixtureDeal + "\r\nBids=P,P,P,P\r\nPoints=N:1 2 3 4\r\n";
  struct TCase {
    std::string name;
    const char* why;  // "" when the board is played
  };
  // Names are read as 32-bit signed numbers: 2147483648 is one above the largest and -2147483649
  // one below the smallest. "-99" is refused by itself, while "-98" and a number with blanks
  // around it are played.
  const TCase cases[] = {
      {"abc", "NameNoNumber"},
      {"12abc", "NameNoNumber"},
      {"99999999999999999999", "NumberTooHigh"},
      {"2147483648", "NumberTooHigh"},
      {"-2147483649", "NumberTooLow"},
      {"-99", "NameMinus99"},
      {"-98", ""},
      {" 7 ", ""},
  };
  std::string text;
  // All the cases share one file, one section each, with the same board under every name.
  for (const TCase& c : cases) text += "[" + c.name + "]\r\n" + body;
  const TIniFile ini(text);
  for (const TCase& c : cases) {
    const TReplayResult replay = ReadSavedBoard(ini, c.name);
    if (*c.why == '\0') {
      EXPECT_EQ(replay.Kind, TReplayResult::Ready) << c.name << ": " << MessageDump(replay.Message);
      continue;
    }
    EXPECT_EQ(replay.Kind, TReplayResult::Damaged) << c.name;
    EXPECT_EQ(MessageDump(replay.Message), "BoardNameRefused(\"" + c.name + "\", " + c.why + ")");
  }
  // Nothing chosen: nothing to say.
  EXPECT_EQ(ReadSavedBoard(ini, "").Kind, TReplayResult::NoBoard);
  // An empty choice gives no message, so there is nothing to show the learner.
  EXPECT_FALSE(ReadSavedBoard(ini, "").Message);
}

TEST(ReadSavedBoard, AcceptsEveryAuctionTheTableCanBid) {
  // The legal auctions include the empty one, an unfinished one and calls written with a suit
  // escape; each is joined by MakeCommaText exactly as a save would write it.
  const std::vector<Names> legal = {
      {},
      {"P", "P", "P"},                                        // not yet over: passes follow
      {"1C", "X", "XX", "P", "P", "P"},
      {"1C", "P", "P", "X", "XX", "1H", "X", "P", "P", "XX", "P", "P", "P"},
      {"P", "P", "P", "1S", "P", "P", "P"},                   // the fourth seat opens
      {"1N(!)", "P", "2C(!)", "P", "2~S", "P", "7N", "P", "P", "P"},
  };
  for (const Names& calls : legal) {
    const TIniFile ini(std::string("[1]\r\nDealer=N\r\nDeal=") + FixtureDeal + "\r\nBids=" +
                       MakeCommaText(calls) + "\r\nPoints=N:1 2 3 4\r\n");
    const TReplayResult replay = ReadSavedBoard(ini, "1");
    EXPECT_EQ(replay.Kind, TReplayResult::Ready) << MessageDump(replay.Message);
  }
}

TEST_F(SavedHandsTest, BoardAtTheTableIsSavedAndReplayedFromItsFirstCall) {
  // A finished board at the table.
  const TTableBoard fixture = FixtureBoard();
  Game.Dealer = fixture.Dealer;
  Game.Vulnerability = fixture.Vulnerability;
  Game.DealText = fixture.Deal;
  Game.Declarer = fixture.Auction.Declarer;
  Game.Lights = fixture.Lights;
  Game.LastCall = fixture.Auction.LastCall;
  Game.HandScore = fixture.HandScore;
  Board.BidList = fixture.BidList;
  Board.PointsText = fixture.PointsText;
  Board.HandSeedText = fixture.HandSeedText;
  // An empty lead director writes no LeadDirector line, which is why the replay below reads "-".
  Board.LeadDirector = "";
  TSavedHandsFile& file = Open("");
  ASSERT_TRUE(SaveBoard(file, BoardAtTable(), " ").Written.Ok);
  std::string expected = FixtureSection("1");
  // 18 is the length of "Plays=2H AH+ 5H 9H"; the table's board has no play record, so only the
  // key itself is written.
  expected.replace(expected.find("Plays=2H AH+ 5H 9H"), 18, "Plays=");  // no play record
  EXPECT_EQ(ReadText(Path()), expected);

  // Another board comes, dealt by West with East declaring and everyone
  // vulnerable; then the saved one is replayed.
  Game.BoardNo = 40;
  Game.Dealer = West;
  Game.Declarer = East;
  Game.Vulnerability = 3;
  Game.DealText = "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";
  Board.BidList = {"7N"};
  Board.HandSeedText = "1";
  Board.LeadDirector = "H";
  const TReplayResult replay = ReadSavedBoard(file.Ini(), "1");
  ASSERT_EQ(replay.Kind, TReplayResult::Ready) << MessageDump(replay.Message);
  StartSavedBoard(replay.Board);
  EXPECT_EQ(Game.BoardNo, 1);
  EXPECT_EQ(Game.DealText, FixtureDeal);
  EXPECT_EQ(Board.HandSeedText, "-1234567");
  // The saved section has no lead director, so both the board and the game take the default "-".
  EXPECT_EQ(Board.LeadDirector, "-");
  EXPECT_EQ(Game.LeadCode, "-");
  EXPECT_EQ(Game.Dealer, North);
  EXPECT_EQ(Game.Declarer, South);
  EXPECT_EQ(Game.Vulnerability, 1);  // North-South
  EXPECT_EQ(Game.PlayerToPlay, North);  // the dealer calls first
  EXPECT_EQ(Game.Holdings[North][Spades], replay.Board.Holdings[North][Spades]);
  // The auction starts again from the first call.
  EXPECT_EQ(Game.GameState, PhaseAuction);
  // Fewer than four calls made: the replay starts the auction again rather than restoring the
  // saved calls.
  EXPECT_LT(Game.BidCount, 4);
}

}  // namespace
}  // namespace quintrel::board::testing
