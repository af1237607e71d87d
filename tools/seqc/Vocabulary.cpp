#include "Vocabulary.h"

#include <cctype>
#include <map>
#include <utility>
#include <vector>

namespace quintrel::seqc {
namespace {

char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// Holding tests by letter: the quality words, upper case letters for the
// test holding and lower case for it failing.
struct THoldingWord {
  char Letter;
  std::string_view Words;
};
constexpr THoldingWord HoldingWords[] = {
    {'G', "good"},
    {'g', "not good"},
    {'K', "controlled"},
    {'k', "not controlled"},
    {'F', "solid"},
    {'P', "fair"},
    {'p', "not fair"},
    {'B', "two top honours"},
    {'T', "top honour"},
    {'t', "no top honour"},
    {'H', "stopper"},
    {'h', "no stopper"},
    {'O', "sure stopper"},
    {'o', "no sure stopper"},
    {'L', "good long"},
    {'l', "not good long"},
    {'S', "short honour"},
    {'s', "no short honour"},
    {'M', "ace or king"},
    {'e', "ace"},
};

// Hand tests whose parameter is '0'.
struct THandWord {
  char Code;
  char Parameter;
  std::string_view Words;
};
constexpr THandWord FixedHandWords[] = {
    {'H', '0', "stoppers in all suits"},
    {'h', '0', "unstopped suit"},
    {'d', '0', "no takeout double"},
    {'i', '0', "no overcall"},
    {'i', '5', "no overcall over notrump"},
    {'R', '0', "diamonds stronger"},
    {'K', '0', "clubs as strong"},
    {'L', '0', "good long suits"},
    {'s', '0', "no short honour"},
    {'N', '0', "no singleton honour"},
    {'D', '0', "no weak doubleton"},
    {'F', '0', "good intermediates"},
    {'f', '0', "poor intermediates"},
    {'m', '0', "weak unsupported major"},
};

// Every phrase with the code and parameter it stands for, in the order the
// dump prefers them.
struct TPhrases {
  std::map<std::string, std::pair<char, char>, std::less<>> ByPhrase;
  std::map<std::pair<char, char>, std::string> ByCode;

  void Add(std::string phrase, char code, char parameter) {
    ByPhrase.emplace(phrase, std::pair{code, parameter});
    ByCode.emplace(std::pair{code, parameter}, std::move(phrase));
  }
};

const TPhrases& Phrases() {
  static const TPhrases phrases = [] {
    TPhrases p;
    for (int suit = 1; suit <= 4; ++suit) {
      const std::string name(SuitWords[suit]);
      const char digit = char('0' + suit);
      for (const THoldingWord& w : HoldingWords) {
        p.Add(name + " " + std::string(w.Words), digit, w.Letter);
      }
      // Keycards: the aces and the king of the suit; codes 5..8.
      const char keyCode = char('4' + suit);
      for (int n = 0; n <= 5; ++n) {
        p.Add("keycards " + name + " " + std::to_string(n), keyCode, char('0' + n));
      }
      for (int n = 0; n <= 3; ++n) {
        p.Add("keycards " + name + " " + std::to_string(n) + " or " + std::to_string(n + 1),
              keyCode, char('6' + n));
      }
      // Aces, kings and the queen of the suit: 2..6 of them.
      for (int n = 2; n <= 6; ++n) {
        p.Add("top honours " + name + " " + std::to_string(n), "xyzuv"[n - 2], digit);
      }
      p.Add("stoppers outside " + name, 'H', digit);
      p.Add("unstopped suit outside " + name, 'h', digit);
      p.Add("no takeout double of " + name, 'd', digit);
      p.Add("no overcall over " + name, 'i', digit);
    }
    for (int n = 0; n <= 4; ++n) p.Add("aces " + std::to_string(n), 'e', char('0' + n));
    for (int n = 0; n <= 3; ++n) {
      p.Add("aces " + std::to_string(n) + " or " + std::to_string(n + 1), 'e', char('6' + n));
    }
    for (const THandWord& w : FixedHandWords) p.Add(std::string(w.Words), w.Code, w.Parameter);
    return p;
  }();
  return phrases;
}

// Singular suit words and a few other spellings, made into the words the
// phrases use.
std::string Canonical(std::string_view normalized) {
  static const std::pair<std::string_view, std::string_view> swaps[] = {
      {"spade", "spades"}, {"heart", "hearts"},       {"diamond", "diamonds"},
      {"club", "clubs"},   {"no trump", "notrump"},   {"nt", "notrump"},
      {"honors", "honours"}, {"honor", "honour"},
  };
  std::string out;
  std::size_t pos = 0;
  while (pos <= normalized.size()) {
    std::size_t end = normalized.find(' ', pos);
    if (end == std::string_view::npos) end = normalized.size();
    std::string_view word = normalized.substr(pos, end - pos);
    // "no trump" spans two words.
    if (word == "no" && normalized.substr(end).starts_with(" trump") &&
        (end + 6 == normalized.size() || normalized[end + 6] == ' ')) {
      word = "notrump";
      end += 6;
    } else {
      for (auto [from, to] : swaps) {
        if (word == from) word = to;
      }
    }
    if (!out.empty()) out += ' ';
    out += word;
    pos = end + 1;
  }
  return out;
}

}  // namespace

std::string Normalized(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += Lower(c);
  }
  return out;
}

int SeatOfWord(std::string_view word) {
  std::string w = Normalized(word);
  static constexpr std::string_view names[5] = {"", "north", "east", "south", "west"};
  for (int seat = 1; seat <= 4; ++seat) {
    if (w.size() == 1 && w[0] == Lower(SeatLetters[seat])) return seat;
    if (w == names[seat]) return seat;
  }
  return 0;
}

