#include "board/PrintPage.h"

#include <algorithm>
#include <cstdio>

#include "model/CommaText.h"
#include "model/Common.h"

namespace quintrel::board {

namespace {

constexpr int RowHeight = 18;
constexpr int LeftLabelX = 1, LeftValueEnd = 74;       // the board, dealer and vulnerability
constexpr int RightLabelX = 175, RightValueEnd = 288;  // the contract, tricks and score
constexpr int AuctionColumn[4] = {81, 161, 241, 3};  // by seat: W N E S read left to right
constexpr int PlayedColumn[4] = {300, 350, 400, 450};
constexpr int HandColumn[4] = {88, 175, 88, 3};
constexpr int HandFirstRow[4] = {0, 5, 10, 5};

int HeaderY(int row) { return RowHeight * row + 1; }

std::string Format(const char* format, long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

class TPageBuilder {
 public:
  explicit TPageBuilder(TPrintedPage& page) : page_(page) {}
  void Text(int x, int y, std::string text, std::int32_t colour = 0, TFontStyle style = 0,
            TPageAlign align = TPageAlign::Left) {
    page_.Texts.push_back({x, y, std::move(text), align, colour, style});
  }

 private:
  TPrintedPage& page_;
};

}  // namespace

std::string AuctionCellText(const std::string& call, int& alert) {
  if (call.empty() || call == "---") return {};
  std::string text = call;
  if (const std::size_t mark = text.find("(!)"); mark != std::string::npos) {
    ++alert;
    text = text.substr(0, mark + 1) + std::to_string(alert) + ")";
  }
  if (text[0] >= '1' && text[0] <= '7') text.insert(1, "~");
  return text;
}

TPrintedPage PrintHandOnCanvas(const TTableBoard& board, const TPrintWords& words,
                               const TPageTextWidth& width) {
  TPrintedPage page;
  TPageBuilder draw(page);
  const bool passedOut = board.Auction.LastCall == CallPass;
  auto seatName = [&](TSeat seat) { return words.Seats[seat & 3]; };
  const int blank = width(" ", 0);
  // The numbers are formatted with leading blanks, which show nothing: a
  // value's width counts from its first character that is no blank.
  auto shownWidth = [&](const std::string& text, TFontStyle style) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? 0 : width(std::string_view(text).substr(first), style);
  };

  // Frames: the hands, the cards played, the auction.
  const int dealerColumn = (board.Dealer + 1) & 3;
  const int auctionRows = (int(board.BidList.size()) + dealerColumn + 3) / 4;
  page.Frames = {{0, 0, 295, 280}, {295, 0, 493, 280}, {0, 280, 493, (auctionRows + 17) * RowHeight}};

  // The header's three rows: on the left the board's number, the dealer
  // and the vulnerability, on the right the contract, declarer's tricks
  // and the score.
  const std::string leftLabel[3] = {words.Deal, words.Dlr, words.Vul};
  const std::string leftValue[3] = {std::to_string(board.BoardNo), seatName(board.Dealer),
                                    words.Vulnerability[board.Vulnerability & 3]};
  const std::string rightLabel[3] = {words.Bid, words.Tricks, words.Score};
  const std::string letter = passedOut ? "" : seatName(board.Auction.Declarer).substr(0, 1);
  const std::string rightValue[3] = {
      passedOut ? "Passed Out" : CallLongText(board.Auction.LastCall, board.Auction.Doubled) + " " + words.By,
      Format("%4ld", passedOut ? 0 : board.DeclarerTricks), Format("%6ld", board.HandScore).substr(0, 8)};
  // Declarer's letter ends the contract's row, a blank after "by".
  const int contractEnd = passedOut ? RightValueEnd : RightValueEnd - width(letter, StyleBold) - blank;

