#include "board/SavedHands.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

#include "board/Auction.h"
#include "board/BoardState.h"
#include "dealer/ZetUnit.h"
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

bool IsLightItem(std::string_view item) {
  return item.size() == 1 && (item[0] == 'G' || item[0] == 'Y' || item[0] == 'R' || item[0] == '0');
}

// The call after which the auction is over, or none when the calls end
// before that (where it ends does not depend on the seats).
std::optional<std::size_t> AuctionEnd(const std::vector<std::string>& calls) {
  TAuctionState auction;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    auction.Record(BidTextToCode(calls[i]));
    if (auction.IsOver()) return i;
  }
  return std::nullopt;
}

}  // namespace

TSavedHandsFile::~TSavedHandsFile() { Flush(); }

void TSavedHandsFile::Open(const std::string& readPath, const std::string& writePath) {
  writePath_ = writePath;
  std::string text;
  if (!readPath.empty()) {
    std::ifstream in(readPath, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ini_ = TIniFile(text);
}

void TSavedHandsFile::OpenUserFile() {
  const TUserFile file = LocateUserFile(SavedHandsFileName);
  Open(file.ReadPath, file.WritePath);
}

void TSavedHandsFile::Discard() {
  ini_ = TIniFile();
  writePath_.clear();
}

TIoResult TSavedHandsFile::Flush() {
  if (!ini_.Changed() || writePath_.empty()) return {};
  const std::string text = ini_.Text();
  TIoResult written = WriteFileAtomically(writePath_, text.data(), text.size());
  if (written) ini_.ClearChanged();
  return written;
}

TSavedHandsState& SavedHands() { return State(); }

void ResetSavedHands() {
  State().File.Discard();
  State().SavedHandPlayMode = true;
}

std::string CommentForFile(std::string_view comment) {
  std::string text(comment.substr(0, CommentLimit));
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

std::string ContractText(TBidCode lastCall, int doubled) {
  std::string text = CallLongText(lastCall, doubled);
  if (auto tilde = text.find('~'); tilde != std::string::npos) text.erase(tilde, 1);
  return text;
}

std::optional<std::int32_t> SectionNumber(std::string_view name) {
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

std::optional<std::string> NextSectionName(const TIniFile& ini) {
  std::int32_t highest = 0;
  for (const std::string& name : ini.SectionNames())
    if (auto number = SectionNumber(name); number && *number > highest) highest = *number;
  if (highest == std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  std::string next = std::to_string(highest + 1);
  if (ini.SectionExists(next)) return std::nullopt;
  return next;
}

TSaveResult SaveBoard(TSavedHandsFile& file, const TFinishedBoard& board, std::string_view comment) {
  TSaveResult result;
  TIniFile& ini = file.Ini();
  const std::optional<std::string> section = NextSectionName(ini);
  if (!section) {
    result.Message =
        "The board cannot be saved: the saved hands already use the highest board number.";
    return result;
  }
  const std::string& s = *section;
  ini.WriteString(s, "Dealer", SeatLetters[board.Dealer & 3]);
  ini.WriteString(s, "Vulnerability", VulNames[board.Vulnerability & 3]);
  ini.WriteString(s, "Deal", board.DealText);
  ini.WriteString(s, "Declarer", SeatLetters[board.Declarer & 3]);
  ini.WriteString(s, "Bids", MakeCommaText(board.BidList));
  ini.WriteString(s, "Lights", MakeCommaText(board.Lights));
  ini.WriteString(s, "Points", board.PointsText);
  ini.WriteString(s, "Generator", board.HandSeedText);
  ini.WriteString(s, "Plays", board.PlayedTricks);
  if (!board.LeadDirector.empty()) ini.WriteString(s, "LeadDirector", board.LeadDirector);
  ini.WriteString(s, "Contract", ContractText(board.LastCall, board.Doubled));
  ini.WriteString(s, "Score", std::to_string(board.HandScore));
  const std::string text = CommentForFile(comment);
  if (!text.empty()) ini.WriteString(s, "Comment", text);
  result.Saved = true;
  result.Section = s;
  result.Written = file.Flush();
  return result;
}

TReplayResult ReadSavedBoard(const TIniFile& ini, std::string_view section) {
  TReplayResult result;
  const std::optional<std::int32_t> number = SectionNumber(section);
  if (!number || *number == -99) return result;
  TSavedBoard& b = result.Board;
  b.BoardNo = *number;
  auto read = [&](const char* key, const char* fallback) {
    return ini.ReadString(section, key, fallback);
  };
  b.Dealer = SeatOfChar(read("Dealer", "S").c_str()[0]);
  b.Declarer = SeatOfChar(read("Declarer", "S").c_str()[0]);
  b.Vulnerability = VulOfText(read("Vulnerability", "NONE"));
  b.DealText = read("Deal", "-");
  b.PointsText = read("Points", "-");
  b.BidList = SplitCommaTextUpper(read("Bids", "-"));
  b.LeadDirector = read("LeadDirector", "-");
  b.HandSeedText = read("Generator", "-").substr(0, 80);
  b.Lights = SplitCommaTextUpper(read("Lights", "-"));
  b.Comment = read("Comment", "-");

  auto damaged = [&](const std::string& why) {
    result.Kind = TReplayResult::Damaged;
    result.Message = "Saved board " + std::to_string(b.BoardNo) + " cannot be played: " + why;
    return result;
  };
  if (TDealError error = ParseDealText(b.DealText, b.Holdings))
    return damaged("its deal is damaged. " + error.Message);
  if (std::string wrong = ExpectedAuctionFault(b.BidList, b.Dealer); !wrong.empty())
    return damaged("in its calls, " + wrong + ".");
  if (const auto end = AuctionEnd(b.BidList); end && *end + 1 < b.BidList.size())
    return damaged("call " + std::to_string(*end + 2) + " comes after the end of the auction.");
  const bool noLights = b.Lights.size() == 1 && b.Lights.front() == "-";
  if (!noLights)
    for (std::size_t i = 0; i < b.Lights.size(); ++i)
      if (!IsLightItem(b.Lights[i]))
        return damaged("stop light " + std::to_string(i + 1) + " (\"" + b.Lights[i] +
                       "\") is none of G, Y, R and 0.");
  const std::vector<std::string> points = SplitCommaText(b.PointsText);
  if (points.size() < 4 || points.front().size() < 2)
    return damaged("its points text \"" + b.PointsText + "\" is incomplete.");
  result.Kind = TReplayResult::Ready;
  return result;
}

TFinishedBoard FinishedBoardAtTable() {
  TFinishedBoard b;
  b.Dealer = Game.Dealer;
  b.Vulnerability = Game.Vulnerability;
  b.DealText = Game.DealText;
  b.Declarer = Game.Declarer;
  b.BidList = Board.BidList;
  b.Lights = Game.Lights;
  b.PointsText = Board.PointsText;
  b.HandSeedText = Board.HandSeedText;
  b.PlayedTricks = PlayedTricksText();
  b.LeadDirector = dealer::TheDealer.CurrentBoard.LeadDirector;
  b.LastCall = Game.LastCall;
  b.Doubled = Game.Doubled;
  b.HandScore = Game.HandScore;
  return b;
}

void StartSavedBoard(const TSavedBoard& board) {
  Game.BoardNo = board.BoardNo;
  Game.Dealer = board.Dealer;
  Game.Declarer = board.Declarer;
  Game.Vulnerability = board.Vulnerability;
  Game.DealText = board.DealText;
  Board.PointsText = board.PointsText;
  Board.BidList = board.BidList;
  Game.Lights = board.Lights;
  dealer::TheDealer.CurrentBoard.LeadDirector = board.LeadDirector;
  Board.HandSeedText = board.HandSeedText;
  Game.GameState = PhaseAuction;
  StartNewHand();
}

}  // namespace quintrel::board
