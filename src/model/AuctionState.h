// The auction's rules in one place: which call may come next, what a call
// changes (the last bid and its bidder, the doubling, the passes in a
// row), when the auction is over and who declares. The table's auction,
// the play's reader of an expected auction, the saved boards' check and
// the sequence tools all follow an auction through this one unit; each
// words its faults in its own way.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/Types.h"

namespace quintrel {

// The last bid while no bid has been made: the pass that a passed-out
// board keeps as its contract (Game.LastCall).
inline constexpr TBidCode NoBidYet = CallPass;

// Why a call may not be made where it comes.
enum class TCallFault : std::uint8_t {
  None,
  NoCall,                 // the code is none of the calls
  AuctionOver,            // four passes, or three after a bid, have ended it
  DoubleWithoutBid,       // nothing to double
  DoubleOfDoubled,        // the last bid is doubled or redoubled already
  DoubleOfOwnSide,        // the last bid is partner's or the caller's own
  RedoubleWithoutDouble,  // the last bid is not doubled, or redoubled already
  RedoubleOfOpponents,    // the double is of the opponents' own bid
  BidNotAbove,            // a bid not higher than the last one
};

// An auction from the dealer on. The seat to call is the dealer's after
// as many seats as calls have been made.
class TAuctionState {
 public:
  TAuctionState() = default;  // dealer North
  explicit TAuctionState(TSeat dealer) : dealer_(dealer & 3) {}

  TSeat Dealer() const { return dealer_; }
  TSeat SeatToCall() const { return TSeat((dealer_ + calls_) & 3); }
  int CallCount() const { return calls_; }
  bool HasBid() const { return lastBid_ != NoBidYet; }
  TBidCode LastBid() const { return lastBid_; }  // NoBidYet before the first bid
  TSeat LastBidder() const { return lastBidder_; }  // once a bid is made
  // Doubles and redoubles since the last bid: 0, 1 doubled, 2 redoubled.
  int Doubled() const { return doubled_; }
  int PassesInRow() const { return passesInRow_; }
  // Four passes pass the board out; three after a bid end the auction.
  bool IsOver() const { return calls_ >= 4 && passesInRow_ >= 3; }
  // The first of the last bidder's side to name the last bid's strain;
  // none while no bid has been made.
  std::optional<TSeat> Declarer() const;

  // What is wrong with the call by the seat to call (None: it may be made).
  TCallFault Fault(TBidCode call) const;
  bool MayCall(TBidCode call) const { return Fault(call) == TCallFault::None; }
  // Makes the call when it may be made; otherwise changes nothing.
  TCallFault Apply(TBidCode call);
  // Makes the call as it stands, unjudged: for calls judged before (the
  // table's), and for a reader that follows a list as it is written.
  void Record(TBidCode call);

 private:
  static constexpr TSeat NoSeat = 4;
  TSeat dealer_ = North;
  int calls_ = 0;
  TBidCode lastBid_ = NoBidYet;
  TSeat lastBidder_ = NoSeat;
  int doubled_ = 0;
  int passesInRow_ = 0;
  // firstToName_[side - 1][strain]: the side's first seat to bid the strain.
  std::array<std::array<TSeat, 5>, 2> firstToName_{{{NoSeat, NoSeat, NoSeat, NoSeat, NoSeat},
                                                    {NoSeat, NoSeat, NoSeat, NoSeat, NoSeat}}};
};

}  // namespace quintrel
