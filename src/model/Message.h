// What the program tells the learner in a message box, as the core knows
// it: which message, and the values it names (a board, a file, a call, the
// system's reason). The core holds each message's English text (see
// MessageEnglish); the window composes the message in its language from
// its table of the six translations, and the command-line tools print the
// English. Values that are texts stand as the files hold them
// (Windows-1252); paths stand as the system gives them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Types.h"

namespace quintrel {

// Every message. Its values, in the order of its text's %1, %2, ..., are
// named in brackets; a value marked "why" is a message of its own placed
// there.
enum class TMsg : std::uint8_t {
  None,

  // The texts that stand in English in every language.
  ZeroSeed,
  SystemFileMissing,  // (file)
  LogicError,         // (play, round, hand number)
  OutOfMemory,
  HelpMissing,
  SummaryMissing,

  // The main window's prompt for the player's name.
  NewPlayerName,

  // The bidding-system file.
  SystemFileReplaced,  // (why)
  NoSystemOpened,      // (why)
  SystemNotFound,      // (file)
  SystemUnreadable,    // (file)
  SystemEmpty,         // (file)

  // A file the program writes could not be saved (path, why, reason); the
  // five steps that can fail are the whys.
  FileNotSaved,
  SaveNoFolder,
  SaveNoFile,
  SavePermissions,
  SaveWriting,
  SaveReplacing,

  // The saved-hands file.
  SavedFileUnreadable,  // (path, reason)
  SavedFileNotText,     // (path)
  SavedFileNoNumber,    // (path)
  SavedFileNotice,      // (why): at start-up
  SavedFileNotWritten,  // (why): at the end
  BoardNotSaved,        // (why): at Save Hand
  NoBoardNumberLeft,

  // A saved board that cannot be played.
  BoardNameRefused,   // (section, why)
  NameMinus99,
  NumberTooLow,
  NumberTooHigh,
  NameNoNumber,
  BoardDamaged,       // (board, why)
  BoardDealDamaged,   // (why)
  BoardCallsWrong,    // (why)
  BoardCallAfterEnd,  // (call number)
  BoardLightWrong,    // (light number, text)
  BoardPointsShort,   // (text)

  // What is wrong with a deal text.
  DealLength,      // (count)
  DealSeatLetter,  // (position)
  DealColon,       // (position)
  DealBlank,       // (position)
  DealNoCard,      // (position, character)
  DealCardTwice,   // (card)
  HandTooLong,     // (seat)
  HandTooShort,    // (seat)
  HandFewSuits,    // (seat)
  HandManySuits,   // (seat)

  // What is wrong with a call of a board's expected auction (call number,
  // call, seat).
  CallNoCall,
  CallAfterEnd,
  DoubleWithoutBid,
  DoubleOfDoubled,
  DoubleOfOwnSide,
  RedoubleWithoutDouble,
  RedoubleOfOpponents,
  BidNotAbove,

  // A board the dealer hands over that cannot be bid or shown.
  SequenceCallsWrong,   // (tag, file, why)
  SequenceDealWrong,    // (tag, file, why)
  BoardDealUnreadable,  // (why)

  // The dealer.
  DealerNoTables,
  DealerNoFile,
  DealerGaveUp,         // (file, records): a line each
  DealerGaveUpUnnamed,  // (records): a file read from no path
  RecordDamaged,        // (record, tag)
  RecordUndealt,        // (record, tag)
  DealTableMissing,     // (file, path)
  DealTableUnreadable,  // (file)
  DealTableShort,       // (file, bytes, bytes needed)
  DealTableNegative,    // (file)
  DealTableTooLarge,    // (file)

  // Printing.
  PrintNotStarted,  // (where)
  PrintFailed,      // (where)
  PrintToFile,      // (path)
  PrintToPrinter,   // (name)

  Count
};

struct TMessage;

// One value a message names.
struct TMessageValue {
  enum TKind : std::uint8_t {
    Text,    // a text of the program's files (Windows-1252): a tag, a call as written
    Path,    // a path or a name the system gives (a file's, a printer's): its bytes,
             // UTF-8 on Linux, shown as such
    Number,  // a whole number
    Seat,    // a seat (0..3), named in the window's language
    Card,    // a card word, shown with its suit's symbol
    Reason,  // the system's error number, its reason in the window's language
    Parts,   // messages of their own: one placed there, or several a line each
  };
  TKind Kind = Text;
  std::string String;       // Text, Path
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
TMessageValue PathValue(std::string path);
TMessageValue NumberValue(std::int64_t number);
TMessageValue SeatValue(TSeat seat);
TMessageValue CardValue(TCardCode card);
TMessageValue ReasonValue(int error);
TMessageValue PartValue(TMessage why);
TMessageValue LinesValue(std::vector<TMessage> lines);

// The code's name, as in the list above ("BoardDamaged").
const char* MessageCodeName(TMsg code);
// The code's English text, with its values' places %1, %2, ...
const char* MessageEnglish(TMsg code);
// Whether the message stands in English in every language (a few
// long-standing texts).
bool MessageStaysEnglish(TMsg code);

// The text with each %n replaced by the text of value n of the message, in
// one pass, so that a value's own text is never read for places; a place
// without a value stays as it is. The texts are bytes in one encoding,
// the places ASCII.
using TValueText = std::function<std::string(const TMessageValue&)>;
std::string ComposeMessage(std::string_view text, const TMessage& message, const TValueText& valueText);

// The message in English, in UTF-8, as the command-line tools print it: a
// seat by its English name, a card as the deal text writes it ("AS"), a
// reason in the system's words, messages of their own in their English
// (several a line each).
std::string MessageEnglishText(const TMessage& message);

// The message as a developer reads it: its code's name and its values,
// such as BoardDamaged(8, BoardDealDamaged(DealCardTwice("AS"))). For test
// reports; the window never shows it.
std::string MessageDump(const TMessage& message);

}  // namespace quintrel
