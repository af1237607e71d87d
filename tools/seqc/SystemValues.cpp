#include "SystemValues.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "Vocabulary.h"

namespace quintrel::seqc {
namespace {

std::vector<std::string> CommaItems(std::string_view text) {
  std::vector<std::string> items;
  std::string item;
  for (char c : text) {
    if (c == ',') {
      items.push_back(Normalized(item));
      item.clear();
    } else {
      item += c;
    }
  }
  items.push_back(Normalized(item));
  return items;
}

bool ReadNumber(std::string_view text, int& value) {
  if (text.empty() || text.size() > 2) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value <= 37;
}

// The figures without the unit that may follow them.
std::string WithoutUnit(std::string text) {
  for (std::string_view unit : {" points", " hcp"}) {
    if (text.ends_with(unit)) text.resize(text.size() - unit.size());
  }
  return text;
}

// "12-21", "12-21 points", "12": a range of high-card points.
bool ReadRange(std::string text, TPointRange& range) {
  text = WithoutUnit(std::move(text));
  std::size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!ReadNumber(text, range.Min)) return false;
    range.Max = range.Min;
    return true;
  }
  return ReadNumber(text.substr(0, dash), range.Min) &&
         ReadNumber(text.substr(dash + 1), range.Max) && range.Min <= range.Max;
}

bool ReadPoints(std::string text, int& points) {
  text = WithoutUnit(std::move(text));
  if (text.ends_with('+')) text.pop_back();
  return ReadNumber(text, points);
}

// "three cards", "3": a number of cards from 3 to 5.
bool ReadCards(const std::string& text, int& cards) {
  static constexpr std::string_view words[] = {"three", "four", "five"};
  for (int n = 3; n <= 5; ++n) {
    std::string digit(1, char('0' + n));
    std::string word(words[n - 3]);
    if (text == digit || text == word || text == word + " cards" || text == digit + " cards" ||
        text == word + " trumps" || text == digit + " trumps") {
      cards = n;
      return true;
    }
  }
  return false;
}

// Suit words into the model's suit numbers (0 clubs .. 3 spades).
bool ReadSuits(const std::vector<std::string>& items, std::size_t from, std::array<bool, 4>& suits) {
  suits = {};
  for (std::size_t i = from; i < items.size(); ++i) {
    int recordSuit = SuitOfWord(items[i]);
    if (recordSuit == 0) return false;
    suits[4 - recordSuit] = true;
  }
  return true;
}

using TReader = bool (*)(const std::vector<std::string>& items, TSystemValues& v);

struct TKey {
  std::string_view Name;
  std::string_view Form;  // what the value looks like, for the message
  TReader Read;
};

bool OneRange(const std::vector<std::string>& items, TPointRange& range) {
  return items.size() == 1 && ReadRange(items[0], range);
}

bool OnePoints(const std::vector<std::string>& items, int& points) {
  return items.size() == 1 && ReadPoints(items[0], points);
}

bool YesNo(const std::vector<std::string>& items, bool& flag) {
  if (items.size() != 1 || (items[0] != "yes" && items[0] != "no")) return false;
  flag = items[0] == "yes";
  return true;
}

// One word of a few, each naming a value.
template <class T>
bool OneWord(const std::vector<std::string>& items,
             std::initializer_list<std::pair<std::string_view, T>> words, T& value) {
  if (items.size() != 1) return false;
  for (const auto& [word, meaning] : words)
    if (items[0] == word) {
      value = meaning;
      return true;
    }
  return false;
}

// A raise's points, and optionally its trumps (three or four).
bool RangeAndTrumps(const std::vector<std::string>& items, TPointRange& range, int& trumps) {
  if (items.empty() || items.size() > 2 || !ReadRange(items[0], range)) return false;
  return items.size() == 1 || ReadCards(items[1], trumps);
}

