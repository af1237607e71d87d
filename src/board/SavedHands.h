// The saved-hands file "Saved Hands.INI" and what the table does with it:
// saving a finished board, checking a saved board before it is replayed,
// and erasing boards. The file lives in memory from start-up to exit; a
// save writes it at once, erased boards reach the disk with the next save
// or at exit. Every write replaces the whole file atomically (a crash or a
// full disk leaves the old file or the new one, never part of one), and a
// write that fails says so and keeps the changes in memory.
//
// The file is read whole or not at all. One that is there but cannot be
// read to its end (no permission, a read error, a folder of that name)
// leaves the program with no saved boards and is never written over: the
// learner is told once, and every save is refused with the reason until
// the file reads whole (each save tries it again).
//
// Texts here are Windows-1252 bytes, as the file holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/IniFile.h"
#include "board/TableBoard.h"
#include "model/DealText.h"
#include "model/Message.h"
#include "model/Paths.h"
#include "model/Types.h"

namespace quintrel::board {

inline constexpr const char* SavedHandsFileName = "Saved Hands.INI";
// What a comment may hold: the line "Comment=" and 247 characters make 255.
inline constexpr std::size_t CommentLimit = IniLineLimit - 8;

// Where the file's bytes come from: the disk in the program, a source that
// fails part-way in tests.
class TFileSource {
 public:
  virtual ~TFileSource() = default;
  // Opens path for reading: 0, or the system's error number (ENOENT when
  // nothing is there).
  virtual int Open(const std::string& path) = 0;
  // Reads up to size bytes: how many, 0 at the end of the file, or -1 with
  // the system's error number in error.
  virtual std::ptrdiff_t Read(char* buffer, std::size_t size, int& error) = 0;
  virtual void Close() = 0;
};

// The disk: only a regular file opens (a folder gives EISDIR); reading
// never waits on a pipe or device.
TFileSource& DiskFiles();

// A whole file, or why it could not be read.
struct TFileText {
  enum TKind : std::uint8_t { Missing, Read, Failed };
  TKind Kind = Missing;
  std::string Bytes;  // the whole file when Read, nothing otherwise
  int Error = 0;      // the system's error number when Failed
};
TFileText ReadWholeFile(TFileSource& source, const std::string& path);

// The file object: the INI text in memory and the path it is written to.
class TSavedHandsFile {
 public:
  TSavedHandsFile() = default;
  TSavedHandsFile(const TSavedHandsFile&) = delete;
  TSavedHandsFile& operator=(const TSavedHandsFile&) = delete;
  // Freeing the object writes what is pending; a failure then can only be
  // lost, so the program calls Flush itself at exit and reports it.
  ~TSavedHandsFile();

  // Reads the file at readPath (at writePath when readPath is empty, so
  // that a folder standing there counts as a file that cannot be read);
  // writes go to writePath. A missing file gives no sections; so does one
  // that cannot be read whole, which makes the object Unreadable.
  void Open(const std::string& readPath, const std::string& writePath,
            TFileSource& source = DiskFiles());
  // The program's file, looked for in the user folder, else the program's.
  void OpenUserFile(TFileSource& source = DiskFiles());
  // Forgets everything without writing (for tests).
  void Discard();

  // The file is there but could not be read whole: nothing is written.
  bool Unreadable() const { return bool(readFailure_); }
  // Why, naming the file and the system's reason; no message when it was
  // read.
  const TMessage& ReadFailure() const { return readFailure_; }
  // The message for the learner about an unreadable file, the first time
  // it is asked for; no message after that and when the file was read.
  TMessage TakeReadNotice();
  // Reads an unreadable file again; true when it now reads whole (its
  // boards are then the object's, and writing works again).
  bool ReadAgain();

  TIniFile& Ini() { return ini_; }
  const TIniFile& Ini() const { return ini_; }
  const std::string& WritePath() const { return writePath_; }

  // When the file has changed: rewrites it whole and clears the mark; on a
  // failure the mark stays and the message names the file and the reason.
  // An unreadable file is never written.
  TIoResult Flush();

 private:
  void Read();

  TIniFile ini_;
  std::string readPath_;
  std::string writePath_;
  TFileSource* source_ = nullptr;
  TMessage readFailure_;
  bool noticeGiven_ = false;
};

// The module's state: the file object and the mode the chooser opens in.
struct TSavedHandsState {
  TSavedHandsFile File;
  bool SavedHandPlayMode = true;
};

// The program's one copy.
TSavedHandsState& SavedHands();
// Forgets the file without writing it and puts the mode back (for tests).
void ResetSavedHands();

// The comment as the file can hold it: line breaks become blanks, and it is
// cut to CommentLimit characters.
std::string CommentForFile(std::string_view comment);

// The contract as the file keeps it: "4S", "3NX", "6HXX", "Pass".
std::string ContractText(TBidCode lastCall, int doubled);

// The number a section name stands for; none when the name is no decimal
// integer (blanks around it and a sign allowed) within 32 bits.
std::optional<std::int32_t> SectionNumber(std::string_view name);

// The name of the section a new board is saved in: one more than the
// largest number among the names (names that are no number are passed
// over, numbers below 1 do not lower it), never a name that exists. None
// when no number is left.
std::optional<std::string> NextSectionName(const TIniFile& ini);

struct TSaveResult {
  bool Saved = false;       // the board is in the file object
  std::string Section;      // its section
  TIoResult Written;        // the flush that followed
  TMessage Message;         // why it was not saved
};

// Saves the finished board (its dealer, vulnerability, deal, declarer,
// calls, stop lights, points, generator text, play, lead director,
// contract and score) with its comment (as the dialog gave it; empty: no
// comment line) in a new section, then writes the file. Refused, with the
// reason, while the file cannot be read.
TSaveResult SaveBoard(TSavedHandsFile& file, const TTableBoard& board, std::string_view comment);

struct TReplayResult {
  enum TKind : std::uint8_t {
    Ready,     // Board holds the board to start
    NoBoard,   // no section was chosen: nothing happens
    Damaged,   // Message says what is wrong; the table stays as it is
  };
  TKind Kind = NoBoard;
  // The saved board: its number, dealer, declarer, vulnerability, deal
  // and holdings, points, calls and stop lights (upper-cased), lead
  // director, generator text (at most 80 characters) and comment.
  TTableBoard Board;
  TMessage Message;
};

// Reads the section with the replay's defaults (dealer and declarer South,
// no one vulnerable, "-" for the texts) and checks it: a deal of 52
// different cards, calls that make a legal auction, stop lights that are
// letters G, Y, R or 0 (or the default "-"), a points text of its four
// items. Small letters in the calls and lights are accepted. A section
// whose name is no board number (no whole number within 32 bits, or
// "-99") is refused like a damaged one, its message naming it and why.
TReplayResult ReadSavedBoard(const TIniFile& ini, std::string_view section);

// Puts a checked saved board on the table in place of the one there and
// starts its auction from the first call: the board number, dealer,
// declarer, vulnerability, deal, points, calls, stop lights, lead director
// and generator text are the saved ones.
void StartSavedBoard(const TTableBoard& board);

}  // namespace quintrel::board
