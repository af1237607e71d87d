// The values a suit view points at, read as plain numbers. The trump
// pointers are null in no trump; read through these, a trump length or
// trump holding is then 0.
#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "model/SuitView.h"
#include "model/Types.h"

namespace quintrel::play {

namespace view_detail {
inline int Value(const std::int32_t* p) { return p ? *p : 0; }
inline THolding Value(const THolding* p) { return p ? *p : 0; }
}  // namespace view_detail

inline int MyLen(const TSuitView& v) { return view_detail::Value(v.MyLen); }
inline int PartnerLen(const TSuitView& v) { return view_detail::Value(v.PartnerLen); }
inline int LHOLen(const TSuitView& v) { return view_detail::Value(v.LHOLen); }
inline int RHOLen(const TSuitView& v) { return view_detail::Value(v.RHOLen); }
inline int MyTrumpLen(const TSuitView& v) { return view_detail::Value(v.MyTrumpLen); }
inline int PartnerTrumpLen(const TSuitView& v) { return view_detail::Value(v.PartnerTrumpLen); }
inline int LHOTrumpLen(const TSuitView& v) { return view_detail::Value(v.LHOTrumpLen); }
inline int RHOTrumpLen(const TSuitView& v) { return view_detail::Value(v.RHOTrumpLen); }
inline THolding MyHolding(const TSuitView& v) { return view_detail::Value(v.MyHolding); }
inline THolding PartnerHolding(const TSuitView& v) { return view_detail::Value(v.PartnerHolding); }
inline THolding LHOHolding(const TSuitView& v) { return view_detail::Value(v.LHOHolding); }
inline THolding RHOHolding(const TSuitView& v) { return view_detail::Value(v.RHOHolding); }
inline THolding MyDealt(const TSuitView& v) { return view_detail::Value(v.MyDealt); }
inline THolding MyTrumps(const TSuitView& v) { return view_detail::Value(v.MyTrumps); }
inline THolding PartnerTrumps(const TSuitView& v) { return view_detail::Value(v.PartnerTrumps); }
inline THolding LHOTrumps(const TSuitView& v) { return view_detail::Value(v.LHOTrumps); }
inline THolding RHOTrumps(const TSuitView& v) { return view_detail::Value(v.RHOTrumps); }

// The contract's shape as the rules ask for it.
inline bool SuitContract() { return Game.Trump < 4; }
inline bool NoTrumpContract() { return Game.Trump > 3; }
// A suit other than trumps; in no trump every suit.
inline bool SideSuit(TSuit suit) { return suit != Game.Trump; }

}  // namespace quintrel::play
