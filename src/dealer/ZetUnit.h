// The deal generator. For every new board it draws a random record of the
// open bidding-system file and deals four hands that fit its shape lists,
// point ranges and holding conditions, then hands the board to the table
// in CurrentBoard.
//
// Every random number comes from one injected generator (TRandom), always
// in the same order, rejected attempts included, so equal generator
// states and the same file give the same board:
//   record draw       1: the record number
//   DealShapes        normal mode 1 (the group); split mode 1 for seat 1's
//                     group, 1 for seat 3's, then 26 for every split tried
//   DealHcp           2 for every try: seats 1 and 3 together, seat 4
//   DealCards         every pass, each of the 16 honours: 1 for the seat
//                     (none when a seat needs 28 points or more), then 1
//                     for the place (none when the seat has no free place);
//                     after the last pass 36: the nine spot cards a suit
//   BuildDealInfo     the vulnerability draw when the rule has one (below 4
//                     or 2), then 1 below 2: whether seat 1 sits North
//
// No loop runs without end. Each is bounded by a count of attempts (never
// by time, so a board is the same on every machine), high enough that a
// sound record never reaches it; the bounds change no draw of a board
// dealt within them. A record that reaches a bound, or that is damaged
// (see RecordError), is marked bad for the rest of the run and another
// record is drawn; after three bad records in a row the learner is told
// which file and records are at fault and no board is dealt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dealer/Conditions.h"
#include "dealer/DealHands.h"
#include "dealer/DealTables.h"
#include "dealer/HandOver.h"
#include "dealer/RecordCheck.h"
#include "dealer/SequenceRecord.h"
#include "model/Message.h"
#include "model/Paths.h"
#include "model/Random.h"
#include "model/SeqFile.h"

namespace quintrel::dealer {

struct TDealBounds {
  int ConditionAttempts = 100'000;  // attempts at one record's conditions
  int SplitTries = 10'000;          // splits of seats 2 and 4 in one attempt
  int PointTries = 10'000;          // point draws in one attempt
  int HonourPasses = 10'000;        // honour passes in one attempt
  // Every try of the three loops above, over all attempts at one record.
  // The loops nest, so without it a record that passes the checks but can
  // hardly be met would keep the window waiting for seconds before its
  // bounds ran out; a sound record needs a few thousand at most.
  std::int64_t TotalTries = 5'000'000;
  int BadRecordsInRow = 3;          // bad records before a board is given up
};

// How a step of an attempt ended.
enum class TStepResult : std::uint8_t {
  Done,
  BoundReached,  // a bounded loop ran out of tries
};

// A record given up: why it cannot be dealt, in the developer's words.
struct TBadRecord {
  std::int32_t Record = -1;
  std::string Tag;
  bool Damaged = false;  // RecordError's fault; otherwise no deal met it within a bound
  std::string Reason;    // English, for the command-line tools and tests
};

// The outcome of DealFromSequence.
struct TDealResult {
  bool Ok = false;
  TMessage Notice;                     // why no board was dealt, as the learner is told
  std::vector<TBadRecord> BadRecords;  // the records the notice names, in its order
  std::int32_t Record = -1;  // the record dealt
  int Attempts = 0;      // condition attempts it took
  explicit operator bool() const { return Ok; }
};

// Why no board was dealt, as the command-line tools print it: the notice
// in English, then each bad record's reason on a line of its own.
std::string DealFailureText(const TDealResult& result);

// The generator's module state and steps. The program's one copy is
// TheDealer (bound to Game.Random); tests and tools make their own with
// the generator they want.
class TDealer {
 public:
  explicit TDealer(TRandom& random) : Random(&random) {}

  // Start-up: reads "odds12" and "odds3" from the data folder and builds
  // the honour table. On failure the tables stay as they were (all 0 at
  // first) and the message says which file and what is wrong; no board
  // can be dealt until tables are loaded.
  TIoResult LoadDealTables(const std::string& dataFolder);
  // Puts tables in directly (tests, tools); the honour table is rebuilt.
  void SetDealTables(const TOddsTable& odds12, const TOddsTable& odds3);
  bool TablesLoaded() const { return tablesLoaded_; }

  // Deals a board from a random record of file into CurrentBoard. When no
  // board can be dealt (no tables, no records, three bad records in a
  // row) the learner is told why through Services().ShowMessage, the
  // result carries the same message and the records' reasons, and
  // CurrentBoard keeps the last board.
  TDealResult DealFromSequence(const TSeqFile& file);

  // The steps, on the module state below.
  // Draws a record number below the file's count and reads that record.
  // False (after the draw) when the record cannot be read.
  bool ReadRandomSequence(const TSeqFile& file);
  TStepResult DealShapes();
  TStepResult DealHcp();
  TStepResult DealCards();
  bool CheckConditions() const;
  char TemplateDigit(int seat, char letter) const;
  void BuildDealInfo();

  // Forgets the records marked bad (a new file, or a test).
  void ForgetBadRecords();

  // The module state. Arrays are indexed by record seat and record suit
  // 1..4 (see DealHands.h).
  TRandom* Random;
  TDealBounds Bounds;
  TSequenceRecord SequenceRecord;     // the record being dealt (a copy)
  std::int32_t RecordNumber = -1;     // its number in the file
  int Patterns[5][5] = {};            // the drawn shape: cards per seat and suit
  TSeatPoints HcpTarget = {};         // the drawn high-card points
  TDealTables Tables;                 // Odds12, Odds3, HonourOdds
  char DealTemplates[5][18] = {};     // honour places of the pass: '.', 'x' or a letter
  TSeatPoints HcpNeed = {};           // points each seat still needs in the pass
  TDealHands DealHands;               // the dealt holdings as rank letters
  TVesk CurrentBoard;                 // the hand-over record
  int SeatOneSouth = 0;               // the last board's draw: record seat 1 North (0) or South (1)

 private:
  std::string DealAttempts(int& attempts);
  bool HonourPass();
  void DealSpotCards();
  void SplitShapes();
  THandView View() const { return {DealHands, HcpTarget}; }

  // Counts one try of an inner loop against Bounds.TotalTries.
  bool SpendTry() { return triesLeft_-- > 0; }

  bool tablesLoaded_ = false;
  std::int64_t triesLeft_ = TDealBounds{}.TotalTries;  // left for the record being dealt
  THcpRanges ranges_;                  // of the record being dealt
  std::string badFile_;                // the file the marks below belong to
  std::int32_t badFileCount_ = 0;
  // Per record: why it is bad (an empty reason while it is not).
  struct TRecordMark {
    std::string Reason;
    bool Damaged = false;
  };
  std::vector<TRecordMark> badRecords_;
};

// The program's dealer, drawing from Game.Random. The table calls
// DealFromSequence() for every new board and then reads
// TheDealer.CurrentBoard (see TVesk in HandOver.h).
extern TDealer TheDealer;

// Puts TheDealer's board variables and marks back to their start values;
// the tables loaded at start-up stay.
void ResetDealerState();

// The module's start-up: seeds Game.Random from the clock and loads the
// dealer tables of the data folder (Game.Folders.DataDir). A failure is a
// start-up error; its message names the table file.
TIoResult InitDealer();

// A board from Game.SeqFile by TheDealer.
TDealResult DealFromSequence();

}  // namespace quintrel::dealer
