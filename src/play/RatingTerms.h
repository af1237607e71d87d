// The short names the suit-scoring rules use for the values of the view
// they score: M, P, L, R the holdings of me, partner, LHO and RHO and m, p,
// l, r their lengths; MT, PT, LT, RT the trump holdings and mt, pt, lt, rt
// the trump lengths (0 in no trump); OC, TC our and their cards; OL, TL the
// longer length of each side; the second cards; and the analysis results.
// A snapshot: the rules play no cards, so the values hold throughout.
#pragma once

#include "model/SuitView.h"
#include "model/Types.h"
#include "play/PlayGlob.h"
#include "play/ViewValues.h"

namespace quintrel::play {

struct TTerms {
  explicit TTerms(const TSuitView& view)
      : v(view),
        M(MyHolding(view)), P(PartnerHolding(view)), L(LHOHolding(view)), R(RHOHolding(view)),
        MT(MyTrumps(view)), PT(PartnerTrumps(view)), LT(LHOTrumps(view)), RT(RHOTrumps(view)),
        OC(view.OurCards), TC(view.TheirCards),
        M2(view.MySecond), P2(view.PartnerSecond), L2(view.LHOSecond), R2(view.RHOSecond),
        O2(view.OurSecond), T2(view.TheirSecond),
        m(MyLen(view)), p(PartnerLen(view)), l(LHOLen(view)), r(RHOLen(view)),
        mt(MyTrumpLen(view)), pt(PartnerTrumpLen(view)), lt(LHOTrumpLen(view)),
        rt(RHOTrumpLen(view)),
        OL(view.OurMaxLen), TL(view.TheirMaxLen),
        Sure(view.SureTricks), Next(view.NextTricks), Last(view.LastTricks), Net(view.NetTricks),
        LF(view.LeadFrom), HLF(view.HonourLeadFrom) {}

  const TSuitView& v;
  THolding M, P, L, R, MT, PT, LT, RT, OC, TC, M2, P2, L2, R2, O2, T2;
  int m, p, l, r, mt, pt, lt, rt, OL, TL, Sure, Next, Last, Net, LF, HLF;
};

inline TTerms CurrentTerms() { return TTerms(*PlayGlob.SuitView); }

}  // namespace quintrel::play
