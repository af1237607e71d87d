#include "SeqSource.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "Shapes.h"
#include "Vocabulary.h"
#include "dealer/Conditions.h"
#include "model/AuctionState.h"
#include "model/Common.h"
#include "model/Cp1252.h"
#include "seqcheck/RecordLint.h"

namespace quintrel::seqc {

using dealer::TSequenceRecord;
using u128 = unsigned __int128;

bool ReadSourceFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

int TCompiledSystem::RecordCount() const {
  int n = 0;
  for (const TCompiledSequence& s : Sequences) n += int(s.Records.size());
  return n;
}

std::vector<std::uint8_t> TCompiledSystem::FileBytes() const {
  std::vector<std::uint8_t> bytes;
  for (const TCompiledSequence& s : Sequences) {
    for (const TSequenceRecord& r : s.Records) {
      TSequenceBytes b = dealer::EncodeSequenceRecord(r);
      bytes.insert(bytes.end(), b.begin(), b.end());
    }
  }
  return bytes;
}

namespace {

constexpr int MaxFrequency = 20;
constexpr int MaxPoints = 37;  // the most one hand can hold
// Layouts tried when the shapes of three or four seats are combined.
constexpr long long MaxLayoutsTried = 2'000'000;

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// Items of a list separated by commas or semicolons.
std::vector<std::string> Items(std::string_view text) {
  std::vector<std::string> items;
  std::string item;
  for (char c : text) {
    if (c == ',' || c == ';') {
      items.push_back(Trim(item));
      item.clear();
    } else {
      item += c;
    }
  }
  items.push_back(Trim(item));
  if (items.size() == 1 && items[0].empty()) items.clear();
  return items;
}

// Words separated by blanks or commas.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == ',') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool ReadInt(std::string_view s, int& value) {
  if (s.empty() || s.size() > 3) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

std::string SeatName(int seat) { return std::string(1, SeatLetters[seat]); }

std::string CallName(TBidCode code) {
  std::string t = CallShortText(code);
  if (t.size() == 2 && t[1] == 'N') t += 'T';
  return t == "P" ? "pass" : t;
}

// A shape term as written, with how many times it counts.
struct TShapeTerm {
  std::vector<TShape> Shapes;
  bool Exact = false;
  int Repeat = 1;
};

// A length rule on a seat's shapes: a range of cards in a suit, or one
// suit longer than (or as long as) another.
struct TLengthRule {
  int Suit = 0, Other = 0;  // Other 0: a range
  int Min = 0, Max = 13;
  bool OrEqual = false;
  bool Holds(const TShape& s) const {
    if (Other == 0) return s[Suit - 1] >= Min && s[Suit - 1] <= Max;
    return OrEqual ? s[Suit - 1] >= s[Other - 1] : s[Suit - 1] > s[Other - 1];
  }
};

struct TSeatSource {
  int Line = 0;  // first line naming the seat
  bool HasPoints = false;
  int Min = 0, Max = MaxPoints;
  std::vector<TShapeTerm> Terms;
  std::vector<TLengthRule> Rules;
};

struct TCallSource {
  TBidCode Code = NoCall;
  char Light = '0';
  bool LightGiven = false;
};

struct TLayoutSource {
  int Line = 0;
  std::array<TShape, 4> Seats{};
  int Repeat = 1;
};

struct TSequenceSource {
  int Line = 0;
  std::string Title;
  std::string Area;
  std::string Tag;
  int Frequency = 1;
  int Dealer = 0;
  char Vul = '0';
  std::vector<TCallSource> Calls;
  int AuctionLine = 0;
  TSeatSource Seats[5];
  std::vector<TGroup> Groups;
  int ConditionsLine = 0;
  std::vector<TLayoutSource> Layouts;
  char Template[2] = {0, 0};
  int TemplateLine = 0;
  std::string Lead;
  int LeadLine = 0;
  std::set<std::string> KeysSeen;
};

class TCompiler {
 public:
  explicit TCompiler(const dealer::TDealTables& tables) : tables_(tables) {}

  TCompiledSystem Run(std::string_view source);

 private:
  void Error(int line, std::string message) { out_.Errors.push_back({line, std::move(message)}); }

