#include "table/PrintUnit.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "table/ColourValue.h"
#include "table/MultiLang.h"
#include "table/QtText.h"
#include "table/SymbolDraw.h"

namespace quintrel::table {

namespace {

// The layout's font: "MS Sans Serif" of size 9, as on a screen of 96
// pixels per inch, where a layout pixel is a screen pixel.
constexpr int LayoutResolution = 96;

QFont PageFont() {
  QFont font(FontFamily("MS Sans Serif"));
  font.setPointSize(9);
  return font;
}

// Measures texts as DrawSymbolText draws them in the page's font, on a
// canvas of the layout's resolution (as the printer is set to), whatever
// the screen's.
class TPageMeasure {
 public:
  TPageMeasure() : scratch_(1, 1, QImage::Format_RGB32) {
    const int dotsPerMeter = qRound(LayoutResolution / 0.0254);
    scratch_.setDotsPerMeterX(dotsPerMeter);
    scratch_.setDotsPerMeterY(dotsPerMeter);
    canvas_.begin(&scratch_);
  }
  int Width(std::string_view text, TFontStyle style) {
    canvas_.setFont(font_);
    return DrawSymbolText(canvas_, 0, 0, text, 0, style);
  }

 private:
  QImage scratch_;
  QPainter canvas_;
  QFont font_ = PageFont();
};

class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Where the page went: the file or the printer, for a message, by the
// names the system gives them.
TMessageValue Destination(const QPrinter& printer) {
  auto systemName = [](const QString& name) { return QFile::encodeName(name).toStdString(); };
  if (!printer.outputFileName().isEmpty())
    return PartValue(MakeMessage(TMsg::PrintToFile, {PathValue(systemName(printer.outputFileName()))}));
  return PartValue(MakeMessage(TMsg::PrintToPrinter, {PathValue(systemName(printer.printerName()))}));
}

}  // namespace

const TMultiLang& PrintTexts() {
  static const TMultiLang texts(
      {Row("LabelBid", {"Bid:", "Meldt:", "Bud:", "Contrat:", "Kontr.", "Bud", "Contratto:"}),
       Row("LabelBoth", {"Both", "Alle", "Alle", "Tous", "Alle", "Alla", "Tutti"}),
       Row("Labelby", {"by", "hos", "hos", "joué par", "von", "av", "a"}),
       Row("LabelDeal", {"Deal:", "Spil:", "Spill:", "Donne:", "Hand", "Giv:", "Mano:"}),
       Row("LabelDlr", {"Dlr:", "Giver:", "Giver:", "Donneur:", "Tl.", "Giv:", "Dich."}),
       Row("LabelDown", {"Down:", "Ned:", "Antall bet:", "Nombre de chutes:", "Down:", "Ned:", "Sotto:"}),
       Row("LabelE", {"East", "Øst", "Øst", "Est", "Ost", "Öst", "Est"}),
       Row("LabelEW", {"E-W", "Ø-V", "Ø-V", "E-O", "O-W", "Ö-V", "E-O"}),
       Row("LabelMade", {"Made:", "Vundet:", "Vunnet:", "Contrat fait", "Gemacht", "Vunnet:", "Prese:"}),
       Row("LabelMsg", {"Cards played at each trick", "Kortene spillet til hvert stik",
                        "Kortene spilt til hvert stikk", "Les cartes jouées à chaque levée", "Gespielte Karten",
                        "Kort som spelats i varje stick", "Carte giocate ad ogni presa"}),
       Row("LabelN", {"North", "Nord", "Nord", "Nord", "Nord", "Nord", "Nord"}),
       Row("LabelNone", {"None", "Ingen", "Ingen", "Personne", "Keiner", "Ingen", "Nessuno"}),
       Row("LabelNS", {"N-S", "N-S", "N-S", "N-S", "N-S", "N-S", "N-S"}),
       Row("LabelS", {"South", "Syd", "Syd", "Sud", "Süd", "Syd", "Sud"}),
       Row("LabelScore", {"N-S Score:", "N-S Score:", "N-S Score", "Score N-S", "N-S Score:", "N-S Score:",
                          "N-S punteggio:"}),
       Row("LabelTrks", {"Tricks:", "Stik:", "Stikk:", "Plis:", "Stiche:", "Stick:", "Prese:"}),
       Row("LabelVul", {"Vul:", "Zone:", "Sone:", "Vul.:", "Gef.:", "Zon:", "Zona:"}),
       Row("LabelW", {"West", "Vest", "Vest", "Ouest", "West", "Väst", "Ovest"})},
      {});
  return texts;
}

board::TPrintWords PrintWords(int language) {
  const TMultiLang& texts = PrintTexts();
  auto word = [&](const char* key) { return ToCore(texts.Text(QString::fromLatin1(key), language)); };
  board::TPrintWords words;
  words.Seats = {word("LabelN"), word("LabelE"), word("LabelS"), word("LabelW")};
  words.Vulnerability = {word("LabelNone"), word("LabelNS"), word("LabelEW"), word("LabelBoth")};
  words.Deal = word("LabelDeal");
  words.Dlr = word("LabelDlr");
  words.Vul = word("LabelVul");
  words.Bid = word("LabelBid");
  words.Tricks = word("LabelTrks");
  words.Score = word("LabelScore");
  words.By = word("Labelby");
  words.Message = word("LabelMsg");
  return words;
}

board::TPageTextWidth PageTextWidth() {
  auto measure = std::make_shared<TPageMeasure>();
  return [measure](std::string_view text, TFontStyle style) { return measure->Width(text, style); };
}

board::TPrintedPage PrintedPage(const board::TTableBoard& board, int language) {
  return board::PrintHandOnCanvas(board, PrintWords(language), PageTextWidth());
}

QRectF PagePlace(QSizeF printable) {
  const double scale = std::min({1.0, printable.width() / PrintedWidthInches,
                                 printable.height() / PrintedHeightInches});
  const QSizeF size(PrintedWidthInches * scale, PrintedHeightInches * scale);
  const double left = std::clamp(printable.width() - size.width(), 0.0, 1.0);
  const double top = std::clamp(printable.height() - size.height(), 0.0, 2.0 / 3.0);
  return {QPointF(left, top), size};
}

void DrawPrintedPage(QPainter& canvas, const board::TPrintedPage& page) {
  canvas.fillRect(QRect(0, 0, board::PageSize, board::PageSize), Qt::white);
  canvas.setPen(QPen(ColourOf(board::PageNavy), 1));
  canvas.setBrush(Qt::NoBrush);
  for (const board::TPageFrame& f : page.Frames)
    canvas.drawRect(QRectF(f.Left + 0.5, f.Top + 0.5, f.Right - f.Left - 1, f.Bottom - f.Top - 1));
  const QFont font = PageFont();
  const board::TPageTextWidth width = PageTextWidth();
  for (const board::TPageText& text : page.Texts) {
    canvas.setFont(font);
    const int x = text.Align == board::TPageAlign::Right ? text.X - width(text.Text, text.Style) : text.X;
    DrawSymbolText(canvas, x, text.Y, text.Text, text.Colour, text.Style);
  }
}

TIoResult PrintBoard(QPrinter& printer, const board::TTableBoard& board, int language) {
  const TWaitCursor hourglass;
  // The fonts of the layout are sized as on a 96-pixel-per-inch screen.
  printer.setResolution(LayoutResolution);
  printer.setFullPage(false);
  const board::TPrintedPage page = PrintedPage(board, language);
  QPainter canvas;
  if (!canvas.begin(&printer))
    return TIoResult::Failure(MakeMessage(TMsg::PrintNotStarted, {Destination(printer)}));
  const double dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
  const QRectF printable = printer.pageRect(QPrinter::Inch);
  const QRectF place = PagePlace(printable.size());
  canvas.translate(place.left() * dpiX, place.top() * dpiY);
  canvas.scale(place.width() * dpiX / board::PageSize, place.height() * dpiY / board::PageSize);
  DrawPrintedPage(canvas, page);
  if (!canvas.end() || printer.printerState() == QPrinter::Error) {
    printer.abort();
    return TIoResult::Failure(MakeMessage(TMsg::PrintFailed, {Destination(printer)}));
  }
  return {};
}

}  // namespace quintrel::table
