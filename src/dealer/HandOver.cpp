#include "dealer/HandOver.h"

#include <string>

namespace quintrel::dealer {

int LongSuitPoints(const THoldingLetters& h) {
  char c1 = h.Card(1);
  bool headed = c1 == 'A' || c1 == 'K' || (c1 == 'Q' && h.Card(2) == 'J');
  return h.Count() >= 5 && headed ? h.Count() - 4 : 0;
}

int ShortSuitPoints(const THoldingLetters& h) { return h.Count() <= 2 ? 3 - h.Count() : 0; }

int HandPoints(const TDealHands& hands, int seat, int agreed) {
  int points = 0;
  for (int u = 1; u <= 4; ++u) {
    if (u != agreed) points += LongSuitPoints(hands[seat][u]);
  }
  if (agreed >= 1 && agreed <= 4 && hands[seat][agreed].Count() >= 3) {
    for (int u = 1; u <= 4; ++u) points += ShortSuitPoints(hands[seat][u]);
  }
  return points;
}

int ShortnessPoints3(const TDealHands& hands, int seat, int leftOut) {
  int points = 0;
  for (int u = 1; u <= 4; ++u) {
    int n = hands[seat][u].Count();
    if (u != leftOut && n <= 2) points += 3 - n;
  }
  return points;
}

int ShortnessPoints5(const TDealHands& hands, int seat, int leftOut) {
  int points = 0;
  for (int u = 1; u <= 4; ++u) {
    int n = hands[seat][u].Count();
    if (u != leftOut && n <= 2) points += 5 - 2 * n;
  }
  return points;
}

int LengthPoints(const TDealHands& hands, int seat, int leftOut) {
  int points = 0;
  for (int u = 1; u <= 4; ++u) {
    int n = hands[seat][u].Count();
    if (u != leftOut && n >= 5) points += n - 4;
  }
  return points;
}

namespace {

// The agreed suit of a letter in a row of four (spades, hearts, diamonds,
// clubs); 0 when the letter is not in the row.
int SuitInRow(std::string_view row, char letter) {
  std::size_t at = row.find(letter);
  return at == std::string_view::npos ? 0 : int(at) + 1;
}

int TemplateValue(const TDealHands& hands, int seat, char letter) {
  if (letter == 'L') return HandPoints(hands, seat, 0);
  if (letter == 'l') return LengthPoints(hands, seat, 0);
  struct TRaised {
    std::string_view Letters;
    int Bonus;
  };
  // Trump-suit values: the hand's points with the suit agreed, and a bonus
  // for three trumps or more.
  static constexpr TRaised raised[] = {{"shdf", 0}, {"SHDF", 1}, {"tieg", 2}, {"TIEG", 3}};
  for (const TRaised& r : raised) {
    if (int suit = SuitInRow(r.Letters, letter)) {
      int bonus = hands[seat][suit].Count() >= 3 ? r.Bonus : 0;
      return HandPoints(hands, seat, suit) + bonus;
    }
  }
  if (int suit = SuitInRow("xypq", letter)) return ShortnessPoints3(hands, seat, suit);
  if (int suit = SuitInRow("XYPQ", letter)) return ShortnessPoints5(hands, seat, suit);
  return 0;
}

}  // namespace

char TemplateDigit(const TDealHands& hands, int seat, char letter) {
  return std::to_string(TemplateValue(hands, seat, letter))[0];
}

}  // namespace quintrel::dealer
