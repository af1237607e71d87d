/*
 * Holds one table of message codes with their names, English texts and a flag for texts that stay
 * English, and builds messages from a code and a list of typed values. ComposeMessage fills %1 to
 * %9 in any text with values turned to text by a caller's function; MessageEnglishText does this
 * with the English text and EnglishValue, recursing into nested parts. MessageDump renders a
 * message as its code name with raw values instead. Lookups by code go through RowOf, which relies
 * on the compile-time check that row i holds code i.
 */
#include "model/Message.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "model/Common.h"
#include "model/Cp1252.h"

namespace quintrel {

namespace {

// Every code with its name and its English text, in the order of the
// list; the window's table of the other languages takes its English from
// here.
struct TCodeRow {
  // Must equal the row's position in Codes; CodesInOrder checks it.
  TMsg Code;
  // The name MessageCodeName returns and MessageDump prints.
  const char* Name;
  // Template whose %1..%9 are filled by ComposeMessage.
  const char* English;
  // Set by Fixed on rows whose text stays English; MessageStaysEnglish reports it.
  bool StaysEnglish = false;
};

// Names the fourth field, so a row ending in Fixed reads as staying English.
constexpr bool Fixed = true;

// Rows stand in TMsg order, one per code; a new code needs its row at the same place, or the
// static_assert below fails.
constexpr TCodeRow Codes[] = {
    {TMsg::None, "None", ""},

    {TMsg::ZeroSeed, "ZeroSeed", "The Random number must not equal zero", Fixed},
    {TMsg::SystemFileMissing, "SystemFileMissing", "%1 file not found!\nDanish Basic begin used", Fixed},
    {TMsg::LogicError, "LogicError", "Logic Error! Play %1 round %2 Hand Number %3", Fixed},
    {TMsg::OutOfMemory, "OutOfMemory", "Out of Memory", Fixed},
    {TMsg::HelpMissing, "HelpMissing", "The Quintrel .HLP system is not availalbe.", Fixed},
    {TMsg::SummaryMissing, "SummaryMissing", "The System Summary is not availalbe.", Fixed},

    {TMsg::NewPlayerName, "NewPlayerName", "Go to the \"Preferences\" screen and type in a New Player Name"},

    {TMsg::SystemFileReplaced, "SystemFileReplaced", "%1\nDanish Basic is used instead"},
    {TMsg::NoSystemOpened, "NoSystemOpened", "%1\nNo bidding system could be opened, so no hand can be dealt"},
    {TMsg::SystemNotFound, "SystemNotFound", "%1 file not found!"},
    {TMsg::SystemUnreadable, "SystemUnreadable", "%1 cannot be read!"},
    {TMsg::SystemEmpty, "SystemEmpty", "%1 is empty or damaged: it holds no complete bidding sequence!"},

    {TMsg::FileNotSaved, "FileNotSaved", "Cannot save \"%1\": %2 (%3)."},
    {TMsg::SaveNoFolder, "SaveNoFolder", "cannot create its folder"},
    {TMsg::SaveNoFile, "SaveNoFile", "cannot create a file there"},
    {TMsg::SavePermissions, "SavePermissions", "cannot set its permissions"},
    {TMsg::SaveWriting, "SaveWriting", "writing failed"},
    {TMsg::SaveReplacing, "SaveReplacing", "cannot replace the old file"},

    {TMsg::SavedFileUnreadable, "SavedFileUnreadable", "The saved hands in \"%1\" cannot be read: %2."},
    {TMsg::SavedFileNotText, "SavedFileNotText",
     "The saved hands in \"%1\" cannot be read: the file is not a text file of saved hands."},
    {TMsg::SavedFileNoNumber, "SavedFileNoNumber",
     "The saved hands in \"%1\" cannot be read: board numbers stand twice and no free number is left."},
    {TMsg::SavedFileNotice, "SavedFileNotice",
     "%1 The program goes on without the boards saved there and leaves the file as it is: no board is saved "
     "until the file can be read."},
    {TMsg::SavedFileNotWritten, "SavedFileNotWritten", "%1 Nothing is written to the file."},
    {TMsg::BoardNotSaved, "BoardNotSaved",
     "This board is not saved. %1 Saving now would replace the boards in the file. Once the file can be read, "
     "choose Save Hand again."},
    {TMsg::NoBoardNumberLeft, "NoBoardNumberLeft",
     "The board cannot be saved: the saved hands already use the highest board number."},

    {TMsg::BoardNameRefused, "BoardNameRefused", "Saved board \"%1\" cannot be played: %2"},
    {TMsg::NameMinus99, "NameMinus99", "its name -99 stands for no board."},
    {TMsg::NumberTooLow, "NumberTooLow", "its number is below -2147483648, the lowest board number."},
    {TMsg::NumberTooHigh, "NumberTooHigh", "its number is above 2147483647, the highest board number."},
    {TMsg::NameNoNumber, "NameNoNumber", "its name is no board number (a whole number such as 12)."},
    {TMsg::BoardDamaged, "BoardDamaged", "Saved board %1 cannot be played: %2"},
    {TMsg::BoardDealDamaged, "BoardDealDamaged", "its deal is damaged. %1"},
    {TMsg::BoardCallsWrong, "BoardCallsWrong", "in its calls, %1."},
    {TMsg::BoardCallAfterEnd, "BoardCallAfterEnd", "call %1 comes after the end of the auction."},
    {TMsg::BoardLightWrong, "BoardLightWrong", "stop light %1 (\"%2\") is not G, Y, R or 0."},
    {TMsg::BoardPointsShort, "BoardPointsShort", "its points text \"%1\" is incomplete."},

    {TMsg::DealLength, "DealLength", "The deal has %1 characters; a deal of four hands of 13 cards has 69."},
    {TMsg::DealSeatLetter, "DealSeatLetter", "Character %1 of the deal is not a seat letter (N, E, S or W)."},
    {TMsg::DealColon, "DealColon", "Character %1 of the deal must be \":\"."},
    {TMsg::DealBlank, "DealBlank", "Character %1 of the deal must be a blank."},
    {TMsg::DealNoCard, "DealNoCard", "Character %1 of the deal (\"%2\") is not a card."},
    {TMsg::DealCardTwice, "DealCardTwice", "The card %1 is dealt twice."},
    {TMsg::HandTooLong, "HandTooLong", "The hand of %1 has more than 13 cards."},
    {TMsg::HandTooShort, "HandTooShort", "The hand of %1 has fewer than 13 cards."},
    {TMsg::HandFewSuits, "HandFewSuits", "The hand of %1 has fewer than four suits."},
    {TMsg::HandManySuits, "HandManySuits", "The hand of %1 has more than four suits."},

    {TMsg::CallNoCall, "CallNoCall", "call %1 (\"%2\" by %3) is no call"},
    {TMsg::CallAfterEnd, "CallAfterEnd", "call %1 (\"%2\" by %3) comes after the end of the auction"},
    {TMsg::DoubleWithoutBid, "DoubleWithoutBid", "call %1 (\"%2\" by %3) doubles when no bid has been made"},
    {TMsg::DoubleOfDoubled, "DoubleOfDoubled", "call %1 (\"%2\" by %3) doubles a contract that is doubled already"},
    {TMsg::DoubleOfOwnSide, "DoubleOfOwnSide", "call %1 (\"%2\" by %3) doubles its own side's bid"},
    {TMsg::RedoubleWithoutDouble, "RedoubleWithoutDouble", "call %1 (\"%2\" by %3) redoubles without a double"},
    {TMsg::RedoubleOfOpponents, "RedoubleOfOpponents", "call %1 (\"%2\" by %3) redoubles the opponents' bid"},
    {TMsg::BidNotAbove, "BidNotAbove", "call %1 (\"%2\" by %3) is not above the last bid"},

    {TMsg::SequenceCallsWrong, "SequenceCallsWrong",
     "The bidding sequence \"%1\" of \"%2\" cannot be bid: %3. Please deal a new hand."},
    {TMsg::SequenceDealWrong, "SequenceDealWrong",
     "The bidding sequence \"%1\" of \"%2\" cannot be bid: its deal is damaged. %3 Please deal a new hand."},
    {TMsg::BoardDealUnreadable, "BoardDealUnreadable", "The deal of this board cannot be read. %1"},

    {TMsg::DealerNoTables, "DealerNoTables", "The dealer tables are not loaded, so no hand can be dealt."},
    {TMsg::DealerNoFile, "DealerNoFile", "No bidding-system file is open, so no hand can be dealt."},
    {TMsg::DealerGaveUp, "DealerGaveUp", "No hand could be dealt from %1. These records cannot be dealt:\n%2"},
    {TMsg::DealerGaveUpUnnamed, "DealerGaveUpUnnamed",
     "No hand could be dealt from the bidding-system file. These records cannot be dealt:\n%1"},
    {TMsg::RecordDamaged, "RecordDamaged", "record %1, tag \"%2\": it is damaged"},
    {TMsg::RecordUndealt, "RecordUndealt", "record %1, tag \"%2\": no deal met its conditions"},
    {TMsg::DealTableMissing, "DealTableMissing", "The dealer table \"%1\" is missing (looked for %2)."},
    {TMsg::DealTableUnreadable, "DealTableUnreadable", "The dealer table \"%1\" cannot be read."},
    {TMsg::DealTableShort, "DealTableShort", "The dealer table \"%1\" is too short: %2 bytes, %3 needed."},
    {TMsg::DealTableNegative, "DealTableNegative", "The dealer table \"%1\" holds a negative weight."},
    {TMsg::DealTableTooLarge, "DealTableTooLarge", "The dealer table \"%1\" holds weights too large to add up."},

    {TMsg::PrintNotStarted, "PrintNotStarted", "The board could not be printed: %1 cannot be used."},
    {TMsg::PrintFailed, "PrintFailed", "The board could not be printed: the job for %1 failed."},
    {TMsg::PrintToFile, "PrintToFile", "the file \"%1\""},
    {TMsg::PrintToPrinter, "PrintToPrinter", "the printer \"%1\""},
};

// Row i is the row of code i, and every code has one.
constexpr bool CodesInOrder() {
  // Both the row count and each row's position are checked at compile time.
  if (std::size(Codes) != std::size_t(TMsg::Count)) return false;
  for (std::size_t i = 0; i < std::size(Codes); ++i)
    if (Codes[i].Code != TMsg(i)) return false;
  return true;
}
static_assert(CodesInOrder(), "the rows of Codes stand in the order of TMsg, one for every code");

const TCodeRow* RowOf(TMsg code) {
  const std::size_t index = std::size_t(code);
  // A code past the table, such as TMsg::Count, gets no row; the callers then give "Unknown", an
  // empty text or false.
  return index < std::size(Codes) ? &Codes[index] : nullptr;
}

TMessageValue Value(TMessageValue::TKind kind) {
  TMessageValue value;
  value.Kind = kind;
  return value;
}

// Declared ahead because a Parts value dumps its nested messages, and each message dumps its
// values.
void Dump(const TMessage& message, std::string& out);

void Dump(const TMessageValue& value, std::string& out) {
  switch (value.Kind) {
    case TMessageValue::Text:
    case TMessageValue::Path:
      // Text and Path are quoted as stored, without conversion, e.g. "a.txt" in quotes.
      out += '"' + value.String + '"';
      break;
    case TMessageValue::Number:
      out += std::to_string(value.Integer);
      break;
    case TMessageValue::Seat:
      // The seat is masked to 0..3 before indexing SeatNames.
      out += SeatNames[std::size_t(value.Integer) & 3];
      break;
    case TMessageValue::Card:
      out += '"' + CardText(TCardCode(value.Integer)) + '"';
      break;
    case TMessageValue::Reason:
      // A Reason holds an errno value, shown as its strerror text.
      out += std::strerror(int(value.Integer));
      break;
    case TMessageValue::Parts:
      for (std::size_t i = 0; i < value.Messages.size(); ++i) {
        // Nested messages are separated by "; ".
        if (i > 0) out += "; ";
        Dump(value.Messages[i], out);
      }
      break;
  }
}

void Dump(const TMessage& message, std::string& out) {
  out += MessageCodeName(message.Code);
  // A message without values is just its code name, with no parentheses; DealLength with
  // NumberValue(70) dumps as DealLength(70).
  if (message.Values.empty()) return;
  out += '(';
  for (std::size_t i = 0; i < message.Values.size(); ++i) {
    if (i > 0) out += ", ";
    Dump(message.Values[i], out);
  }
  out += ')';
}

}  // namespace

TMessage MakeMessage(TMsg code, std::vector<TMessageValue> values) {
  return TMessage{code, std::move(values)};
}

TMessageValue TextValue(std::string text) {
  TMessageValue value = Value(TMessageValue::Text);
  value.String = std::move(text);
  return value;
}

TMessageValue PathValue(std::string path) {
  TMessageValue value = Value(TMessageValue::Path);
  value.String = std::move(path);
  return value;
}

TMessageValue NumberValue(std::int64_t number) {
  TMessageValue value = Value(TMessageValue::Number);
  value.Integer = number;
  return value;
}

TMessageValue SeatValue(TSeat seat) {
  TMessageValue value = Value(TMessageValue::Seat);
  // The seat is masked to 0..3 when stored as well.
  value.Integer = seat & 3;
  return value;
}

TMessageValue CardValue(TCardCode card) {
  TMessageValue value = Value(TMessageValue::Card);
  value.Integer = card;
  return value;
}

TMessageValue ReasonValue(int error) {
  TMessageValue value = Value(TMessageValue::Reason);
  value.Integer = error;
  return value;
}

// A single reason is a Parts value of one message, so it renders like any list of lines.
TMessageValue PartValue(TMessage why) { return LinesValue({std::move(why)}); }

TMessageValue LinesValue(std::vector<TMessage> lines) {
  TMessageValue value = Value(TMessageValue::Parts);
  value.Messages = std::move(lines);
  return value;
}

const char* MessageCodeName(TMsg code) {
  const TCodeRow* row = RowOf(code);
  return row ? row->Name : "Unknown";
}

const char* MessageEnglish(TMsg code) {
  const TCodeRow* row = RowOf(code);
  return row ? row->English : "";
}

bool MessageStaysEnglish(TMsg code) {
  const TCodeRow* row = RowOf(code);
  return row && row->StaysEnglish;
}

std::string ComposeMessage(std::string_view text, const TMessage& message, const TValueText& valueText) {
  std::string composed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Only %1 to %9 are placeholders: one digit is read, so "%12" is value 1 followed by "2",
    // while "%0" or a trailing "%" stays as written.
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t n = std::size_t(text[i + 1] - '0');
      // A placeholder beyond the values stays literally: "Cannot save \"%1\": %2 (%3)." with two
      // values keeps "(%3)".
      if (n <= message.Values.size()) {
        composed += valueText(message.Values[n - 1]);
        // Skips the digit consumed along with the '%'.
        ++i;
        continue;
      }
    }
    composed += c;
  }
  return composed;
}

