#include "dealer/Conditions.h"

namespace quintrel::dealer {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeatOrSuitDigit(char c) { return c >= '1' && c <= '4'; }

// A count asked for by a digit k: exactly k for k up to 5; for k from 6
// on, either k - 6 or k - 5 (6: none or one, 9: three or four).
bool CountMatches(int count, int k) {
  return k <= 5 ? count == k : count == k - 6 || count == k - 5;
}

// The hand codes whose parameter is read as a number.
bool NumericParameter(char code, char parameter) {
  switch (code) {
    case '5': case '6': case '7': case '8': case 'e':
    case 'x': case 'y': case 'z': case 'u': case 'v':
    case 'H': case 'h': case 'd':
      return true;
    case 'i':
      return parameter != '0';
    default:
      return false;
  }
}

// The hand codes that take a suit as parameter and need a real one.
bool NeedsRealSuit(char code) {
  return code == 'x' || code == 'y' || code == 'z' || code == 'u' || code == 'v';
}

}  // namespace

bool TestG(const THoldingLetters& h) {
  char c1 = h.Card(1), c2 = h.Card(2);
  return h.Count() >= 3 && (c2 == 'K' || c2 == 'Q' || (c2 == 'J' && c1 != 'Q'));
}

bool TestK(const THoldingLetters& h) {
  char c1 = h.Card(1);
  return h.Count() <= 1 || c1 == 'A' || c1 == 'K';
}

bool TestF(const THoldingLetters& h) {
  char c4 = h.Card(4);
  return h.Count() >= 4 && h.Card(1) == 'A' && h.Card(2) == 'K' && (c4 == 'J' || c4 == 'T');
}

bool TestP(const THoldingLetters& h) {
  if (h.Count() < 3) return false;
  char c1 = h.Card(1), c2 = h.Card(2), c3 = h.Card(3);
  if (c2 == 'K' || c2 == 'Q') return true;
  if (c1 == 'A' && c2 == 'J') return true;
  if (c1 == 'K' && c2 == 'J' && (c3 == 'T' || c3 == '9')) return true;
  return c1 == 'Q' && c2 == 'J' && c3 == 'T';
}

bool TestB(const THoldingLetters& h) {
  char c2 = h.Card(2);
  return h.Count() >= 3 && (c2 == 'K' || c2 == 'Q');
}

bool TestT(const THoldingLetters& h) {
  char c1 = h.Card(1);
  return c1 == 'A' || c1 == 'K' || c1 == 'Q';
}

bool HasStopper(const THoldingLetters& h) {
  int n = h.Count();
  switch (h.Card(1)) {
    case 'A': return true;
    case 'K': if (n >= 2) return true; break;
    case 'Q': if (n >= 3) return true; break;
    case 'J': if (n >= 4) return true; break;
    default: break;
  }
  return n >= 5;
}

bool TestO(const THoldingLetters& h) {
  int n = h.Count();
  char c1 = h.Card(1), c2 = h.Card(2);
  if (c1 == 'A') return true;
  if (c1 == 'K' && n >= 2) return true;
  if (c1 == 'Q' && n == 4) return true;
  if (c1 == 'Q' && c2 == 'J' && n == 3) return true;
  if (c1 == 'J' && c2 == 'T' && n == 4) return true;
  return n >= 5;
}

bool TestL(const THoldingLetters& h) {
  char c1 = h.Card(1);
  return h.Count() >= 5 && (c1 == 'A' || c1 == 'K' || h.Card(2) == 'J');
}

bool TestS(const THoldingLetters& h) {
  std::string_view t = h.Text();
  return t == "K" || t == "Q" || t == "J" || t == "KQ" || t == "KJ" || t == "QJ";
}

bool TestM(const THoldingLetters& h) {
  char c1 = h.Card(1);
  return c1 == 'A' || c1 == 'K';
}

bool THandView::StoppersOutside(int s, int suit) const {
  for (int u = 1; u <= 4; ++u) {
    if (u != suit && !HasStopper(Holding(s, u))) return false;
  }
  return true;
}

bool THandView::TakeoutShape(int s, int suit) const {
  if (Points[s] < 12) return false;
  for (int u = 1; u <= 4; ++u) {
    if (u != suit && Holding(s, u).Count() < 3) return false;
  }
  return true;
}

bool THandView::HasOvercallSuit(int s) const {
  if (Points[s] < 12) return false;
  int fives = 0;
  bool goodFive = false;
  for (int u = 1; u <= 4; ++u) {
    const THoldingLetters& h = Holding(s, u);
    if (h.Count() == 6 && TestG(h)) return true;
    if (h.Count() == 5) {
      ++fives;
      goodFive = goodFive || TestG(h);
    }
  }
  return fives == 2 && goodFive;
}

