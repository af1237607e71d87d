// What the program tells the learner in a message box, as the core knows
// it: which message, and the values it names (a board, a file, a call, the
// system's reason). The core never writes the sentence: the window composes
// it in its language from its table of message texts, which holds a row of
// seven texts for every code below. Values that are texts stand as the
// files hold them (Windows-1252).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Types.h"

namespace quintrel {

// Every message, with its English text; %1, %2, ... are its values in
// order. A value marked "why" is a message of its own placed there.
enum class TMsg : std::uint8_t {
  None,

  // The texts that stand in English in every language.
  ZeroSeed,           // "The Random number must not equal zero"
  SystemFileMissing,  // "%1 file not found!" / "Danish Basic begin used" (file)
  LogicError,         // "Logic Error! Play %1 round %2 Hand Number %3"
  OutOfMemory,        // "Out of Memory"
  HelpMissing,        // "The Quintrel .HLP system is not availalbe."
  SummaryMissing,     // "The System Summary is not availalbe."

  // The player's name.
  NewPlayerName,  // the main window's "Go to the "Preferences" screen and type in a New Player Name"

  // The bidding-system file.
  SystemFileReplaced,  // "%1" / "Danish Basic is used instead" (why)
  NoSystemOpened,      // "%1" / "No bidding system could be opened, so no hand can be dealt" (why)
  SystemNotFound,      // "%1 file not found!" (file)
  SystemUnreadable,    // "%1 cannot be read!" (file)
  SystemEmpty,         // "%1 is empty or damaged: it holds no complete bidding sequence!" (file)

  // A file the program writes: "Cannot save "%1": %2 (%3)." (path, why, reason).
  FileNotSaved,
  SaveNoFolder,     // "cannot create its folder"
  SaveNoFile,       // "cannot create a file there"
  SavePermissions,  // "cannot set its permissions"
  SaveWriting,      // "writing failed"
  SaveReplacing,    // "cannot replace the old file"

  // The saved-hands file.
  SavedFileUnreadable,   // "The saved hands in "%1" cannot be read: %2." (path, reason)
  SavedFileNotText,      // "The saved hands in "%1" cannot be read: it is not a text file of saved hands." (path)
  SavedFileNoNumber,     // "The saved hands in "%1" cannot be read: its board numbers stand twice and no free number is left." (path)
  SavedFileNotice,       // "%1 The program goes on without the boards saved there ..." (why)
  SavedFileNotWritten,   // "%1 Nothing is written to it." (why)
  BoardNotSaved,         // "This board is not saved. %1 Saving now would replace ..." (why)
  NoBoardNumberLeft,     // "The board cannot be saved: the saved hands already use the highest board number."

  // A saved board that cannot be played.
  BoardNameRefused,    // "Saved board "%1" cannot be played: %2" (section, why)
  NameMinus99,         // "its name -99 stands for no board."
  NumberTooLow,        // "its number is below -2147483648, the lowest board number."
  NumberTooHigh,       // "its number is above 2147483647, the highest board number."
  NameNoNumber,        // "its name is no board number (a whole number such as 12)."
  BoardDamaged,        // "Saved board %1 cannot be played: %2" (board, why)
  BoardDealDamaged,    // "its deal is damaged. %1" (why)
  BoardCallsWrong,     // "in its calls, %1." (why)
  BoardCallAfterEnd,   // "call %1 comes after the end of the auction." (number)
  BoardLightWrong,     // "stop light %1 ("%2") is none of G, Y, R and 0." (number, text)
  BoardPointsShort,    // "its points text "%1" is incomplete." (text)

  // What is wrong with a deal text.
  DealLength,       // "The deal has %1 characters; a deal of four hands of 13 cards has 69." (count)
  DealSeatLetter,   // "Character %1 of the deal is not a seat letter (N, E, S or W)." (position)
  DealColon,        // "Character %1 of the deal must be ":"." (position)
  DealBlank,        // "Character %1 of the deal must be a blank." (position)
  DealNoCard,       // "Character %1 of the deal ("%2") is not a card." (position, character)
  DealCardTwice,    // "The card %1 is dealt twice." (card)
  HandTooLong,      // "The hand of %1 has more than 13 cards." (seat)
  HandTooShort,     // "The hand of %1 has fewer than 13 cards." (seat)
  HandFewSuits,     // "The hand of %1 has fewer than four suits." (seat)
  HandManySuits,    // "The hand of %1 has more than four suits." (seat)

