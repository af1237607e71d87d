#include "dealer/RecordCheck.h"

#include "dealer/Conditions.h"

namespace quintrel::dealer {
namespace {

bool AllDigits(std::string_view s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return !s.empty();
}

std::string SeatText(int seat) { return "seat " + std::to_string(seat); }

template <int Capacity>
std::string LengthError(const char* name, const TRecordText<Capacity>& field) {
  if (field.LengthFits()) return {};
  return std::string("the length of ") + name + " (" + std::to_string(field.Length) +
         ") is more than its field holds (" + std::to_string(Capacity) + ")";
}

std::string FieldLengthError(const TSequenceRecord& r) {
  static const char* shapeNames[4] = {"the shape list of seat 1", "the shape list of seat 2",
                                      "the shape list of seat 3", "the shape list of seat 4"};
  for (int seat = 0; seat < 4; ++seat) {
    if (auto e = LengthError(shapeNames[seat], r.Shapes[seat]); !e.empty()) return e;
  }
  for (const std::string& e :
       {LengthError("the conditions", r.Conditions), LengthError("the point ranges", r.HcpRanges),
        LengthError("the tag", r.SeqTag), LengthError("the points template", r.PointsTemplate),
        LengthError("the calls", r.Bids), LengthError("the lights", r.Lights),
        LengthError("the lead director", r.LeadDirector)}) {
    if (!e.empty()) return e;
  }
  return {};
}

std::string CharacterError(const TSequenceRecord& r) {
  auto show = [](char c) { return std::to_string(int(static_cast<unsigned char>(c))); };
  if (r.VulChar < '0' || r.VulChar > '8') {
    return "the vulnerability rule (character " + show(r.VulChar) + ") is not 0 to 8";
  }
  if (r.DealerChar < '1' || r.DealerChar > '4') {
    return "the dealer (character " + show(r.DealerChar) + ") is not seat 1 to 4";
  }
  if (r.DeclarerChar < '1' || r.DeclarerChar > '4') {
    return "the declarer (character " + show(r.DeclarerChar) + ") is not seat 1 to 4";
  }
  return {};
}

// Cards of one seat in one group, -1 for a character that is no count.
int GroupSeatCards(const TSequenceRecord& r, int seat, int m, int counts[5]) {
  int total = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    counts[suit] = ShapeCards(r, seat, m, suit);
    if (counts[suit] < 0) return -1;
    total += counts[suit];
  }
  return total;
}

std::string GroupText(int m) { return "shape group " + std::to_string(m + 1); }

// Whether group m of the seat's shape list deals it 13 cards; counts
// receives the cards per suit.
std::string GroupSeatError(const TSequenceRecord& r, int seat, int m, int (&counts)[5]) {
  int total = GroupSeatCards(r, seat, m, counts);
  if (total < 0) return GroupText(m) + " of " + SeatText(seat) + " holds a character that is no card count";
  if (total != 13) {
    return GroupText(m) + " gives " + SeatText(seat) + " " + std::to_string(total) +
           " cards instead of 13";
  }
  return {};
}

std::string NormalShapeError(const TSequenceRecord& r) {
  int groups = ShapeGroupCount(r.Shapes[0]);
  if (groups == 0) return "the shape list of seat 1 holds no group";
  for (int m = 0; m < groups; ++m) {
    int suitTotals[5] = {};
    for (int seat = 1; seat <= 4; ++seat) {
      int counts[5];
      if (std::string e = GroupSeatError(r, seat, m, counts); !e.empty()) return e;
      for (int suit = 1; suit <= 4; ++suit) suitTotals[suit] += counts[suit];
    }
    for (int suit = 1; suit <= 4; ++suit) {
      if (suitTotals[suit] != 13) {
        return GroupText(m) + " gives suit " + std::to_string(suit) + " " +
               std::to_string(suitTotals[suit]) + " cards instead of 13";
      }
    }
  }
  return {};
}

std::string SplitShapeError(const TSequenceRecord& r) {
  int groups1 = ShapeGroupCount(r.Shapes[0]);
  int groups3 = ShapeGroupCount(r.Shapes[2]);
  if (groups1 == 0) return "the shape list of seat 1 holds no group";
  if (groups3 == 0) return "the shape list of seat 3 holds no group";
  for (auto [seat, groups] : {std::pair{1, groups1}, std::pair{3, groups3}}) {
    for (int m = 0; m < groups; ++m) {
      int counts[5];
      if (std::string e = GroupSeatError(r, seat, m, counts); !e.empty()) return e;
    }
  }
  for (int m1 = 0; m1 < groups1; ++m1) {
    for (int m3 = 0; m3 < groups3; ++m3) {
      for (int suit = 1; suit <= 4; ++suit) {
        if (ShapeCards(r, 1, m1, suit) + ShapeCards(r, 3, m3, suit) > 13) {
          return GroupText(m1) + " of seat 1 and " + GroupText(m3) + " of seat 3 hold more than 13 cards in suit " +
                 std::to_string(suit);
        }
      }
    }
  }
  return {};
}

// Whether a point draw can ever end: some cell of seats 1 and 3 with
// weight, some count of seat 4 with weight after it, and seat 2's rest
// inside its range.
std::string PointRangeError(const TSequenceRecord& r, const TDealTables& tables) {
  THcpRanges ranges;
  if (std::string e = ReadHcpRanges(r.HcpRanges.Text(), ranges); !e.empty()) return e;
  bool weight12 = false;
  for (int i = ranges[1].Min; i <= ranges[1].Max; ++i) {
    for (int j = ranges[3].Min; j <= ranges[3].Max; ++j) {
      if (tables.Odds12[i][j] <= 0) continue;
      weight12 = true;
      for (int k = ranges[4].Min; k <= ranges[4].Max; ++k) {
        int rest = 40 - i - j - k;
        if (tables.Odds3[i + j][k] > 0 && rest >= ranges[2].Min && rest <= ranges[2].Max) {
          return {};
        }
      }
    }
  }
  if (!weight12) return "the point ranges of seats 1 and 3 carry no weight in the dealer tables";
  return "no points in the ranges of seats 1, 3 and 4 leave seat 2 inside its range";
}

std::string ConditionsError(const TSequenceRecord& r) {
  std::string_view text = r.Conditions.Text();
  int groups = ConditionGroupCount(text);
  for (int g = 0; g < groups; ++g) {
    if (std::string e = ConditionGroupError(ConditionGroup(text, g)); !e.empty()) return e;
  }
  return {};
}

}  // namespace