// An overcall suit against suit k: a suit numbered below k ranks above it
// (spades are 1), and with k of 5 or more every suit ranks above.
bool THandView::HasSuitAtLevel(int k, int s) const {
  int points = Points[s];
  for (int u = 1; u <= 4; ++u) {
    if (u == k) continue;
    const THoldingLetters& h = Holding(s, u);
    int n = h.Count();
    bool good = TestG(h);
    bool goodOrAce = good || h.Card(1) == 'A';
    if (u < k || k >= 5) {
      if (n == 5 && good && points >= 9) return true;
      if (n == 6 && good && points >= 6 && points <= 11) return true;
      if (n == 6 && goodOrAce && points >= 8) return true;
    } else {
      if (n == 5 && good && points >= 11) return true;
      if (n == 6 && goodOrAce && points >= 10) return true;
    }
  }
  return false;
}

int THandView::AceCount(int s) const {
  int aces = 0;
  for (int u = 1; u <= 4; ++u) aces += Holding(s, u).Card(1) == 'A';
  return aces;
}

int THandView::KeyCardCount(int s, int t) const {
  int count = AceCount(s);
  if (t >= 1 && t <= 4 && Holding(s, t).Holds('K')) ++count;
  return count;
}

int THandView::KeyCardQueenCount(int s, int t) const {
  int count = AceCount(s);
  for (int u = 1; u <= 4; ++u) count += Holding(s, u).Holds('K');
  if (t >= 1 && t <= 4 && Holding(s, t).Holds('Q')) ++count;
  return count;
}

int THandView::IntermediateValue(int s) const {
  int value = 0;
  for (int u = 1; u <= 4; ++u) {
    const THoldingLetters& h = Holding(s, u);
    if (h.Holds('T')) value += 10;
    if (h.Holds('9')) value += 6;
  }
  return value;
}

int THandView::SingletonHonours(int s) const {
  int count = 0;
  for (int u = 1; u <= 4; ++u) {
    const THoldingLetters& h = Holding(s, u);
    if (h.Count() == 1 && LetterPoints(h.Card(1)) > 0) ++count;
  }
  return count;
}

int THandView::WeakDoubletons(int s) const {
  int count = 0;
  for (int u = 1; u <= 4; ++u) {
    const THoldingLetters& h = Holding(s, u);
    if (h.Count() == 2 && !TestM(h)) ++count;
  }
  return count;
}

bool THandView::MinorsTestR(int s) const {
  const THoldingLetters& d = Holding(s, RecordDiamonds);
  const THoldingLetters& c = Holding(s, RecordClubs);
  if (d.Count() != 4 || c.Count() != 4) return true;
  return HoldingPoints(d) > HoldingPoints(c);
}

bool THandView::MinorsTestK(int s) const {
  const THoldingLetters& d = Holding(s, RecordDiamonds);
  const THoldingLetters& c = Holding(s, RecordClubs);
  if (d.Count() != 4 || c.Count() != 4) return true;
  return HoldingPoints(d) <= HoldingPoints(c);
}