  // Where the labels fit, the values on the left end at LeftValueEnd and
  // the labels on the right start at RightLabelX. A label wider than that
  // in the page's language moves the values on the left on to the right,
  // or the labels on the right on to the left (their values keep their
  // end), so that a blank stays between each label and its value; the
  // three rows of a side move together, so that their labels stay lined
  // up and their values right-aligned.
  int leftEnd = LeftValueEnd, rightStart = RightLabelX;
  for (int row = 0; row < 3; ++row) {
    leftEnd = std::max(leftEnd, LeftLabelX + width(leftLabel[row], StyleBold) + blank + shownWidth(leftValue[row], 0));
    const int valueStart = (row == 0 ? contractEnd : RightValueEnd) - shownWidth(rightValue[row], 0);
    rightStart = std::min(rightStart, valueStart - blank - width(rightLabel[row], StyleBold));
  }

  // North's hand stands between the header's two sides, its name and its
  // spades and hearts beside the header's rows; South's hand stays under
  // it. It keeps the distance it has from the left values where those fit,
  // and comes nearer to them where one of its rows would reach the label
  // on the right, but never nearer than a blank.
  const std::string northRow[3] = {seatName(North), HoldingText(Spades, board.Holdings[North][Spades], true),
                                   HoldingText(Hearts, board.Holdings[North][Hearts], true)};
  int handX = std::max(HandColumn[North], leftEnd + HandColumn[North] - LeftValueEnd);
  for (int row = 0; row < 3; ++row)
    handX = std::min(handX, rightStart - blank - width(northRow[row], row == 0 ? StyleUnderline : 0));
  handX = std::max(handX, leftEnd + blank);

  // The hands as dealt.
  for (TSeat seat = 0; seat < 4; ++seat) {
    const int x = seat == North || seat == South ? handX : HandColumn[seat], row = HandFirstRow[seat];
    draw.Text(x, HeaderY(row), seatName(seat), 0, StyleUnderline);
    for (int line = 1; line <= 4; ++line) {
      const TSuit suit = TSuit(4 - line);  // spades first
      draw.Text(x, HeaderY(row + line), HoldingText(suit, board.Holdings[seat][suit], true));
    }
  }

  // The header.
  for (int row = 0; row < 3; ++row) {
    draw.Text(LeftLabelX, HeaderY(row), leftLabel[row], PageBlue, StyleBold);
    draw.Text(rightStart, HeaderY(row), rightLabel[row], PageBlue, StyleBold);
    draw.Text(leftEnd, HeaderY(row), leftValue[row], 0, 0, TPageAlign::Right);
    if (row == 0 && !passedOut)
      draw.Text(RightValueEnd, HeaderY(row), letter, PageGreen, StyleBold, TPageAlign::Right);
    draw.Text(row == 0 ? contractEnd : RightValueEnd, HeaderY(row), rightValue[row], 0, 0, TPageAlign::Right);
  }

  // The auction, in columns West, North, East, South.
  int printRow = 15;
  for (TSeat seat : {West, North, East, South})
    draw.Text(AuctionColumn[seat], (printRow + 1) * RowHeight - 5, seatName(seat), 0, StyleUnderline);
  printRow = 17;
  TSeat seat = board.Dealer & 3;
  int alert = 0;
  for (const std::string& call : board.BidList) {
    std::string text = AuctionCellText(call, alert);
    if (!text.empty()) draw.Text(AuctionColumn[seat], printRow * RowHeight - 5, std::move(text));
    if (seat == South) ++printRow;
    seat = NextSeat(seat);
  }

  // The cards played, trick by trick, from declarer's left-hand opponent
  // round to declarer. A passed-out board has none.
  draw.Text(300, 1, words.Message, 0, StyleBold);
  const TSeat heads[4] = {LHO(board.Auction.Declarer), Partner(board.Auction.Declarer), RHO(board.Auction.Declarer),
                          TSeat(board.Auction.Declarer & 3)};
  for (int i = 0; i < 4; ++i) draw.Text(PlayedColumn[i], HeaderY(1), seatName(heads[i]), 0, StyleUnderline);
  // The cards stand between blanks.
  const std::vector<std::string> cards = SplitCommaText(board.PlayedTricks);
  for (std::size_t n = 0; n < cards.size() && n < 52; ++n) {
    const std::string& card = cards[n];
    const int trick = int(n / 4);
    draw.Text(PlayedColumn[n % 4], HeaderY(trick + 2), card.substr(0, 1) + "~" + card.substr(1, 4));
  }
  return page;
}

}  // namespace quintrel::board
