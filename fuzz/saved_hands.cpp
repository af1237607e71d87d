// "Saved Hands.INI" of any bytes: reading it never fails and always gives
// sorted sections that write back to a text which reads the same; read in
// pieces it gives the same, and a read that fails anywhere gives no boards
// at all, a message with the reason, a refused save and no write; every
// section is either refused with a message naming it (a damaged board, or
// a name that is no board number) or a board the table can start (52
// different cards, a lawful auction, stop lights and points it can show);
// a board saved into the file reads back as it was saved; and the chooser
// lists every section once in any sort.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "board/IniFile.h"
#include "board/SavedHandChooser.h"
#include "board/SavedHands.h"
#include "model/CommaText.h"
#include "model/Common.h"

using namespace quintrel;
using namespace quintrel::board;
using fuzz::Require;

namespace {

constexpr const char* Deal = "N:A643.KJT8.92.AK3 2.653.QJT7.T9842 KQ97.Q9.AK54.J75 JT85.A742.863.Q6";

// The laws of the auction, put as the laws put them: a bid names more
// tricks, or the same number in a higher strain, than every bid before it;
// a double is of the last call other than a pass when that call is an
// opponent's bid; a redouble, when it is an opponent's double; and the
// auction ends with three passes after the fourth call or later, so no
// call follows them. Seat i calls i-th, so two calls are by opponents when
// they stand an odd number of places apart.
bool LawfulAuction(const std::vector<std::string>& calls) {
  int highest = -1;  // 5 * level + strain of the highest bid so far
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const TBidCode call = BidTextToCode(calls[i]);
    if (i >= 3 && std::all_of(calls.begin() + i - 2, calls.begin() + i + 1,
                              [](const std::string& c) { return BidTextToCode(c) == CallPass; }))
      return i + 1 == calls.size();
    if (call == CallPass) continue;
    std::size_t last = i;  // the last call other than a pass
    while (last > 0 && BidTextToCode(calls[last - 1]) == CallPass) --last;
    const bool byOpponent = last > 0 && (i - (last - 1)) % 2 == 1;
    const TBidCode before = last > 0 ? BidTextToCode(calls[last - 1]) : CallPass;
    if (IsContractBid(call)) {
      const int rank = 5 * BidLevel(call) + BidStrain(call);
      if (rank <= highest) return false;
      highest = rank;
    } else if (call == CallDouble) {
      if (!byOpponent || !IsContractBid(before)) return false;
    } else if (call == CallRedouble) {
      if (!byOpponent || before != CallDouble) return false;
    } else {
      return false;  // no call
    }
  }
  return true;
}

// The input's bytes, handed out in pieces of the sizes the input asks
// for; opening fails with openError, or a read fails once failAt bytes
// are out.
class TPieceSource final : public TFileSource {
 public:
  TPieceSource(std::string_view bytes, int openError, std::size_t failAt, unsigned pieceSeed)
      : bytes_(bytes), openError_(openError), failAt_(failAt), seed_(pieceSeed) {}
  int Open(const std::string&) override {
    at_ = 0;
    return openError_;
  }
  std::ptrdiff_t Read(char* buffer, std::size_t size, int& error) override {
    if (at_ >= failAt_) {
      error = EIO;
      return -1;
    }
    seed_ = seed_ * 1103515245u + 12345u;
    const std::size_t piece = 1 + (seed_ >> 16) % 300;
    const std::size_t n = std::min({size, piece, bytes_.size() - at_, failAt_ - at_});
    bytes_.copy(buffer, n, at_);
    at_ += n;
    return std::ptrdiff_t(n);
  }
  void Close() override {}
  void Mend() {
    openError_ = 0;
    failAt_ = std::string_view::npos;
  }

 private:
  std::string_view bytes_;
  int openError_;
  std::size_t failAt_;
  unsigned seed_;
  std::size_t at_ = 0;
};

// A file read whole keeps every board of the text: each section under its
// name, and each later one of a repeated name under a new name.
void RequireEveryBoardKept(TSavedHandsFile& file, const TIniFile& whole) {
  // Repeats past the highest board number have no number left to go to.
  if (file.Unreadable()) {
    Require(!whole.Repeats().empty(), "a text read whole is read");
    return;
  }
  const TIniFile& kept = file.Ini();
  Require(kept.SectionCount() == whole.SectionCount() + whole.Repeats().size(),
          "every section read is kept");
  for (const TIniFile::TSection& s : whole.Sections()) {
    bool found = false;
    for (const TIniFile::TSection& k : kept.Sections())
      if (CompareIniNames(k.Name, s.Name) == 0) found = k.Lines == s.Lines;
    Require(found, "a section keeps its name and lines", s.Name);
  }
}

