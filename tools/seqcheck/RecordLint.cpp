#include "RecordLint.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "dealer/Conditions.h"
#include "dealer/RecordCheck.h"
#include "model/AuctionState.h"
#include "model/Common.h"

namespace quintrel::dealer::seqcheck {
namespace {

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The strict form of the point ranges: four "min-max" items of one or two
// digits each, separated by blanks.
bool RangesWellFormed(std::string_view text) {
  std::size_t pos = 0;
  auto digits = [&]() {
    std::size_t start = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    return pos - start >= 1 && pos - start <= 2;
  };
  for (int seat = 1; seat <= 4; ++seat) {
    std::size_t blanks = pos;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (seat > 1 && pos == blanks) return false;
    if (!digits()) return false;
    if (pos >= text.size() || text[pos++] != '-') return false;
    if (!digits()) return false;
  }
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos == text.size();
}

// The most high-card points a holding of n cards can have.
int MostPoints(int n) {
  static constexpr int most[] = {0, 4, 7, 9, 10};
  return most[std::min(n, 4)];
}

// Whether the cards left in each suit can go to seats 2 and 4, thirteen
// each, with neither holding seven in a suit or more than ten in two.
bool SplitPossible(const int left[5]) {
  auto fits = [](const int h[5]) {
    int l[4] = {h[1], h[2], h[3], h[4]};
    std::sort(std::begin(l), std::end(l));
    return l[3] < 7 && l[3] + l[2] <= 10;
  };
  int two[5] = {}, four[5] = {};
  for (two[1] = 0; two[1] <= left[1]; ++two[1]) {
    for (two[2] = 0; two[2] <= left[2]; ++two[2]) {
      for (two[3] = 0; two[3] <= left[3]; ++two[3]) {
        two[4] = 13 - two[1] - two[2] - two[3];
        if (two[4] < 0 || two[4] > left[4]) continue;
        for (int u = 1; u <= 4; ++u) four[u] = left[u] - two[u];
        if (fits(two) && fits(four)) return true;
      }
    }
  }
  return false;
}

void ShapeFaults(const TSequenceRecord& r, const THcpRanges& ranges, bool rangesRead,
                 std::vector<std::string>& faults) {
  auto pointsFault = [&](int seat, int m, int suitLengths[5]) {
    if (!rangesRead) return;
    int most = 0;
    for (int u = 1; u <= 4; ++u) most += MostPoints(suitLengths[u]);
    if (most < ranges[seat].Min) {
      faults.push_back("shape group " + std::to_string(m + 1) + " of seat " +
                       std::to_string(seat) + " can hold at most " + std::to_string(most) +
                       " points, below its range");
    }
  };
  auto lengths = [&](int seat, int m, int out[5]) {
    bool ok = true;
    for (int u = 1; u <= 4; ++u) {
      out[u] = ShapeCards(r, seat, m, u);
      ok = ok && out[u] >= 0;
    }
    return ok;
  };
  if (!r.SplitMode()) {
    int groups = ShapeGroupCount(r.Shapes[0]);
    for (int m = 0; m < groups; ++m) {
      for (int seat = 1; seat <= 4; ++seat) {
        int l[5];
        if (lengths(seat, m, l)) pointsFault(seat, m, l);
      }
    }
    return;
  }
  int groups1 = ShapeGroupCount(r.Shapes[0]), groups3 = ShapeGroupCount(r.Shapes[2]);
  for (int m3 = 0; m3 < groups3; ++m3) {
    int l3[5];
    if (lengths(3, m3, l3)) pointsFault(3, m3, l3);
  }
  for (int m1 = 0; m1 < groups1; ++m1) {
    int l1[5];
    if (!lengths(1, m1, l1)) continue;
    pointsFault(1, m1, l1);
    for (int m3 = 0; m3 < groups3; ++m3) {
      int l3[5], left[5] = {};
      if (!lengths(3, m3, l3)) continue;
      bool valid = true;
      for (int u = 1; u <= 4; ++u) {
        left[u] = 13 - l1[u] - l3[u];
        valid = valid && left[u] >= 0;
      }
      if (valid && !SplitPossible(left)) {
        faults.push_back("seats 2 and 4 cannot share the cards left by shape group " +
                         std::to_string(m1 + 1) + " of seat 1 and " + std::to_string(m3 + 1) +
                         " of seat 3 within the limits");
      }
    }
  }
}

void CallFaults(const TSequenceRecord& r, std::vector<std::string>& faults) {
  std::vector<std::string> calls = SplitCommaTextUpper(r.Bids.Text());
  std::vector<std::string> lights = SplitCommaTextUpper(r.Lights.Text());
  const int dealer = r.DealerChar - '0';
  const bool dealerKnown = dealer >= 1 && dealer <= 4;

  // Seats count 1 to 4 here, 0 to 3 in the auction.
  TAuctionState auction(TSeat(dealerKnown ? dealer - 1 : 0));
  for (std::size_t n = 0; n < calls.size(); ++n) {
    const std::string& text = calls[n];
    const std::string where = "call " + std::to_string(n + 1) + " (" + Quote(text) + ")";
    if (auction.IsOver()) {
      faults.push_back(where + " comes after the end of the auction");
      break;
    }
    if (text.empty()) {
      faults.push_back("call " + std::to_string(n + 1) + " is empty");
      break;
    }
    const TBidCode code = BidTextToCode(text);
    if (const TCallFault fault = auction.Apply(code); fault != TCallFault::None) {
      if (fault == TCallFault::NoCall)
        faults.push_back(where + " is no call");
      else if (code == CallDouble)
        faults.push_back(where + " is a double that is not allowed here");
      else if (code == CallRedouble)
        faults.push_back(where + " is a redouble that is not allowed here");
      else
        faults.push_back(where + " is no higher than the bid before it");
      break;
    }
  }
  if (std::size_t(auction.CallCount()) == calls.size() && !auction.IsOver()) {
    faults.push_back("the auction does not end: its closing passes are missing");
  }

  // The declarer: the player of the contract side who first named the
  // final strain.
  if (const std::optional<TSeat> first = auction.Declarer(); first && auction.IsOver() && dealerKnown) {
    const int seat = *first + 1;
    if (r.DeclarerChar != char('0' + seat)) {
      faults.push_back("the declarer is seat " + std::string(1, r.DeclarerChar) + " but seat " +
                       std::to_string(seat) + " first named the contract's strain");
    }
  }

  if (lights.size() != calls.size()) {
    faults.push_back(std::to_string(lights.size()) + " lights for " + std::to_string(calls.size()) +
                     " calls");
  }
  for (std::size_t n = 0; n < lights.size(); ++n) {
    const std::string& l = lights[n];
    if (l != "G" && l != "Y" && l != "R" && l != "0") {
      faults.push_back("light " + std::to_string(n + 1) + " (" + Quote(l) + ") is not G, Y, R or 0");
      break;
    }
  }
}

void TextFaults(const TSequenceRecord& r, std::vector<std::string>& faults) {
  std::string_view tmpl = r.PointsTemplate.Text();
  auto templateChar = [](char c) {
    return (c >= '0' && c <= '9') ||
           std::string_view("LlshdfSHDFtiegTIEGxypqXYPQ").find(c) != std::string_view::npos;
  };
  if (tmpl.size() != 3 || tmpl[1] != ' ' || !templateChar(tmpl[0]) || !templateChar(tmpl[2])) {
    faults.push_back("the points template " + Quote(tmpl) +
                     " is not a digit or letter, a blank and a digit or letter");
  }
  for (char c : r.LeadDirector.Text()) {
    if (std::string_view("CDHScdhs").find(c) == std::string_view::npos) {
      faults.push_back("the lead director " + Quote(r.LeadDirector.Text()) +
                       " holds a character that is no suit letter");
      break;
    }
  }
  std::string_view conditions = r.Conditions.Text();
  for (int g = 0, n = ConditionGroupCount(conditions); g < n; ++g) {
    TConditionGroup group = ConditionGroup(conditions, g);
    if (ConditionGroupError(group).empty() && !ConditionGroupMakesTest(group)) {
      faults.push_back("condition " + Quote(std::string_view(group.data(), 3)) +
                       " makes no test");
    }
  }
}

}  // namespace

std::vector<std::string> RecordFaults(const TSequenceRecord& record, const TDealTables& tables) {
  std::vector<std::string> faults;
  if (std::string e = RecordError(record, tables); !e.empty()) faults.push_back(e);

  THcpRanges ranges;
  bool rangesRead = ReadHcpRanges(record.HcpRanges.Text(), ranges).empty();
  if (!RangesWellFormed(record.HcpRanges.Text())) {
    faults.push_back("the point ranges " + Quote(record.HcpRanges.Text()) +
                     " are not four ranges \"min-max\" separated by blanks");
  } else if (rangesRead) {
    for (int seat = 1; seat <= 4; ++seat) {
      // A hand holds 0 to 37 points; a maximum of 40 is the usual "no
      // limit", but a range that starts above 37 or ends before it starts
      // can never be met.
      if (ranges[seat].Min > 37 || ranges[seat].Min > ranges[seat].Max) {
        faults.push_back("the point range of seat " + std::to_string(seat) + " (" +
                         std::to_string(ranges[seat].Min) + "-" + std::to_string(ranges[seat].Max) +
                         ") holds no count from 0 to 37");
      }
    }
  }
  ShapeFaults(record, ranges, rangesRead, faults);
  TextFaults(record, faults);
  CallFaults(record, faults);
  // The dealer's own refusal may be repeated by a finer check; keep one.
  std::vector<std::string> unique;
  for (std::string& f : faults) {
    if (std::find(unique.begin(), unique.end(), f) == unique.end()) unique.push_back(std::move(f));
  }
  return unique;
}

}  // namespace quintrel::dealer::seqcheck
