// The auction's rules, judged by the laws of bridge: a double only of an
// opponent's bid and not after a double or redouble, a redouble only of an
// opponent's double, each bid above the last, four passes pass the board
// out and three passes after a bid end the auction, and the declarer is
// the first of the contract side to name its strain.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/AuctionState.h"
#include "model/CommaText.h"
#include "model/Common.h"

namespace quintrel {
namespace {

// The auction after the calls (texts), every one of which must be allowed.
TAuctionState AfterCalls(TSeat dealer, const std::vector<std::string>& calls) {
  TAuctionState auction(dealer);
  for (const std::string& text : calls) {
    const TCallFault fault = auction.Apply(BidTextToCode(text));
    EXPECT_EQ(fault, TCallFault::None) << "call " << text;
  }
  return auction;
}

TEST(AuctionState, EachCallIsJudgedWhereItComes) {
  using F = TCallFault;
  struct {
    TSeat Dealer;
    const char* Before;  // the calls made before it
    const char* Call;    // the call judged
    TCallFault Fault;
  } cases[] = {
      {North, "", "1C", F::None},
      {North, "", "P", F::None},
      {North, "P,P,P", "7N", F::None},  // three passes before any bid end nothing
      // Doubles.
      {North, "", "X", F::DoubleWithoutBid},
      {North, "P,P", "X", F::DoubleWithoutBid},
      {North, "1C", "X", F::None},             // East doubles North
      {North, "1C,P,P", "X", F::None},         // West, in the passing seat
      {North, "1C,P", "X", F::DoubleOfOwnSide},  // South doubles partner
      {North, "1C,P,P,P", "X", F::AuctionOver},
      {East, "P,1H,P", "X", F::DoubleOfOwnSide},  // North doubles partner South
      {North, "1C,X", "X", F::DoubleOfDoubled},
      {North, "1C,X,XX", "X", F::DoubleOfDoubled},   // West, an opponent, after the redouble
      {North, "1C,X,XX,P,P", "X", F::DoubleOfDoubled},  // the doubler again
      {North, "1C,X,1D", "X", F::None},               // a new bid may be doubled again
      // Redoubles.
      {North, "", "XX", F::RedoubleWithoutDouble},
      {North, "1C", "XX", F::RedoubleWithoutDouble},
      {North, "1C,P", "XX", F::RedoubleWithoutDouble},
      {North, "1C,X", "XX", F::None},                 // South, partner of the doubled bidder
      {North, "1C,X,P,P", "XX", F::None},             // the doubled bidder himself
      {North, "1C,X,P", "XX", F::RedoubleOfOpponents},  // West, partner of the doubler
      {North, "1C,X,XX,P", "XX", F::RedoubleWithoutDouble},  // once redoubled, no more
      {North, "1C,X,1D", "XX", F::RedoubleWithoutDouble},    // the double was of 1C
      // Bids.
      {North, "1H", "1D", F::BidNotAbove},
      {North, "1H,P", "1H", F::BidNotAbove},
      {North, "1H,X", "1C", F::BidNotAbove},
      {North, "1N", "2C", F::None},
      {North, "1H", "1S", F::None},
      {North, "7N", "7N", F::BidNotAbove},
      // The end of the auction.
      {North, "P,P,P,P", "1C", F::AuctionOver},
      {North, "P,P,P,P", "P", F::AuctionOver},
      {West, "1C,P,P,P", "1D", F::AuctionOver},
      {North, "1C,X,P,P,P", "P", F::AuctionOver},
      {North, "1C,P,P,X,P,P", "P", F::None},  // the double broke the run of passes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Before) + " then " + c.Call + ", dealer " + std::string(SeatNames[c.Dealer]));
    TAuctionState auction = AfterCalls(c.Dealer, SplitCommaTextUpper(c.Before));
    const int calls = auction.CallCount();
    EXPECT_EQ(auction.MayCall(BidTextToCode(c.Call)), c.Fault == F::None);
    EXPECT_EQ(auction.Apply(BidTextToCode(c.Call)), c.Fault);
    // A call refused leaves the auction as it was.
    EXPECT_EQ(auction.CallCount(), calls + (c.Fault == F::None ? 1 : 0));
  }
  // Codes that are no call.
  TAuctionState auction(North);
  EXPECT_EQ(auction.Apply(NoCall), TCallFault::NoCall);
  EXPECT_EQ(auction.Apply(TBidCode(200)), TCallFault::NoCall);
  EXPECT_EQ(auction.CallCount(), 0);
}

TEST(AuctionState, TheEndTheContractAndTheDeclarer) {
  const TBidCode Pass = CallPass;
  struct {
    TSeat Dealer;
    const char* Calls;
    bool Over;
    TBidCode LastBid;
    int Doubled;
    int Declarer;  // -1: none
  } cases[] = {
      {North, "P,P,P", false, Pass, 0, -1},
      {North, "P,P,P,P", true, Pass, 0, -1},  // passed out
      {East, "1C,P,P", false, MakeBid(1, Clubs), 0, East},
      {East, "1C,P,P,P", true, MakeBid(1, Clubs), 0, East},
      {North, "P,P,P,1C,P,P,P", true, MakeBid(1, Clubs), 0, West},
      {South, "P,1N,P,P,P", true, MakeBid(1, NoTrump), 0, West},
      // The opener named hearts first; then responder did.
      {North, "1H,P,1S,P,2H,P,4H,P,P,P", true, MakeBid(4, Hearts), 0, North},
      {North, "1C,P,1H,P,2H,P,4H,P,P,P", true, MakeBid(4, Hearts), 0, South},
      // East named hearts before South, but for the other side.
      {North, "1C,1H,2H,P,P,P", true, MakeBid(2, Hearts), 0, South},
      // The defenders' diamonds do not count for North-South's spades.
      {West, "1D,1S,2D,2S,P,P,P", true, MakeBid(2, Spades), 0, North},
      {East, "1S,X,XX,P,P,P", true, MakeBid(1, Spades), 2, East},
      {East, "1S,X,P,P,P", true, MakeBid(1, Spades), 1, East},
      {East, "1S,X,2S,P,P,P", true, MakeBid(2, Spades), 0, East},  // a bid ends the doubling
      {North, "1C,X,P,P,XX,P,P", false, MakeBid(1, Clubs), 2, North},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Calls) + ", dealer " + std::string(SeatNames[c.Dealer]));
    const TAuctionState auction = AfterCalls(c.Dealer, SplitCommaTextUpper(c.Calls));
    EXPECT_EQ(auction.IsOver(), c.Over);
    EXPECT_EQ(int(auction.LastBid()), int(c.LastBid));
    EXPECT_EQ(auction.HasBid(), c.LastBid != Pass);
    EXPECT_EQ(auction.Doubled(), c.Doubled);
    const std::optional<TSeat> declarer = auction.Declarer();
    EXPECT_EQ(declarer ? int(*declarer) : -1, c.Declarer);
  }
}

}  // namespace
}  // namespace quintrel