  void HeaderLine(int line, const std::string& key, const std::string& value);
  void SequenceLine(int line, const std::string& key, const std::string& value);
  void SeatItems(int line, int seat, const std::string& value);
  bool ShapeItem(int line, TSeatSource& seat, const std::string& item);
  bool LengthItem(TSeatSource& seat, const std::string& item);
  bool PointsItem(int line, TSeatSource& seat, const std::string& item);
  void ConditionItem(int line, int seat, const std::string& item);
  void AuctionWords(int line, const std::string& value);
  void LayoutLine(int line, const std::string& value);
  void TemplateItems(int line, const std::string& value);
  void LeadItems(int line, const std::string& value);

  void Finish();
  bool CheckAuction(TSequenceSource& s, int& declarer);
  bool BuildShapes(const TSequenceSource& s, std::vector<std::array<std::string, 4>>& lists);
  bool SeatSet(const TSequenceSource& s, int seat, std::vector<TShape>& shapes,
               std::vector<u128>& multipliers, bool& written);

  const dealer::TDealTables& tables_;
  TCompiledSystem out_;
  std::optional<TSequenceSource> current_;
  std::size_t errorsAtStart_ = 0;  // of the current sequence
  std::set<std::string> headerKeys_;  // system values given so far
};

TCompiledSystem TCompiler::Run(std::string_view source) {
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= source.size()) {
    std::size_t end = source.find('\n', pos);
    if (end == std::string_view::npos) end = source.size();
    std::string_view raw = source.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (std::size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
    std::string line = Trim(raw);
    if (line.empty()) continue;
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      Error(lineNo, "\"" + line + "\" is not \"key: value\"");
      continue;
    }
    std::string key = Normalized(line.substr(0, colon));
    std::string value = Trim(line.substr(colon + 1));
    if (key == "sequence") {
      Finish();
      current_.emplace();
      errorsAtStart_ = out_.Errors.size();
      current_->Line = lineNo;
      current_->Title = value;
      if (value.empty()) Error(lineNo, "the sequence has no title");
    } else if (!current_) {
      HeaderLine(lineNo, key, value);
    } else {
      SequenceLine(lineNo, key, value);
    }
  }
  Finish();
  if (out_.Sequences.empty() && out_.Errors.empty()) Error(0, "the file holds no sequence");
  if (out_.FileName.empty()) Error(0, "the file names no sequence file (\"file: NAME.seq\")");
  return std::move(out_);
}

void TCompiler::HeaderLine(int line, const std::string& key, const std::string& value) {
  if (key == "system") {
    out_.SystemName = value;
  } else if (key == "file") {
    if (value.empty() || value.find('/') != std::string::npos) {
      Error(line, "\"" + value + "\" is no file name");
    }
    out_.FileName = value;
  } else if (IsSystemKey(key)) {
    if (!headerKeys_.insert(key).second) {
      Error(line, "\"" + key + "\" is given twice");
      return;
    }
    std::string error;
    if (!ReadSystemValue(key, value, out_.Values, error)) Error(line, error);
  } else {
    Error(line, "\"" + key + "\" comes before the first sequence; only system, file and the "
                "system values may");
  }
}

void TCompiler::SequenceLine(int line, const std::string& key, const std::string& value) {
  TSequenceSource& s = *current_;
  // Keys that hold one value may be given once; the lists may go on over
  // several lines.
  static const std::set<std::string> single = {"area",   "tag",          "frequency",
                                               "dealer", "vulnerable",   "distribution",
                                               "lead"};
  if (single.count(key) && !s.KeysSeen.insert(key).second) {
    Error(line, "\"" + key + "\" is given twice");
    return;
  }
  if (int seat = SeatOfWord(key); seat != 0) {
    SeatItems(line, seat, value);
  } else if (key == "area") {
    if (std::find(std::begin(Areas), std::end(Areas), Normalized(value)) == std::end(Areas)) {
      std::string known;
      for (std::string_view a : Areas) known += (known.empty() ? "" : ", ") + std::string(a);
      Error(line, "\"" + value + "\" is no teaching area (" + known + ")");
    }
    s.Area = Normalized(value);
  } else if (key == "tag") {
    std::string tag = Utf8ToCp1252(value);
    if (tag.size() > std::size_t(dealer::SeqTagCapacity)) {
      Error(line, "the tag \"" + value + "\" is longer than 4 characters");
    }
    s.Tag = tag;
  } else if (key == "frequency") {
    if (!ReadInt(value, s.Frequency) || s.Frequency < 1 || s.Frequency > MaxFrequency) {
      Error(line, "the frequency \"" + value + "\" is not a whole number from 1 to " +
                      std::to_string(MaxFrequency));
      s.Frequency = 1;
    }
  } else if (key == "dealer") {
    s.Dealer = SeatOfWord(value);
    if (s.Dealer == 0) Error(line, "the dealer \"" + value + "\" is not N, E, S or W");
  } else if (key == "vulnerable") {
    if (auto rule = VulOfWords(value)) {
      s.Vul = *rule;
    } else {
      Error(line, "\"" + value + "\" is no vulnerability (any, none, NS, EW, both, "
                  "NS vulnerable, NS not vulnerable, EW vulnerable, EW not vulnerable)");
    }
  } else if (key == "auction") {
    if (s.AuctionLine == 0) s.AuctionLine = line;
    AuctionWords(line, value);
  } else if (key == "conditions") {
    if (s.ConditionsLine == 0) s.ConditionsLine = line;
    for (const std::string& item : Items(value)) {
      if (item.empty()) continue;
      // A raw group: seat digit, code, parameter.
      if (item.size() == 3 && item[0] >= '1' && item[0] <= '4') {
        ConditionItem(line, 0, item);
        continue;
      }
      std::size_t blank = item.find(' ');
      int seat = SeatOfWord(item.substr(0, blank));
      if (seat == 0 || blank == std::string::npos) {
        Error(line, "the condition \"" + item + "\" does not begin with its seat (N, E, S or W)");
        continue;
      }
      ConditionItem(line, seat, Trim(item.substr(blank + 1)));
    }
  } else if (key == "layout") {
    LayoutLine(line, value);
  } else if (key == "distribution") {
    TemplateItems(line, value);
  } else if (key == "lead") {
    LeadItems(line, value);
  } else {
    Error(line, "\"" + key + "\" is no key of a sequence");
  }
}

void TCompiler::SeatItems(int line, int seat, const std::string& value) {
  TSeatSource& s = current_->Seats[seat];
  if (s.Line == 0) s.Line = line;
  for (const std::string& item : Items(value)) {
    if (item.empty()) {
      Error(line, "an empty item in the line of " + SeatName(seat));
      continue;
    }
    if (PointsItem(line, s, item) || ShapeItem(line, s, item) || LengthItem(s, item)) continue;
    ConditionItem(line, seat, item);
  }
}

bool TCompiler::PointsItem(int line, TSeatSource& seat, const std::string& item) {
  std::string t = Normalized(item);
  for (std::string_view unit : {" points", " hcp"}) {
    if (t.ends_with(unit)) t.resize(t.size() - unit.size());
  }
  int min = 0, max = 0;
  std::size_t dash = t.find('-');
  bool ok;
  if (t.ends_with('+')) {
    ok = ReadInt(t.substr(0, t.size() - 1), min);
    max = MaxPoints;
  } else if (dash != std::string::npos) {
    ok = ReadInt(t.substr(0, dash), min) && ReadInt(t.substr(dash + 1), max);
  } else {
    ok = ReadInt(t, min);
    max = min;
  }
  if (!ok) return false;
  if (seat.HasPoints) Error(line, "the points of a seat are given twice");
  if (min > max || max > MaxPoints) {
    Error(line, "the points \"" + item + "\" are not a range within 0 to 37");
  }
  seat.HasPoints = true;
  seat.Min = min;
  seat.Max = max;
  return true;
}

bool TCompiler::ShapeItem(int line, TSeatSource& seat, const std::string& item) {
  std::string t = Normalized(item);
  std::erase(t, ' ');
  int repeat = 1;
  if (std::size_t star = t.find('*'); star != std::string::npos) {
    if (!ReadInt(t.substr(star + 1), repeat) || repeat < 1 || repeat > GroupsPerList) {
      std::string shape = t.substr(0, star);
      bool exact;
      if (!ShapesOfTerm(shape, exact).empty()) {
        Error(line, "the repeat of \"" + item + "\" is not a whole number from 1 to 16");
        return true;
      }
      return false;
    }
    t.resize(star);
  }
  TShapeTerm term;
  term.Shapes = ShapesOfTerm(t, term.Exact);
  if (term.Shapes.empty()) {
    // Looks like a shape but is none: say so rather than call it a condition.
    if (t.size() == 7 && std::isdigit(static_cast<unsigned char>(t[0])) &&
        (t[1] == '-' || t[1] == '=')) {
      Error(line, "the shape \"" + item + "\" does not hold 13 cards");
      return true;
    }
    return false;
  }
  term.Repeat = repeat;
  seat.Terms.push_back(term);
  return true;
}

bool TCompiler::LengthItem(TSeatSource& seat, const std::string& item) {
  std::vector<std::string> w = Words(Normalized(item));
  TLengthRule rule;
  // "hearts longer than spades", "hearts not shorter than spades"
  if (w.size() == 4 && w[1] == "longer" && w[2] == "than") {
    rule.Suit = SuitOfWord(w[0]);
    rule.Other = SuitOfWord(w[3]);
  } else if (w.size() == 5 && w[1] == "not" && w[2] == "shorter" && w[3] == "than") {
    rule.Suit = SuitOfWord(w[0]);
    rule.Other = SuitOfWord(w[4]);
    rule.OrEqual = true;
  } else if (w.size() == 2) {
    // "5+ hearts", "0-3 spades", "4 spades"
    rule.Suit = SuitOfWord(w[1]);
    const std::string& n = w[0];
    std::size_t dash = n.find('-');
    bool ok;
    if (n.ends_with('+')) {
      ok = ReadInt(n.substr(0, n.size() - 1), rule.Min);
      rule.Max = 13;
    } else if (dash != std::string::npos) {
      ok = ReadInt(n.substr(0, dash), rule.Min) && ReadInt(n.substr(dash + 1), rule.Max);
    } else {
      ok = ReadInt(n, rule.Min);
      rule.Max = rule.Min;
    }
    if (!ok || rule.Suit == 0) return false;
    if (rule.Min > rule.Max || rule.Max > 13) return false;
    seat.Rules.push_back(rule);
    return true;
  } else {
    return false;
  }
  if (rule.Suit == 0 || rule.Other == 0 || rule.Suit == rule.Other) return false;
  seat.Rules.push_back(rule);
  return true;
}

void TCompiler::ConditionItem(int line, int seat, const std::string& item) {
  TSequenceSource& s = *current_;
  if (s.ConditionsLine == 0) s.ConditionsLine = line;
  if (seat == 0) {
    TGroup g{item[0], item[1], item[2]};
    dealer::TConditionGroup group{g[0], g[1], g[2], ' '};
    if (std::string e = dealer::ConditionGroupError(group); !e.empty()) {
      Error(line, e);
    } else if (!dealer::ConditionGroupMakesTest(group)) {
      Error(line, "the condition \"" + item + "\" makes no test");
    } else {
      s.Groups.push_back(g);
    }
    return;
  }
  if (auto g = GroupOfPhrase(seat, item)) {
    s.Groups.push_back(*g);
  } else {
    Error(line, "\"" + item + "\" is neither points, a shape, a length nor a condition of " +
                    SeatName(seat));
  }
}

void TCompiler::AuctionWords(int line, const std::string& value) {
  TSequenceSource& s = *current_;
  for (const std::string& word : Words(value)) {
    TCallSource call;
    std::string callText = word;
    if (std::size_t slash = word.find('/'); slash != std::string::npos) {
      callText = word.substr(0, slash);
      call.Light = LightOfWord(word.substr(slash + 1));
      call.LightGiven = true;
      if (call.Light == '\0') {
        Error(line, "\"" + word.substr(slash + 1) + "\" is no light (G, Y, R or 0)");
        call.Light = '0';
      }
    }
    call.Code = CallOfWord(callText);
    if (call.Code == NoCall) {
      Error(line, "\"" + callText + "\" is no call");
      continue;
    }
    s.Calls.push_back(call);
  }
}

void TCompiler::LayoutLine(int line, const std::string& value) {
  TLayoutSource layout;
  layout.Line = line;
  // Four shapes, the last one followed by "*n" (with or without a blank)
  // for a layout dealt n times as often.
  std::string text = Normalized(value);
  std::string repeat;
  if (std::size_t star = text.find('*'); star != std::string::npos) {
    repeat = Trim(text.substr(star + 1));
    text.resize(star);
    if (!ReadInt(repeat, layout.Repeat) || layout.Repeat < 1 || layout.Repeat > GroupsPerList) {
      Error(line, "the repeat of the layout is not a whole number from 1 to 16");
      return;
    }
  }
  std::vector<std::string> w = Words(text);
  if (w.size() != 4) {
    Error(line, "a layout is four exact shapes, for N, E, S and W");
    return;
  }
  for (int seat = 0; seat < 4; ++seat) {
    bool exact;
    std::vector<TShape> shapes = ShapesOfTerm(w[seat], exact);
    if (!exact) {
      Error(line, "\"" + w[seat] + "\" is no exact shape such as 5=3=3=2");
      return;
    }
    layout.Seats[seat] = shapes[0];
  }
  for (int suit = 0; suit < 4; ++suit) {
    int cards = 0;
    for (const TShape& s : layout.Seats) cards += s[suit];
    if (cards != 13) {
      Error(line, "the layout gives " + std::string(SuitWords[suit + 1]) + " " +
                      std::to_string(cards) + " cards instead of 13");
      return;
    }
  }
  current_->Layouts.push_back(layout);
}

void TCompiler::TemplateItems(int line, const std::string& value) {
  TSequenceSource& s = *current_;
  s.TemplateLine = line;
  std::vector<std::string> items = Items(value);
  if (items.size() != 2) {
    Error(line, "the distribution points are two kinds, N's and S's");
    return;
  }
  for (int i = 0; i < 2; ++i) {
    if (auto c = TemplateOfWords(items[i])) {
      s.Template[i] = *c;
    } else {
      Error(line, "\"" + items[i] + "\" is no kind of distribution points");
    }
  }
}

void TCompiler::LeadItems(int line, const std::string& value) {
  TSequenceSource& s = *current_;
  s.LeadLine = line;
  for (const std::string& item : Items(value)) {
    std::vector<std::string> w = Words(Normalized(item));
    int suit = w.empty() ? 0 : SuitOfWord(w[0]);
    bool weak = w.size() == 2 && w[1] == "weakly";
    if (suit == 0 || w.size() > 2 || (w.size() == 2 && !weak)) {
      Error(line, "\"" + item + "\" is not a suit to lead, with \"weakly\" or without");
      continue;
    }
    char letter = "?SHDC"[suit];
    s.Lead += weak ? char(std::tolower(letter)) : letter;
  }
  if (s.Lead.size() > std::size_t(dealer::LeadDirectorCapacity)) {
    Error(line, "the lead names more than four suits");
  }
}

// The auction by the rules of bridge, closing passes added when they are
// left out; the declarer is the player of the contract side who first named
// the final strain (the dealer on a passed-out board). Checks the lights
// too: every call our side makes, a pass aside, has one; a forcing call is
// not passed by partner when the opponent in between passes, and a call
// that should be passed is.
bool TCompiler::CheckAuction(TSequenceSource& s, int& declarer) {
  const int line = s.AuctionLine;
  if (s.Calls.empty()) {
    Error(s.Line, "the sequence has no auction");
    return false;
  }
  if (s.Dealer == 0) {
    Error(s.Line, "the sequence names no dealer");
    return false;
  }
  auto seatOf = [&](std::size_t n) { return int((s.Dealer - 1 + n) % 4) + 1; };
  auto ours = [](int seat) { return seat == 1 || seat == 3; };
  auto where = [&](std::size_t n) {
    return "call " + std::to_string(n + 1) + " (" + CallName(s.Calls[n].Code) + " by " +
           SeatName(seatOf(n)) + ")";
  };

  // Seats count 1 to 4 here, 0 to 3 in the auction.
  TAuctionState auction(TSeat(s.Dealer - 1));
  bool ok = true;
  std::size_t n = 0;
  for (; !auction.IsOver(); ++n) {
    if (n == s.Calls.size()) s.Calls.push_back({CallPass, '0', false});
    const TCallSource& call = s.Calls[n];
    const int seat = seatOf(n);
    // A refused call changes nothing: the last bid is still the one it failed to top.
    if (auction.Apply(call.Code) != TCallFault::None) {
      if (call.Code == CallDouble)
        Error(line, where(n) + " doubles where no double is allowed");
      else if (call.Code == CallRedouble)
        Error(line, where(n) + " redoubles where no redouble is allowed");
      else if (IsContractBid(call.Code))
        Error(line, where(n) + " is no higher than " + CallName(auction.LastBid()));
      else
        Error(line, where(n) + " is no call");
      return false;
    }
    if (ours(seat) && call.Code != CallPass && !call.LightGiven) {
      Error(line, where(n) + " has no light");
      ok = false;
    }
  }
  if (n < s.Calls.size()) {
    Error(line, "the auction is over after call " + std::to_string(n) + "; " +
                    std::to_string(s.Calls.size() - n) + " more follow");
    return false;
  }

  // What a light asks of partner when the opponent in between passes.
  for (std::size_t i = 0; i + 2 < s.Calls.size(); ++i) {
    const int seat = seatOf(i);
    if (!ours(seat) || s.Calls[i + 1].Code != CallPass) continue;
    const char light = s.Calls[i].Light;
    const TBidCode answer = s.Calls[i + 2].Code;
    if (light == 'G' && answer == CallPass) {
      Error(line, SeatName(seatOf(i + 2)) + " passes " + where(i) + ", which is forcing");
      ok = false;
    } else if (light == 'R' && answer != CallPass) {
      Error(line, where(i + 2) + " bids on over " + CallName(s.Calls[i].Code) +
                      ", which should be passed");
      ok = false;
    }
  }

  declarer = auction.HasBid() ? *auction.Declarer() + 1 : s.Dealer;
  return ok;
}

// The shapes a seat's line stands for, with their multipliers; written is
// set when the line lists exact shapes only, to be taken as they stand.
bool TCompiler::SeatSet(const TSequenceSource& s, int seat, std::vector<TShape>& shapes,
                        std::vector<u128>& multipliers, bool& written) {
  const TSeatSource& src = s.Seats[seat];
  written = src.Rules.empty();
  for (const TShapeTerm& t : src.Terms) written = written && t.Exact;
  shapes.clear();
  multipliers.clear();
  for (const TShapeTerm& t : src.Terms) {
    for (const TShape& shape : t.Shapes) {
      bool fits = true;
      for (const TLengthRule& r : src.Rules) fits = fits && r.Holds(shape);
      if (!fits) continue;
      auto it = std::find(shapes.begin(), shapes.end(), shape);
      if (it == shapes.end()) {
        shapes.push_back(shape);
        multipliers.push_back(u128(t.Repeat));
      } else {
        multipliers[it - shapes.begin()] += u128(t.Repeat);
      }
    }
  }
  if (shapes.empty()) {
    Error(src.Line, "no shape of " + SeatName(seat) + " fits its lengths");
    return false;
  }
  return true;
}

namespace {

std::string GroupText(const TShape& shape) {
  std::string g = " ";
  for (int l : shape) g += char('0' + l);
  return g;
}

}  // namespace

// The shape lists of every record of the sequence, [record][record seat 1..4 at 0..3].
bool TCompiler::BuildShapes(const TSequenceSource& s,
                            std::vector<std::array<std::string, 4>>& lists) {
  const int records = s.Frequency;
  lists.assign(records, {});
  auto tooMany = [&](int line, const std::string& what, std::size_t count) {
    Error(line, what + " need " + std::to_string(count) + " groups; " +
                    std::to_string(records) + (records == 1 ? " record holds " : " records hold ") +
                    std::to_string(records * GroupsPerList) +
                    " (raise the frequency or narrow the shapes)");
  };

  // Layouts written out: taken as they stand, the same in every record.
  if (!s.Layouts.empty()) {
    for (int seat = 1; seat <= 4; ++seat) {
      if (!s.Seats[seat].Terms.empty() || !s.Seats[seat].Rules.empty()) {
        Error(s.Seats[seat].Line, "give shapes either by layouts or by seats, not both");
        return false;
      }
    }
    int groups = 0;
    for (const TLayoutSource& l : s.Layouts) groups += l.Repeat;
    if (groups > GroupsPerList) {
      Error(s.Layouts.front().Line, "the layouts make " + std::to_string(groups) +
                                        " groups; a record holds 16");
      return false;
    }
    for (auto& record : lists) {
      for (const TLayoutSource& l : s.Layouts)
        for (int n = 0; n < l.Repeat; ++n)
          for (int seat = 0; seat < 4; ++seat) record[seat] += GroupText(l.Seats[seat]);
    }
    return true;
  }

  // Seats 2 and 4 without shapes share the cards at random; otherwise at
  // most one seat may be left to take the cards that remain.
  const bool split = s.Seats[2].Terms.empty() && s.Seats[4].Terms.empty();
  int unshaped = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    if (!s.Seats[seat].Terms.empty()) continue;
    ++unshaped;
    if (split && seat % 2 == 1) {
      Error(s.Seats[seat].Line ? s.Seats[seat].Line : s.Line, SeatName(seat) + " has no shape");
      return false;
    }
  }
  if (!split && unshaped > 1) {
    Error(s.Line, "with E or W given a shape, every seat but one needs a shape");
    return false;
  }
  for (int seat : {2, 4}) {
    if (s.Seats[seat].Terms.empty() && !s.Seats[seat].Rules.empty()) {
      Error(s.Seats[seat].Line, "the lengths of " + SeatName(seat) + " need a shape to narrow");
      return false;
    }
  }

