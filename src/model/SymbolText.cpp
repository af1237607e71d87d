#include "model/SymbolText.h"

#include "model/Common.h"
#include "model/GameState.h"

namespace quintrel {

namespace {

bool IsMarnoxa(std::string_view face) { return face == MarnoxaFace; }

// The no-trump glyph of the Marnoxa face by window language.
char MarnoxaNoTrump(std::uint8_t language) {
  switch (language) {
    case 1: return char(0xB8);              // Danish
    case 2: return char(0xB9);              // Norwegian
    case 3: case 4: case 6: return char(0xB6);  // French, German, Italian
    default: return char(0xC8);             // English, Swedish and any other
  }
}

std::int32_t LetterColour(char letter) {
  switch (letter) {
    case 'D': case 'H': return SymbolRed;
    case 'N': return SymbolNavy;
    default: return SymbolBlack;
  }
}

}  // namespace

std::string ChooseSymbolFont(const std::vector<std::string>& installedFonts) {
  for (const std::string& font : installedFonts)
    if (UpperAscii(font) == MarnoxaFace) return std::string(MarnoxaFace);
  return std::string(SymbolFace);
}

void InitSymbolFont(const std::vector<std::string>& installedFonts) {
  Game.SymbolFontName = ChooseSymbolFont(installedFonts);
}

char SymbolCode(char letter, std::string_view face, std::uint8_t language) {
  const bool marnoxa = IsMarnoxa(face);
  switch (letter) {
    case 'C': return char(marnoxa ? 0xC0 : 0xA7);
    case 'D': return char(marnoxa ? 0xC1 : 0xA8);
    case 'H': return char(marnoxa ? 0xC2 : 0xA9);
    case 'S': return char(marnoxa ? 0xC3 : 0xAA);
    case 'N': return marnoxa ? MarnoxaNoTrump(language) : 'N';
    default: return '?';
  }
}

char32_t SymbolUnicode(char code, std::string_view face) {
  const auto byte = static_cast<unsigned char>(code);
  if (!IsMarnoxa(face)) {
    switch (byte) {
      case 0xA7: return U'\u2663';  // club
      case 0xA8: return U'\u2666';  // diamond
      case 0xA9: return U'\u2665';  // heart
      case 0xAA: return U'\u2660';  // spade
      default: break;
    }
  }
  return char32_t(byte);
}

std::string SuitSymbol(std::string_view letter) {
  const char c = letter.empty() ? '\0' : letter.front();
  return std::string(1, SymbolCode(c, Game.SymbolFontName, Game.UILanguage));
}

std::int32_t SuitSymbolColour(std::string_view letter) {
  return LetterColour(letter.empty() ? '\0' : letter.front());
}

std::vector<TSymbolRun> SymbolTextRuns(std::string_view text, std::int32_t colour,
                                       TFontStyle style) {
  return SymbolTextRuns(text, colour, style, Game.SymbolFontName, Game.UILanguage);
}

std::vector<TSymbolRun> SymbolTextRuns(std::string_view text, std::int32_t colour,
                                       TFontStyle style, std::string_view face,
                                       std::uint8_t language) {
  // Anything but the Marnoxa face is drawn in the Symbol face.
  const std::string symbolFace(IsMarnoxa(face) ? MarnoxaFace : SymbolFace);
  std::vector<TSymbolRun> runs;
  auto plain = [&](std::string_view piece) {
    if (piece.empty()) return;
    TSymbolRun run;
    run.Text = std::string(piece);
    run.Face = std::string(PlainTextFace);
    run.Colour = colour;
    run.Style = style;
    runs.push_back(std::move(run));
  };
  for (;;) {
    const std::size_t tilde = text.find('~');
    // No escape left, or a "~" with no letter after it: the rest as it stands.
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) {
      plain(text);
      break;
    }
    plain(text.substr(0, tilde));
    const char letter = text[tilde + 1];
    TSymbolRun run;
    run.Symbol = true;
    run.Text = std::string(1, SymbolCode(letter, symbolFace, language));
    run.Unicode = SymbolUnicode(run.Text.front(), symbolFace);
    run.Face = symbolFace;
    run.Colour = colour == CaptionGrey ? CaptionGrey : LetterColour(letter);
    run.GapBefore = 1;
    run.FitSize = symbolFace == SymbolFace;
    runs.push_back(std::move(run));
    text = text.substr(tilde + 2).substr(0, 200);
  }
  return runs;
}

int FitSymbolFontSize(int size, int digitHeight, bool largeFonts,
                      const std::function<int(int size)>& clubHeight) {
  const int target = digitHeight + (largeFonts ? 3 : 0);
  const int club = clubHeight(size);
  if (target < club) {
    while (size > MinSymbolFontSize) {
      --size;
      if (clubHeight(size) <= target) break;
    }
  } else if (target > club) {
    while (size < MaxSymbolFontSize) {
      ++size;
      if (clubHeight(size) >= target) break;
    }
  }
  return size;
}

}  // namespace quintrel
