#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/GameState.h"
#include "model/SymbolText.h"

namespace quintrel {
namespace {

// A run list as one line: 'text'@colour for plain text (/b when bold),
// <U+code@colour> for a symbol.
std::string Describe(const std::vector<TSymbolRun>& runs) {
  std::string out;
  char buf[64];
  for (const TSymbolRun& run : runs) {
    if (!out.empty()) out += ' ';
    if (run.Symbol) {
      std::snprintf(buf, sizeof buf, "<%04X@%06X>", unsigned(run.Unicode), unsigned(run.Colour));
      out += buf;
    } else {
      std::snprintf(buf, sizeof buf, "@%06X", unsigned(run.Colour));
      out += "'" + run.Text + "'" + buf + ((run.Style & StyleBold) ? "/b" : "");
    }
  }
  return out;
}

struct RunCase {
  const char* text;
  std::int32_t colour;
  TFontStyle style;
  const char* face;
  std::uint8_t language;
  const char* runs;
};

TEST(SymbolText, CaptionsSplitIntoRunsAtTheEscapes) {
  const RunCase cases[] = {
      {"3~N", 0, 0, "SYMBOL", 0, "'3'@000000 <004E@800000>"},
      {"3~N", 0, 0, "MARNOXA", 0, "'3'@000000 <00C8@800000>"},
      {"~S AKQ", 0, 0, "SYMBOL", 0, "<2660@000000> ' AKQ'@000000"},
      {"~D~H", 0, 0, "SYMBOL", 0, "<2666@0000FF> <2665@0000FF>"},
      {"~D~H", 0x808080, 0, "SYMBOL", 0, "<2666@808080> <2665@808080>"},
      {"2~C by ~S", 0x808080, 0, "SYMBOL", 0, "'2'@808080 <2663@808080> ' by '@808080 <2660@808080>"},
      {"4~HX", 0x123456, StyleBold, "SYMBOL", 0, "'4'@123456/b <2665@0000FF> 'X'@123456/b"},
      {"~X", 0x0000FF, 0, "SYMBOL", 0, "<003F@000000>"},
      {"3~", 0, 0, "SYMBOL", 0, "'3~'@000000"},
      {"~", 0, 0, "SYMBOL", 0, "'~'@000000"},
      {"Pass", 0, 0, "SYMBOL", 0, "'Pass'@000000"},
      {"", 0, 0, "SYMBOL", 0, ""},
      // Anything but the Marnoxa face draws in the Symbol face.
      {"1~S", 0, 0, "", 0, "'1'@000000 <2660@000000>"},
  };
  for (const RunCase& c : cases) {
    EXPECT_EQ(Describe(SymbolTextRuns(c.text, c.colour, c.style, c.face, c.language)), c.runs)
        << c.text << " in " << c.face;
  }
}

TEST(SymbolText, RunsCarryTheirFaceStyleGapAndSizeRule) {
  for (const char* face : {"SYMBOL", "MARNOXA"}) {
    const auto runs = SymbolTextRuns("1~S~H 2", 0, StyleBold | StyleItalic, face, 0);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].Face, "Arial");
    EXPECT_EQ(runs[0].Style, StyleBold | StyleItalic);
    EXPECT_EQ(runs[0].GapBefore, 0);
    EXPECT_FALSE(runs[0].FitSize);
    for (int i : {1, 2}) {
      EXPECT_EQ(runs[i].Face, face);
      EXPECT_EQ(runs[i].Style, 0);  // symbols drawn without style
      EXPECT_EQ(runs[i].GapBefore, 1);
      EXPECT_EQ(runs[i].FitSize, std::string(face) == "SYMBOL");
      ASSERT_EQ(runs[i].Text.size(), 1u);
    }
    EXPECT_EQ(runs[1].Text[0], std::string(face) == "SYMBOL" ? char(0xAA) : char(0xC3));
    EXPECT_EQ(runs[3].Text, " 2");
    EXPECT_EQ(runs[3].GapBefore, 0);
  }
}

TEST(SymbolText, AtMost200CharactersAfterAnEscapeAreDrawn) {
  const std::string tail(250, 'A');
  auto runs = SymbolTextRuns("~S" + tail, 0, 0, "SYMBOL", 0);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].Text, std::string(200, 'A'));
  // A second escape inside the first 200 characters still counts; what
  // follows it is what the first cut left.
  runs = SymbolTextRuns("~S" + std::string(10, 'K') + "~H" + tail, 0, 0, "SYMBOL", 0);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[3].Text, std::string(188, 'A'));
  // An escape beyond the cut is never reached.
  runs = SymbolTextRuns("~S" + std::string(199, 'K') + "~H", 0, 0, "SYMBOL", 0);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].Text, std::string(199, 'K') + "~");
}