  if (split) {
    // Seats 1 and 3 each by their own list; seats 2 and 4 share the rest
    // at random.
    for (int seat : {1, 3}) {
      std::vector<TShape> shapes;
      std::vector<u128> multipliers;
      bool written;
      if (!SeatSet(s, seat, shapes, multipliers, written)) return false;
      if (written) {
        std::string list;
        int groups = 0;
        for (const TShapeTerm& t : s.Seats[seat].Terms)
          for (int n = 0; n < t.Repeat; ++n, ++groups) list += GroupText(t.Shapes[0]);
        if (groups > GroupsPerList) {
          tooMany(s.Seats[seat].Line, "the shapes of " + SeatName(seat), groups);
          return false;
        }
        for (auto& record : lists) record[seat - 1] = list;
        continue;
      }
      std::vector<u128> weights;
      for (std::size_t i = 0; i < shapes.size(); ++i) {
        weights.push_back(HandWeight(shapes[i]) * multipliers[i]);
      }
      auto shares = ShareOut(weights, records);
      if (shares.empty()) {
        tooMany(s.Seats[seat].Line, "the " + std::to_string(shapes.size()) + " shapes of " +
                                        SeatName(seat), shapes.size());
        return false;
      }
      for (int r = 0; r < records; ++r)
        for (int i : shares[r]) lists[r][seat - 1] += GroupText(shapes[i]);
    }
    for (auto& record : lists) record[1] = "*";
    return true;
  }