namespace {

// Table A: a holding test by its letter; true when the group holds.
bool HoldingCondition(char letter, const THoldingLetters& h) {
  switch (letter) {
    case 'G': return TestG(h);
    case 'g': return !TestG(h);
    case 'K': return TestK(h);
    case 'k': return !TestK(h);
    case 'F': return TestF(h);
    case 'P': return TestP(h);
    case 'p': return !TestP(h);
    case 'B': return TestB(h);
    case 'T': return TestT(h);
    case 't': return !TestT(h);
    case 'H': return HasStopper(h);
    case 'h': return !HasStopper(h);
    case 'O': return TestO(h);
    case 'o': return !TestO(h);
    case 'L': return TestL(h);
    case 'l': return !TestL(h);
    case 'S': return TestS(h);
    case 's': return !TestS(h);
    case 'M': return TestM(h);
    case 'e': return h.Card(1) == 'A';
    default: return true;
  }
}

bool KnownHoldingLetter(char letter) {
  return std::string_view("GgKkFPpBTtHhOoLlSsMe").find(letter) != std::string_view::npos;
}

// Table B: a hand test by its code; true when the group holds.
bool HandCondition(char code, char p, int s, const THandView& v) {
  int k = p - '0';
  if (code >= '5' && code <= '8') return CountMatches(v.KeyCardCount(s, code - '4'), k);
  switch (code) {
    case 'e': return CountMatches(v.AceCount(s), k);
    case 'x': return v.KeyCardQueenCount(s, k) == 2;
    case 'y': return v.KeyCardQueenCount(s, k) == 3;
    case 'z': return v.KeyCardQueenCount(s, k) == 4;
    case 'u': return v.KeyCardQueenCount(s, k) == 5;
    case 'v': return v.KeyCardQueenCount(s, k) == 6;
    case 'H': return v.StoppersOutside(s, k);
    case 'h': return !v.StoppersOutside(s, k);
    case 'd': return !v.TakeoutShape(s, k);
    case 'i': return p == '0' ? !v.HasOvercallSuit(s) : !v.HasSuitAtLevel(k, s);
    default: break;
  }
  if (p != '0') return true;  // the remaining codes test only with parameter '0'
  switch (code) {
    case 'R': return v.MinorsTestR(s);
    case 'K': return v.MinorsTestK(s);
    case 'L':
      for (int u = 1; u <= 4; ++u) {
        const THoldingLetters& h = v.Holding(s, u);
        if (h.Count() >= 5 && !TestL(h)) return false;
      }
      return true;
    case 's':
      for (int u = 1; u <= 4; ++u) {
        if (TestS(v.Holding(s, u))) return false;
      }
      return true;
    case 'N': return v.SingletonHonours(s) == 0;
    case 'D': return v.WeakDoubletons(s) == 0;
    case 'F': {
      int value = v.IntermediateValue(s);
      return value >= 31 && value != 34;
    }
    case 'f': return v.IntermediateValue(s) <= 17;
    case 'm': {
      // Five cards in a major not headed by the A or K, with partner
      // holding at most three of them; partner is the real partner seat
      // for every record seat.
      int partner = RecordPartner(s);
      for (int u : {RecordSpades, RecordHearts}) {
        const THoldingLetters& h = v.Holding(s, u);
        if (h.Count() != 5) continue;
        if (TestM(h) || v.Holding(partner, u).Count() > 3) return false;
      }
      return true;
    }
    default: return true;
  }
}

bool KnownHandCode(char code, char p) {
  if (code >= '5' && code <= '8') return true;
  if (std::string_view("exyzuvHhdi").find(code) != std::string_view::npos) return true;
  return p == '0' && std::string_view("RKLsNDFfm").find(code) != std::string_view::npos;
}

}  // namespace

bool EvaluateCondition(const TConditionGroup& group, const THandView& view) {
  int s = group[0] - '0';
  char c = group[1], p = group[2];
  if (c < '5') return HoldingCondition(p, view.Holding(s, c - '0'));
  return HandCondition(c, p, s, view);
}

int ConditionGroupCount(std::string_view conditions) {
  int length = conditions.size() >= 80 ? 80 : int(conditions.size()) + 1;
  return length <= 2 ? 0 : length / 4;
}

TConditionGroup ConditionGroup(std::string_view conditions, int g) {
  TConditionGroup group;
  for (int i = 0; i < 4; ++i) {
    std::size_t at = std::size_t(4 * g + i);
    group[i] = at < conditions.size() ? conditions[at] : ' ';
  }
  return group;
}

bool CheckConditions(std::string_view conditions, const THandView& view) {
  int groups = ConditionGroupCount(conditions);
  for (int g = 0; g < groups; ++g) {
    if (!EvaluateCondition(ConditionGroup(conditions, g), view)) return false;
  }
  return true;
}

std::string ConditionGroupError(const TConditionGroup& group) {
  char s = group[0], c = group[1], p = group[2];
  std::string text(group.data(), 3);
  if (!IsSeatOrSuitDigit(s)) return "condition \"" + text + "\" names no seat 1 to 4";
  if (c < '5') {
    if (!IsSeatOrSuitDigit(c)) return "condition \"" + text + "\" names no suit 1 to 4";
    return {};
  }
  if (NumericParameter(c, p) && !IsDigit(p)) {
    return "condition \"" + text + "\" has a parameter that is not a digit";
  }
  if (NeedsRealSuit(c) && !IsSeatOrSuitDigit(p)) {
    return "condition \"" + text + "\" names no suit 1 to 4";
  }
  return {};
}

bool ConditionGroupMakesTest(const TConditionGroup& group) {
  char c = group[1];
  return c < '5' ? KnownHoldingLetter(group[2]) : KnownHandCode(c, group[2]);
}

}  // namespace quintrel::dealer
