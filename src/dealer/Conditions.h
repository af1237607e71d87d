// What the hands of a deal must and must not hold for its auction to make
// sense. A record's conditions text is a run of four-character groups:
// record seat '1'..'4', then either a suit digit '1'..'4' and a holding-test
// letter (upper case: the test must be true, lower case: false), or a hand
// code from '5' up and its parameter; the fourth character separates.
// A letter or code that is unknown makes no test: its group holds.
//
// The tests read the dealt holdings (rank letters from the top down) and
// the seats' drawn points, which equal the points dealt. None draws or
// changes anything.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dealer/DealHands.h"

namespace quintrel::dealer {

// One group of a conditions text: seat, code, parameter, separator.
using TConditionGroup = std::array<char, 4>;

// Holding tests (c1..c4 are the top four cards; a place beyond the
// holding's length is no card).
bool TestG(const THoldingLetters& h);       // 3+ cards headed by AK, AQ, KQ, AJ or KJ
bool TestK(const THoldingLetters& h);       // at most one card, or headed by A or K
bool TestF(const THoldingLetters& h);       // AKQJ, AKQT or AKJT at the top
bool TestP(const THoldingLetters& h);       // 3+ cards: c2 K or Q, AJ, KJT, KJ9 or QJT
bool TestB(const THoldingLetters& h);       // 3+ cards with c2 the K or the Q
bool TestT(const THoldingLetters& h);       // headed by A, K or Q
bool HasStopper(const THoldingLetters& h);  // A, Kx, Qxx, Jxxx or five cards
bool TestO(const THoldingLetters& h);       // A, Kx, Qxxx, QJx, JTxx or five cards
bool TestL(const THoldingLetters& h);       // 5+ cards headed by A, K or Q J
bool TestS(const THoldingLetters& h);       // exactly K, Q, J, KQ, KJ or QJ
bool TestM(const THoldingLetters& h);       // headed by A or K

// Hand tests on record seat s; suits are record suits 1..4.
struct THandView {
  const TDealHands& Hands;
  const TSeatPoints& Points;

  const THoldingLetters& Holding(int seat, int suit) const { return Hands[seat][suit]; }
  // With suit outside 1..4 every suit is tested.
  bool StoppersOutside(int s, int suit) const;
  bool TakeoutShape(int s, int suit) const;
  bool HasOvercallSuit(int s) const;
  bool HasSuitAtLevel(int k, int s) const;
  int AceCount(int s) const;
  int KeyCardCount(int s, int t) const;       // aces and the king of suit t
  int KeyCardQueenCount(int s, int t) const;  // aces, every king, the queen of suit t
  int IntermediateValue(int s) const;         // 10 a ten, 6 a nine
  int SingletonHonours(int s) const;
  int WeakDoubletons(int s) const;
  bool MinorsTestR(int s) const;
  bool MinorsTestK(int s) const;
};

// One group of four characters. The group must have passed
// ConditionGroupError: its seat and suit are digits 1..4 and a numeric
// parameter is a digit.
bool EvaluateCondition(const TConditionGroup& group, const THandView& view);

// Whether every group of the conditions text holds.
bool CheckConditions(std::string_view conditions, const THandView& view);

// The groups CheckConditions reads from a conditions text: the text with
// one blank appended, cut at 80 characters; none when that is 2 characters
// or fewer; otherwise every whole group of four.
int ConditionGroupCount(std::string_view conditions);
TConditionGroup ConditionGroup(std::string_view conditions, int g);

// What makes a group unreadable, or empty when it can be evaluated.
std::string ConditionGroupError(const TConditionGroup& group);
// Whether the group makes a test at all: its letter or code is known and,
// for the codes that test only with parameter '0', the parameter is '0'.
bool ConditionGroupMakesTest(const TConditionGroup& group);

}  // namespace quintrel::dealer
