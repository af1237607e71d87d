// The lead score both sides share, and its two fallbacks for suits in
// which the opponents take the first tricks.
#include "model/GameState.h"
#include "model/HandData.h"
#include "play/PlaySuit.h"
#include "play/RatingTerms.h"
#include "play/SuitAnalysis.h"

namespace quintrel::play {

namespace {

// The base score of a suit in which we take the first tricks, or none.
int WinningSuitBase(TSuit suit, const TTerms& x) {
  const TPlaySuit& t = PlaySuit;
  const TSuitView& v = x.v;
  const bool nt = NoTrumpContract();
  if (t.ShortHandRuff && SideSuit(suit) && 1 < x.mt && x.mt <= t.TheirMaxTrumpLen && x.P > x.TC &&
      x.LF >= 0)
    return 400 + 50 * x.LF;
  if (v.SuitRuns) {
    int score;
    if (nt)
      score = x.OL < x.TL ? 80 + 10 * x.LF : x.LF < 0 ? 120 : 900;
    else
      score = 240 + 150 * x.LF;
    if (x.TL == 1 || (t.MyEntryCount == 0 && x.M > x.P && x.LF >= 0))
      score += 200;
    else if (UnblockFirst())
      score += 100;
    return score;
  }
  if (v.PartnerHasTop && x.L > x.P2 && x.P2 > (x.R | x.L2))
    return x.LF == 1 ? 240 + 10 * x.Next : 220 + x.Sure;
  if (SingletonDrops())
    return (x.p == 0 && t.MyEntryCount <= x.Sure) ? 325 + 100 * x.LF : 230 + x.Sure;
  if (t.MyEntryCount == 0 && x.M > x.TC && !(nt && x.Next < -1)) return x.T2 > x.O2 ? 100 : 320;
  if (v.LHOCanRuff && v.RHOCanRuff) return 10;
  if (v.TheyCanRuff) {
    int score = ((v.LHOCanRuff && x.lt > x.rt) || (v.RHOCanRuff && x.rt > x.lt)) ? 50 : 20;
    if (v.LHOCanRuff && v.PartnerCanRuff && x.PT > x.LT) score += x.pt <= x.mt ? 350 : 250;
    if (t.OurMaxTrumpLen == 0) score += 80;
    return score;
  }
  if (v.PartnerCanRuff) return x.pt > x.mt ? 50 : 250;
  if (t.PartnerEntryCount == 1 && x.m == 1 && x.M > x.TC && x.P > x.TC && x.p > 1) return 320;
  if (nt && x.P > x.TC && t.StrandedTricks > 0) return 500 + 25 * x.Next;
  if (x.Net > 1 ||
      (x.Sure > 0 && x.M > x.TC && !HasEntryOtherSuit(Game.CurrentHand->Seat, suit))) {
    if (nt && x.Net < 0) return 20 * x.Sure;
    if (x.p == 0 && t.MyEntryCount <= x.Sure) return 350 + 100 * x.LF;
    if (t.MyEntryCount > 0 && nt) {
      int score = 200 + 40 * x.Net + 150 * x.LF + 50 * x.Next;
      if (t.PartnerEntryCount > 0 && x.LF < 0)
        score = IMin(10, score - 50);
      else if (x.Last > 1 && x.Net > 0)
        score += 100 * x.Last;
      return score;
    }
    if (x.P > x.TC && x.R > x.P2 && x.L > (x.M | x.P2) && x.M > x.R) return 40;
    if (DefenderToPlay()) return 80 + 60 * x.LF;
    return 80 + 30 * x.Net + 60 * x.LF;
  }
  if (x.LF == -2) return 10;
  if (x.Sure > 1 && ((x.m == 1 && x.M > x.TC) || (x.p == 1 && x.P > x.TC))) return 50 + 100 * x.Sure;
  if (0 < t.TheirMaxTrumpLen && t.TheirMaxTrumpLen < t.OurMaxTrumpLen && SideSuit(suit))
    return 20 + x.Sure + 100 * x.LF;
  if (x.LF < 0) return 50;
  if (x.OL > x.TL && x.Next == -1) return (x.m == x.OL && t.MyEntryCount >= 1) ? 325 : 125;
  if (x.Sure == 1 && t.TheirSureTricks >= 13 - Game.TricksPlayed) return 450;
  return 80 + 25 * x.Net;
}

// Partner holds king, queen or jack with LHO holding the card above it:
// the first such rank from the king down decides.
int PartnerTenaceScore(const TTerms& x) {
  for (TRank rank = 13; rank >= 11; --rank) {
    const THolding card = THolding(1) << rank;
    if (!(x.P & card) || !(x.L & (card << 1))) continue;
    if (rank < 13 && (x.P & (card << 2))) return 190 + rank + x.Sure;
    if (x.M > x.R && x.L2 > x.M) return 100 + rank;
    return 150 + rank;
  }
  return 50;
}

}  // namespace

int GeneralSuitScore(TSuit suit) {
  const TTerms x = CurrentTerms();
  const TPlaySuit& t = PlaySuit;
  const bool nt = NoTrumpContract();
  int score;
  if (x.Sure == 0 && CashThenRuffShort(suit)) {
    score = 480;
  } else if (x.Sure < 0) {
    if (x.v.PartnerCanRuff)
      score = t.TheirMaxTrumpLen < x.pt ? 100 : (x.pt < x.mt || DefenderToPlay()) ? 250 : 150;
    else
      score = LosingSuitScore(suit);
  } else {
    score = WinningSuitBase(suit, x);
  }

  if (nt && x.OL >= x.TL && x.Net > 0) score += x.LF < 0 ? -20 : 15 * x.Net + 70 * x.LF;
  if (x.LF == -1 || x.HLF == -1) {
    if (x.Net < 1)
      score -= 10;
    else if (x.Net == 1)
      score -= IMin(100, score / 2);
    else
      score -= 20;
  } else if (nt && ((t.MyEntryCount > 0 && x.m > x.TL) || (t.PartnerEntryCount > 0 && x.p > x.TL))) {
    score += 60;
  }
  if (DefenderToPlay() && TricksNeeded() == 1 && x.Sure > 0) score += 400;
  return score;
}

int LosingSuitScore(TSuit suit) {
  const TTerms x = CurrentTerms();
  const TPlaySuit& t = PlaySuit;
  const bool nt = NoTrumpContract();
  const TSeat me = Game.CurrentHand->Seat, partner = Game.CurrentHand->PartnerSeat;
  int score;
  if (x.Next < 1 || (x.LF < 0 && x.Next < 3)) {
    if (x.M > x.TC && !x.v.PartnerHasTop && (x.l == 0 || x.r == 0))
      score = 130;
    else if ((x.l == 1 && x.L > x.OC) || (x.r == 1 && x.R > x.OC))
      score = x.OL > 1 ? 150 : 95;
    else if (x.M > x.L && x.R > x.M && x.LF != 0)
      score = 100 * x.Net + 100 * x.LF + 80;
    else if (x.OL == 1)
      score = 100;
    else if (DefenderToPlay() && x.p < 3 && SuitContract() && x.pt > 1)
      score = 120 + 50 * x.LF;
    else if (x.P <= BitTen)
      score = 100 + 70 * x.LF;
    else
      score = PartnerTenaceScore(x);
  } else if (x.Next > 2 && nt && HasEntryAnySuit(me, suit)) {
    score = 90 * x.Next + 20 * x.Sure;
  } else if (nt && x.p > x.TL && HasEntryOtherSuit(partner, suit)) {
    score = 400;
  } else if (x.M2 > x.R2 && x.L > x.M2) {
    score = (x.Next > 1 ? 35 * x.Next : 10 * x.Next) - 10 * x.Last + 100 * x.LF;
    if (x.Sure == -1 &&
        ((SuitContract() && x.mt > t.TheirMaxTrumpLen) || HasEntryOtherSuit(me, suit)))
      score += 100;
  } else if ((t.PartnerEntryCount + x.Sure >= 0 && x.p + x.Sure > 0) ||
             (t.MyEntryCount + x.Sure >= 0 && x.m + x.Sure > 0)) {
    score = 140 + 30 * x.Next - 10 * x.Last + 50 * x.LF;
  } else if (t.MyEntryCount > 0 && x.TL == 1) {
    score = 300;
  } else if (x.M > (x.R | x.L2) && x.L2 > x.P) {
    score = x.M2 > x.T2 ? 250 : 20;
  } else if (x.R > x.P && x.M > x.R) {
    score = 50 + 10 * x.Net;
  } else if (x.R > x.P2 && x.P > x.R && x.L > x.P && x.TC > x.M) {
    score = nt ? 150 + 30 * x.Net : 30 * x.Net;
  } else if (nt && x.OL > x.TL &&
             ((x.p < x.m && t.MyEntryCount > 1) || HasEntryOtherSuit(partner, suit))) {
    score = 200 * (x.Next + x.LF + x.Sure);
  } else {
    score = 130 + 30 * x.Sure + 20 * x.Next + 10 * x.Last + 100 * x.LF;
  }

  if (nt) {
    if (x.Net < 0 && t.OurSureTricks + x.Sure < 1 && !DefenderToPlay())
      score /= 2;
    else if (x.TL < x.OL)
      score = IMax(score, 20 * (x.OL - x.TL));
  }
  if (x.OL >= x.TL && t.OurMaxTrumpLen > t.TheirMaxTrumpLen) score = IMax(score, 5);
  if (t.DefenceTopTrump) score += 300;
  if (score < 1) score = MinimalSuitScore(suit);
  return score;
}

int MinimalSuitScore(TSuit suit) {
  const TTerms x = CurrentTerms();
  const THands& me = *Game.CurrentHand;
  int score;
  if (x.Sure + 13 - Game.TricksPlayed <= 0 ||
      (x.R > x.OC && x.l == 0 && !HasEntryOtherSuit(me.RHOSeat, suit)) ||
      (x.L > x.OC && x.r == 0 && !HasEntryOtherSuit(me.LHOSeat, suit)))
    score = 1;
  else if (x.Next == 0)
    score = 110;
  else if ((x.l == 1 && x.L > x.OC && x.r >= 2) || (x.r == 1 && x.R > x.OC && x.l >= 2))
    score = 120;
  else if (x.M > BitTen && x.R > BitTen && x.M / x.R < 3)
    score = 50;
  else if (x.R > x.M && x.R / 4 < x.M)
    score = x.m == 1 ? 50 : x.m;
  else if (x.P > x.L && x.R > x.P && x.L2 > (x.M | x.P2))
    score = 40;
  else
    score = 96 + 10 * x.Next;

  if (x.LF < 0)
    score /= 2;
  else if (x.LF > 0)
    score += 20;
  return score;
}

}  // namespace quintrel::play
