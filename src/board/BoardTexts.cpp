/*
 * Builds the table's display texts from the board's points items and the window's call words.
 * PointsText joins a high-card figure with the HCP word and, outside the auction, adds a
 * distribution item; NorthPointsText and SouthPointsText choose which items feed it. QvBidStr6 and
 * ContractLineText render calls for the auction grid and the contract line.
 */
#include "board/BoardTexts.h"

#include "model/Common.h"

namespace quintrel::board {

namespace {

// Length limit on the grid text of a pass, double or redouble word.
constexpr std::size_t GridTextLength = 6;

// Empty when the high-card figure is empty; for example hcp "12", hcpWord "HCP" and distribution
// item "2" give "12 HCP" during the auction and "12 HCP + 2" after it.
std::string PointsText(std::string_view hcp, const std::vector<std::string>& lines,
                       std::size_t distItem, bool inAuction, std::string_view hcpWord) {
  if (hcp.empty()) return {};
  std::string text = std::string(hcp) + ' ' + std::string(hcpWord);
  if (!inAuction && distItem < lines.size() && !lines[distItem].empty())
    text += " + " + lines[distItem];
  return text;
}

}  // namespace

std::string QvBidStr6(TBidCode call, const TCallWords& words) {
  if (IsContractBid(call)) return {char('0' + BidLevel(call)), '~', StrainLetter(BidStrain(call))};
  switch (call) {
    case CallRedouble: return words.Redouble.substr(0, GridTextLength);
    case CallDouble: return words.Double.substr(0, GridTextLength);
    case CallPass: return words.Pass.substr(0, GridTextLength);
    case NoCall: return {EmDash, EmDash, EmDash, ' '};
    default: return "????";
  }
}

std::string StripAmpersand(std::string_view text) {
  std::string result(text);
  if (const auto amp = result.find('&'); amp != std::string::npos) result.erase(amp, 1);
  return result;
}

std::string ContractLineText(TBidCode lastCall, int doubled, const TCallWords& words,
                             std::string_view byWord, std::string_view declarerName) {
  const std::string contract =
      lastCall == CallPass ? StripAmpersand(words.PassButton) : CallLongText(lastCall, doubled);
  return contract + ' ' + std::string(byWord) + ' ' + std::string(declarerName);
}

std::string NorthPointsText(const std::vector<std::string>& lines, bool northFaceUp,
                            bool inAuction, std::string_view hcpWord) {
  if (!northFaceUp || lines.empty() || lines[0].size() < 3) return {};
  // Item 0 starts with "N:", so North's figure is read from character 2, at most 5 characters;
  // item 2 is North's distribution.
  return PointsText(std::string_view(lines[0]).substr(2, 5), lines, 2, inAuction, hcpWord);
}

std::string SouthPointsText(const std::vector<std::string>& lines, bool inAuction,
                            std::string_view hcpWord) {
  if (lines.size() < 2) return {};
  // South's figure is the whole of item 1 and its distribution is item 3.
  return PointsText(lines[1], lines, 3, inAuction, hcpWord);
}

}  // namespace quintrel::board
