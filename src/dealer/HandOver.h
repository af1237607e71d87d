// The board as the dealer hands it to the table, and the distribution
// points the dealer writes into a record's points template.
#pragma once

#include <string>

#include "dealer/DealHands.h"

namespace quintrel::dealer {

// The hand-over record (CurrentBoard). The table reads it after every
// DealFromSequence:
//   Dealer, Declarer  seat letters "N", "E", "S", "W" (SeatOfChar);
//                     '\0' before the first board
//   Vulnerability     "None", "NS", "EW" or "Both" (VulOfText)
//   SeqTag            the record's tag; informational only
//   Points            "N:" North's points, South's points and the two
//                     template digits, blank separated ("N:12 14 1 0")
//   LeadDirector      up to 4 lead-director letters
//   Deal              the 69-character deal text from North ("N:...")
//   Bids              the expected calls from the dealer on, comma list
//   Lights            one stop-light letter per call, comma list
// The saved-hands file uses the same names as its keys.
struct TVesk {
  char Dealer = '\0';
  char Declarer = '\0';
  std::string Vulnerability;
  std::string SeqTag;
  std::string Points;
  std::string LeadDirector;
  std::string Deal;
  std::string Bids;
  std::string Lights;
};

// Distribution points of one holding.
int LongSuitPoints(const THoldingLetters& h);   // n - 4 for 5+ cards headed by A, K or QJ
int ShortSuitPoints(const THoldingLetters& h);  // void 3, singleton 2, doubleton 1

// Over the four holdings of a record seat, with agreed (1..4) the agreed
// suit left out or taken as trumps, 0 for none.
int HandPoints(const TDealHands& hands, int seat, int agreed);
int ShortnessPoints3(const TDealHands& hands, int seat, int leftOut);
int ShortnessPoints5(const TDealHands& hands, int seat, int leftOut);
int LengthPoints(const TDealHands& hands, int seat, int leftOut);

// The digit that replaces a letter of the points template for record seat
// 1 or 3: the first character of the letter's value in decimal.
char TemplateDigit(const TDealHands& hands, int seat, char letter);

}  // namespace quintrel::dealer
