/*
 * Keeps the saved-hands file and turns its sections into boards and back. The file is read whole
 * through a TFileSource (the disk by default), repeated board numbers are renumbered, and a read
 * failure is remembered so that Flush refuses to overwrite boards that never reached memory; a
 * successful write clears the changed flag. SaveBoard rereads a failed file, writes the board
 * under the next free number and flushes, while ReadSavedBoard rebuilds a TTableBoard from one
 * section and checks its deal, calls, lights and points before reporting it ready. The state lives
 * in one function-local static, which ResetSavedHands returns to its start values.
 */
#include "board/SavedHands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include "board/Auction.h"
#include "board/BoardState.h"
#include "model/AuctionState.h"
#include "model/GameState.h"
#include "model/CommaText.h"
#include "model/Common.h"

namespace quintrel::board {

namespace {

TSavedHandsState& State() {
  static TSavedHandsState state;
  return state;
}

// Only the single letters G, Y, R and 0 are accepted; "GY" or an empty item is refused.
bool IsLightItem(std::string_view item) {
  return item.size() == 1 && (item[0] == 'G' || item[0] == 'Y' || item[0] == 'R' || item[0] == '0');
}

// The call after which the auction is over, or none when the calls end
// before that (where it ends does not depend on the seats).
std::optional<std::size_t> AuctionEnd(const std::vector<std::string>& calls) {
  // The returned index is that of the first call after which IsOver holds; calls left after it
  // make a saved board damaged.
  TAuctionState auction;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    auction.Record(BidTextToCode(calls[i]));
    if (auction.IsOver()) return i;
  }
  return std::nullopt;
}

class TDiskFiles final : public TFileSource {
 public:
  ~TDiskFiles() override { Close(); }

  int Open(const std::string& path) override {
    Close();
    // Not blocking, so that a pipe of that name cannot hold the program up;
    // it is refused below like anything else that is no regular file.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // errno is returned as it stands; zero from Open always means the descriptor is usable.
    if (fd_ < 0) return errno;
    struct stat status {};
    int error = 0;
    if (::fstat(fd_, &status) != 0)
      error = errno;
    else if (S_ISDIR(status.st_mode))
      error = EISDIR;
    else if (!S_ISREG(status.st_mode))
      error = EINVAL;
    // Closing here leaves fd_ at -1, so a refused path never leaves a descriptor open.
    if (error != 0) Close();
    return error;
  }

  std::ptrdiff_t Read(char* buffer, std::size_t size, int& error) override {
    for (;;) {
      // A read interrupted by a signal is simply tried again; any other failure hands errno back
      // with -1.
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return got;
      if (errno != EINTR) {
        error = errno;
        return -1;
      }
    }
  }