std::string ReadHcpRanges(std::string_view text, THcpRanges& ranges) {
  std::string s(text);
  s += ' ';
  if (s.size() > 25) s.resize(25);
  const std::size_t length = s.size();
  const std::string pastEnd = "the point ranges run past their 25th character";
  std::size_t pos = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    while (pos < length && s[pos] == ' ') ++pos;
    if (pos + 1 >= length) return pastEnd;
    std::string low(1, s[pos]);
    if (s[pos + 1] != '-') low += s[pos + 1], pos += 2;
    else pos += 1;
    pos += 1;  // the hyphen
    if (pos + 1 >= length) return pastEnd;
    std::string high(1, s[pos]);
    if (s[pos + 1] != ' ') high += s[pos + 1], pos += 2;
    else pos += 1;
    if (!AllDigits(low) || !AllDigits(high)) {
      return "the point range of " + SeatText(seat) + " (\"" + low + "-" + high +
             "\") is not a number";
    }
    ranges[seat].Min = std::stoi(low);
    ranges[seat].Max = std::stoi(high);
    if (ranges[seat].Min > 40 || ranges[seat].Max > 40) {
      return "the point range of " + SeatText(seat) + " (" + low + "-" + high +
             ") runs over 40";
    }
  }
  return {};
}

int ShapeCardCount(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u < '1') return 0;
  return u <= '9' ? u - '0' : -1;
}

int ShapeGroupCount(const TRecordText<ShapeListCapacity>& list) { return list.Text().size() / 5; }

int ShapeCards(const TSequenceRecord& record, int seat, int m, int suit) {
  return ShapeCardCount(record.Shapes[seat - 1].At(5 * m + 1 + suit));
}

std::string RecordError(const TSequenceRecord& record, const TDealTables& tables) {
  if (std::string e = FieldLengthError(record); !e.empty()) return e;
  if (std::string e = CharacterError(record); !e.empty()) return e;
  std::string shapes = record.SplitMode() ? SplitShapeError(record) : NormalShapeError(record);
  if (!shapes.empty()) return shapes;
  if (std::string e = PointRangeError(record, tables); !e.empty()) return e;
  return ConditionsError(record);
}

}  // namespace quintrel::dealer
