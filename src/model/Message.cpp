#include "model/Message.h"

#include <iterator>
#include <cstring>
#include <utility>

#include "model/Common.h"

namespace quintrel {

namespace {

// The names of the codes, in the order of the list.
constexpr const char* CodeNames[] = {
    "None",
    "ZeroSeed",
    "SystemFileMissing",
    "LogicError",
    "OutOfMemory",
    "HelpMissing",
    "SummaryMissing",
    "NewPlayerName",
    "SystemFileReplaced",
    "NoSystemOpened",
    "SystemNotFound",
    "SystemUnreadable",
    "SystemEmpty",
    "FileNotSaved",
    "SaveNoFolder",
    "SaveNoFile",
    "SavePermissions",
    "SaveWriting",
    "SaveReplacing",
    "SavedFileUnreadable",
    "SavedFileNotText",
    "SavedFileNoNumber",
    "SavedFileNotice",
    "SavedFileNotWritten",
    "BoardNotSaved",
    "NoBoardNumberLeft",
    "BoardNameRefused",
    "NameMinus99",
    "NumberTooLow",
    "NumberTooHigh",
    "NameNoNumber",
    "BoardDamaged",
    "BoardDealDamaged",
    "BoardCallsWrong",
    "BoardCallAfterEnd",
    "BoardLightWrong",
    "BoardPointsShort",
    "DealLength",
    "DealSeatLetter",
    "DealColon",
    "DealBlank",
    "DealNoCard",
    "DealCardTwice",
    "HandTooLong",
    "HandTooShort",
    "HandFewSuits",
    "HandManySuits",
    "CallNoCall",
    "CallAfterEnd",
    "DoubleWithoutBid",
    "DoubleOfDoubled",
    "DoubleOfOwnSide",
    "RedoubleWithoutDouble",
    "RedoubleOfOpponents",
    "BidNotAbove",
    "SequenceCallsWrong",
    "SequenceDealWrong",
    "BoardDealUnreadable",
    "DealerNoTables",
    "DealerNoFile",
    "DealerGaveUp",
    "RecordDamaged",
    "RecordUndealt",
    "DealTableMissing",
    "DealTableUnreadable",
    "DealTableShort",
    "DealTableNegative",
    "DealTableTooLarge",
    "PrintNotStarted",
    "PrintFailed",
    "PrintToFile",
    "PrintToPrinter",
};
static_assert(std::size(CodeNames) == std::size_t(TMsg::Count), "a name for every code");

TMessageValue Value(TMessageValue::TKind kind) {
  TMessageValue value;
  value.Kind = kind;
  return value;
}

void Dump(const TMessage& message, std::string& out);

void Dump(const TMessageValue& value, std::string& out) {
  switch (value.Kind) {
    case TMessageValue::Text:
      out += '"' + value.String + '"';
      break;
    case TMessageValue::Number:
      out += std::to_string(value.Integer);
      break;
    case TMessageValue::Seat:
      out += SeatNames[std::size_t(value.Integer) & 3];
      break;
    case TMessageValue::Card:
      out += '"' + CardText(TCardCode(value.Integer)) + '"';
      break;
    case TMessageValue::Reason:
      out += std::strerror(int(value.Integer));
      break;
    case TMessageValue::Parts:
      for (std::size_t i = 0; i < value.Messages.size(); ++i) {
        if (i > 0) out += "; ";
        Dump(value.Messages[i], out);
      }
      break;
  }
}

void Dump(const TMessage& message, std::string& out) {
  out += MessageCodeName(message.Code);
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

TMessageValue NumberValue(std::int64_t number) {
  TMessageValue value = Value(TMessageValue::Number);
  value.Integer = number;
  return value;
}

TMessageValue SeatValue(TSeat seat) {
  TMessageValue value = Value(TMessageValue::Seat);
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

TMessageValue PartValue(TMessage why) { return LinesValue({std::move(why)}); }

TMessageValue LinesValue(std::vector<TMessage> lines) {
  TMessageValue value = Value(TMessageValue::Parts);
  value.Messages = std::move(lines);
  return value;
}

const char* MessageCodeName(TMsg code) {
  const std::size_t index = std::size_t(code);
  return index < std::size(CodeNames) ? CodeNames[index] : "Unknown";
}

std::string MessageDump(const TMessage& message) {
  std::string out;
  Dump(message, out);
  return out;
}

}  // namespace quintrel
