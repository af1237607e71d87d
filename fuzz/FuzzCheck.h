// What every fuzz target uses to state a property: a failed one prints
// what was expected and aborts, which libFuzzer reports as a crash and
// keeps the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace quintrel::fuzz {

// detail is a text, or a function giving one; a function is called only
// when the property is broken, so building the text costs nothing on the
// way that holds.
template <class Detail = const char*>
void Require(bool holds, const char* what, Detail&& detail = "") {
  if (holds) return;
  std::string text;
  if constexpr (std::is_invocable_v<Detail>) {
    text = detail();
  } else {
    text = detail;
  }
  std::fprintf(stderr, "\nProperty broken: %s\n", what);
  if (!text.empty()) std::fprintf(stderr, "  %s\n", text.c_str());
  std::abort();
}

}  // namespace quintrel::fuzz
