// "Saved Hands.INI" of any bytes: reading it never fails and always gives
// sorted sections that write back to a text which reads the same; every
// section is either no board, a damaged board with a message naming its
// number, or a board the table can start (52 different cards, a legal
// auction, stop lights and points it can show); a board saved into the
// file reads back as it was saved; and the chooser lists every section
// once in any sort.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "board/Auction.h"
#include "board/IniFile.h"
#include "board/SavedHandChooser.h"
#include "board/SavedHands.h"
#include "model/CommaText.h"

using namespace quintrel;
using namespace quintrel::board;
using fuzz::Require;

namespace {

constexpr const char* Deal = "N:A643.KJT8.92.AK3 2.653.QJT7.T9842 KQ97.Q9.AK54.J75 JT85.A742.863.Q6";

void CheckReadyBoard(const TSavedBoard& b, const std::string& name) {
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
  Require(ExpectedAuctionFault(b.BidList, b.Dealer).empty(), "the calls make a legal auction");
  const bool unlit = b.Lights.size() == 1 && b.Lights.front() == "-";
  for (const std::string& light : b.Lights)
    Require(unlit || light == "G" || light == "Y" || light == "R" || light == "0",
            "stop lights are G, Y, R or 0");
  Require(SplitCommaText(b.PointsText).size() >= 4, "the points text has its four items");
  Require(b.HandSeedText.size() <= 80, "the generator text is at most 80 characters");
  Require(b.Dealer < 4 && b.Declarer < 4 && b.Vulnerability < 4, "seats and vulnerability in range");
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

  // Every section as a board to replay.
  for (const std::string& name : names) {
    const TReplayResult replay = ReadSavedBoard(ini, name);
    if (replay.Kind == TReplayResult::Ready) CheckReadyBoard(replay.Board, name);
    if (replay.Kind == TReplayResult::Damaged)
      Require(replay.Message.rfind("Saved board " + std::to_string(*SectionNumber(name)) + " ", 0) == 0,
              "a damaged board's message names its number");
    if (replay.Kind == TReplayResult::NoBoard)
      Require(!SectionNumber(name) || *SectionNumber(name) == -99, "only a name that is no number does nothing");
  }

  // A save into the file takes a new section and reads back as saved.
  TSavedHandsFile file;
  file.Open("", "");
  file.Ini() = ini;
  TFinishedBoard board;
  board.DealText = Deal;
  board.BidList = {"1S", "P", "4S", "P", "P", "P"};
  board.Lights = {"Y", "0", "R"};
  board.PointsText = "N:14 14 1 0";
  board.HandSeedText = "12345";
  board.LastCall = 21;
  const std::optional<std::string> next = NextSectionName(ini);
  const TSaveResult saved = SaveBoard(file, board, std::string(input.substr(0, 300)));
  Require(saved.Saved == next.has_value(), "a save is refused only when no number is left");
  if (saved.Saved) {
    Require(!ini.SectionExists(saved.Section), "a save never writes into an existing section");
    Require(file.Ini().SectionCount() == names.size() + 1, "a save adds one section");
    const TReplayResult replay = ReadSavedBoard(file.Ini(), saved.Section);
    Require(replay.Kind == TReplayResult::Ready, "a saved board can be replayed", [&] { return replay.Message; });
    Require(replay.Board.BidList == board.BidList && replay.Board.DealText == board.DealText,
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
