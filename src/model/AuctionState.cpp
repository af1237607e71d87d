#include "model/AuctionState.h"

namespace quintrel {

std::optional<TSeat> TAuctionState::Declarer() const {
  if (!HasBid()) return std::nullopt;
  return firstToName_[SideOf(lastBidder_) - 1][BidStrain(lastBid_)];
}

TCallFault TAuctionState::Fault(TBidCode call) const {
  if (call >= NoCall) return TCallFault::NoCall;
  if (IsOver()) return TCallFault::AuctionOver;
  const bool ownSide = HasBid() && SideOf(SeatToCall()) == SideOf(lastBidder_);
  if (call == CallDouble) {
    if (!HasBid()) return TCallFault::DoubleWithoutBid;
    if (doubled_ != 0) return TCallFault::DoubleOfDoubled;
    if (ownSide) return TCallFault::DoubleOfOwnSide;
  } else if (call == CallRedouble) {
    if (!HasBid() || doubled_ != 1) return TCallFault::RedoubleWithoutDouble;
    if (!ownSide) return TCallFault::RedoubleOfOpponents;
  } else if (IsContractBid(call) && call <= lastBid_) {
    return TCallFault::BidNotAbove;
  }
  return TCallFault::None;
}

TCallFault TAuctionState::Apply(TBidCode call) {
  const TCallFault fault = Fault(call);
  if (fault == TCallFault::None) Record(call);
  return fault;
}

void TAuctionState::Record(TBidCode call) {
  const TSeat seat = SeatToCall();
  if (IsContractBid(call)) {
    lastBid_ = call;
    lastBidder_ = seat;
    doubled_ = 0;
    TSeat& first = firstToName_[SideOf(seat) - 1][BidStrain(call)];
    if (first == NoSeat) first = seat;
  } else if (call == CallDouble || call == CallRedouble) {
    ++doubled_;
  }
  passesInRow_ = call == CallPass ? passesInRow_ + 1 : 0;
  ++calls_;
}

}  // namespace quintrel
