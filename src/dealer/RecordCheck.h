// Reading the parts of a sequence record that the dealer interprets, and
// the faults that keep a record from being dealt at all. The dealer checks
// a record before it deals from it, so a damaged record is refused with a
// reason instead of reading outside its fields or looping without end.
#pragma once

#include <string>
#include <string_view>

#include "dealer/DealTables.h"
#include "dealer/SequenceRecord.h"

namespace quintrel::dealer {

struct THcpRange {
  int Min = 0;
  int Max = 0;
};
using THcpRanges = THcpRange[5];  // [record seat 1..4]

// Reads the four ranges "min-max" (one or two digits each, blank
// separated) as the dealer does: the text with one blank appended and
// cut at 25 characters, each number the digit there and the next one
// unless that is the hyphen (for a minimum) or a blank (for a maximum),
// one character skipped between them. Returns what is wrong, or empty.
std::string ReadHcpRanges(std::string_view text, THcpRanges& ranges);

// The cards a shape character stands for: '1'..'9' that many, any
// character below '1' none; -1 for a character above '9'.
int ShapeCardCount(char c);
// The number of whole five-character groups of a shape list.
int ShapeGroupCount(const TRecordText<ShapeListCapacity>& list);
// Cards of record seat 'seat' in record suit 'suit' by group m, read at
// the group's places whatever the list's own length says.
int ShapeCards(const TSequenceRecord& record, int seat, int m, int suit);

// Why the record cannot be dealt, or empty when it can be tried: a field
// length beyond its field; a vulnerability, dealer or declarer character
// out of range; a shape list without groups or a group whose seats or
// suits do not come to 13 cards; point ranges that cannot be read, run
// over 40, carry no weight in the tables or can never leave seat 2 in its
// range; a condition group whose seat or suit is not 1 to 4 or whose
// numeric parameter is not a digit. Draws nothing.
std::string RecordError(const TSequenceRecord& record, const TDealTables& tables);

}  // namespace quintrel::dealer
