#include "table/SymbolDraw.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <string>
#include <vector>

#include "table/ColourValue.h"
#include "table/QtText.h"

namespace quintrel::table {

namespace {

bool SameFace(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 32);
    if (y >= 'a' && y <= 'z') y = char(y - 32);
    if (x != y) return false;
  }
  return true;
}

void ApplyStyle(QFont& font, TFontStyle style) {
  font.setBold(style & StyleBold);
  font.setItalic(style & StyleItalic);
  font.setUnderline(style & StyleUnderline);
  font.setStrikeOut(style & StyleStrikeOut);
}

}  // namespace

QString FontFamily(std::string_view face) {
  if (SameFace(face, SymbolFace)) return QStringLiteral("DejaVu Sans");
  if (SameFace(face, MarnoxaFace)) return QStringLiteral("Marnoxa");
  // "Arial", "MS Sans Serif" and every other caption face.
  return QStringLiteral("Liberation Sans");
}

QFont WindowFont() {
  QFont font(FontFamily("MS Sans Serif"));
  font.setPointSize(8);
  return font;
}

bool LargeFonts() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && quintrel::LargeFonts(int(screen->logicalDotsPerInchX()));
}

void FitSymbolFont(QPainter& canvas) {
  const QFont current = canvas.font();
  const int digitHeight = QFontMetrics(current).height();
  QFont symbol(FontFamily(SymbolFace));
  const int size = current.pointSize() > 0 ? current.pointSize() : 10;
  // Heights are the fonts' cell heights, as the first platform measured
  // the text height of a character.
  const int fitted = FitSymbolFontSize(size, digitHeight, LargeFonts(), [&](int points) {
    QFont trial(symbol);
    trial.setPointSize(points);
    return QFontMetrics(trial).height();
  });
  symbol.setPointSize(fitted);
  canvas.setFont(symbol);
}

int DrawSymbolText(QPainter& canvas, int x, int y, std::string_view text, std::int32_t colour,
                   TFontStyle style) {
  for (const TSymbolRun& run : SymbolTextRuns(text, colour, style)) {
    x += run.GapBefore;
    if (run.Symbol && run.FitSize) {
      // The "2" is measured in the caption's face and style.
      QFont plain = canvas.font();
      plain.setFamily(FontFamily(PlainTextFace));
      ApplyStyle(plain, style);
      canvas.setFont(plain);
      FitSymbolFont(canvas);
    }
    QFont font = canvas.font();
    font.setFamily(FontFamily(run.Face));
    ApplyStyle(font, run.Style);
    canvas.setFont(font);
    canvas.setPen(ColourOf(run.Colour));
    const QString piece = run.Symbol ? QString::fromUcs4(&run.Unicode, 1) : FromCore(run.Text);
    const QFontMetrics metrics(font);
    canvas.drawText(QPoint(x, y + metrics.ascent()), piece);
    x += metrics.horizontalAdvance(piece);
  }
  return x;
}

void InitSymbolFontFromSystem() {
  std::vector<std::string> families;
  for (const QString& family : QFontDatabase::families()) families.push_back(ToCore(family));
  InitSymbolFont(families);
}

}  // namespace quintrel::table
