#include "board/TableKeys.h"

namespace quintrel::board {

namespace {

constexpr int LanguageCount = 7;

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

bool SpadesIsPass(int language) { return language == 3 || language == 4 || language == 6; }

}  // namespace quintrel::board
