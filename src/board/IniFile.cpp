/*
 * Parses INI text into named sections of raw lines, keeps them sorted by case-blind name, and
 * writes them back out as CR LF text. The constructor splits lines, sets aside repeated section
 * names, and sorts once at the end. After that every lookup is a linear case-blind scan, and
 * WriteString and AddSection insert a new section at its upper_bound place so the order holds. Any
 * edit that alters the stored text sets changed_.
 */
#include "board/IniFile.h"

#include <algorithm>

namespace quintrel::board {

namespace {

// Only A-Z are lowered; every other byte, Windows-1252 letters included, compares as it stands.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) { return CompareIniNames(a, b) == 0; }

// substr clamps the length, so a shorter text comes back whole.
std::string_view Cut(std::string_view text) { return text.substr(0, IniLineLimit); }

// The name of a key line: the text before its first "=" (the whole line
// when it has none, which then matches no key that is looked for with a
// value after it).
bool LineIsKey(std::string_view line, std::string_view key) {
  const std::size_t equals = line.find('=');
  // For example "Deal=..." matches the key "deal", while a line with no "=" matches no key at all.
  return equals != std::string_view::npos && SameName(line.substr(0, equals), key);
}

// A section line: "[" name "]"; the name ends at the first "]".
bool SectionLine(std::string_view line, std::string_view& name) {
  if (line.empty() || line.front() != '[') return false;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  // "[12]x" gives "12" and ignores the tail after the bracket; "[]" gives an empty name.
  name = line.substr(1, close - 1);
  return true;
}

}  // namespace

int CompareIniNames(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one name is a prefix of the other, the shorter sorts first, so "1" comes before "10".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

TIniFile::TIniFile(std::string_view text) {
  TSection* current = nullptr;
  // A byte-order mark, as some editors put before UTF-8 text.
  std::size_t p = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (p < text.size()) {
    // Lines end in CR LF, or in a lone CR or LF.
    std::size_t end = p;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    // The cut is made after the line has been split off, so the tail of an overlong line is
    // dropped rather than read as a new line.
    const std::string_view line = Cut(text.substr(p, end - p));
    // CR LF moves past two characters and a lone CR or LF past one; a last line with no ending
    // gives end == size, and min then stops the loop.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
      p = end + 2;
    else
      p = std::min(end + 1, text.size());

    // Lines before the first section fall through to the null current below and are dropped as
    // well.
    if (line.empty() || line == "\x1A") continue;
    std::string_view name;
    if (SectionLine(line, name)) {
      // Find searches only sections_, so a third or later copy of a name also goes to repeats_.
      std::vector<TSection>& into = Find(name) ? repeats_ : sections_;
      if (&into == &repeats_) changed_ = true;
      into.push_back({std::string(name), {}});
      // current is set again after each push_back, so a vector's reallocation never leaves it
      // pointing at a moved section.
      current = &into.back();
      continue;
    }
    if (current) current->Lines.emplace_back(line);
  }
  // The sort runs after reading, so a section's place does not depend on its position in the file.
  std::stable_sort(sections_.begin(), sections_.end(), [](const TSection& a, const TSection& b) {
    return CompareIniNames(a.Name, b.Name) < 0;
  });
}

void TIniFile::AddSection(std::string name, std::vector<std::string> lines) {
  // upper_bound puts the new section after every name that sorts at or before it, which keeps
  // sections_ sorted.
  const auto place = std::upper_bound(
      sections_.begin(), sections_.end(), name,
      [](const std::string& n, const TSection& s) { return CompareIniNames(n, s.Name) < 0; });
  sections_.insert(place, {std::move(name), std::move(lines)});
  changed_ = true;
}

TIniFile::TSection* TIniFile::Find(std::string_view section) {
  for (TSection& s : sections_)
    if (SameName(s.Name, section)) return &s;
  return nullptr;
}

const TIniFile::TSection* TIniFile::Find(std::string_view section) const {
  for (const TSection& s : sections_)
    if (SameName(s.Name, section)) return &s;
  return nullptr;
}

std::vector<std::string> TIniFile::SectionNames() const {
  std::vector<std::string> names;
  names.reserve(sections_.size());
  for (const TSection& s : sections_) names.push_back(s.Name);
  return names;
}

bool TIniFile::SectionExists(std::string_view section) const { return Find(section) != nullptr; }

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  if (const TSection* s = Find(section))
    for (const std::string& line : s->Lines)
      if (LineIsKey(line, key)) return line.substr(line.find('=') + 1);
  return std::string(defaultValue);
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  if (const TSection* s = Find(section))
    for (const std::string& line : s->Lines)
      if (LineIsKey(line, key)) return true;
  return false;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  TSection* s = Find(section);
  if (!s) {
    auto place = std::upper_bound(sections_.begin(), sections_.end(), section,
                                  [](std::string_view name, const TSection& other) {
                                    return CompareIniNames(name, other.Name) < 0;
                                  });
    // insert returns an iterator to the new, empty section, so s points into sections_ from here
    // on.
    s = &*sections_.insert(place, TSection{std::string(section), {}});
  }
  std::string line = std::string(key) + "=" + std::string(Cut(value));
  // The value is cut to 255 first and then the whole line; a 10-character key gives 10 + 1 + 255 =
  // 266 characters, cut to 255.
  line.resize(std::min(line.size(), IniLineLimit));
  for (std::string& existing : s->Lines)
    if (LineIsKey(existing, key)) {
      // Writing the value a key already holds leaves changed_ as it was.
      if (existing != line) {
        existing = std::move(line);
        changed_ = true;
      }
      return;
    }
  s->Lines.push_back(std::move(line));
  changed_ = true;
}

void TIniFile::EraseSection(std::string_view section) {
  auto it = std::find_if(sections_.begin(), sections_.end(),
                         [&](const TSection& s) { return SameName(s.Name, section); });
  if (it == sections_.end()) return;
  sections_.erase(it);
  changed_ = true;
}

std::string TIniFile::Text() const {
  std::string text;
  for (const TSection& s : sections_) {
    // A section with no lines, such as one added through AddSection with an empty list, is left
    // out of the text.
    if (s.Lines.empty()) continue;
    text += Cut("[" + s.Name + "]");
    text += "\r\n";
    for (const std::string& line : s.Lines) {
      text += Cut(line);
      text += "\r\n";
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace quintrel::board
