// seqc: the bidding-system compiler.
//
//   seqc [--data DIR] [--out-dir DIR] [--boards N] SOURCE.bids
//       compiles SOURCE into the sequence file its "file:" line names,
//       written into the out folder (the data folder unless told), after
//       checking every sequence and dealing N boards (20 unless told) from
//       each record. Faults are printed as SOURCE:LINE: message, and then
//       nothing is written. Prints how many sequences each teaching area
//       holds.
//   seqc [--data DIR] --dump FILE.seq
//       prints the records of FILE back as source.
//
// The dealer tables are read from the data folder: the folder of this
// program, or DIR.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "SeqSource.h"
#include "dealer/DealTables.h"
#include "model/Paths.h"
#include "model/SeqFile.h"

namespace {

using namespace quintrel;

constexpr long long SlowBoardMicros = 5000;
// A build without optimisation (the sanitizer build among them) deals
// many times slower than the program does: its timings would warn of
// records that are fast, so only an optimised build judges them.
#ifdef NDEBUG
constexpr bool TimingsCount = true;
#else
constexpr bool TimingsCount = false;
#endif

int Usage() {
  std::cerr << "usage: seqc [--data DIR] [--out-dir DIR] [--boards N] SOURCE.bids\n"
               "       seqc [--data DIR] --dump FILE.seq\n";
  return 2;
}

// Through a temporary file and a rename, so a failed write never leaves
// half a file under the real name.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string Leaf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

int Dump(const std::string& path, const dealer::TDealTables& tables) {
  TSeqFile file;
  if (!file.Open(path)) {
    std::cerr << "seqc: cannot read " << path << "\n";
    return 2;
  }
  std::vector<dealer::TSequenceRecord> records;
  for (std::int32_t n = 0; n < file.Count(); ++n) {
    TSequenceBytes bytes;
    file.ReadRecord(n, bytes);
    records.push_back(dealer::DecodeSequenceRecord(bytes));
  }
  std::vector<std::string> warnings;
  std::cout << seqc::DumpRecords(records, Leaf(path), tables, warnings);
  for (const std::string& w : warnings) std::cerr << path << ": " << w << "\n";
  return warnings.empty() ? 0 : 1;
}

int Compile(const std::string& sourcePath, std::string outDir, int boards,
            const dealer::TDealTables& tables) {
  std::string source;
  if (!seqc::ReadSourceFile(sourcePath, source)) {
    std::cerr << "seqc: cannot read " << sourcePath << "\n";
    return 2;
  }
  seqc::TCompiledSystem system = seqc::CompileSystem(source, tables);
  std::vector<long long> medians;
  if (system.Ok()) seqc::TrialDeal(system, tables, boards, &medians);

  const std::string outPath = WithSlash(outDir) + system.FileName;
  if (!system.Ok()) {
    for (const seqc::TDiagnostic& d : system.Errors) {
      std::cerr << sourcePath << ":" << d.Line << ": " << d.Message << "\n";
    }
    std::cerr << "seqc: " << system.Errors.size() << " faults; " << outPath << " not written\n";
    if (!system.FileName.empty()) std::remove(outPath.c_str());
    return 1;
  }
  for (std::size_t i = 0; i < medians.size(); ++i) {
    if (TimingsCount && medians[i] > SlowBoardMicros) {
      std::cerr << sourcePath << ":" << system.Sequences[i].Line << ": warning: a board takes "
                << medians[i] << " us at the median\n";
    }
  }
  if (!WriteFile(outPath, system.FileBytes())) {
    std::cerr << "seqc: cannot write " << outPath << "\n";
    return 2;
  }

  // How many sequences (and records) each teaching area holds.
  std::map<std::string, std::pair<int, int>> areas;
  for (const seqc::TCompiledSequence& s : system.Sequences) {
    auto& count = areas[s.Area];
    ++count.first;
    count.second += int(s.Records.size());
  }
  std::cout << system.FileName;
  if (!system.SystemName.empty()) std::cout << " (" << system.SystemName << ")";
  std::cout << ": " << system.Sequences.size() << " sequences in " << system.RecordCount()
            << " records\n";
  auto line = [](std::string_view area, std::pair<int, int> count) {
    std::printf("  %-13s %3d sequences %4d records\n", std::string(area).c_str(), count.first,
                count.second);
  };
  for (std::string_view area : seqc::Areas) {
    if (auto it = areas.find(std::string(area)); it != areas.end()) line(area, it->second);
  }
  if (auto it = areas.find(""); it != areas.end()) line("(no area)", it->second);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir = RunningProgramFolder(), outDir, source, dump;
  int boards = 20;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue) {
      dataDir = argv[++i];
    } else if (arg == "--out-dir" && hasValue) {
      outDir = argv[++i];
    } else if (arg == "--boards" && hasValue) {
      boards = std::atoi(argv[++i]);
      if (boards < 1) return Usage();
    } else if (arg == "--dump" && hasValue) {
      dump = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && source.empty()) {
      source = arg;
    } else {
      return Usage();
    }
  }
  if (source.empty() == dump.empty()) return Usage();
  if (outDir.empty()) outDir = dataDir;

  dealer::TDealTables tables;
  if (TIoResult loaded = dealer::LoadDealTables(dataDir, tables); !loaded) {
    std::cerr << "seqc: " << MessageEnglishText(loaded.Problem) << "\n";
    return 2;
  }
  return dump.empty() ? Compile(source, outDir, boards, tables) : Dump(dump, tables);
}
