// What a bidding system's calls promise, as the header of its source
// states them ("opening: 12-21", "majors: five cards", ...). The compiler
// reads and checks these lines but writes nothing of them into the
// records; the board auditor judges every dealt hand by them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quintrel::seqc {

struct TPointRange {
  int Min = 0, Max = 0;
  bool Holds(int points) const { return points >= Min && points <= Max; }
};

enum class TAceAsking {
  Aces,            // 5C 0 or 4 aces, 5D 1, 5H 2, 5S 3
  KeyCards1430,    // 5C 1 or 4 key cards, 5D 0 or 3, 5H 2 without, 5S 2 with the queen
  KeyCards0314,    // 5C 0 or 3, 5D 1 or 4, 5H 2 without, 5S 2 with the queen
};

// Which minor a hand with four cards in each opens.
enum class TFourFourMinors {
  Either,    // not stated: both are accepted
  Diamonds,
  Clubs,
  Stronger,  // the one with more points; clubs when they are as strong
};

// The balanced hands with a five-card suit that open 1NT in its range.
enum class TNotrumpFives {
  None,   // only 4-3-3-3 and 4-4-3-2 must open 1NT
  Minor,  // 5-3-3-2 with a five-card minor too
  Any,    // every 5-3-3-2
};

// The calls that show two five-card suits over their opening of one.
struct TTwoSuiters {
  bool MichaelsOverMinors = false;  // their minor cued: both majors
  bool MichaelsOverMajors = false;  // their major cued: the other major and a minor
  bool Bicolour = false;            // their major cued: the other major and a minor
  bool UnusualNotrump = false;      // 2NT over their major: both minors
  int Least = 8;                    // the fewest points
  bool Any() const {
    return MichaelsOverMinors || MichaelsOverMajors || Bicolour || UnusualNotrump;
  }
};

// Suits are the model's: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
struct TSystemValues {
  TPointRange Opening{12, 21};       // one of a suit
  bool RuleOfTwenty = false;         // points and the two longest suits make 20: open
  int MajorLength = 5;               // the fewest cards of a major opened at the one level
  int DiamondLength = 3;             // of 1D (4: three only with 4=4=3=2)
  TFourFourMinors FourFourMinors = TFourFourMinors::Either;
  TPointRange NoTrump{15, 17};       // 1NT opening
  TNotrumpFives NoTrumpFives = TNotrumpFives::None;
  TPointRange NoTrumpRebid{12, 14};  // opener's 1NT rebid
  TPointRange TwoNoTrump{20, 21};    // 2NT opening
  TPointRange TwoNoTrumpRebid{18, 19};  // opener's jump rebid of 2NT
  bool OneNoTrumpRebidStoppers = false;  // the unbid suits stopped for the 1NT rebid
  bool TwoNoTrumpRebidStoppers = false;  // and for the jump to 2NT
  TPointRange WeakTwo{6, 10};
  std::array<bool, 4> WeakTwoSuits{false, true, true, true};
  std::array<bool, 4> StrongTwoSuits{};  // natural strong twos
  TPointRange Preempt{6, 10};        // three of a suit
  bool PreemptSideMajor = true;      // a weak two or preempt may hold four cards of the other major
  TPointRange Raise{6, 9};           // one of a major raised to two
  int RaiseTrumps = 3;               // the fewest trumps of that raise
  TPointRange LimitRaise{10, 12};    // one of a major raised to three
  int LimitRaiseTrumps = 4;
  TPointRange PreemptiveRaise{0, 9}; // one of a major raised to four
  int PreemptiveRaiseTrumps = 4;
  bool PreemptiveRaiseShort = false; // with a singleton or void
  int MinorRaiseTrumps = 4;          // one of a minor raised to two
  int OpenerRaiseTrumps = 4;         // opener raising responder's one-level suit
  bool UpTheLine = false;            // responder bids four-card suits at the one level cheapest first
  TPointRange NoTrumpResponse{6, 10};
  int TwoOverOne = 11;               // a new suit at the two level
  int Reverse = 16;
  TPointRange Overcall{8, 16};       // at the one level
  int TwoLevelOvercall = 11;
  TPointRange WeakJumpOvercall{0, 0};  // Max 0: no weak jump overcalls
  TPointRange NoTrumpOvercall{15, 18};
  int TakeoutDouble = 12;
  bool NegativeDouble = true;
  int NegativeDoubleLevel = 2;       // the highest level of their overcall that it doubles
  TAceAsking AceAsking = TAceAsking::Aces;
  TTwoSuiters TwoSuiters;

  bool WeakJumpOvercalls() const { return WeakJumpOvercall.Max > 0; }
};

// True when key (normalized: lower case, single blanks) names a system
// value. Then value is read into values, or error says what is wrong.
bool IsSystemKey(std::string_view key);
bool ReadSystemValue(std::string_view key, std::string_view value, TSystemValues& values,
                     std::string& error);

}  // namespace quintrel::seqc
