// The saved-hands file's format: an INI text of our own reading and
// writing, kept whole in memory.
//
//   [name]            a section per saved board, named by its number
//   Key=Value         its lines, kept as they stand (values not trimmed)
//   (empty line)      after every section
//
// Lines end in CR LF and hold Windows-1252 bytes. A line holds at most 255
// characters: longer ones are cut when read and when written, and a value
// is cut to 255 before its line is formed. Section and key names match
// without regard to case (A-Z only). Within a section the first line whose
// name (the text before its first "=") equals the key gives the value.
// Sections are kept in the order of their names compared as text without
// regard to case ("1", "10", "11", "2"); a section without lines is not
// written.
//
// Reading drops the lines before the first section, empty lines and a line
// holding only the end-of-file character (26); every other line inside a
// section is kept, also one without "=". A UTF-8 byte-order mark at the
// start is passed over. Of several sections with the same name only the
// first is kept under that name; the others are set aside in Repeats() for
// the owner to keep under other names, and the file then counts as changed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quintrel::board {

inline constexpr std::size_t IniLineLimit = 255;

// Compares two names as the file orders its sections: byte by byte after
// lower-casing A-Z. Negative, 0 or positive.
int CompareIniNames(std::string_view a, std::string_view b);

class TIniFile {
 public:
  struct TSection {
    std::string Name;
    std::vector<std::string> Lines;
  };

  TIniFile() = default;
  // Reads the text of a file (any bytes).
  explicit TIniFile(std::string_view text);

  // The section names in their sorted order.
  std::vector<std::string> SectionNames() const;
  std::size_t SectionCount() const { return sections_.size(); }
  bool SectionExists(std::string_view section) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // Whether the section has a line of the key.
  bool ValueExists(std::string_view section, std::string_view key) const;
  // Creates the section at its sorted place when needed; appends the line
  // of the key, or replaces the key's first line when it differs.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void EraseSection(std::string_view section);

  // The whole file as it is written.
  std::string Text() const;

  // Set by every change, and by reading a file with a repeated section.
  bool Changed() const { return changed_; }
  void ClearChanged() { changed_ = false; }

  const std::vector<TSection>& Sections() const { return sections_; }

  // The sections read after an earlier one of the same name, in file order.
  const std::vector<TSection>& Repeats() const { return repeats_; }
  // Adds a section with its lines at its sorted place (the name must be
  // new); the file then counts as changed.
  void AddSection(std::string name, std::vector<std::string> lines);
  void ForgetRepeats() { repeats_.clear(); }

 private:
  TSection* Find(std::string_view section);
  const TSection* Find(std::string_view section) const;

  std::vector<TSection> sections_;
  std::vector<TSection> repeats_;
  bool changed_ = false;
};

}  // namespace quintrel::board
