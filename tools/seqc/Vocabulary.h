// The words of the source form: the names of seats, suits, conditions,
// vulnerability rules, distribution-point kinds and calls, each with the
// record character it stands for. The compiler reads them and the dump
// writes them, so the two always agree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/Types.h"

namespace quintrel::seqc {

// Record seats 1..4 are written N, E, S, W.
inline constexpr char SeatLetters[5] = {'?', 'N', 'E', 'S', 'W'};
// Record suits 1..4, spades first.
inline constexpr std::string_view SuitWords[5] = {"", "spades", "hearts", "diamonds", "clubs"};

// Lower case with single blanks between words, no blanks at either end.
std::string Normalized(std::string_view text);

// 1..4 for a record seat letter or name ("N", "north", either case); 0 otherwise.
int SeatOfWord(std::string_view word);
// 1..4 for a suit word ("hearts", "heart"); 0 otherwise.
int SuitOfWord(std::string_view word);

// A condition group without its separator: seat digit, code, parameter.
using TGroup = std::array<char, 3>;

// The group a condition phrase stands for on record seat 'seat' (the
// phrase without the seat, normalized); nothing when it names none.
std::optional<TGroup> GroupOfPhrase(int seat, std::string_view phrase);
// The phrase of a group (without its seat), or empty when the group has
// none and must be written raw.
std::string PhraseOfGroup(const TGroup& group);

// Vulnerability rules '0'..'8'.
std::optional<char> VulOfWords(std::string_view words);
std::string_view VulWords(char rule);

// Distribution-point kinds of the points template: a digit, a letter, or
// its name ("long", "hearts+1", "short outside spades").
std::optional<char> TemplateOfWords(std::string_view words);
std::string TemplateWords(char letter);

// A call as a teacher writes it: "1NT", "1N", "3♥", "pass", "X", "dbl",
// "XX", "rdbl" (either case). NoCall when it is none.
TBidCode CallOfWord(std::string_view word);

// A stop light: G, Y, R or 0 (or green, yellow, red, none); '\0' otherwise.
char LightOfWord(std::string_view word);

}  // namespace quintrel::seqc
