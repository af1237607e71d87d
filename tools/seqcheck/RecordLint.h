// The checks seqcheck makes on one sequence record: everything the dealer
// refuses, and beyond that what makes a record wrong for the table (its
// calls, lights and declarer) or a record that can never give a board.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dealer/DealTables.h"
#include "dealer/SequenceRecord.h"
#include "model/CommaText.h"

namespace quintrel::dealer::seqcheck {

// What is wrong with the record, one text per fault; empty when sound.
std::vector<std::string> RecordFaults(const TSequenceRecord& record, const TDealTables& tables);

}  // namespace quintrel::dealer::seqcheck
