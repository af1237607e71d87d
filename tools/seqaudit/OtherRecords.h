// A call held against the other records of its system: where two records
// reach the same point of an auction with different calls, a hand that
// both of them deal gets two answers, and the learner is taught one of
// them wrongly.
//
// The same point is the same calls from the dealer on, whichever seats
// the records give them to: the system is the one both sides play, so the
// opponents' 1NT and Stayman meet ours. A record's seat at that point
// holds the board's hand when the hand has the seat's points, one of its
// shapes and every condition on the seat alone (a condition that looks at
// partner's cards is not known to the seat), at a vulnerability the
// record deals.
//
// Only the calls that end the seat's say are held to it: a pass, a
// sign-off (a red light) and the last bid of the auction. Such a call is
// flagged when the hand is one that another record answers at the same
// point with a call other than a pass; the last bid that is no sign-off is
// not held to another record's sign-off, which answers for the overlap
// itself.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Judge.h"
#include "dealer/RecordCheck.h"
#include "dealer/SequenceRecord.h"

namespace quintrel::seqaudit {

class TOtherRecords {
 public:
  explicit TOtherRecords(const std::vector<dealer::TSequenceRecord>& records);

  // Flags (rule "another record's call") the calls of the board, dealt
  // from record 'record', whose hand another record answers otherwise.
  void Judge(const TBoard& board, int record, std::vector<TFlag>& out) const;

 private:
  // One record's call at one point of its auction.
  struct TAnswer {
    int Record = 0;
    int Seat = 0;        // the record seat 0..3 that makes it
    TBidCode Call = 0;
    bool SignOff = false;  // its light is red
  };
  // The hand of record seat 'seat' in record 'record' could be this one.
  bool Deals(int record, int seat, const THand& hand, int ownVulnerable,
             int otherVulnerable) const;

  std::vector<dealer::TSequenceRecord> records_;
  std::vector<std::array<dealer::THcpRange, 5>> ranges_;  // per record, seats 1..4
  // The calls before a point, as bytes, to the answers given there.
  std::unordered_map<std::string, std::vector<TAnswer>> answers_;
};

}  // namespace quintrel::seqaudit
