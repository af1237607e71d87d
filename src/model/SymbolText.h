// Suit-symbol text. A caption names a suit or no trump with an escape, "~"
// followed by the strain letter ("3~N" is three no trump). The window draws
// such a caption as a list of runs: plain text in "Arial", each escape as one
// symbol character in the card-symbol font, coloured by its strain. This
// module decides the runs, the symbol characters and colours and the choice
// of the card-symbol font; measuring and painting stay in the window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quintrel {

// Face names of the card-symbol font, in capitals as the program keeps them.
inline constexpr std::string_view SymbolFace = "SYMBOL";
inline constexpr std::string_view MarnoxaFace = "MARNOXA";
// The face of the plain text of a caption.
inline constexpr std::string_view PlainTextFace = "Arial";

// Colours, Windows colour values $00BBGGRR.
inline constexpr std::int32_t SymbolBlack = 0x000000;
inline constexpr std::int32_t SymbolRed = 0x0000FF;
inline constexpr std::int32_t SymbolNavy = 0x800000;
// A caption drawn in this grey keeps its symbols grey.
inline constexpr std::int32_t CaptionGrey = 0x808080;

// Font styles as bits.
using TFontStyle = std::uint8_t;
inline constexpr TFontStyle StyleBold = 1, StyleItalic = 2, StyleUnderline = 4,
                            StyleStrikeOut = 8;

// The card-symbol font: "MARNOXA" when a font of that name (in any case) is
// among the installed fonts, otherwise "SYMBOL".
std::string ChooseSymbolFont(const std::vector<std::string>& installedFonts);
// Start-up: Game.SymbolFontName := ChooseSymbolFont(installedFonts).
void InitSymbolFont(const std::vector<std::string>& installedFonts);

// The symbol byte of a strain letter in the given face ("MARNOXA" or
// anything else for the Symbol face); the Marnoxa no-trump glyph follows the
// window language. An unknown letter gives '?'.
char SymbolCode(char letter, std::string_view face, std::uint8_t language);
// The character a symbol byte of the face stands for, for drawing with a
// Unicode font: in the Symbol face $A7..$AA are the club, diamond, heart and
// spade (U+2663, U+2666, U+2665, U+2660), not the Windows-1252 characters of
// those codes; the Marnoxa face's own codes are passed on as they are.
char32_t SymbolUnicode(char code, std::string_view face);

// The symbol character of the strain letter (first character of the text)
// for Game.SymbolFontName and Game.UILanguage, as a one-character string.
std::string SuitSymbol(std::string_view letter);
// Red for diamonds and hearts, navy for no trump, black otherwise.
std::int32_t SuitSymbolColour(std::string_view letter);

// True when the screen's horizontal resolution (logical pixels per inch) is
// above 100.
constexpr bool LargeFonts(int logicalPixelsPerInchX) { return logicalPixelsPerInchX > 100; }

// One piece of a caption as the window draws it, left to right. A run starts
// GapBefore pixels after the end of the run before it (the first one at the
// caption's X).
struct TSymbolRun {
  bool Symbol = false;
  // Plain text: the Windows-1252 bytes. Symbol: the one symbol byte of Face.
  std::string Text;
  // Symbol: the character to draw (SymbolUnicode); 0 for plain text.
  char32_t Unicode = 0;
  std::string Face;  // PlainTextFace, or the card-symbol font's name
  std::int32_t Colour = 0;
  TFontStyle Style = 0;  // the caption's style; symbols have none
  int GapBefore = 0;     // 1 before a symbol
  // Before this run, the font size is fitted with FitSymbolFontSize (the
  // Symbol face only). The fitted size stays for every later run of the
  // caption, plain text included, as the canvas font does.
  bool FitSize = false;
};

// The runs of a caption drawn in the given colour and style, for
// Game.SymbolFontName and Game.UILanguage. Each escape ends a run; after an
// escape at most 200 further characters of the caption are drawn. A "~" that
// ends the caption has no letter and is drawn as it stands.
std::vector<TSymbolRun> SymbolTextRuns(std::string_view text, std::int32_t colour,
                                       TFontStyle style);
// The same for a given face and language (for tests and previews).
std::vector<TSymbolRun> SymbolTextRuns(std::string_view text, std::int32_t colour,
                                       TFontStyle style, std::string_view face,
                                       std::uint8_t language);

// Font sizes FitSymbolFontSize stays within.
inline constexpr int MinSymbolFontSize = 1;
inline constexpr int MaxSymbolFontSize = 200;

// The size of the Symbol face at which a club is as high as a "2" of the
// current font: digitHeight is the height of "2" at the current size (3 is
// added on a large-fonts screen), clubHeight(size) measures the club ($A7)
// in the Symbol face. From the current size it steps one point at a time,
// down until the club is at most that high, or up until it is at least that
// high. The steps stay within MinSymbolFontSize..MaxSymbolFontSize, so a
// font that never reaches the height cannot keep the search going.
int FitSymbolFontSize(int size, int digitHeight, bool largeFonts,
                      const std::function<int(int size)>& clubHeight);

}  // namespace quintrel
