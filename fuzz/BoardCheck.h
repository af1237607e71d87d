// What the targets that deal know about a board: the dealer tables, bounds
// far below the program's, and the check that a dealt board fits the
// record it came from.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "dealer/Conditions.h"
#include "dealer/RecordCheck.h"
#include "dealer/ZetUnit.h"
#include "model/Common.h"
#include "model/DealText.h"
#include "model/SeqFile.h"

namespace quintrel::dealer::boardcheck {

using quintrel::fuzz::Require;

// Far below the program's bounds, so that a record that cannot be dealt
// costs milliseconds; the bounds are counts, so every path through the
// dealer is the same as with the program's, only shorter.
inline TDealBounds FuzzBounds() {
  TDealBounds bounds;
  bounds.ConditionAttempts = 300;
  bounds.SplitTries = 200;
  bounds.PointTries = 200;
  bounds.HonourPasses = 200;
  return bounds;
}

inline const TDealTables& Tables() {
  static const TDealTables* tables = [] {
    auto* t = new TDealTables;
    TIoResult loaded = LoadDealTables(QUINTREL_FUZZ_TABLES, *t);
    Require(bool(loaded), "the dealer tables load", MessageDump(loaded.Problem));
    return t;
  }();
  return *tables;
}

inline int Points(THolding h) {
  return 4 * bool(h & BitAce) + 3 * bool(h & BitKing) + 2 * bool(h & BitQueen) + bool(h & BitJack);
}

// The cards a shape character gives.
inline int ShapeCount(char c) { return static_cast<unsigned char>(c) < '1' ? 0 : c - '0'; }

using TLengths = int[5][5];  // [record seat][record suit]

inline bool GroupFits(const TSequenceRecord& r, int seat, int m, const TLengths& lengths) {
  for (int suit = 1; suit <= 4; ++suit)
    if (lengths[seat][suit] != ShapeCount(r.Shapes[seat - 1].At(5 * m + 1 + suit))) return false;
  return true;
}

inline bool SomeGroupFits(const TSequenceRecord& r, int listSeat, const std::vector<int>& seats,
                          const TLengths& lengths) {
  const int groups = int(r.Shapes[listSeat - 1].Text().size() / 5);
  for (int m = 0; m < groups; ++m) {
    if (std::all_of(seats.begin(), seats.end(),
                    [&](int seat) { return GroupFits(r, seat, m, lengths); }))
      return true;
  }
  return false;
}

inline bool WithinSplitLimits(const int suitLengths[5]) {
  int l[4] = {suitLengths[1], suitLengths[2], suitLengths[3], suitLengths[4]};
  std::sort(l, l + 4);
  return l[3] < 7 && l[3] + l[2] <= 10;
}

// What the vulnerability rule allows.
inline bool VulnerabilityFits(char rule, const std::string& vul) {
  switch (rule) {
    case '0':
      return vul == "None" || vul == "NS" || vul == "EW" || vul == "Both";
    case '1':
      return vul == "None";
    case '2':
      return vul == "NS";
    case '3':
      return vul == "EW";
    case '4':
      return vul == "Both";
    case '5':
      return vul == "NS" || vul == "Both";
    case '6':
      return vul == "None" || vul == "EW";
    case '7':
      return vul == "EW" || vul == "Both";
    case '8':
      return vul == "None" || vul == "NS";
    default:
      return false;
  }
}

// The board the dealer handed over for result, checked against its record
// in file.
inline void CheckBoard(const TDealer& dealer, const TDealResult& result, const TSeqFile& file) {
  const TVesk& board = dealer.CurrentBoard;
  TSequenceBytes bytes;
  Require(file.ReadRecord(result.Record, bytes), "the board names a record of the file");
  const TSequenceRecord r = DecodeSequenceRecord(bytes);
  Require(RecordError(r, dealer.Tables).empty(), "a refused record is never dealt");
  Require(result.Attempts >= 1 && result.Attempts <= dealer.Bounds.ConditionAttempts,
          "a board takes attempts within the bound");

  // 52 different cards, 13 a hand, as a deal text from North.
  TDealHoldings holdings;
  Require(board.Deal.size() == std::size_t(DealTextLength) && board.Deal[0] == 'N',
          "the deal is a 69-character text from North", board.Deal);
  TDealError error = ParseDealText(board.Deal, holdings);
  Require(!error, "the deal text reads as 52 different cards",
          [&] { return board.Deal + ": " + MessageDump(error.Notice); });

  // The hands as the record numbers them.
  const int flip = dealer.SeatOneSouth;
  Require(flip == 0 || flip == 1, "record seat 1 sits North or South");
  auto boardSeat = [&](int recordSeat) { return TSeat((recordSeat - 1 + 2 * flip) & 3); };
  TLengths lengths = {};
  TSeatPoints points = {};
  TDealHands hands;
  for (int s = 1; s <= 4; ++s) {
    for (int u = 1; u <= 4; ++u) {
      THolding h = holdings[boardSeat(s)][ModelSuit(u)];
      lengths[s][u] = std::popcount(h);
      points[s] += Points(h);
      hands[s][u].Clear();
      for (int rank = 14; rank >= 2; --rank)
        if (h & (THolding(1) << rank)) hands[s][u].Append(RankChars[rank]);
    }
  }

  // The shapes.
  if (!r.SplitMode()) {
    Require(SomeGroupFits(r, 1, {1, 2, 3, 4}, lengths), "the deal has a shape group of the record");
  } else {
    Require(SomeGroupFits(r, 1, {1}, lengths), "seat 1 has a shape group of its list");
    Require(SomeGroupFits(r, 3, {3}, lengths), "seat 3 has a shape group of its list");
    Require(WithinSplitLimits(lengths[2]) && WithinSplitLimits(lengths[4]),
            "seats 2 and 4 share within the split limits");
  }

  // The points, as drawn and as dealt.
  THcpRanges ranges;
  Require(ReadHcpRanges(r.HcpRanges.Text(), ranges).empty(), "a dealt record's ranges read");
  for (int s = 1; s <= 4; ++s) {
    Require(points[s] >= ranges[s].Min && points[s] <= ranges[s].Max,
            "every seat's points lie in its range",
            [&] { return "seat " + std::to_string(s) + ": " + std::to_string(points[s]); });
    Require(points[s] == dealer.HcpTarget[s], "every seat holds its drawn points");
  }
  const std::string pointsStart = "N:" + std::to_string(points[boardSeat(1) == North ? 1 : 3]) +
                                  " " + std::to_string(points[boardSeat(1) == North ? 3 : 1]) + " ";
  Require(board.Points.rfind(pointsStart, 0) == 0,
          "the points text starts with North's and South's",
          [&] { return board.Points + " / " + pointsStart; });

  // The conditions, tested on the deal as handed over.
  Require(CheckConditions(r.Conditions.Text(), THandView{hands, points}),
          "the handed-over deal meets the record's conditions", board.Deal);

  // What the table takes from the record.
  auto letter = [&](char recordSeat) { return SeatLetters[boardSeat(recordSeat - '0')][0]; };
  Require(board.Dealer == letter(r.DealerChar), "the dealer is the record's, turned round");
  Require(board.Declarer == letter(r.DeclarerChar), "the declarer is the record's, turned round");
  Require(VulnerabilityFits(r.VulChar, board.Vulnerability), "the vulnerability follows the rule",
          [&] { return std::string(1, r.VulChar) + " " + board.Vulnerability; });
  Require(board.Bids == r.Bids.Text() && board.Lights == r.Lights.Text() &&
              board.LeadDirector == r.LeadDirector.Text() && board.SeqTag == r.SeqTag.Text(),
          "calls, lights, lead director and tag come from the record");
}

inline bool SameBoard(const TVesk& a, const TVesk& b) {
  return a.Dealer == b.Dealer && a.Declarer == b.Declarer && a.Vulnerability == b.Vulnerability &&
         a.SeqTag == b.SeqTag && a.Points == b.Points && a.LeadDirector == b.LeadDirector &&
         a.Deal == b.Deal && a.Bids == b.Bids && a.Lights == b.Lights;
}

}  // namespace quintrel::dealer::boardcheck