  // Three or four seats' shapes given: every layout they make together,
  // the seat left out (if any) taking the cards that remain.
  std::vector<TShape> sets[5];
  std::vector<u128> multipliers[5];
  bool allWritten = true;
  int derived = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    if (s.Seats[seat].Terms.empty()) {
      derived = seat;
      continue;
    }
    bool written;
    if (!SeatSet(s, seat, sets[seat], multipliers[seat], written)) return false;
    allWritten = allWritten && written;
  }
  long long tried = 1;
  for (int seat = 1; seat <= 4; ++seat) {
    if (seat != derived) tried *= (long long)sets[seat].size();
  }
  if (tried > MaxLayoutsTried) {
    Error(s.Line, "the seats' shapes make " + std::to_string(tried) +
                      " layouts to try; narrow them");
    return false;
  }
  std::vector<std::array<TShape, 4>> layouts;
  std::vector<u128> weights;
  std::size_t index[5] = {};
  for (;;) {
    std::array<TShape, 4> layout{};
    u128 multiplier = 1;
    for (int seat = 1; seat <= 4; ++seat) {
      if (seat == derived) continue;
      layout[seat - 1] = sets[seat][index[seat]];
      multiplier *= multipliers[seat][index[seat]];
    }
    bool valid = true;
    for (int suit = 0; suit < 4; ++suit) {
      int cards = 0;
      for (int seat = 1; seat <= 4; ++seat) {
        if (seat != derived) cards += layout[seat - 1][suit];
      }
      if (derived) {
        int rest = 13 - cards;
        valid = valid && rest >= 0 && rest <= 9;
        layout[derived - 1][suit] = rest;
      } else {
        valid = valid && cards == 13;
      }
    }
    if (valid) {
      layouts.push_back(layout);
      weights.push_back((allWritten ? u128(1) : LayoutWeight(layout)) * multiplier);
    }
    // Next combination.
    int seat = 4;
    for (; seat >= 1; --seat) {
      if (seat == derived) continue;
      if (++index[seat] < sets[seat].size()) break;
      index[seat] = 0;
    }
    if (seat == 0) break;
  }
  if (layouts.empty()) {
    Error(s.Line, "the seats' shapes never make a deal of 13 cards in every suit");
    return false;
  }
  auto shares = ShareOut(weights, records);
  if (shares.empty()) {
    tooMany(s.Line, "the " + std::to_string(layouts.size()) + " layouts", layouts.size());
    return false;
  }
  for (int r = 0; r < records; ++r)
    for (int i : shares[r])
      for (int seat = 0; seat < 4; ++seat) lists[r][seat] += GroupText(layouts[i][seat]);
  return true;
}