  // What is wrong with a call of a board's expected auction: call %1 ("%2"
  // by %3) ... (number, call, seat).
  CallNoCall,             // "... is no call"
  CallAfterEnd,           // "... comes after the end of the auction"
  DoubleWithoutBid,       // "... doubles when no bid has been made"
  DoubleOfDoubled,        // "... doubles a contract that is doubled already"
  DoubleOfOwnSide,        // "... doubles its own side's bid"
  RedoubleWithoutDouble,  // "... redoubles without a double"
  RedoubleOfOpponents,    // "... redoubles the opponents' bid"
  BidNotAbove,            // "... is not above the last bid"

  // A board the dealer hands over that cannot be bid or shown.
  SequenceCallsWrong,  // "The bidding sequence "%1" of "%2" cannot be bid: %3. Please deal a new hand." (tag, file, why)
  SequenceDealWrong,   // "The bidding sequence "%1" of "%2" cannot be bid: its deal is damaged. %3 Please deal a new hand." (tag, file, why)
  BoardDealUnreadable,  // "The deal of this board cannot be read. %1" (why)

  // The dealer.
  DealerNoTables,   // "The dealer tables are not loaded, so no hand can be dealt."
  DealerNoFile,     // "No bidding-system file is open, so no hand can be dealt."
  DealerGaveUp,     // "No hand could be dealt from %1. These records cannot be dealt:" and a line each (file, records)
  RecordDamaged,    // "record %1, tag "%2": it is damaged" (record, tag)
  RecordUndealt,    // "record %1, tag "%2": no deal met its conditions" (record, tag)
  DealTableMissing,     // "The dealer table "%1" is missing (looked for %2)." (file, path)
  DealTableUnreadable,  // "The dealer table "%1" cannot be read." (file)
  DealTableShort,       // "The dealer table "%1" is too short: %2 bytes, %3 needed." (file, bytes, needed)
  DealTableNegative,    // "The dealer table "%1" holds a negative weight." (file)
  DealTableTooLarge,    // "The dealer table "%1" holds weights too large to add up." (file)

  // Printing.
  PrintNotStarted,  // "The board could not be printed: %1 cannot be used." (where)
  PrintFailed,      // "The board could not be printed: the job for %1 failed." (where)
  PrintToFile,      // "the file "%1"" (path)
  PrintToPrinter,   // "the printer "%1"" (name)

  Count
};

struct TMessage;

// One value a message names.
struct TMessageValue {
  enum TKind : std::uint8_t {
    Text,    // shown as it stands: a file, a tag, a call as written
    Number,  // a whole number
    Seat,    // a seat (0..3), named in the window's language
    Card,    // a card word, shown with its suit's symbol
    Reason,  // the system's error number, its reason in the window's language
    Parts,   // messages of their own: one placed there, or several a line each
  };
  TKind Kind = Text;
  std::string String;       // Text
  std::int64_t Integer = 0;  // Number, Seat, Card, Reason
  std::vector<TMessage> Messages;  // Parts
};

struct TMessage {
  TMsg Code = TMsg::None;
  std::vector<TMessageValue> Values;
  explicit operator bool() const { return Code != TMsg::None; }
};

TMessage MakeMessage(TMsg code, std::vector<TMessageValue> values = {});
TMessageValue TextValue(std::string text);
TMessageValue NumberValue(std::int64_t number);
TMessageValue SeatValue(TSeat seat);
TMessageValue CardValue(TCardCode card);
TMessageValue ReasonValue(int error);
TMessageValue PartValue(TMessage why);
TMessageValue LinesValue(std::vector<TMessage> lines);

// The code's name, as in the list above ("BoardDamaged").
const char* MessageCodeName(TMsg code);
// The message as a developer reads it: its code's name and its values,
// such as BoardDamaged(8, BoardDealDamaged(DealCardTwice("AS"))). For the
// command-line tools and test reports; the window never shows it.
std::string MessageDump(const TMessage& message);

}  // namespace quintrel
