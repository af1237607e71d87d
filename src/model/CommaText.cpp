#include "model/CommaText.h"

#include "model/Common.h"

namespace quintrel {

namespace {

bool NeedsQuotes(std::string_view item) {
  for (char c : item)
    if (static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"') return true;
  return false;
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text) {
  // The list ends at a NUL character, as a list read from a C string does;
  // read on, a NUL outside quotes would start an empty item without end.
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> items;
  std::size_t p = 0;
  const std::size_t end = text.size();
  auto blank = [&](std::size_t i) {
    return i < end && text[i] != '\0' && static_cast<unsigned char>(text[i]) <= ' ';
  };
  while (blank(p)) ++p;
  while (p < end) {
    std::string item;
    if (text[p] == '"') {
      ++p;
      while (p < end) {
        if (text[p] == '"') {
          if (p + 1 < end && text[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += text[p++];
      }
    } else {
      while (p < end && static_cast<unsigned char>(text[p]) > ' ' && text[p] != ',') item += text[p++];
    }
    items.push_back(item);
    while (blank(p)) ++p;
    if (p < end && text[p] == ',') {
      if (p + 1 == end) items.emplace_back();
      do ++p;
      while (blank(p));
    }
  }
  return items;
}

std::vector<std::string> SplitCommaTextUpper(std::string_view text) {
  std::vector<std::string> items = SplitCommaText(text);
  for (std::string& item : items) item = UpperAscii(item);
  return items;
}

std::string MakeCommaText(const std::vector<std::string>& items) {
  if (items.size() == 1 && items.front().empty()) return "\"\"";
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ',';
    const std::string& item = items[i];
    if (!NeedsQuotes(item)) {
      text += item;
      continue;
    }
    text += '"';
    for (char c : item) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

}  // namespace quintrel