void TCompiler::Finish() {
  if (!current_) return;
  TSequenceSource s = std::move(*current_);
  current_.reset();

  int declarer = 0;
  bool auctionOk = CheckAuction(s, declarer);
  std::vector<std::array<std::string, 4>> shapeLists;
  bool shapesOk = BuildShapes(s, shapeLists);
  // A sequence with any fault gives no record.
  if (!auctionOk || !shapesOk || out_.Errors.size() != errorsAtStart_) return;

  TSequenceRecord record;
  bool fits = true;
  auto assign = [&](auto& field, std::string_view text, int line, const char* what) {
    if (!field.Assign(text)) {
      Error(line, std::string(what) + " take " + std::to_string(text.size()) +
                      " characters; the record holds " + std::to_string(field.Chars.size()));
      fits = false;
    }
  };

  char ranges[32];
  const TSeatSource* seats = s.Seats;
  std::snprintf(ranges, sizeof ranges, "%d-%d %d-%d %d-%d %d-%d", seats[1].Min, seats[1].Max,
                seats[2].Min, seats[2].Max, seats[3].Min, seats[3].Max, seats[4].Min, seats[4].Max);
  assign(record.HcpRanges, ranges, s.Line, "the point ranges");

  std::string conditions;
  for (const TGroup& g : s.Groups) {
    if (!conditions.empty()) conditions += ' ';
    conditions.append(g.data(), 3);
  }
  assign(record.Conditions, conditions, s.ConditionsLine, "the conditions");

  std::string bids, lights;
  for (const TCallSource& c : s.Calls) {
    if (!bids.empty()) bids += ',', lights += ',';
    bids += CallShortText(c.Code);
    lights += c.Light;
  }
  assign(record.Bids, bids, s.AuctionLine, "the calls");
  assign(record.Lights, lights, s.AuctionLine, "the lights");

  record.VulChar = s.Vul;
  record.DealerChar = char('0' + s.Dealer);
  record.DeclarerChar = char('0' + declarer);
  assign(record.SeqTag, s.Tag, s.Line, "the tag");
  assign(record.LeadDirector, s.Lead, s.LeadLine, "the lead");

  // Distribution points by default: with a suit contract of our side, the
  // long-suit and shortness points of that suit agreed; otherwise the
  // long-suit points.
  if (s.Template[0] == 0) {
    char kind = 'L';
    TAuctionState auction(TSeat(s.Dealer - 1));
    for (const TCallSource& call : s.Calls) auction.Record(call.Code);
    // A contract of seat 1 or 3 (0 or 2 in the auction).
    const TBidCode last = auction.LastBid();
    if (auction.HasBid() && auction.LastBidder() % 2 == 0 && BidStrain(last) != NoTrump) {
      kind = "fdhs"[BidStrain(last)];
    }
    s.Template[0] = s.Template[1] = kind;
  }
  const char templateText[3] = {s.Template[0], ' ', s.Template[1]};
  assign(record.PointsTemplate, std::string_view(templateText, 3), s.TemplateLine, "the template");

  TCompiledSequence compiled;
  compiled.Line = s.Line;
  compiled.Title = s.Title;
  compiled.Area = s.Area;
  for (const auto& lists : shapeLists) {
    for (int seat = 0; seat < 4; ++seat) {
      assign(record.Shapes[seat], lists[seat], s.Line, "the shapes");
    }
    if (!fits) return;
    // Whatever the sequence checker finds wrong with the record.
    std::vector<std::string> faults = dealer::seqcheck::RecordFaults(record, tables_);
    if (!faults.empty()) {
      for (const std::string& f : faults) Error(s.Line, f);
      return;
    }
    compiled.Records.push_back(record);
  }
  out_.Sequences.push_back(std::move(compiled));
}

}  // namespace

TCompiledSystem CompileSystem(std::string_view source, const dealer::TDealTables& tables) {
  return TCompiler(tables).Run(source);
}

}  // namespace quintrel::seqc
