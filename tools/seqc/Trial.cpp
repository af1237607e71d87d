// Trial deals: every record dealt a number of times, as the program deals
// it, so that a record that cannot be dealt never reaches a learner.
#include <algorithm>
#include <chrono>

#include "SeqSource.h"
#include "dealer/ZetUnit.h"
#include "model/SeqFile.h"

namespace quintrel::seqc {

void TrialDeal(TCompiledSystem& system, const dealer::TDealTables& tables, int boards,
               std::vector<long long>* medianMicros) {
  if (medianMicros) medianMicros->clear();
  if (boards < 1) return;
  std::uint32_t seed = 1;
  for (const TCompiledSequence& sequence : system.Sequences) {
    long long slowest = 0;
    for (std::size_t r = 0; r < sequence.Records.size(); ++r) {
      TSequenceBytes bytes = dealer::EncodeSequenceRecord(sequence.Records[r]);
      TSeqFile file;
      file.Assign(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
      // A fixed seed a record, so the check is the same on every run.
      TRandom random(seed++);
      dealer::TDealer dealer(random);
      dealer.SetDealTables(tables.Odds12, tables.Odds3);
      std::vector<long long> micros;
      for (int board = 0; board < boards; ++board) {
        auto start = std::chrono::steady_clock::now();
        dealer::TDealResult result = dealer.DealFromSequence(file);
        micros.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count());
        if (!result) {
          std::string which = sequence.Records.size() > 1
                                  ? " (record " + std::to_string(r + 1) + " of " +
                                        std::to_string(sequence.Records.size()) + ")"
                                  : "";
          system.Errors.push_back({sequence.Line, "cannot be dealt" + which + ": " +
                                                      dealer::DealFailureText(result)});
          break;
        }
      }
      std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
      slowest = std::max(slowest, micros[micros.size() / 2]);
    }
    if (medianMicros) medianMicros->push_back(slowest);
  }
}

}  // namespace quintrel::seqc