// The input read as a file through a source that may fail.
void CheckReadThroughSource(std::string_view input, const TIniFile& whole) {
  // A text of saved hands has no NUL byte; anything else is not read.
  const bool text = input.find('\0') == std::string_view::npos;
  const unsigned char first = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
  const int errors[] = {0, 0, EACCES, EIO, EISDIR, ENOENT, ENOTDIR, EPERM};
  const int openError = errors[first % 8];
  const bool failsPartWay = openError == 0 && (first & 8) != 0;
  const std::size_t failAt =
      failsPartWay ? (input.size() * (first >> 4)) / 16 : std::string_view::npos;
  TPieceSource source(input, openError, failAt, first);
  // Never written: a write would have to make this folder, which cannot be.
  const std::string writePath = "/proc/self/quintrel-fuzz/Saved Hands.INI";
  TSavedHandsFile file;
  file.Open("Saved Hands.INI", writePath, source);
  const bool missing = openError == ENOENT || openError == ENOTDIR;
  if (openError == 0 && !failsPartWay) {
    if (text) {
      RequireEveryBoardKept(file, whole);
    } else {
      Require(file.Unreadable() && file.Ini().SectionCount() == 0,
              "a file that is no text is unreadable");
      Require(MessageDump(file.TakeReadNotice()) ==
                  "SavedFileNotice(SavedFileNotText(\"Saved Hands.INI\"))",
              "the learner is told it is no text");
      file.Ini().WriteString("1", "Contract", "4S");
      Require(!file.Flush().Ok, "a file that is no text is never written");
    }
    file.Discard();
    return;
  }
  if (missing) {
    Require(!file.Unreadable() && file.Ini().SectionCount() == 0, "a missing file is no boards");
    file.Discard();
    return;
  }
  Require(file.Unreadable(), "a file that fails to read is unreadable");
  Require(file.Ini().SectionCount() == 0 && !file.Ini().Changed(),
          "no board of a file that failed to read is taken");
  const std::string failure = std::string("SavedFileUnreadable(\"Saved Hands.INI\", ") +
                              std::strerror(openError != 0 ? openError : EIO) + ")";
  const std::string notice = MessageDump(file.TakeReadNotice());
  Require(notice == "SavedFileNotice(" + failure + ")", "the learner is told which file and why", notice);
  Require(!file.TakeReadNotice(), "the learner is told once");
  TTableBoard board;
  board.Deal = Deal;
  const TSaveResult saved = SaveBoard(file, board, "");
  Require(!saved.Saved && MessageDump(saved.Message) == "BoardNotSaved(" + failure + ")",
          "a save is refused with the reason", MessageDump(saved.Message));
  file.Ini().WriteString("1", "Contract", "4S");
  const TIoResult flushed = file.Flush();
  Require(!flushed.Ok && MessageDump(flushed.Problem) == "SavedFileNotWritten(" + failure + ")",
          "an unreadable file is never written", MessageDump(flushed.Problem));
  // Once it reads, its boards are the object's again.
  source.Mend();
  if (text) {
    file.ReadAgain();
    RequireEveryBoardKept(file, whole);
  }
  file.Discard();
}