  void Close() override {
    // Resetting fd_ makes a second Close (the destructor after an explicit one) do nothing.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

}  // namespace

TFileSource& DiskFiles() {
  static TDiskFiles disk;
  return disk;
}

TFileText ReadWholeFile(TFileSource& source, const std::string& path) {
  TFileText file;
  if (const int error = source.Open(path); error != 0) {
    // Nothing there (or a path through a plain file, where nothing can be).
    if (error != ENOENT && error != ENOTDIR) {
      file.Kind = TFileText::Failed;
      file.Error = error;
    }
    return file;
  }
  std::array<char, 16384> buffer;
  for (;;) {
    int error = 0;
    const std::ptrdiff_t got = source.Read(buffer.data(), buffer.size(), error);
    if (got == 0) break;
    // A count larger than the buffer is treated as a failure too, and EIO stands in for a missing
    // errno, so a Failed result always carries a nonzero error.
    if (got < 0 || std::size_t(got) > buffer.size()) {
      source.Close();
      file.Kind = TFileText::Failed;
      file.Error = error != 0 ? error : EIO;
      // The bytes already read are dropped, so a partly read file is never taken for the whole
      // one.
      file.Bytes.clear();
      return file;
    }
    file.Bytes.append(buffer.data(), std::size_t(got));
  }
  source.Close();
  file.Kind = TFileText::Read;
  return file;
}

// The destructor writes pending changes; any failure it meets is lost.
TSavedHandsFile::~TSavedHandsFile() { Flush(); }

void TSavedHandsFile::Open(const std::string& readPath, const std::string& writePath,
                           TFileSource& source) {
  // An empty read path falls back to the write path.
  readPath_ = readPath.empty() ? writePath : readPath;
  writePath_ = writePath;
  source_ = &source;
  noticeGiven_ = false;
  Read();
}

void TSavedHandsFile::Read() {
  // Both are cleared first, so a failed read leaves no boards rather than those of the previous
  // file.
  ini_ = TIniFile();
  readFailure_ = {};
  if (readPath_.empty() || !source_) return;
  const TFileText file = ReadWholeFile(*source_, readPath_);
  if (file.Kind == TFileText::Failed) {
    readFailure_ =
        MakeMessage(TMsg::SavedFileUnreadable, {PathValue(readPath_), ReasonValue(file.Error)});
    return;
  }
  // A text of saved hands holds no NUL byte; a file that does (saved as
  // UTF-16, say, or no text at all) would lose its boards at the next write.
  if (file.Bytes.find('\0') != std::string::npos) {
    readFailure_ = MakeMessage(TMsg::SavedFileNotText, {PathValue(readPath_)});
    return;
  }
  TIniFile ini(file.Bytes);
  // A board number that stands twice (two files joined, say): the later
  // boards are kept under the next free numbers.
  for (const TIniFile::TSection& repeat : ini.Repeats()) {
    // NextSectionName is asked again for each repeat after the previous one was added; with
    // sections 1, 2 and a second 2, the repeat becomes 3.
    const std::optional<std::string> name = NextSectionName(ini);
    if (!name) {
      readFailure_ = MakeMessage(TMsg::SavedFileNoNumber, {PathValue(readPath_)});
      return;
    }
    ini.AddSection(*name, repeat.Lines);
  }
  ini.ForgetRepeats();
  ini_ = std::move(ini);
}

void TSavedHandsFile::OpenUserFile(TFileSource& source) {
  const TUserFile file = LocateUserFile(SavedHandsFileName);
  Open(file.ReadPath, file.WritePath, source);
}

void TSavedHandsFile::Discard() {
  ini_ = TIniFile();
  readPath_.clear();
  writePath_.clear();
  source_ = nullptr;
  readFailure_ = {};
  noticeGiven_ = false;
}

TMessage TSavedHandsFile::TakeReadNotice() {
  // The notice is given once per Open; later calls, and calls for a readable file, return an empty
  // message.
  if (!Unreadable() || noticeGiven_) return {};
  noticeGiven_ = true;
  return MakeMessage(TMsg::SavedFileNotice, {PartValue(readFailure_)});
}

bool TSavedHandsFile::ReadAgain() {
  // A readable file is not reread, so boards changed in memory are kept; only an unreadable one is
  // tried again.
  if (!Unreadable()) return true;
  Read();
  return !Unreadable();
}

TIoResult TSavedHandsFile::Flush() {
  // Nothing changed, or no place to write, counts as success with nothing written.
  if (!ini_.Changed() || writePath_.empty()) return {};
  // The boards on disk are not in memory: writing would lose them.
  if (Unreadable())
    return TIoResult::Failure(MakeMessage(TMsg::SavedFileNotWritten, {PartValue(readFailure_)}));
  const std::string text = ini_.Text();
  TIoResult written = WriteFileAtomically(writePath_, text.data(), text.size());
  // The changed flag stays set on failure, so the next Flush (or the destructor) tries again.
  if (written) ini_.ClearChanged();
  return written;
}

TSavedHandsState& SavedHands() { return State(); }

void ResetSavedHands() {
  State().File.Discard();
  State().SavedHandPlayMode = true;
}

std::string CommentForFile(std::string_view comment) {
  // The comment is cut to CommentLimit first, and each line break becomes one blank, so the value
  // stays on one line without growing.
  std::string text(comment.substr(0, CommentLimit));
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

std::string ContractText(TBidCode lastCall, int doubled) {
  std::string text = CallLongText(lastCall, doubled);
  // Only the first "~" is taken out, leaving the contract in plain letters.
  if (auto tilde = text.find('~'); tilde != std::string::npos) text.erase(tilde, 1);
  return text;
}

std::optional<std::int32_t> SectionNumber(std::string_view name) {
  // Blanks around the name are trimmed and one leading '+' is allowed: " +12 " gives 12 and "-5"
  // gives -5, while "++3", "+", "12a" and a value beyond 32 bits give none.
  std::size_t first = name.find_first_not_of(' ');
  std::size_t last = name.find_last_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view digits = name.substr(first, last - first + 1);
  if (digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

namespace {

// Why a section's name gives no board to play: it is no whole number, or
// one beyond 32 bits, or -99 (which never named a board that could be
// played).
TMsg WhyNoBoardNumber(std::string_view name) {
  // A name that reads as a number is refused only for being -99.
  if (SectionNumber(name)) return TMsg::NameMinus99;
  const std::size_t first = name.find_first_not_of(' ');
  const std::size_t last = name.find_last_not_of(' ');
  std::string_view digits = first == std::string_view::npos ? "" : name.substr(first, last - first + 1);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (negative || digits.front() == '+')) digits.remove_prefix(1);
  const bool whole = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  // All digits yet unreadable can only mean beyond 32 bits, and the sign tells which side:
  // "-9999999999" is too low, "9999999999" too high.
  if (whole) return negative ? TMsg::NumberTooLow : TMsg::NumberTooHigh;
  return TMsg::NameNoNumber;
}

}  // namespace

std::optional<std::string> NextSectionName(const TIniFile& ini) {
  // Starting from 0, a file with no positive numbers gives "1"; sections 3 and 7 give "8".
  std::int32_t highest = 0;
  for (const std::string& name : ini.SectionNames())
    if (auto number = SectionNumber(name); number && *number > highest) highest = *number;
  // One past the largest 32-bit value cannot be written, so no number is left.
  if (highest == std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  std::string next = std::to_string(highest + 1);
  if (ini.SectionExists(next)) return std::nullopt;
  return next;
}

TSaveResult SaveBoard(TSavedHandsFile& file, const TTableBoard& board, std::string_view comment) {
  TSaveResult result;
  // The saved boards that could not be read would be lost by the write.
  if (!file.ReadAgain()) {
    result.Message = MakeMessage(TMsg::BoardNotSaved, {PartValue(file.ReadFailure())});
    return result;
  }
  TIniFile& ini = file.Ini();
  const std::optional<std::string> section = NextSectionName(ini);
  if (!section) {
    result.Message = MakeMessage(TMsg::NoBoardNumberLeft);
    return result;
  }
  const std::string& s = *section;
  ini.WriteString(s, "Dealer", SeatLetters[board.Dealer & 3]);
  ini.WriteString(s, "Vulnerability", VulNames[board.Vulnerability & 3]);
  ini.WriteString(s, "Deal", board.Deal);
  ini.WriteString(s, "Declarer", SeatLetters[board.Auction.Declarer & 3]);
  ini.WriteString(s, "Bids", MakeCommaText(board.BidList));
  ini.WriteString(s, "Lights", MakeCommaText(board.Lights));
  ini.WriteString(s, "Points", board.PointsText);
  ini.WriteString(s, "Generator", board.HandSeedText);
  ini.WriteString(s, "Plays", board.PlayedTricks);
  // The lead director is written only when set; reading an absent key gives "-".
  if (!board.LeadDirector.empty()) ini.WriteString(s, "LeadDirector", board.LeadDirector);
  ini.WriteString(s, "Contract", ContractText(board.Auction.LastCall, board.Auction.Doubled));
  ini.WriteString(s, "Score", std::to_string(board.HandScore));
  const std::string text = CommentForFile(comment);
  if (!text.empty()) ini.WriteString(s, "Comment", text);
  result.Saved = true;
  result.Section = s;
  // Saved is true even when the write fails: the board stays in memory with the changed flag set,
  // and Written reports the failure.
  result.Written = file.Flush();
  return result;
}

TReplayResult ReadSavedBoard(const TIniFile& ini, std::string_view section) {
  TReplayResult result;
  // An empty section leaves Kind at its default and no message.
  if (section.empty()) return result;  // nothing chosen
  const std::optional<std::int32_t> number = SectionNumber(section);
  // -99 is refused as a board number even though it reads as one.
  if (!number || *number == -99) {
    result.Kind = TReplayResult::Damaged;
    result.Message = MakeMessage(TMsg::BoardNameRefused, {TextValue(std::string(section)),
                                                          PartValue(MakeMessage(WhyNoBoardNumber(section)))});
    return result;
  }
  TTableBoard& b = result.Board;
  b.BoardNo = *number;
  auto read = [&](const char* key, const char* fallback) {
    return ini.ReadString(section, key, fallback);
  };
  b.Dealer = SeatOfChar(read("Dealer", "S").c_str()[0]);
  b.Auction.Declarer = SeatOfChar(read("Declarer", "S").c_str()[0]);
  b.Vulnerability = VulOfText(read("Vulnerability", "NONE"));
  b.Deal = read("Deal", "-");
  b.PointsText = read("Points", "-");
  b.BidList = SplitCommaTextUpper(read("Bids", "-"));
  b.LeadDirector = read("LeadDirector", "-");
  // The generator text is cut to 80 characters.
  b.HandSeedText = read("Generator", "-").substr(0, 80);
  b.Lights = SplitCommaTextUpper(read("Lights", "-"));
  b.Comment = read("Comment", "-");

  auto damaged = [&](TMessage why) {
    result.Kind = TReplayResult::Damaged;
    result.Message = MakeMessage(TMsg::BoardDamaged, {NumberValue(b.BoardNo), PartValue(std::move(why))});
    return result;
  };
  if (TDealError error = ParseDealText(b.Deal, b.Holdings))
    return damaged(MakeMessage(TMsg::BoardDealDamaged, {PartValue(std::move(error.Notice))}));
  if (TMessage wrong = ExpectedAuctionFault(b.BidList, b.Dealer))
    return damaged(MakeMessage(TMsg::BoardCallsWrong, {PartValue(std::move(wrong))}));
  // With the auction over at index 3 of 5 calls, 3 + 1 < 5 is true and the message names call 5,
  // the 1-based position of the first call too many.
  if (const auto end = AuctionEnd(b.BidList); end && *end + 1 < b.BidList.size())
    return damaged(MakeMessage(TMsg::BoardCallAfterEnd, {NumberValue(std::int64_t(*end + 2))}));
  // A lone "-", which is also the fallback for a missing key, means the board has no lights.
  const bool noLights = b.Lights.size() == 1 && b.Lights.front() == "-";
  if (!noLights)
    for (std::size_t i = 0; i < b.Lights.size(); ++i)
      if (!IsLightItem(b.Lights[i]))
        return damaged(MakeMessage(TMsg::BoardLightWrong,
                                   {NumberValue(std::int64_t(i + 1)), TextValue(b.Lights[i])}));
  const std::vector<std::string> points = SplitCommaText(b.PointsText);
  // The points text needs at least four items, the first at least two characters long.
  if (points.size() < 4 || points.front().size() < 2)
    return damaged(MakeMessage(TMsg::BoardPointsShort, {TextValue(b.PointsText)}));
  result.Kind = TReplayResult::Ready;
  return result;
}

void StartSavedBoard(const TTableBoard& board) {
  PutBoardOnTable(board);
  // The phase is set to the auction before StartNewHand runs.
  Game.GameState = PhaseAuction;
  StartNewHand();
}

}  // namespace quintrel::board