const TKey Keys[] = {
    {"opening", "points such as 12-21, and \"rule of 20\" when it applies",
     [](const auto& items, TSystemValues& v) {
       if (items.empty() || items.size() > 2 || !ReadRange(items[0], v.Opening)) return false;
       v.RuleOfTwenty = items.size() == 2;
       return items.size() == 1 || items[1] == "rule of 20";
     }},
    {"majors", "\"five cards\" or \"four cards\"",
     [](const auto& items, TSystemValues& v) {
       return items.size() == 1 && ReadCards(items[0], v.MajorLength) && v.MajorLength >= 4;
     }},
    {"one diamond", "\"three cards\" or \"four cards\"",
     [](const auto& items, TSystemValues& v) {
       return items.size() == 1 && ReadCards(items[0], v.DiamondLength) && v.DiamondLength <= 4;
     }},
    {"notrump", "points such as 15-17, and \"five-card minor\" or \"five-card suit\" when "
                "5-3-3-2 hands in the range open it too",
     [](const auto& items, TSystemValues& v) {
       if (items.empty() || items.size() > 2 || !ReadRange(items[0], v.NoTrump)) return false;
       v.NoTrumpFives = TNotrumpFives::None;
       if (items.size() == 1) return true;
       if (items[1] == "five-card minor") v.NoTrumpFives = TNotrumpFives::Minor;
       else if (items[1] == "five-card suit") v.NoTrumpFives = TNotrumpFives::Any;
       else return false;
       return true;
     }},
    {"four-four minors", "\"diamonds\", \"clubs\" or \"the stronger\"",
     [](const auto& items, TSystemValues& v) {
       return OneWord(items,
                      {{"diamonds", TFourFourMinors::Diamonds},
                       {"clubs", TFourFourMinors::Clubs},
                       {"the stronger", TFourFourMinors::Stronger}},
                      v.FourFourMinors);
     }},
    {"notrump rebid stoppers", "\"none\", \"two notrump\" or \"both\"",
     [](const auto& items, TSystemValues& v) {
       if (items.size() != 1) return false;
       v.OneNoTrumpRebidStoppers = items[0] == "both";
       v.TwoNoTrumpRebidStoppers = items[0] == "both" || items[0] == "two notrump";
       return items[0] == "none" || items[0] == "two notrump" || items[0] == "both";
     }},
    {"four-card responses", "\"up the line\" or \"any order\"",
     [](const auto& items, TSystemValues& v) {
       v.UpTheLine = items.size() == 1 && items[0] == "up the line";
       return items.size() == 1 && (v.UpTheLine || items[0] == "any order");
     }},
    {"side major in preempts", "\"yes\" or \"no\"",
     [](const auto& items, TSystemValues& v) { return YesNo(items, v.PreemptSideMajor); }},
    {"notrump rebid", "points such as 12-14",
     [](const auto& items, TSystemValues& v) { return OneRange(items, v.NoTrumpRebid); }},
    {"two notrump", "points such as 20-21",
     [](const auto& items, TSystemValues& v) { return OneRange(items, v.TwoNoTrump); }},
    {"two notrump rebid", "points such as 18-19",
     [](const auto& items, TSystemValues& v) { return OneRange(items, v.TwoNoTrumpRebid); }},
    {"weak twos", "\"none\", or points and suits such as 6-10, hearts, spades",
     [](const auto& items, TSystemValues& v) {
       if (items.size() == 1 && items[0] == "none") {
         v.WeakTwoSuits = {};
         return true;
       }
       return items.size() >= 2 && ReadRange(items[0], v.WeakTwo) &&
              ReadSuits(items, 1, v.WeakTwoSuits) && !v.WeakTwoSuits[0];
     }},
    {"strong twos", "\"none\", or suits such as diamonds, hearts, spades",
     [](const auto& items, TSystemValues& v) {
       if (items.size() == 1 && items[0] == "none") {
         v.StrongTwoSuits = {};
         return true;
       }
       return ReadSuits(items, 0, v.StrongTwoSuits);
     }},
    {"preempts", "points such as 6-10",
     [](const auto& items, TSystemValues& v) { return OneRange(items, v.Preempt); }},
    {"raise", "points such as 6-9, and the trumps: three or four",
     [](const auto& items, TSystemValues& v) {
       return RangeAndTrumps(items, v.Raise, v.RaiseTrumps);
     }},
    {"limit raise", "points such as 10-12, and the trumps: three or four",
     [](const auto& items, TSystemValues& v) {
       return RangeAndTrumps(items, v.LimitRaise, v.LimitRaiseTrumps);
     }},
    {"preemptive raise", "points such as 3-8, the trumps such as five trumps, and "
                         "\"a singleton\" when it shows one",
     [](const auto& items, TSystemValues& v) {
       if (items.size() < 2 || items.size() > 3 || !ReadRange(items[0], v.PreemptiveRaise) ||
           !ReadCards(items[1], v.PreemptiveRaiseTrumps)) {
         return false;
       }
       v.PreemptiveRaiseShort = items.size() == 3;
       return items.size() == 2 || items[2] == "a singleton";
     }},
    {"minor raise", "the trumps of one of a minor raised to two: three, four or five",
     [](const auto& items, TSystemValues& v) {
       return items.size() == 1 && ReadCards(items[0], v.MinorRaiseTrumps);
     }},
    {"opener's raise", "the trumps of opener's raise of the response: three or four",
     [](const auto& items, TSystemValues& v) {
       return items.size() == 1 && ReadCards(items[0], v.OpenerRaiseTrumps) &&
              v.OpenerRaiseTrumps <= 4;
     }},
    {"two-suiters", "\"none\", or the calls (\"michaels\", \"michaels over minors\", "
                    "\"bicolour cue bid\", \"unusual 2nt\") and the fewest points such as 8+",
     [](const auto& items, TSystemValues& v) {
       TTwoSuiters t;
       if (items.size() == 1 && items[0] == "none") {
         t.Least = v.TwoSuiters.Least;
         v.TwoSuiters = t;
         return true;
       }
       bool points = false;
       for (const std::string& item : items) {
         if (item == "michaels") t.MichaelsOverMinors = t.MichaelsOverMajors = true;
         else if (item == "michaels over minors") t.MichaelsOverMinors = true;
         else if (item == "bicolour cue bid") t.Bicolour = true;
         else if (item == "unusual 2nt") t.UnusualNotrump = true;
         else if (!points && item.ends_with('+') && ReadPoints(item, t.Least)) points = true;
         else return false;
       }
       if (!t.Any()) return false;
       v.TwoSuiters = t;
       return true;
     }},
    {"notrump response", "points such as 6-10",
     [](const auto& items, TSystemValues& v) { return OneRange(items, v.NoTrumpResponse); }},
    {"two over one", "the fewest points, such as 11",
     [](const auto& items, TSystemValues& v) { return OnePoints(items, v.TwoOverOne); }},
    {"reverse", "the fewest points, such as 16",
     [](const auto& items, TSystemValues& v) { return OnePoints(items, v.Reverse); }},
    {"overcall", "points such as 8-16",
     [](const auto& items, TSystemValues& v) { return OneRange(items, v.Overcall); }},
    {"two-level overcall", "the fewest points, such as 11",
     [](const auto& items, TSystemValues& v) { return OnePoints(items, v.TwoLevelOvercall); }},
    {"jump overcalls", "\"none\", or \"weak\" and points such as weak 6-10",
     [](const auto& items, TSystemValues& v) {
       if (items.size() == 1 && items[0] == "none") {
         v.WeakJumpOvercall = {0, 0};
         return true;
       }
       return items.size() == 1 && items[0].starts_with("weak ") &&
              ReadRange(items[0].substr(5), v.WeakJumpOvercall) && v.WeakJumpOvercall.Max > 0;
     }},
    {"notrump overcall", "points such as 15-18",
     [](const auto& items, TSystemValues& v) { return OneRange(items, v.NoTrumpOvercall); }},
    {"takeout double", "the fewest points, such as 12",
     [](const auto& items, TSystemValues& v) { return OnePoints(items, v.TakeoutDouble); }},
    {"negative double", "\"yes\" or \"no\", or \"one level\" when it doubles only one-level "
                        "overcalls",
     [](const auto& items, TSystemValues& v) {
       if (items.size() == 1 && items[0] == "one level") {
         v.NegativeDouble = true;
         v.NegativeDoubleLevel = 1;
         return true;
       }
       v.NegativeDoubleLevel = 2;
       return YesNo(items, v.NegativeDouble);
     }},
    {"ace asking", "\"aces\", \"keycards 1430\" or \"keycards 0314\"",
     [](const auto& items, TSystemValues& v) {
       return OneWord(items,
                      {{"aces", TAceAsking::Aces},
                       {"keycards 1430", TAceAsking::KeyCards1430},
                       {"keycards 0314", TAceAsking::KeyCards0314}},
                      v.AceAsking);
     }},
};

const TKey* FindKey(std::string_view key) {
  for (const TKey& k : Keys) {
    if (k.Name == key) return &k;
  }
  return nullptr;
}

}  // namespace

bool IsSystemKey(std::string_view key) { return FindKey(key) != nullptr; }

bool ReadSystemValue(std::string_view key, std::string_view value, TSystemValues& values,
                     std::string& error) {
  const TKey* k = FindKey(key);
  if (!k) {
    error = "\"" + std::string(key) + "\" is no system value";
    return false;
  }
  TSystemValues read = values;
  if (!k->Read(CommaItems(value), read)) {
    error = "the " + std::string(k->Name) + " \"" + std::string(value) + "\" is not " +
            std::string(k->Form);
    return false;
  }
  values = read;
  return true;
}

}  // namespace quintrel::seqc
