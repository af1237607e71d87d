// Call texts as the sequence files, the expected-call list and the auction
// list hold them: any bytes give a call code 0..38, and the parse obeys
// the rules that do not depend on the exact text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TBidCode code = BidTextToCode(text);
  Require(code <= NoCall, "a call code is 0..38", Show(text));

  // Every call the parse finds is written back by its short text and read
  // again as the same call.
  if (code != NoCall) {
    Require(BidTextToCode(CallShortText(code)) == code, "short text reads back",
            Show(text) + " -> " + CallShortText(code));
  }

  // The suit-symbol escape is removed before anything else is read.
  if (text.find('~') == std::string::npos)
    Require(BidTextToCode("~" + text) == code, "a leading ~ changes nothing", Show(text));

  // A remark in brackets behind a call is not read.
  std::string unescaped = text;
  if (auto tilde = unescaped.find('~'); tilde != std::string::npos) unescaped.erase(tilde, 1);
  if (!unescaped.empty() && text.find('(') == std::string::npos) {
    Require(BidTextToCode(text + "(" + text) == code, "a remark after ( is not read", Show(text));
  }

  // A call in brackets reads as the call itself, when the bracket is closed
  // and nothing but the escape precedes the call.
  if (text.find('(') == std::string::npos && text.find('~') == std::string::npos &&
      !text.empty() && text.back() != ')' && text.size() <= 249) {
    Require(BidTextToCode("(" + text + ")") == code, "(call) reads as call", Show(text));
    Require(BidTextToCode("(" + text) == NoCall, "an open bracket is no call", Show(text));
  }
  return 0;
}
