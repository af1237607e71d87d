// seqcheck: the sequence-file checker.
//
//   seqcheck [--data DIR] FILE.seq
//       checks every record and prints one line per faulty record (its
//       number, its tag and what is wrong); exits 1 when any is faulty.
//   seqcheck [--data DIR] --deal N --seed S FILE.seq
//       deals N boards from generator state S on, as the program does, and
//       prints one JSON object per line and board.
//
// The dealer tables are read from the program's data folder (the folder
// of this program) or from DIR.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "RecordLint.h"
#include "dealer/ZetUnit.h"
#include "model/Cp1252.h"
#include "model/Paths.h"
#include "model/SeqFile.h"

namespace {

using namespace quintrel;
using namespace quintrel::dealer;

int Usage() {
  std::cerr << "usage: seqcheck [--data DIR] FILE.seq\n"
               "       seqcheck [--data DIR] --deal N --seed S FILE.seq\n";
  return 2;
}

bool ReadNumber(std::string_view text, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::string s(text);
  value = std::strtoll(s.c_str(), &end, 10);
  return end && *end == '\0';
}

std::string Json(std::string_view cp1252) {
  std::string out = "\"";
  for (char c : Cp1252ToUtf8(cp1252)) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Text for a terminal: control characters (a damaged field) become '?'.
std::string Printable(std::string_view cp1252) {
  std::string text(cp1252);
  for (char& c : text) {
    if (c == '\r') c = '\n';
    else if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return Cp1252ToUtf8(text);
}

int CheckFile(const TSeqFile& file, const TDealTables& tables) {
  int faulty = 0;
  for (std::int32_t n = 0; n < file.Count(); ++n) {
    TSequenceBytes bytes;
    file.ReadRecord(n, bytes);
    TSequenceRecord record = DecodeSequenceRecord(bytes);
    std::vector<std::string> faults = seqcheck::RecordFaults(record, tables);
    if (faults.empty()) continue;
    ++faulty;
    std::string line = "record " + std::to_string(n) + " tag \"" +
                       Printable(record.SeqTag.Text()) + "\": ";
    for (std::size_t i = 0; i < faults.size(); ++i) {
      line += (i ? "; " : "") + Printable(faults[i]);
    }
    std::cout << line << "\n";
  }
  std::cerr << file.Count() << " records, " << faulty << " faulty\n";
  return faulty ? 1 : 0;
}

int DealBoards(const TSeqFile& file, const TDealTables& tables, long long count,
               std::uint32_t seed) {
  TRandom random(seed);
  TDealer dealer(random);
  dealer.SetDealTables(tables.Odds12, tables.Odds3);
  for (long long board = 0; board < count; ++board) {
    const std::int32_t start = std::int32_t(random.Seed);
    auto t0 = std::chrono::steady_clock::now();
    TDealResult result = dealer.DealFromSequence(file);
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::steady_clock::now() - t0)
                  .count();
    if (!result) {
      std::cerr << "board " << board + 1 << " (seed " << start
                << "): " << DealFailureText(result) << "\n";
      return 1;
    }
    const TVesk& b = dealer.CurrentBoard;
    std::cout << "{\"seed\":" << start << ",\"record\":" << result.Record
              << ",\"tag\":" << Json(b.SeqTag) << ",\"seat1\":\""
              << (dealer.SeatOneSouth ? 'S' : 'N') << "\",\"dealer\":\"" << b.Dealer
              << "\",\"declarer\":\"" << b.Declarer << "\",\"vul\":" << Json(b.Vulnerability)
              << ",\"deal\":" << Json(b.Deal) << ",\"points\":" << Json(b.Points)
              << ",\"bids\":" << Json(b.Bids) << ",\"lights\":" << Json(b.Lights)
              << ",\"lead\":" << Json(b.LeadDirector) << ",\"attempts\":" << result.Attempts
              << ",\"us\":" << us << "}\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir = RunningProgramFolder();
  std::string path;
  long long deals = -1, seed = 0;
  bool seedGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue) {
      dataDir = argv[++i];
    } else if (arg == "--deal" && hasValue) {
      if (!ReadNumber(argv[++i], deals) || deals < 0) return Usage();
    } else if (arg == "--seed" && hasValue) {
      if (!ReadNumber(argv[++i], seed) || seed < INT32_MIN || seed > UINT32_MAX) return Usage();
      seedGiven = true;
    } else if (!arg.empty() && arg[0] != '-' && path.empty()) {
      path = arg;
    } else {
      return Usage();
    }
  }
  if (path.empty() || (deals >= 0) != seedGiven) return Usage();

  TDealTables tables;
  if (TIoResult loaded = LoadDealTables(dataDir, tables); !loaded) {
    std::cerr << "seqcheck: " << MessageEnglishText(loaded.Problem) << "\n";
    return 2;
  }
  TSeqFile file;
  if (!file.Open(path)) {
    std::cerr << "seqcheck: cannot read " << path << "\n";
    return 2;
  }
  if (file.Count() == 0) {
    std::cerr << "seqcheck: " << path << " holds no whole record\n";
    return 1;
  }
  if (deals >= 0) return DealBoards(file, tables, deals, std::uint32_t(seed));
  return CheckFile(file, tables);
}
