// The fixed texts that name seats, suits, ranks, vulnerabilities and calls,
// and the conversions between them and the integer encodings of Types.h.
// Texts are Windows-1252 bytes. Call texts come in three forms:
//   short  (CallShortText) "3N", "XX", "X", "P"    kept in the auction list
//   symbol (CallText)      "3~N", "RDbl", "Dbl"    "~N" draws as a symbol
//   long   (CallLongText)  "3~NX", "ReDbl", ...    with the doubling suffix
#pragma once

#include <string>
#include <string_view>

#include "model/Types.h"

namespace quintrel {

// Indexed by rank: V the void card, X the small card, then 2..A.
inline constexpr std::string_view RankChars = "VX23456789TJQKA";
inline constexpr std::string_view SeatLetters[4] = {"N", "E", "S", "W"};
inline constexpr std::string_view SeatNames[4] = {"North", "East", "South", "West"};
inline constexpr std::string_view SuitLetters[5] = {"C", "D", "H", "S", "N"};
inline constexpr std::string_view StrainNames[5] = {"Club", "Diamond", "Heart", "Spade",
                                                    "No trump"};
inline constexpr std::string_view VulNames[4] = {"None", "NS", "EW", "Both"};

// The em dash of Windows-1252; CallText(NoCall) is three of them and a blank.
inline constexpr char EmDash = char(0x97);

// The letter of a suit or strain; "?" for a value outside 0..4.
constexpr char StrainLetter(TStrain strain) { return strain <= 4 ? "CDHSN"[strain] : '?'; }
// The rank character; '?' for a value outside 0..14.
constexpr char RankChar(TRank rank) { return rank <= 14 ? RankChars[rank] : '?'; }

// Seats and vulnerability.
TSeat SeatOfChar(char c);                      // "NESW" either case; anything else North
TVulnerability VulOfText(std::string_view text);  // "NS"/"N-S" 1, "EW"/"E-W" 2, "BOTH" 3, else 0
bool IsVulnerable(TSide side);                 // from Game.Vulnerability

// Suits, ranks, cards and holdings.
TStrain SuitOfChar(std::string_view text);  // first character "C","D","H","S"; else 4
TRank RankOfChar(char c);                   // "2".."9","T","J","Q","K","A"; else 0
THolding RankBitOfChar(char c);             // 1 << RankOfChar(c); 0 for a non-rank character
std::string CardText(TCardCode card);       // "TS"
// The cards from the ace down behind "S:" (Symbol false) or "~S " (true).
std::string HoldingText(TSuit suit, THolding holding, bool symbol);

// Calls.
std::string CallShortText(TBidCode code);
std::string CallText(TBidCode code);
std::string CallLongText(TBidCode code, int doubling);  // doubling 0, 1 X, 2 XX
// Reads a call as the sequence files and the auction list hold it
// (upper case); NoCall when it is no call.
TBidCode BidTextToCode(std::string_view text);

// Small text helpers.
std::string TrimRight(std::string_view s);  // only the blank counts
// The text with a-z upper-cased; every other byte as it is.
std::string UpperAscii(std::string_view s);
// The decimal value of TrimRight(s), or def when that is no integer.
int StrToIntDefTrim(std::string_view s, int def);

// Whether a card of suit beats the card now winning the trick (reads Game).
bool BeatsTrickWinner(TCardCode card, TSuit suit);

}  // namespace quintrel
