#include "board/TableKeys.h"

namespace quintrel::board {

namespace {

// The window languages: 0 English, 1 Danish, 2 Norwegian, 3 French,
// 4 German, 5 Swedish, 6 Italian.
constexpr int LanguageCount = 7;
constexpr int French = 3, German = 4, Italian = 6;

// The bidding keys of each window language: clubs, diamonds, hearts,
// spades, no trump, pass, Make Bid, Help. Italian's letters are taken from
// its own words: fiori, quadri, cuori, picche, senza, passo, dichiara,
// aiuto.
constexpr const char* BidKeyRows[LanguageCount] = {"CDHSNPME", "KRHSUPMJ", "KRHSGPMJ", "TKCPSPNA",
                                                   "TKCPSPAI", "KRHSNPBJ", "FQCPSPDA"};

}  // namespace

const char* BidKeyRow(int language) {
  return BidKeyRows[language >= 0 && language < LanguageCount ? language : 0];
}

std::string_view CardSuitKeys(int language) {
  return std::string_view(BidKeyRow(language)).substr(0, KeySpades + 1);
}

std::size_t KeyPlace(std::string_view keys, int key) {
  // The rows hold plain letters; a key code beyond them is none of them.
  constexpr int FirstNonAscii = 128;
  return key > 0 && key < FirstNonAscii ? keys.find(char(key)) : std::string_view::npos;
}

bool SpadesIsPass(int language) {
  return language == French || language == German || language == Italian;
}

}  // namespace quintrel::board
