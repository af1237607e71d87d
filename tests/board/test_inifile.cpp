// The INI text of the saved-hands file, read and written byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/IniFile.h"

namespace quintrel::board {
namespace {

using Names = std::vector<std::string>;
using namespace std::string_literals;

TEST(IniFile, ReadsSectionsAndLinesAsTheFileHoldsThem) {
  const TIniFile ini(
      "stray line before any section\r\n"
      "[2]\r\n"
      "Deal=  N:AK  \r\n"      // values are not trimmed
      "deal=second\r\n"        // a later line of the same key is not read
      "\r\n"
      "no equals sign here\r\n"
      "\x1A\r\n"
      "[10]\n"                 // a lone LF ends a line too
      "Score=-620\n"
      "[1]\rContract=4S\r");   // and so does a lone CR
  EXPECT_EQ(ini.SectionNames(), (Names{"1", "10", "2"}));
  EXPECT_EQ(ini.ReadString("2", "DEAL", "-"), "  N:AK  ");
  EXPECT_EQ(ini.ReadString("10", "Score", "-"), "-620");
  EXPECT_EQ(ini.ReadString("1", "contract", "-"), "4S");
  EXPECT_EQ(ini.ReadString("1", "Comment", "none"), "none");
  EXPECT_EQ(ini.ReadString("3", "Deal", "-"), "-");
  EXPECT_FALSE(ini.Changed());
  // The line without "=" is kept; the stray line, the empty line and the
  // end-of-file character are not.
  EXPECT_EQ(ini.Text(),
            "[1]\r\nContract=4S\r\n\r\n"
            "[10]\r\nScore=-620\r\n\r\n"
            "[2]\r\nDeal=  N:AK  \r\ndeal=second\r\nno equals sign here\r\n\r\n");
}

TEST(IniFile, KeepsTheFirstOfRepeatedSectionsAndCountsAsChanged) {
  const TIniFile ini("[3]\r\nComment=first\r\n\r\n[4]\r\nScore=1\r\n\r\n[3]\r\nComment=second\r\n");
  EXPECT_EQ(ini.SectionNames(), (Names{"3", "4"}));
  EXPECT_EQ(ini.ReadString("3", "Comment", "-"), "first");
  EXPECT_TRUE(ini.Changed());
  EXPECT_EQ(ini.Text(), "[3]\r\nComment=first\r\n\r\n[4]\r\nScore=1\r\n\r\n");
  ASSERT_EQ(ini.Repeats().size(), 1u);  // set aside for the owner, not lost
  EXPECT_EQ(ini.Repeats()[0].Name, "3");
  EXPECT_EQ(ini.Repeats()[0].Lines, (Names{"Comment=second"}));
}

TEST(IniFile, PassesOverAByteOrderMark) {
  const TIniFile ini("\xEF\xBB\xBF[1]\r\nComment=kept\r\n");
  EXPECT_EQ(ini.SectionNames(), (Names{"1"}));
  EXPECT_EQ(ini.ReadString("1", "Comment", "-"), "kept");
}

TEST(IniFile, CutsLinesTo255CharactersWhenReadAndWhenWritten) {
  const std::string longValue(300, 'v');
  const TIniFile read("[1]\r\nComment=" + longValue + "\r\n");
  EXPECT_EQ(read.ReadString("1", "Comment", "-"), std::string(247, 'v'));

  TIniFile written;
  written.WriteString("1", "Comment", longValue);
  EXPECT_EQ(written.ReadString("1", "Comment", "-"), std::string(247, 'v'));
  written.WriteString("1", "A", longValue);  // the value is cut before its line
  EXPECT_EQ(written.ReadString("1", "A", "-").size(), 253u);
  const std::string text = written.Text();
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    EXPECT_LE(end - start, 255u);
}

TEST(IniFile, WritesSectionsInCaseBlindTextOrderEachFollowedByAnEmptyLine) {
  TIniFile ini;
  for (const char* name : {"2", "10", "1", "11", "b", "A"}) ini.WriteString(name, "K", name);
  EXPECT_EQ(ini.SectionNames(), (Names{"1", "10", "11", "2", "A", "b"}));
  EXPECT_EQ(ini.Text(),
            "[1]\r\nK=1\r\n\r\n[10]\r\nK=10\r\n\r\n[11]\r\nK=11\r\n\r\n[2]\r\nK=2\r\n\r\n"
            "[A]\r\nK=A\r\n\r\n[b]\r\nK=b\r\n\r\n");
}

TEST(IniFile, MarksChangesOnlyWhenSomethingChanges) {
  TIniFile ini("[1]\r\nScore=50\r\nScore=70\r\n[5]\r\n");
  EXPECT_FALSE(ini.Changed());
  ini.WriteString("1", "Score", "50");  // the same line: no change
  EXPECT_FALSE(ini.Changed());
  ini.WriteString("1", "score", "90");  // replaces the first line of the key
  EXPECT_TRUE(ini.Changed());
  EXPECT_EQ(ini.ReadString("1", "Score", "-"), "90");
  EXPECT_EQ(ini.Text(), "[1]\r\nscore=90\r\nScore=70\r\n\r\n");  // "[5]" has no lines

  ini.ClearChanged();
  ini.EraseSection("7");  // no such section
  EXPECT_FALSE(ini.Changed());
  ini.EraseSection("5");
  EXPECT_TRUE(ini.Changed());
  EXPECT_EQ(ini.SectionNames(), (Names{"1"}));
}

TEST(IniFile, ReadsAnyBytesWithoutLosingItsOrder) {
  // A file of odd bytes: NUL, brackets without an end, CR CR LF.
  const std::string text = "[1\r\n[\0]\r\r\nK=\0v\r\n[]\r\n=x\r\n"s;
  const TIniFile ini(text);
  EXPECT_EQ(ini.SectionNames(), (Names{"", std::string("\0", 1)}));
  EXPECT_EQ(ini.ReadString(std::string("\0", 1), "K", "-"), std::string("\0v", 2));
  EXPECT_EQ(ini.ReadString("", "", "-"), "x");
  const TIniFile again(ini.Text());
  EXPECT_EQ(again.Text(), ini.Text());
}

}  // namespace
}  // namespace quintrel::board
