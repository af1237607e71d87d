// The board auditor's judge: every call of a dealt board, the passes
// included, held to written rules of standard bridge judgement with the
// system's own values (the header keys of its source, TSystemValues).
//
// A rule looks at one call in its place in the auction, with the hand that
// made it (a few look at the partnership's hands at the end), and flags
// the call when a teacher of the system would not accept it for that
// hand. Calls that no rule knows are not judged. The rules and their
// figures are written out for authors in data/systems/README.md.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SystemValues.h"
#include "model/Types.h"

namespace quintrel::seqaudit {

// Suits are the model's: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
struct THand {
  std::array<std::uint16_t, 4> Ranks{};  // bit r set for rank r (2 .. 14 the ace)

  int Length(int suit) const;
  bool Holds(int suit, int rank) const { return (Ranks[suit] >> rank) & 1; }
  int SuitPoints(int suit) const;
  int Points() const;
  // Of the ace, king and queen.
  int TopHonours(int suit) const;
  // Of the ace, king, queen, jack and ten.
  int Honours(int suit) const;
  int Longest() const;  // the length of the longest suit
  // 4-3-3-3, 4-4-3-2 or 5-3-3-2.
  bool Balanced() const;
};

// "AKJ52.K4.J73.Q62": spades, hearts, diamonds and clubs ('-' a void).
std::optional<THand> ParseHand(std::string_view text);
std::string HandText(const THand& hand);

// Seats are record seats 1..4 at 0..3: N, E, S and W of the source.
struct TBoard {
  std::array<THand, 4> Hands{};
  int Dealer = 0;
  std::vector<TBidCode> Calls;  // from the dealer on, the closing passes included
  std::vector<char> Lights;     // one a call: 'G', 'Y', 'R' or '0'; empty when not known
  TVulnerability Vulnerability = 0;
};

// A call that the rules do not accept.
struct TFlag {
  int Seat = 0;      // 0..3
  int Call = 0;      // its place in the auction, 0 the dealer's first call
  std::string Rule;  // the rule's name, the same for every board
  std::string Why;   // the hand's figures that broke it
};

std::vector<TFlag> JudgeBoard(const TBoard& board, const seqc::TSystemValues& system);

// The seat letter of a record seat 0..3.
inline char SeatLetter(int seat) { return "NESW"[seat & 3]; }

}  // namespace quintrel::seqaudit
