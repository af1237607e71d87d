#include "board/PrintPage.h"

#include <cstdio>

#include "model/CommaText.h"
#include "model/Common.h"

namespace quintrel::board {

namespace {

constexpr int RowHeight = 18;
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

TPrintedPage PrintHandOnCanvas(const TTableBoard& board, const TPrintWords& words) {
  TPrintedPage page;
  TPageBuilder draw(page);
  const bool passedOut = board.Auction.LastCall == CallPass;
  auto seatName = [&](TSeat seat) { return words.Seats[seat & 3]; };

  // Frames: the hands, the cards played, the auction.
  const int dealerColumn = (board.Dealer + 1) & 3;
  const int auctionRows = (int(board.BidList.size()) + dealerColumn + 3) / 4;
  page.Frames = {{0, 0, 295, 280}, {295, 0, 493, 280}, {0, 280, 493, (auctionRows + 17) * RowHeight}};

  // The hands as dealt.
  for (TSeat seat = 0; seat < 4; ++seat) {
    const int x = HandColumn[seat], row = HandFirstRow[seat];
    draw.Text(x, HeaderY(row), seatName(seat), 0, StyleUnderline);
    for (int line = 1; line <= 4; ++line) {
      const TSuit suit = TSuit(4 - line);  // spades first
      draw.Text(x, HeaderY(row + line), HoldingText(suit, board.Holdings[seat][suit], true));
    }
  }

  // The header: board, dealer, vulnerability; contract, tricks, score.
  draw.Text(1, HeaderY(0), words.Deal, PageBlue, StyleBold);
  draw.Text(175, HeaderY(0), words.Bid, PageBlue, StyleBold);
  draw.Text(74, HeaderY(0), std::to_string(board.BoardNo), 0, 0, TPageAlign::Right);
  if (passedOut) {
    draw.Text(288, HeaderY(0), "Passed Out", 0, 0, TPageAlign::Right);
  } else {
    draw.Text(288, HeaderY(0), seatName(board.Auction.Declarer).substr(0, 1), PageGreen, StyleBold,
              TPageAlign::Right);
    draw.Text(0, HeaderY(0), CallLongText(board.Auction.LastCall, board.Auction.Doubled) + " " + words.By, 0, 0,
              TPageAlign::BeforeLast);
  }
  draw.Text(1, HeaderY(1), words.Dlr, PageBlue, StyleBold);
  draw.Text(175, HeaderY(1), words.Tricks, PageBlue, StyleBold);
  draw.Text(74, HeaderY(1), seatName(board.Dealer), 0, 0, TPageAlign::Right);
  draw.Text(288, HeaderY(1), Format("%4ld", passedOut ? 0 : board.DeclarerTricks), 0, 0,
            TPageAlign::Right);
  draw.Text(1, HeaderY(2), words.Vul, PageBlue, StyleBold);
  draw.Text(175, HeaderY(2), words.Score, PageBlue, StyleBold);
  draw.Text(74, HeaderY(2), words.Vulnerability[board.Vulnerability & 3], 0, 0, TPageAlign::Right);
  draw.Text(288, HeaderY(2), Format("%6ld", board.HandScore).substr(0, 8), 0, 0, TPageAlign::Right);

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
