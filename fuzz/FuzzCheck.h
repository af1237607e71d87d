// What every fuzz target uses to state a property: a failed one prints
// what was expected and aborts, which libFuzzer reports as a crash and
// keeps the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quintrel::fuzz {

inline void Require(bool holds, const char* what, const std::string& detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "\nProperty broken: %s\n", what);
  if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
  std::abort();
}

}  // namespace quintrel::fuzz
