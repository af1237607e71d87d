// seqaudit: the board auditor.
//
//   seqaudit [--data DIR] [--boards N] [--seed S] [--details] [--check] SOURCE.bids [FILE.seq]
//
// Deals N boards (200 unless told) from every record of the sequence file
// with the program's dealer and judges every call of every board, the
// opponents' passes included, by the rules of Judge.h with the system
// values of the source's header. The sequence file is the one the
// source's "file:" line names, in the data folder, unless FILE.seq is
// given. Record r is dealt from generator state S + r (S 1 unless told),
// so a report is the same on every run. Each board's passes and sign-offs
// are also held against the file's other records (OtherRecords.h).
//
// Prints, for the file and for every record with a flagged board, the
// share of boards flagged, and for each flag the seat, the call and the
// rule with how many boards broke it; --details prints every flagged board
// as well. N and S are the learner's side; with --check the exit status
// is 1 when a call of theirs is flagged.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Judge.h"
#include "OtherRecords.h"
#include "SeqSource.h"
#include "dealer/ZetUnit.h"
#include "model/CommaText.h"
#include "model/Common.h"
#include "model/Cp1252.h"
#include "model/Paths.h"
#include "model/SeqFile.h"

namespace {

using namespace quintrel;
using namespace quintrel::seqaudit;

int Usage() {
  std::cerr << "usage: seqaudit [--data DIR] [--boards N] [--seed S] [--details] [--check] "
               "SOURCE.bids [FILE.seq]\n";
  return 2;
}

// The dealt board as the judge reads it: record seats, record suits
// turned into the model's.
TBoard BoardOf(const dealer::TDealer& dealer) {
  TBoard board;
  for (int seat = 1; seat <= 4; ++seat) {
    for (int suit = 1; suit <= 4; ++suit) {
      std::uint16_t& ranks = board.Hands[seat - 1].Ranks[dealer::ModelSuit(suit)];
      for (char letter : dealer.DealHands[seat][suit].Text()) ranks |= RankBitOfChar(letter);
    }
  }
  board.Dealer = dealer.SequenceRecord.DealerChar - '1';
  for (const std::string& item : SplitCommaText(dealer.SequenceRecord.Bids.Text())) {
    board.Calls.push_back(BidTextToCode(item));
  }
  for (const std::string& item : SplitCommaText(dealer.SequenceRecord.Lights.Text())) {
    board.Lights.push_back(item.empty() ? '0' : char(std::toupper(item[0])));
  }
  board.Vulnerability = VulOfText(dealer.CurrentBoard.Vulnerability);
  return board;
}

std::string AuctionText(const TBoard& board) {
  std::string text;
  for (std::size_t i = 0; i < board.Calls.size(); ++i) {
    if (i) text += ' ';
    text += CallShortText(board.Calls[i]);
  }
  return text;
}

// One flag as the report groups it: seat, call and rule.
using TKey = std::tuple<int, int, std::string>;

struct TFlagCount {
  int Boards = 0;
  std::string Example;  // the figures of the first board
  std::string CallText;
};

struct TRecordReport {
  int Boards = 0, Flagged = 0;
  std::map<TKey, TFlagCount> Flags;
};

std::string Percent(int part, int whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", whole ? 100.0 * part / whole : 0.0);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir = RunningProgramFolder(), sourcePath, seqPath;
  int boards = 200;
  long long seed = 1;
  bool details = false, check = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue) {
      dataDir = argv[++i];
    } else if (arg == "--boards" && hasValue) {
      boards = std::atoi(argv[++i]);
      if (boards < 1) return Usage();
    } else if (arg == "--seed" && hasValue) {
      seed = std::atoll(argv[++i]);
    } else if (arg == "--details") {
      details = true;
    } else if (arg == "--check") {
      check = true;
    } else if (!arg.empty() && arg[0] != '-' && sourcePath.empty()) {
      sourcePath = arg;
    } else if (!arg.empty() && arg[0] != '-' && seqPath.empty()) {
      seqPath = arg;
    } else {
      return Usage();
    }
  }
  if (sourcePath.empty()) return Usage();

  dealer::TDealTables tables;
  if (TIoResult loaded = dealer::LoadDealTables(dataDir, tables); !loaded) {
    std::cerr << "seqaudit: " << MessageEnglishText(loaded.Problem) << "\n";
    return 2;
  }
  std::string source;
  if (!seqc::ReadSourceFile(sourcePath, source)) {
    std::cerr << "seqaudit: cannot read " << sourcePath << "\n";
    return 2;
  }
  seqc::TCompiledSystem system = seqc::CompileSystem(source, tables);
  if (!system.Ok()) {
    for (const seqc::TDiagnostic& d : system.Errors) {
      std::cerr << sourcePath << ":" << d.Line << ": " << d.Message << "\n";
    }
    return 1;
  }
  if (seqPath.empty()) seqPath = WithSlash(dataDir) + system.FileName;
  TSeqFile file;
  if (!file.Open(seqPath)) {
    std::cerr << "seqaudit: cannot read " << seqPath << "\n";
    return 2;
  }
  // The source's sequence of every record, when the file is what the
  // source compiles to.
  std::vector<const seqc::TCompiledSequence*> sequenceOf;
  std::vector<int> recordInSequence;
  for (const seqc::TCompiledSequence& s : system.Sequences) {
    for (std::size_t r = 0; r < s.Records.size(); ++r) {
      sequenceOf.push_back(&s);
      recordInSequence.push_back(int(r));
    }
  }
  std::vector<std::uint8_t> held;
  std::vector<dealer::TSequenceRecord> records;
  for (std::int32_t r = 0; r < file.Count(); ++r) {
    TSequenceBytes bytes;
    file.ReadRecord(r, bytes);
    held.insert(held.end(), bytes.begin(), bytes.end());
    records.push_back(dealer::DecodeSequenceRecord(bytes));
  }
  const TOtherRecords others(records);
  if (system.FileBytes() != held) {
    std::cerr << "seqaudit: " << seqPath << " is not what " << sourcePath
              << " compiles to; its records are named by number only\n";
    sequenceOf.clear();
  }

  std::vector<TRecordReport> reports(file.Count());
  int allBoards = 0, allFlagged = 0, learnerFlags = 0;
  for (std::int32_t r = 0; r < file.Count(); ++r) {
    TSequenceBytes bytes;
    file.ReadRecord(r, bytes);
    TSeqFile one;
    one.Assign(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    TRandom random(std::uint32_t(seed + r));
    dealer::TDealer dealer(random);
    dealer.SetDealTables(tables.Odds12, tables.Odds3);
    TRecordReport& report = reports[r];
    for (int n = 0; n < boards; ++n) {
      const std::int32_t state = std::int32_t(random.Seed);
      dealer::TDealResult result = dealer.DealFromSequence(one);
      if (!result) {
        std::cerr << "seqaudit: record " << r << ": " << dealer::DealFailureText(result) << "\n";
        return 1;
      }
      const TBoard board = BoardOf(dealer);
      std::vector<TFlag> flags = JudgeBoard(board, system.Values);
      others.Judge(board, r, flags);
      ++report.Boards;
      if (flags.empty()) continue;
      ++report.Flagged;
      for (const TFlag& f : flags) {
        TFlagCount& count = report.Flags[{f.Seat, f.Call, f.Rule}];
        if (count.Boards++ == 0) {
          count.Example = f.Why;
          count.CallText = CallShortText(board.Calls[f.Call]);
        }
        if (f.Seat % 2 == 0) ++learnerFlags;
      }
      if (details) {
        std::cout << "record " << r << " (" << dealer.SequenceRecord.SeqTag.Text()
                  << ") generator state " << state << ", dealer " << SeatLetter(board.Dealer)
                  << "\n";
        for (int seat = 0; seat < 4; ++seat) {
          std::cout << "  " << SeatLetter(seat) << "  " << HandText(board.Hands[seat]) << "  "
                    << board.Hands[seat].Points() << "\n";
        }
        std::cout << "  " << AuctionText(board) << "\n";
        for (const TFlag& f : flags) {
          std::cout << "  * " << SeatLetter(f.Seat) << ", call " << f.Call + 1 << " ("
                    << CallShortText(board.Calls[f.Call]) << "): " << f.Rule << ": " << f.Why
                    << "\n";
        }
      }
    }
    allBoards += report.Boards;
    allFlagged += report.Flagged;
  }

  int worst = 0;
  for (std::int32_t r = 0; r < file.Count(); ++r) {
    if (reports[r].Flagged * reports[worst].Boards > reports[worst].Flagged * reports[r].Boards) {
      worst = r;
    }
  }
  auto tagOf = [&](int r) {
    TSequenceBytes bytes;
    file.ReadRecord(r, bytes);
    return Cp1252ToUtf8(dealer::DecodeSequenceRecord(bytes).SeqTag.Text());
  };
  std::cout << system.FileName << " (" << system.SystemName << "): " << file.Count()
            << " records, " << boards << " boards each: " << Percent(allFlagged, allBoards)
            << " of " << allBoards << " boards flagged; worst record " << worst << " "
            << tagOf(worst) << " " << Percent(reports[worst].Flagged, reports[worst].Boards)
            << "; " << learnerFlags << " flags on the learner's side (N, S)\n";
  for (std::int32_t r = 0; r < file.Count(); ++r) {
    const TRecordReport& report = reports[r];
    if (report.Flagged == 0) continue;
    std::cout << "  record " << r << " " << tagOf(r) << ": "
              << Percent(report.Flagged, report.Boards) << " of boards";
    if (!sequenceOf.empty()) {
      const seqc::TCompiledSequence& s = *sequenceOf[r];
      std::cout << "  (" << s.Title << ", line " << s.Line;
      if (s.Records.size() > 1) {
        std::cout << ", record " << recordInSequence[r] + 1 << " of " << s.Records.size();
      }
      std::cout << ")";
    }
    std::cout << "\n";
    for (const auto& [key, count] : report.Flags) {
      const auto& [seat, call, rule] = key;
      std::cout << "    " << SeatLetter(seat) << ", call " << call + 1 << " (" << count.CallText
                << "): " << rule << ", " << Percent(count.Boards, report.Boards) << " (e.g. "
                << count.Example << ")\n";
    }
  }
  return check && learnerFlags > 0 ? 1 : 0;
}
