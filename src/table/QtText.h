// The boundary between the core's text (Windows-1252 bytes) and the
// window's (Unicode). Only the window converts, and only here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quintrel::table {

QString FromCore(std::string_view text);
// Characters Windows-1252 has no place for become "?".
std::string ToCore(const QString& text);

}  // namespace quintrel::table
