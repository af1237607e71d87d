// The bidding-system source form and its compiler.
//
// A system is written as a text file of sequences (data/systems/*.bids, the
// form is described in data/systems/README.md for authors). CompileSystem
// turns one such file into the 653-byte records that the dealer reads, with
// a message and line number for everything that is wrong; DumpRecords
// prints records back in the source form, so that compiling the dump gives
// the same bytes again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dealer/DealTables.h"
#include "dealer/SequenceRecord.h"
#include "SystemValues.h"

namespace quintrel::seqc {

// The teaching areas a sequence can belong to, in the order they are
// counted.
inline constexpr std::string_view Areas[] = {
    "one-level",  // openings at the one level, responses and rebids
    "notrump",    // no-trump openings and their conventions
    "two-level",  // the strong opening and the other two-level openings
    "preempts",   // preemptive openings and the answers to them
    "slam",       // slam bidding and ace asking
    "overcalls",  // our side overcalling and doubling
    "interference",  // the opponents bidding over our openings
    "defence",    // boards the opponents declare
};

struct TDiagnostic {
  int Line = 0;  // 0: the file as a whole
  std::string Message;
};

struct TCompiledSequence {
  int Line = 0;          // of its "sequence:" line
  std::string Title;
  std::string Area;      // empty when the source names none
  std::vector<dealer::TSequenceRecord> Records;  // one per unit of frequency
};

struct TCompiledSystem {
  std::string SystemName;  // "system:"
  std::string FileName;    // "file:", the sequence file to write
  TSystemValues Values;    // what the system's calls promise (header keys)
  std::vector<TCompiledSequence> Sequences;
  std::vector<TDiagnostic> Errors;

  bool Ok() const { return Errors.empty(); }
  int RecordCount() const;
  // The sequence file: every record of every sequence, in source order.
  std::vector<std::uint8_t> FileBytes() const;
};

// The text of a source file; false when it cannot be read.
bool ReadSourceFile(const std::string& path, std::string& text);

// Parses and checks one source text. Every record is also checked as the
// sequence checker checks a file (tables give the point weights). Draws
// nothing and deals nothing.
TCompiledSystem CompileSystem(std::string_view source, const dealer::TDealTables& tables);

// Deals boards from every record of the system, one record at a time, with
// the generator's usual bounds. Adds an error at the sequence's line for a
// record that cannot be dealt. medianMicros receives, per sequence, the
// slowest median time of its records.
void TrialDeal(TCompiledSystem& system, const dealer::TDealTables& tables, int boards,
               std::vector<long long>* medianMicros = nullptr);

// The records as source text; fileName goes into the "file:" line.
// warnings receives one text for each record that the source form cannot
// give back byte for byte (bytes behind its fields, separators or spacing
// that the compiler does not write).
std::string DumpRecords(const std::vector<dealer::TSequenceRecord>& records,
                        const std::string& fileName, const dealer::TDealTables& tables,
                        std::vector<std::string>& warnings);

}  // namespace quintrel::seqc
