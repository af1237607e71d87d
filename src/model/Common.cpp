#include "model/Common.h"

#include <charconv>

#include "model/GameState.h"

namespace quintrel {

namespace {

char UpCase(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// The doubling suffix of a long call text.
std::string_view DoublingSuffix(int doubling) {
  return doubling == 1 ? "X" : doubling == 2 ? "XX" : "";
}

}  // namespace

std::string UpperAscii(std::string_view s) {
  std::string text(s);
  for (char& c : text) c = UpCase(c);
  return text;
}

TSeat SeatOfChar(char c) {
  switch (UpCase(c)) {
    case 'E': return East;
    case 'S': return South;
    case 'W': return West;
    default: return North;
  }
}

TVulnerability VulOfText(std::string_view text) {
  const std::string up = UpperAscii(text);
  if (up == "N-S" || up == "NS") return 1;
  if (up == "E-W" || up == "EW") return 2;
  if (up == "BOTH") return 3;
  return 0;
}

bool IsVulnerable(TSide side) {
  switch (Game.Vulnerability) {
    case 0: return false;
    case 3: return true;
    default: return side == Game.Vulnerability;
  }
}

TStrain SuitOfChar(std::string_view text) {
  if (text.empty()) return NoTrump;
  switch (text[0]) {
    case 'C': return Clubs;
    case 'D': return Diamonds;
    case 'H': return Hearts;
    case 'S': return Spades;
    default: return NoTrump;
  }
}

TRank RankOfChar(char c) {
  if (c >= '2' && c <= '9') return TRank(c - '0');
  switch (c) {
    case 'T': return 10;
    case 'J': return 11;
    case 'Q': return 12;
    case 'K': return 13;
    case 'A': return 14;
    default: return 0;
  }
}

THolding RankBitOfChar(char c) {
  TRank rank = RankOfChar(c);
  return rank ? THolding(1) << rank : 0;
}

std::string CardText(TCardCode card) {
  return {RankChar(CardRank(card)), StrainLetter(CardSuit(card))};
}

// At most 16 characters: a suit of all thirteen cards with its symbol
// prefix "~S " needs every one of them.
std::string HoldingText(TSuit suit, THolding holding, bool symbol) {
  std::string text;
  if (symbol) {
    text = {'~', StrainLetter(suit), ' '};
  } else {
    text = {StrainLetter(suit), ':'};
  }
  for (int rank = 14; rank >= 2; --rank) {
    if (holding & (THolding(1) << rank)) text += RankChars[rank];
  }
  return text;
}

std::string CallShortText(TBidCode code) {
  if (IsContractBid(code)) return {char('0' + BidLevel(code)), StrainLetter(BidStrain(code))};
  switch (code) {
    case CallRedouble: return "XX";
    case CallDouble: return "X";
    case CallPass: return "P";
    default: return "??";
  }
}

std::string CallText(TBidCode code) {
  if (IsContractBid(code)) return {char('0' + BidLevel(code)), '~', StrainLetter(BidStrain(code))};
  switch (code) {
    case CallRedouble: return "RDbl";
    case CallDouble: return "Dbl";
    case CallPass: return "Pass";
    case NoCall: return {EmDash, EmDash, EmDash, ' '};
    default: return "????";
  }
}

std::string CallLongText(TBidCode code, int doubling) {
  switch (code) {
    case CallRedouble: return "ReDbl";
    case CallDouble: return "Double";
    case CallPass: return "Pass";
    case NoCall: return "No Bid";
    default: return CallText(code) + std::string(DoublingSuffix(doubling));
  }
}

TBidCode BidTextToCode(std::string_view input) {
  std::string text(input);

  // The suit-symbol escape of a symbol text.
  if (auto tilde = text.find('~'); tilde != std::string::npos) text.erase(tilde, 1);

  // A remark in brackets after the call, or the whole call in brackets.
  if (auto open = text.find('('); open != std::string::npos) {
    if (open > 0) {
      text.resize(open);
    } else {
      text = text.substr(1, 250);
      if (text.empty() || text.back() != ')') return NoCall;
      text.pop_back();
    }
  }

  if (text.empty() || text[0] == 'P') return CallPass;
  if (text[0] == 'D' || text == "X" || text == "XD") return CallDouble;
  if (text == "XX") return CallRedouble;
  if (text.size() < 2) return NoCall;

  TStrain strain;
  switch (static_cast<unsigned char>(text[1])) {
    case 'C': case 192: strain = Clubs; break;
    case 'D': case 193: strain = Diamonds; break;
    case 'H': case 194: strain = Hearts; break;
    case 'S': case 195: strain = Spades; break;
    case 'N': case 200: strain = NoTrump; break;
    default: return NoCall;
  }

  // A level digit outside 1..7 would make a code beyond the bids: no call.
  int level = 1;
  if (text[0] >= '0' && text[0] <= '9') level = text[0] - '0';
  if (level < 1 || level > 7) return NoCall;
  return MakeBid(level, strain);
}

std::string TrimRight(std::string_view s) {
  auto end = s.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1));
}

// Leading blanks and a sign are allowed, as the platform's conversion
// allows them; a value beyond 32 bits is no integer.
int StrToIntDefTrim(std::string_view s, int def) {
  std::string text = TrimRight(s);
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return def;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  if (*first == '+') {
    ++first;
    if (first == last || *first < '0' || *first > '9') return def;
  }
  int value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last) return def;
  return value;
}

bool BeatsTrickWinner(TCardCode card, TSuit suit) {
  if (suit == Game.WinningSuit) return std::int32_t(card) > Game.WinningCard;
  return suit == Game.Trump;
}

}  // namespace quintrel
