// The texts the table composes from the board and the translated words of
// the window: the calls in the auction grid, the contract line, the points
// of North and South. Texts are Windows-1252; "~" and a strain letter stand
// for a suit symbol.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/BoardState.h"
#include "model/Types.h"

namespace quintrel::board {

// The grid text of a call, at most 6 characters: a bid's level digit, "~"
// and its strain letter; the words of a pass, double or redouble cut to 6;
// three em dashes and a blank for no call; "????" for anything else.
std::string QvBidStr6(TBidCode call, const TCallWords& words);

// The text without its first "&" (unchanged when it has none).
std::string StripAmpersand(std::string_view text);

// The contract line: the contract (or, passed out, the Pass button's word)
// followed by " by " and the declarer's seat name, in the given words.
std::string ContractLineText(TBidCode lastCall, int doubled, const TCallWords& words,
                             std::string_view byWord, std::string_view declarerName);

// The points panel from the points text's items (item 0 "N:" and North's
// high-card points, item 1 South's, items 2 and 3 their distribution
// points): "12 HCP", and after the auction "12 HCP + 2". North's is empty
// unless North is face up. An item that is missing or too short leaves its
// text empty (the distribution part of a missing distribution item).
std::string NorthPointsText(const std::vector<std::string>& lines, bool northFaceUp,
                            bool inAuction, std::string_view hcpWord);
std::string SouthPointsText(const std::vector<std::string>& lines, bool inAuction,
                            std::string_view hcpWord);

}  // namespace quintrel::board