TEST(SymbolText, SymbolCodesPerFaceAndLanguage) {
  const char letters[] = {'C', 'D', 'H', 'S', 'N', 'X', 'c'};
  const unsigned symbol[] = {0xA7, 0xA8, 0xA9, 0xAA, 'N', '?', '?'};
  const unsigned marnoxa[] = {0xC0, 0xC1, 0xC2, 0xC3, 0xC8, '?', '?'};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(static_cast<unsigned char>(SymbolCode(letters[i], "SYMBOL", 1)), symbol[i]);
    EXPECT_EQ(static_cast<unsigned char>(SymbolCode(letters[i], "MARNOXA", 0)), marnoxa[i]);
  }
  // The Marnoxa no-trump glyph by language: English, Danish, Norwegian,
  // French, German, Swedish, Italian, and an out-of-range value.
  const unsigned noTrump[] = {0xC8, 0xB8, 0xB9, 0xB6, 0xB6, 0xC8, 0xB6, 0xC8};
  for (std::uint8_t language = 0; language < 8; ++language)
    EXPECT_EQ(static_cast<unsigned char>(SymbolCode('N', "MARNOXA", language)),
              noTrump[language])
        << int(language);
}

TEST(SymbolText, SymbolFaceBytesStandForTheSuitCharacters) {
  // Not the Windows-1252 characters of these codes (section sign, diaeresis,
  // copyright sign, feminine ordinal).
  EXPECT_EQ(SymbolUnicode(char(0xA7), "SYMBOL"), U'\u2663');
  EXPECT_EQ(SymbolUnicode(char(0xA8), "SYMBOL"), U'\u2666');
  EXPECT_EQ(SymbolUnicode(char(0xA9), "SYMBOL"), U'\u2665');
  EXPECT_EQ(SymbolUnicode(char(0xAA), "SYMBOL"), U'\u2660');
  EXPECT_EQ(SymbolUnicode('N', "SYMBOL"), U'N');
  EXPECT_EQ(SymbolUnicode(char(0xC2), "MARNOXA"), char32_t(0xC2));
}

TEST(SymbolText, GameStateSelectsFaceLanguageAndColour) {
  ResetGameState();
  Game.SymbolFontName = "MARNOXA";
  Game.UILanguage = 2;
  EXPECT_EQ(SuitSymbol("NT"), std::string(1, char(0xB9)));
  EXPECT_EQ(SuitSymbol("H"), std::string(1, char(0xC2)));
  EXPECT_EQ(Describe(SymbolTextRuns("3~N", 0, 0)), "'3'@000000 <00B9@800000>");
  Game.SymbolFontName = "SYMBOL";
  EXPECT_EQ(SuitSymbol("N"), "N");
  EXPECT_EQ(SuitSymbol(""), "?");

  const std::pair<const char*, std::int32_t> colours[] = {
      {"C", 0}, {"D", 0x0000FF}, {"H", 0x0000FF}, {"S", 0}, {"N", 0x800000}, {"Q", 0}, {"", 0}};
  for (const auto& [letter, colour] : colours) EXPECT_EQ(SuitSymbolColour(letter), colour) << letter;
  ResetGameState();
}

TEST(SymbolText, MarnoxaIsChosenOnlyWhenInstalled) {
  EXPECT_EQ(ChooseSymbolFont({"Arial", "marnoxa", "Symbol"}), "MARNOXA");
  EXPECT_EQ(ChooseSymbolFont({"Arial", "Symbol"}), "SYMBOL");
  EXPECT_EQ(ChooseSymbolFont({"Marnoxa Bold"}), "SYMBOL");
  EXPECT_EQ(ChooseSymbolFont({}), "SYMBOL");
  ResetGameState();
  InitSymbolFont({"MarNoxa"});
  EXPECT_EQ(Game.SymbolFontName, "MARNOXA");
  ResetGameState();
}

TEST(SymbolText, LargeFontsAboveOneHundredPixelsPerInch) {
  EXPECT_FALSE(LargeFonts(96));
  EXPECT_FALSE(LargeFonts(100));
  EXPECT_TRUE(LargeFonts(101));
}

TEST(SymbolText, FitSymbolFontSizeStepsToTheDigitHeight) {
  // A club as high as its point size.
  auto linear = [](int size) { return size; };
  struct {
    int size, digit;
    bool large;
    int fitted;
  } cases[] = {
      {12, 9, false, 9},    // club too high: down until at most the digit
      {8, 11, false, 11},   // too low: up until at least the digit
      {10, 10, false, 10},  // equal: kept
      {10, 10, true, 13},   // large fonts aim 3 pixels higher
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitSymbolFontSize(c.size, c.digit, c.large, linear), c.fitted) << c.size;

  // Heights that jump: the first size at or past the target stops the search.
  auto steps = [](int size) { return size < 20 ? 5 : 40; };
  EXPECT_EQ(FitSymbolFontSize(10, 12, false, steps), 20);
  EXPECT_EQ(FitSymbolFontSize(25, 12, false, steps), 19);
}

TEST(SymbolText, FitSymbolFontSizeIsBoundedWhenTheHeightIsNeverReached) {
  int calls = 0;
  auto flat = [&](int) { ++calls; return 0; };
  EXPECT_EQ(FitSymbolFontSize(12, 10, false, flat), MaxSymbolFontSize);
  EXPECT_LE(calls, MaxSymbolFontSize + 1);
  calls = 0;
  auto tall = [&](int) { ++calls; return 1000; };
  EXPECT_EQ(FitSymbolFontSize(12, 10, false, tall), MinSymbolFontSize);
  EXPECT_LE(calls, 13);
}

}  // namespace
}  // namespace quintrel
