// The bidding-system sequence files and the start-up of the game model.
#pragma once

#include <string>

#include "model/Options.h"

namespace quintrel {

// The sequence file of each bidding system, by BidSystem of the settings.
inline constexpr const char* SequenceFileNames[BidSystemCount] = {
    "Danish1.seq", "GermanStd1.seq", "French1.seq", "ModStd1.seq",
    "AcolPlus1.seq", "LongShort1.seq", "StdAm1.seq"};
inline constexpr const char* DanishBasicFileName = "Danish1.seq";
inline constexpr const char* DevMarkerFileName = "Tqw.CDA";

// The file of bidding system bidSystem; any number outside 0..6 gives
// Danish Basic's.
const char* SequenceFileName(int bidSystem);

// Opens the sequence file of Game.Options.BidSystem from the data folder
// as Game.SeqFile and sets Game.SeqCount. A file that is missing, cannot
// be read or holds no whole record is reported with a message naming it,
// and Danish Basic is opened instead (BidSystem becomes 0; the settings
// are not written). When no file can be opened at all the player is told
// that no hand can be dealt, SeqCount is 0 and the result is false.
bool OpenBiddingSystem();

// Whether a sequence file is open, so that a hand can be dealt. The table
// offers New Hand only while this holds.
bool BiddingSystemOpen();

// The developer marker file is present in the program's folder.
bool DevMarkerPresent();

// Sets up the program's place at start of the process: ExeDir and the
// folders of Game.Folders (see Paths.h) from programDir, and DevMode from
// the marker file there. The current folder is never changed.
void InitProgramFolders(const std::string& programDir = RunningProgramFolder());

// The start-up step when the table is first shown: seeds the generator
// from the clock, tests for the developer marker, reads the settings
// (a failure to write them is shown as a message), opens the bidding
// system and leaves no board dealt. The result is BiddingSystemOpen().
bool StartupInit();

}  // namespace quintrel
