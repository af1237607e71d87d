// The checks seqcheck makes on one sequence record: everything the dealer
// refuses, and beyond that what makes a record wrong for the table (its
// calls, lights and declarer) or a record that can never give a board.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dealer/DealTables.h"
#include "dealer/SequenceRecord.h"

namespace quintrel::dealer::seqcheck {

// A comma list as the table reads it: items separated by commas or blanks
// (any character up to the blank), an item in double quotes may hold
// either ("" inside quotes is one quote); two commas in a row give an
// empty item, and so does a comma at the end.
std::vector<std::string> SplitCommaText(std::string_view text);

// What is wrong with the record, one text per fault; empty when sound.
std::vector<std::string> RecordFaults(const TSequenceRecord& record, const TDealTables& tables);

}  // namespace quintrel::dealer::seqcheck
