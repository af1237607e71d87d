// Comma lists, as the sequence files hold the expected calls and their
// stop lights: items separated by commas or blanks (any character up to the
// blank); an item in double quotes may hold either ("" inside quotes is one
// quote); two commas in a row give an empty item, and so does a comma at
// the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintrel {

std::vector<std::string> SplitCommaText(std::string_view text);
// The same with a-z upper-cased in every item: the lists of calls and stop
// lights are read so.
std::vector<std::string> SplitCommaTextUpper(std::string_view text);

// The items as one comma text, in the form SplitCommaText reads: joined by
// ","; an item holding a blank, a comma, a double quote or a control
// character in double quotes with its quotes doubled; a list of one empty
// item as two double quotes.
std::string MakeCommaText(const std::vector<std::string>& items);

}  // namespace quintrel