namespace {

std::string EnglishValue(const TMessageValue& value) {
  switch (value.Kind) {
    // Text values pass through Cp1252ToUtf8; paths are returned unchanged.
    case TMessageValue::Text: return Cp1252ToUtf8(value.String);
    case TMessageValue::Path: return value.String;
    case TMessageValue::Number: return std::to_string(value.Integer);
    case TMessageValue::Seat: return std::string(SeatNames[std::size_t(value.Integer) & 3]);
    case TMessageValue::Card: return CardText(TCardCode(value.Integer));
    case TMessageValue::Reason: return std::strerror(int(value.Integer));
    case TMessageValue::Parts: {
      std::string lines;
      for (std::size_t i = 0; i < value.Messages.size(); ++i)
        lines += (i > 0 ? "\n" : "") + MessageEnglishText(value.Messages[i]);
      return lines;
    }
  }
  // Reached only for a Kind outside the enum's values.
  return {};
}

}  // namespace

std::string MessageEnglishText(const TMessage& message) {
  // An unknown code gets an empty template and therefore an empty result.
  return ComposeMessage(MessageEnglish(message.Code), message, EnglishValue);
}

std::string MessageDump(const TMessage& message) {
  std::string out;
  Dump(message, out);
  return out;
}

}  // namespace quintrel
