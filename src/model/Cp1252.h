// Text inside the core is Windows-1252 bytes (the sequence files, the
// settings record, the saved hands); the window shows Unicode. These convert
// at that boundary. The five bytes that Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same
// number, so every byte string survives a round trip.
#pragma once

#include <string>
#include <string_view>

namespace quintrel {

// The Unicode character of one Windows-1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a Unicode character; -1 when it has none.
int UnicodeToCp1252(char32_t ch);

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte, and bytes that are no valid
// UTF-8, become replacement.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

}  // namespace quintrel
