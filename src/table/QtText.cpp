#include "table/QtText.h"

#include "model/Cp1252.h"

namespace quintrel::table {

QString FromCore(std::string_view text) {
  const std::string utf8 = Cp1252ToUtf8(text);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string ToCore(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCp1252(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

}  // namespace quintrel::table
