// Printing a board: the page's layout (700 x 700 pixels, board/PrintPage.h)
// is drawn straight onto the printer through a scaling transform, 7.5
// inches wide and 8.33333 inches high, so text stays sharp and a PDF holds
// real text. The page stands 1 inch from the left and 2/3 inch from the
// top of the printable area where it fits; where it does not, it moves
// towards the area's corner, and only a page larger than the whole area is
// scaled down (keeping its proportions).
#pragma once

#include <QRectF>
#include <QSizeF>

#include "board/PrintPage.h"
#include "model/Paths.h"

class QPainter;
class QPrinter;

namespace quintrel::table {

class TMultiLang;

const TMultiLang& PrintTexts();
// The page's words in the language (0 English .. 6 Italian).
board::TPrintWords PrintWords(int language);

// The width of a text of the page as DrawPrintedPage draws it: in the
// page's font, at the layout's resolution.
board::TPageTextWidth PageTextWidth();
// The page of the board in the language, as PrintBoard prints it.
board::TPrintedPage PrintedPage(const board::TTableBoard& board, int language);

inline constexpr double PrintedWidthInches = 7.5, PrintedHeightInches = 8.33333;
// Where the page goes inside a printable area of the given size, in inches
// from the area's top-left corner.
QRectF PagePlace(QSizeF printableInches);

// Draws the page in layout pixels on the painter (the caller sets the
// transform).
void DrawPrintedPage(QPainter& canvas, const board::TPrintedPage& page);

// Prints the board as one page on the printer (its dialog already
// answered). A printer that cannot be started or a job that fails is
// reported, the job aborted; the hourglass shows meanwhile.
TIoResult PrintBoard(QPrinter& printer, const board::TTableBoard& board, int language);

}  // namespace quintrel::table
