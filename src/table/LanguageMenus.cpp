#include "table/LanguageMenus.h"

namespace quintrel::table {

namespace {

constexpr int Languages = 7;
constexpr int Systems = 7;

// Settings values outside their tables count as the first entry, as the
// settings loader takes them.
int Within(int value, int count) { return value >= 0 && value < count ? value : 0; }

}  // namespace

QString HelpFileNameFor(int language) {
  switch (Within(language, Languages)) {
    case 1:
    case 2: return QStringLiteral("Danish.html");
    case 3: return QStringLiteral("French.html");
    case 4: return QStringLiteral("German.html");
    case 5: return QStringLiteral("Swedish.html");
    default: return QStringLiteral("English.html");
  }
}

QString SummaryCode(int system) {
  static const char* const codes[Systems] = {"Dk-Basic", "StdG",     "SIF", "SwMS",
                                             "Acol",     "Dk-Basic", "StdA"};
  return QString::fromLatin1(codes[Within(system, Systems)]);
}

QString SummaryFileNameFor(int system, int language) {
  const int column = Within(language, Languages);
  const bool scandinavian = column == 1 || column == 2 || column == 5;
  return SummaryCode(system) + (scandinavian ? QStringLiteral("-D.html") : QStringLiteral("-E.html"));
}

QString SystemItemName(int system) {
  static const char* const items[Systems] = {"Line1", "Line2", "Line3", "Line4",
                                             "Line5", "Line1", "line7"};
  return QString::fromLatin1(items[Within(system, Systems)]);
}

QString StripAmpersand(const QString& text) {
  QString result = text;
  const int mark = result.indexOf(QLatin1Char('&'));
  if (mark >= 0) result.remove(mark, 1);
  return result;
}

}  // namespace quintrel::table
