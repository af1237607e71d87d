// Call texts as the sequence files, the expected-call list and the auction
// list hold them: any bytes give a call code 0..38, and the parse obeys
// the rules that do not depend on the exact text. The same bytes as a
// list of calls or lights, split as the table splits it, give items that
// each parse and that a quoted list gives back unchanged; as an expected
// auction they end within a few passes of the list's end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "board/PlayFlow.h"
#include "model/CommaText.h"
#include "model/Common.h"

using namespace quintrel;
using fuzz::Require;

namespace {

std::string Show(const std::string& text) {
  std::string shown;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      shown += char(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    }
  }
  return "\"" + shown + "\"";
}

// The items as a list again, every item quoted.
std::string QuotedList(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) list += ',';
    list += '"';
    for (char c : items[i]) list += c == '"' ? std::string("\"\"") : std::string(1, c);
    list += '"';
  }
  return list;
}

void CheckList(const std::string& text) {
  const std::vector<std::string> items = SplitCommaText(text);
  Require(items.size() <= text.size() + 1, "a list has at most one item more than characters");
  const bool quoted = text.find('"') != std::string::npos;
  for (const std::string& item : items) {
    Require(BidTextToCode(item) <= NoCall, "every item reads as a call code");
    if (!quoted) {
      for (unsigned char c : item)
        Require(c != ',' && c > ' ', "an unquoted item holds no comma or blank",
                [&] { return Show(text); });
    }
  }
  Require(SplitCommaText(QuotedList(items)) == items, "a quoted list splits into the same items",
          [&] { return Show(text); });

  // The expected auction read from the list, as the table plays it.
  const std::vector<TBidCode> calls = board::flow::ReadCallList(text);
  Require(calls.size() == items.size(), "one call for every item of the list");
  board::TAuctionOutcome outcome;
  const TSeat dealer = TSeat(text.size() & 3);
  if (board::flow::ReadAuction(calls, dealer, South, outcome)) {
    const auto listed = calls.begin() + std::min<std::size_t>(outcome.BidCount, calls.size());
    Require(std::find(calls.begin(), listed, NoCall) == listed, "an auction is made only of calls");
    Require(outcome.BidCount >= 4 &&
                outcome.BidCount <= int(std::max<std::size_t>(calls.size() + 3, 4)),
            "an auction ends within three passes after the list",
            [&] { return std::to_string(outcome.BidCount) + " " + Show(text); });
    Require(outcome.LastCall == CallPass || IsContractBid(outcome.LastCall),
            "the contract is a bid or the board is passed out");
    Require(outcome.Declarer <= West, "the declarer is a seat");
  } else {
    Require(std::find(calls.begin(), calls.end(), NoCall) != calls.end(),
            "an auction is refused only for an item that is no call");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckList(text);

  const auto shown = [&] { return Show(text); };
  const TBidCode code = BidTextToCode(text);
  Require(code <= NoCall, "a call code is 0..38", shown);

  // Every call the parse finds is written back by its short text and read
  // again as the same call.
  if (code != NoCall) {
    Require(BidTextToCode(CallShortText(code)) == code, "short text reads back",
            [&] { return Show(text) + " -> " + CallShortText(code); });
  }

  // The suit-symbol escape is removed before anything else is read.
  if (text.find('~') == std::string::npos)
    Require(BidTextToCode("~" + text) == code, "a leading ~ changes nothing", shown);

  // A remark in brackets behind a call is not read.
  std::string unescaped = text;
  if (auto tilde = unescaped.find('~'); tilde != std::string::npos) unescaped.erase(tilde, 1);
  if (!unescaped.empty() && text.find('(') == std::string::npos) {
    Require(BidTextToCode(text + "(" + text) == code, "a remark after ( is not read", shown);
  }

  // A call in brackets reads as the call itself; without its closing
  // bracket it is no call.
  if (text.find('(') == std::string::npos && text.find('~') == std::string::npos && !text.empty() &&
      text.back() != ')' && text.size() <= 249) {
    Require(BidTextToCode("(" + text + ")") == code, "(call) reads as call", shown);
    Require(BidTextToCode("(" + text) == NoCall, "an open bracket is no call", shown);
  }
  return 0;
}