int SuitOfWord(std::string_view word) {
  std::string w = Canonical(Normalized(word));
  for (int suit = 1; suit <= 4; ++suit) {
    if (w == SuitWords[suit]) return suit;
  }
  return 0;
}

std::optional<TGroup> GroupOfPhrase(int seat, std::string_view phrase) {
  const auto& byPhrase = Phrases().ByPhrase;
  auto it = byPhrase.find(Canonical(Normalized(phrase)));
  if (it == byPhrase.end()) return std::nullopt;
  return TGroup{char('0' + seat), it->second.first, it->second.second};
}

std::string PhraseOfGroup(const TGroup& group) {
  const auto& byCode = Phrases().ByCode;
  auto it = byCode.find({group[1], group[2]});
  return it == byCode.end() ? std::string() : it->second;
}

namespace {

constexpr std::string_view VulNames[9] = {
    "any",  "none", "NS", "EW", "both", "NS vulnerable", "NS not vulnerable",
    "EW vulnerable", "EW not vulnerable",
};

}  // namespace

std::optional<char> VulOfWords(std::string_view words) {
  std::string w = Normalized(words);
  for (int rule = 0; rule <= 8; ++rule) {
    if (w == Normalized(VulNames[rule])) return char('0' + rule);
  }
  return std::nullopt;
}

std::string_view VulWords(char rule) {
  return rule >= '0' && rule <= '8' ? VulNames[rule - '0'] : std::string_view();
}

namespace {

// The template letters by suit: with the suit agreed (s h d f), plus 1, 2
// or 3 with three trumps or more, and the shortness counts leaving the
// suit out.
constexpr std::string_view AgreedLetters[4] = {"shdf", "SHDF", "tieg", "TIEG"};
constexpr std::string_view Short3Letters = "xypq";
constexpr std::string_view Short5Letters = "XYPQ";

}  // namespace

std::optional<char> TemplateOfWords(std::string_view words) {
  std::string w = Normalized(words);
  if (w.size() == 1 && std::isdigit(static_cast<unsigned char>(w[0]))) return w[0];
  // A letter as the record holds it (case matters here).
  std::string raw(words);
  std::erase(raw, ' ');
  if (raw.size() == 1 && std::string_view("LlshdfSHDFtiegTIEGxypqXYPQ").find(raw[0]) !=
                             std::string_view::npos) {
    return raw[0];
  }
  if (w == "long") return 'L';
  if (w == "length") return 'l';
  for (int suit = 1; suit <= 4; ++suit) {
    const std::string name(SuitWords[suit]);
    for (int plus = 0; plus <= 3; ++plus) {
      std::string form = name + (plus ? "+" + std::to_string(plus) : "");
      if (Canonical(w) == form || w == form) return AgreedLetters[plus][suit - 1];
    }
    if (Canonical(w) == "short outside " + name) return Short3Letters[suit - 1];
    if (Canonical(w) == "short5 outside " + name) return Short5Letters[suit - 1];
  }
  return std::nullopt;
}

std::string TemplateWords(char letter) {
  if (letter >= '0' && letter <= '9') return std::string(1, letter);
  if (letter == 'L') return "long";
  if (letter == 'l') return "length";
  for (int suit = 1; suit <= 4; ++suit) {
    const std::string name(SuitWords[suit]);
    for (int plus = 0; plus <= 3; ++plus) {
      if (AgreedLetters[plus][suit - 1] == letter) {
        return name + (plus ? "+" + std::to_string(plus) : "");
      }
    }
    if (Short3Letters[suit - 1] == letter) return "short outside " + name;
    if (Short5Letters[suit - 1] == letter) return "short5 outside " + name;
  }
  return {};
}

TBidCode CallOfWord(std::string_view word) {
  // Suit symbols in UTF-8: U+2660..U+2667 are E2 99 A0..A7.
  std::string w;
  for (std::size_t i = 0; i < word.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    if (c == 0xE2 && i + 2 < word.size() && static_cast<unsigned char>(word[i + 1]) == 0x99) {
      unsigned char s = static_cast<unsigned char>(word[i + 2]);
      static constexpr char symbols[8] = {'s', 'h', 'd', 'c', 's', 'h', 'd', 'c'};
      if (s >= 0xA0 && s <= 0xA7) {
        w += symbols[s - 0xA0];
        i += 2;
        continue;
      }
    }
    w += Lower(char(c));
  }
  if (w == "p" || w == "pass") return CallPass;
  if (w == "x" || w == "dbl" || w == "double") return CallDouble;
  if (w == "xx" || w == "rdbl" || w == "redouble") return CallRedouble;
  if (w.size() < 2 || w[0] < '1' || w[0] > '7') return NoCall;
  std::string_view strain = std::string_view(w).substr(1);
  static constexpr std::pair<std::string_view, TStrain> strains[] = {
      {"c", Clubs}, {"d", Diamonds}, {"h", Hearts}, {"s", Spades}, {"n", NoTrump}, {"nt", NoTrump},
  };
  for (auto [text, value] : strains) {
    if (strain == text) return MakeBid(w[0] - '0', value);
  }
  return NoCall;
}

char LightOfWord(std::string_view word) {
  std::string w = Normalized(word);
  if (w == "g" || w == "green") return 'G';
  if (w == "y" || w == "yellow") return 'Y';
  if (w == "r" || w == "red") return 'R';
  if (w == "0" || w == "none" || w == "-") return '0';
  return '\0';
}

}  // namespace quintrel::seqc
