#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/CommaText.h"

namespace quintrel {
namespace {

struct TCommaCase {
  std::string_view text;
  std::vector<std::string> items;
};

TEST(CommaText, SplitsAsTheSequenceListsAreRead) {
  const TCommaCase cases[] = {
      {"", {}},
      {"1S,P,4S,P,P,P", {"1S", "P", "4S", "P", "P", "P"}},
      {"1S P  4S", {"1S", "P", "4S"}},        // blanks separate too
      {" G , Y ,R ", {"G", "Y", "R"}},        // blanks around commas do not count
      {"1S,,P", {"1S", "", "P"}},             // two commas make an empty item
      {"1S,", {"1S", ""}},                    // so does a comma at the end
      {"\"1S (5+)\",P", {"1S (5+)", "P"}},    // quotes keep blanks and commas
      {"\"a\"\"b\",c", {"a\"b", "c"}},        // a doubled quote is one quote
      {std::string_view("1S,P\0,4S", 8), {"1S", "P"}},  // a NUL ends the list
  };
  for (const TCommaCase& c : cases) {
    EXPECT_EQ(SplitCommaText(c.text), c.items) << "text: " << c.text;
  }
}

}  // namespace
}  // namespace quintrel
