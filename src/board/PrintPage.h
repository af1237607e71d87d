// The printed page of a board, as a list of what to draw on a 700 x 700
// layout: the four hands as dealt with the board's data, the cards played
// to each trick, and the auction. The window draws the list on the printer;
// the words of the page come in already translated, and the window measures
// the texts in the fonts it prints in, so that each value stands after its
// label however wide the label is in the page's language.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/TableBoard.h"
#include "model/DealText.h"
#include "model/SymbolText.h"
#include "model/Types.h"

namespace quintrel::board {

inline constexpr int PageSize = 700;  // the layout is PageSize x PageSize

// The page's words in the current language.
struct TPrintWords {
  std::array<std::string, 4> Seats = {"North", "East", "South", "West"};
  std::array<std::string, 4> Vulnerability = {"None", "N-S", "E-W", "Both"};
  std::string Deal = "Deal:", Dlr = "Dlr:", Vul = "Vul:", Bid = "Bid:";
  std::string Tricks = "Tricks:", Score = "N-S Score:", By = "by";
  std::string Message = "Cards played at each trick";
};

enum class TPageAlign : std::uint8_t {
  Left,  // the text starts at X
  Right  // the text ends at X
};

struct TPageText {
  int X = 0, Y = 0;  // Y is the top of the text
  std::string Text;  // Windows-1252; "~" and a letter draw a suit symbol
  TPageAlign Align = TPageAlign::Left;
  std::int32_t Colour = 0;  // $00BBGGRR
  TFontStyle Style = 0;
};

// A frame drawn one pixel wide inside the rectangle (right and bottom
// excluded).
struct TPageFrame {
  int Left, Top, Right, Bottom;
};

struct TPrintedPage {
  std::vector<TPageFrame> Frames;
  std::vector<TPageText> Texts;
};

inline constexpr std::int32_t PageBlue = 0xFF0000, PageGreen = 0x008000, PageNavy = 0x800000;

// The width in layout pixels a text of the page takes when drawn in the
// page's font with the style, each "~" escape as its suit symbol; blanks
// count too.
using TPageTextWidth = std::function<int(std::string_view text, TFontStyle style)>;

// The whole page of a finished board: its number, dealer, declarer,
// vulnerability, holdings as dealt, calls, contract, declarer's tricks,
// score and play, placed by the widths of its texts.
TPrintedPage PrintHandOnCanvas(const TTableBoard& board, const TPrintWords& words,
                               const TPageTextWidth& width);

// One call of the auction as the page shows it: "---" and empty give an
// empty cell, an alerted call ("(!)") takes the next alert number, and a
// bid's strain becomes a symbol: "2C(!)" with alert 0 before it gives
// "2~C(1)" and alert 1.
std::string AuctionCellText(const std::string& call, int& alert);

}  // namespace quintrel::board