void CheckReadyBoard(const TTableBoard& b, const std::string& name) {
  Require(SectionNumber(name) == b.BoardNo, "a board takes its section's number");
  int cards = 0;
  THolding seen[4] = {};
  for (int seat = 0; seat < 4; ++seat) {
    int hand = 0;
    for (int suit = 0; suit < 4; ++suit) {
      const THolding h = b.Holdings[seat][suit];
      Require((h & ~AllRanks) == 0, "holdings hold ranks only");
      Require((seen[suit] & h) == 0, "no card is dealt twice");
      seen[suit] |= h;
      hand += HoldingLength(h);
    }
    Require(hand == 13, "every hand holds 13 cards");
    cards += hand;
  }
  Require(cards == 52, "the deal is 52 cards");
  Require(LawfulAuction(b.BidList), "the calls make a lawful auction",
          [&] { return MakeCommaText(b.BidList); });
  const bool unlit = b.Lights.size() == 1 && b.Lights.front() == "-";
  for (const std::string& light : b.Lights)
    Require(unlit || light == "G" || light == "Y" || light == "R" || light == "0",
            "stop lights are G, Y, R or 0");
  Require(SplitCommaText(b.PointsText).size() >= 4, "the points text has its four items");
  Require(b.HandSeedText.size() <= 80, "the generator text is at most 80 characters");
  Require(b.Dealer < 4 && b.Auction.Declarer < 4 && b.Vulnerability < 4, "seats and vulnerability in range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const TIniFile ini(input);

  // Sorted, without repeats, and written back to a text that reads the same.
  const std::vector<std::string> names = ini.SectionNames();
  for (std::size_t i = 1; i < names.size(); ++i)
    Require(CompareIniNames(names[i - 1], names[i]) < 0, "sections sorted and distinct");
  const std::string text = ini.Text();
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    Require(end - start <= IniLineLimit, "no line over 255 characters");
  const TIniFile again(text);
  Require(again.Text() == text, "the written file reads back the same");
  Require(!again.Changed(), "a written file reads as unchanged");
  for (const TIniFile::TSection& s : ini.Sections())
    for (const std::string& line : s.Lines)
      if (const std::size_t eq = line.find('='); eq != std::string::npos)
        Require(again.ReadString(s.Name, line.substr(0, eq), "\x01") ==
                    ini.ReadString(s.Name, line.substr(0, eq), "\x01"),
                "every value reads back the same");

  CheckReadThroughSource(input, ini);

  // Every section as a board to replay.
  for (const std::string& name : names) {
    const TReplayResult replay = ReadSavedBoard(ini, name);
    if (replay.Kind == TReplayResult::Ready) CheckReadyBoard(replay.Board, name);
    const std::optional<std::int32_t> number = SectionNumber(name);
    const bool numbered = number && *number != -99;
    if (replay.Kind == TReplayResult::Damaged)
      Require(MessageDump(replay.Message)
                      .rfind(numbered ? "BoardDamaged(" + std::to_string(*number) + ", "
                                      : "BoardNameRefused(\"" + name + "\", ",
                             0) == 0,
              "a refused board's message names it", MessageDump(replay.Message));
    Require(replay.Kind != TReplayResult::Ready || numbered, "only a board number is played");
    Require((replay.Kind == TReplayResult::NoBoard) == name.empty(),
            "only an empty name, which is no choice, does nothing");
  }

  // A save into the file takes a new section and reads back as saved.
  TSavedHandsFile file;
  file.Open("", "");
  file.Ini() = ini;
  TTableBoard board;
  board.Deal = Deal;
  board.BidList = {"1S", "P", "4S", "P", "P", "P"};
  board.Lights = {"Y", "0", "R"};
  board.PointsText = "N:14 14 1 0";
  board.HandSeedText = "12345";
  board.Auction.LastCall = 21;
  const std::optional<std::string> next = NextSectionName(ini);
  const TSaveResult saved = SaveBoard(file, board, std::string(input.substr(0, 300)));
  Require(saved.Saved == next.has_value(), "a save is refused only when no number is left");
  if (saved.Saved) {
    Require(!ini.SectionExists(saved.Section), "a save never writes into an existing section");
    Require(file.Ini().SectionCount() == names.size() + 1, "a save adds one section");
    const TReplayResult replay = ReadSavedBoard(file.Ini(), saved.Section);
    Require(replay.Kind == TReplayResult::Ready, "a saved board can be replayed", [&] { return MessageDump(replay.Message); });
    Require(replay.Board.BidList == board.BidList && replay.Board.Deal == board.Deal,
            "a saved board reads back as saved");
  }

  // The chooser lists every section once, whatever the sort.
  TSavedHandChooser chooser(false);
  chooser.FormActivate({}, ini);
  for (int col = 0; col < 4; ++col)
    for (TMouseButton button : {TMouseButton::Left, TMouseButton::Right}) {
      chooser.SH.MousePress(col, 0, button, 0);
      chooser.SH.MouseRelease(col, 0, button, 0);
      std::multiset<std::string> listed;
      for (int r = 1; r < chooser.SH.RowCount(); ++r) listed.insert(chooser.SH.Cell(0, r));
      Require(listed == std::multiset<std::string>(names.begin(), names.end()),
              "the chooser lists every section once");
    }
  return 0;
}
