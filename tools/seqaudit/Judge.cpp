#include "Judge.h"

#include <algorithm>
#include <bit>

#include "model/Common.h"
#include "model/HandData.h"

namespace quintrel::seqaudit {

using seqc::TAceAsking;
using seqc::TSystemValues;

int THand::Length(int suit) const { return std::popcount(Ranks[suit]); }

int THand::SuitPoints(int suit) const { return TSuitData{.Holding = Ranks[suit]}.HoldingHCP(); }

int THand::Points() const {
  int points = 0;
  for (int suit = 0; suit < 4; ++suit) points += SuitPoints(suit);
  return points;
}

int THand::TopHonours(int suit) const {
  return Holds(suit, 14) + Holds(suit, 13) + Holds(suit, 12);
}

int THand::Honours(int suit) const { return TopHonours(suit) + Holds(suit, 11) + Holds(suit, 10); }

int THand::Longest() const {
  int most = 0;
  for (int suit = 0; suit < 4; ++suit) most = std::max(most, Length(suit));
  return most;
}

bool THand::Balanced() const {
  int doubletons = 0;
  for (int suit = 0; suit < 4; ++suit) {
    int n = Length(suit);
    if (n < 2 || n > 5) return false;
    doubletons += n == 2;
  }
  return doubletons <= 1;
}

std::optional<THand> ParseHand(std::string_view text) {
  THand hand;
  int suit = 3;
  int cards = 0;
  for (char c : text) {
    if (c == '.' || c == ' ') {
      if (--suit < 0) return std::nullopt;
      continue;
    }
    if (c == '-') continue;
    const TRank rank = RankOfChar(c);
    if (rank == 0 || hand.Holds(suit, rank)) return std::nullopt;
    hand.Ranks[suit] |= std::uint16_t(1u << rank);
    ++cards;
  }
  if (suit != 0 || cards != 13) return std::nullopt;
  return hand;
}

std::string HandText(const THand& hand) {
  std::string text;
  for (int suit = 3; suit >= 0; --suit) {
    if (suit != 3) text += '.';
    bool any = false;
    for (int rank = 14; rank >= 2; --rank) {
      if (hand.Holds(suit, rank)) text += RankChar(TRank(rank)), any = true;
    }
    if (!any) text += '-';
  }
  return text;
}

namespace {

constexpr bool IsMajor(int suit) { return suit == Hearts || suit == Spades; }
constexpr bool IsBid(TBidCode code) { return IsContractBid(code); }
constexpr bool IsSuitBid(TBidCode code) { return IsBid(code) && BidStrain(code) != NoTrump; }

const char* SuitName(int suit) {
  static constexpr const char* names[] = {"clubs", "diamonds", "hearts", "spades", "notrump"};
  return names[suit];
}

// A bid as the report writes it: "1H", "3NT".
std::string CallName(TBidCode bid) {
  std::string text = CallShortText(bid);
  if (BidStrain(bid) == NoTrump) text += 'T';
  return text;
}

std::string Pts(int points) { return std::to_string(points) + " points"; }

// Hand valuation. Length points: one for every card over four in a suit.
int LengthPoints(const THand& h) {
  int points = 0;
  for (int suit = 0; suit < 4; ++suit) points += std::max(0, h.Length(suit) - 4);
  return points;
}

// Shortness outside the trump suit: void, singleton, doubleton.
int ShortPoints(const THand& h, int trump, int voidPoints, int singletonPoints) {
  int points = 0;
  for (int suit = 0; suit < 4; ++suit) {
    if (suit == trump) continue;
    int n = h.Length(suit);
    points += n == 0 ? voidPoints : n == 1 ? singletonPoints : n == 2 ? 1 : 0;
  }
  return points;
}

// Dummy points in support of partner's suit: with four trumps 5, 3, 1 for
// a void, singleton and doubleton; with three 3, 2, 1; with fewer none.
int DummyPoints(const THand& h, int trump) {
  int trumps = h.Length(trump);
  if (trumps >= 4) return h.Points() + ShortPoints(h, trump, 5, 3);
  if (trumps == 3) return h.Points() + ShortPoints(h, trump, 3, 2);
  return h.Points();
}

// The opener's total after a fit: points, length points, and 3, 2, 1 for
// a void, singleton and doubleton outside trumps. Its lower figure leaves
// the shortness out.
int TotalLow(const THand& h) { return h.Points() + LengthPoints(h); }
int TotalHigh(const THand& h, int trump) { return TotalLow(h) + ShortPoints(h, trump, 3, 2); }

// Three cards or more headed by A K, A Q, K Q, A J or K J: the "good" of
// the conditions.
bool GoodSuit(const THand& h, int suit) {
  if (h.Length(suit) < 3) return false;
  const bool ace = h.Holds(suit, 14), king = h.Holds(suit, 13);
  return (ace || king) ? (ace + king + h.Holds(suit, 12) >= 2 || h.Holds(suit, 11))
                       : false;
}

// The ace; the king with one more; the queen with two more; the jack with three more.
bool Stopper(const THand& h, int suit) {
  int n = h.Length(suit);
  return h.Holds(suit, 14) || (h.Holds(suit, 13) && n >= 2) || (h.Holds(suit, 12) && n >= 3) ||
         (h.Holds(suit, 11) && n >= 4) || n >= 5;
}

int Shortest(const THand& h) {
  int least = 13;
  for (int suit = 0; suit < 4; ++suit) least = std::min(least, h.Length(suit));
  return least;
}

// The two longest suits together.
int TwoLongest(const THand& h) {
  int l[4] = {h.Length(0), h.Length(1), h.Length(2), h.Length(3)};
  std::sort(l, l + 4);
  return l[3] + l[2];
}

// Three cards or more in every suit but theirs: the shape of a takeout
// double.
bool TakeoutShape(const THand& h, int theirs) {
  for (int suit = 0; suit < 4; ++suit) {
    if (suit != theirs && h.Length(suit) < 3) return false;
  }
  return true;
}

// The suits of five cards or more, theirs (when given) left out.
int FiveCardSuits(const THand& h, int theirs = -1) {
  int fives = 0;
  for (int suit = 0; suit < 4; ++suit) fives += suit != theirs && h.Length(suit) >= 5;
  return fives;
}

// A major of four cards or more that neither partner's suit nor theirs is;
// -1 when there is none.
int OtherFourCardMajor(const THand& h, int ours, int theirs) {
  for (int major = Hearts; major <= Spades; ++major) {
    if (major != ours && major != theirs && h.Length(major) >= 4) return major;
  }
  return -1;
}

// The top of opener's minimum range: his 1NT rebid where it starts at the
// opening's least, else up to his 1NT opening.
int MinimumTop(const TSystemValues& sys) {
  return sys.NoTrumpRebid.Min <= sys.Opening.Min ? sys.NoTrumpRebid.Max : sys.NoTrump.Max;
}

int Aces(const THand& h) {
  int aces = 0;
  for (int suit = 0; suit < 4; ++suit) aces += h.Holds(suit, 14);
  return aces;
}

// A suit of five cards or more headed by the A, the K or the Q J.
bool HeadedSuit(const THand& h, int suit) {
  return h.Length(suit) >= 5 && (h.Holds(suit, 14) || h.Holds(suit, 13) ||
                                 (h.Holds(suit, 12) && h.Holds(suit, 11)));
}

// A hand that opens the bidding: the system's points, or its rule of 20
// (points and the two longest suits make 20, however few the points), or
// a ten-count whose shape makes up for a point or two short of it.
bool OpeningValues(const THand& h, const TSystemValues& sys) {
  int points = h.Points();
  if (points >= sys.Opening.Min) return true;
  if (sys.RuleOfTwenty && points + TwoLongest(h) >= 20) return true;
  if (points < 10) return false;
  return points + TwoLongest(h) >= 22;
}

// Playing tricks in halves, by the usual table: in each suit the honours
// at its head (A K Q three tricks; A K J or A Q J two and a half; A K,
// A Q T or K Q J two; A Q, A J T, K Q T or K J T one and a half; the ace,
// K Q or Q J T one; K x or Q J x a half; K Q in a suit of five or more one
// and a half), and a trick for every card over three.
int PlayingTrickHalves(const THand& h) {
  int halves = 0;
  for (int suit = 0; suit < 4; ++suit) {
    const int n = h.Length(suit);
    int top[3] = {0, 0, 0};
    for (int rank = 14, found = 0; rank >= 2 && found < 3; --rank) {
      if (h.Holds(suit, rank)) top[found++] = rank;
    }
    auto is = [&](int a, int b = 0, int c = 0) {
      return top[0] == a && (b == 0 || top[1] == b) && (c == 0 || top[2] == c);
    };
    int head = 0;
    if (n >= 3) {
      if (is(14, 13, 12)) head = 6;
      else if (is(14, 13, 11) || is(14, 12, 11)) head = 5;
      else if (is(14, 13) || is(14, 12, 10) || is(13, 12, 11)) head = 4;
      else if (is(14, 12) || is(14, 11, 10) || is(13, 12, 10) || is(13, 11, 10) ||
               (n >= 5 && is(13, 12))) {
        head = 3;
      } else if (is(14) || is(13, 12) || is(12, 11, 10)) {
        head = 2;
      } else if (is(13) || is(12, 11)) {
        head = 1;
      }
    } else if (n == 2) {
      if (is(14, 13)) head = 4;
      else if (is(14, 12)) head = 3;
      else if (is(14) || is(13, 12)) head = 2;
      else if (is(13) || is(12, 11)) head = 1;
    } else if (n == 1) {
      head = is(14) ? 2 : 0;
    }
    halves += head + 2 * std::max(0, n - 3);
  }
  return halves;
}

// A balanced hand that the system opens 1NT in its range: 4-3-3-3 and
// 4-4-3-2, and the 5-3-3-2 hands its notrump takes.
bool NotrumpShape(const THand& h, const TSystemValues& sys) {
  if (!h.Balanced()) return false;
  if (h.Longest() == 4) return true;
  const bool minorFive = h.Length(Clubs) == 5 || h.Length(Diamonds) == 5;
  return sys.NoTrumpFives == seqc::TNotrumpFives::Any ||
         (sys.NoTrumpFives == seqc::TNotrumpFives::Minor && minorFive);
}

// The two suits the system's cue bid or unusual 2NT over their opening of
// one shows, when the hand holds five of each and the points; empty when
// it does not.
std::string SystemTwoSuiter(const THand& h, const TSystemValues& sys, int theirs) {
  const seqc::TTwoSuiters& two = sys.TwoSuiters;
  if (!two.Any() || h.Points() < two.Least) return {};
  const bool minors = h.Length(Clubs) >= 5 && h.Length(Diamonds) >= 5;
  if (!IsMajor(theirs)) {
    if (two.MichaelsOverMinors && h.Length(Hearts) >= 5 && h.Length(Spades) >= 5) {
      return "both majors, a cue bid";
    }
    return {};
  }
  const int other = 5 - theirs;
  if ((two.MichaelsOverMajors || two.Bicolour) && h.Length(other) >= 5 &&
      (h.Length(Clubs) >= 5 || h.Length(Diamonds) >= 5)) {
    return std::string(SuitName(other)) + " and a minor, a cue bid";
  }
  if (two.UnusualNotrump && minors) return "both minors, the unusual 2NT";
  return {};
}

// The lowest level at which a strain can be bid over the last bid.
int CheapestLevel(TBidCode lastBid, int strain) {
  if (!IsBid(lastBid)) return 1;
  int level = BidLevel(lastBid);
  return strain > BidStrain(lastBid) ? level : level + 1;
}

// What a call shows in a suit: the suit and the fewest cards held.
struct TShown {
  int Suit = -1;
  int Cards = 0;
};

// A call's role in the auction, as far as the rules need it.
enum class TRole {
  Other,
  Opening,
  Overcall,        // a natural suit or notrump overcall, the defenders' first action
  TakeoutDouble,   // the defenders' first action
  Conventional,    // a cue bid, unusual 2NT and the like: the defenders' first action
};

class TAuction {
 public:
  TAuction(const TBoard& board, const TSystemValues& sys) : b_(board), sys_(sys) {
    const int n = int(board.Calls.size());
    shown_.assign(n, {});
    role_.assign(n, TRole::Other);
    for (int i = 0; i < n; ++i) Interpret(i);
  }

  int Count() const { return int(b_.Calls.size()); }
  TBidCode Call(int i) const { return b_.Calls[i]; }
  int SeatOf(int i) const { return (b_.Dealer + i) % 4; }
  const THand& Hand(int i) const { return b_.Hands[SeatOf(i)]; }
  const THand& HandOfSeat(int seat) const { return b_.Hands[seat]; }
  int Opening() const { return opening_; }
  TShown Shown(int i) const { return shown_[i]; }
  TRole Role(int i) const { return role_[i]; }

  // The last contract bid before call i; -1 when there is none.
  int LastBidBefore(int i) const {
    for (int j = i - 1; j >= 0; --j) {
      if (IsBid(Call(j))) return j;
    }
    return -1;
  }
  TBidCode LastBidCode(int i) const {
    int j = LastBidBefore(i);
    return j < 0 ? NoCall : Call(j);
  }
  // Every call of the seat of call i before it is a pass.
  bool OnlyPassedBefore(int seat, int i) const {
    for (int j = 0; j < i; ++j) {
      if (SeatOf(j) == seat && Call(j) != CallPass) return false;
    }
    return true;
  }
  // The calls of one seat before i, passes left out.
  std::vector<int> ActionsOf(int seat, int before) const {
    std::vector<int> out;
    for (int j = 0; j < before; ++j) {
      if (SeatOf(j) == seat && Call(j) != CallPass) out.push_back(j);
    }
    return out;
  }
  // The two calls before i are passes and a bid was made: passing ends the auction.
  bool PassOutSeat(int i) const {
    return i >= 3 && Call(i - 1) == CallPass && Call(i - 2) == CallPass && LastBidBefore(i) >= 0;
  }
  // A doubled or redoubled contract.
  bool Doubled(int i) const {
    for (int j = i - 1; j >= 0 && !IsBid(Call(j)); --j) {
      if (Call(j) == CallDouble || Call(j) == CallRedouble) return true;
    }
    return false;
  }
  // Did the partner of the last bidder before call i bid that bid's suit
  // before it (a fit found)?
  bool FitFound(int i) const {
    const int last = LastBidBefore(i);
    if (last < 0 || !IsSuitBid(Call(last))) return false;
    const int suit = BidStrain(Call(last)), partner = (SeatOf(last) + 2) % 4;
    for (int j = 0; j < last; ++j) {
      if (SeatOf(j) == partner && IsSuitBid(Call(j)) && BidStrain(Call(j)) == suit) return true;
    }
    return false;
  }
  // Has a seat of the side of 'seat' bid this suit before call i?
  bool SideBid(int seat, int suit, int before) const {
    for (int j = 0; j < before; ++j) {
      if (SeatOf(j) % 2 == seat % 2 && IsSuitBid(Call(j)) && BidStrain(Call(j)) == suit) {
        return true;
      }
    }
    return false;
  }

 private:
  void Interpret(int i);

  const TBoard& b_;
  const TSystemValues& sys_;
  int opening_ = -1;
  std::vector<TShown> shown_;
  std::vector<TRole> role_;
};

// The natural meaning of the calls that the rules read later: openings,
// the defenders' first actions, responses and opener's rebids of a
// natural one-level opening.
void TAuction::Interpret(int i) {
  const TBidCode c = Call(i);
  const int seat = SeatOf(i);
  if (!IsBid(c) && c != CallDouble) return;
  if (opening_ < 0) {
    if (!IsBid(c)) return;
    opening_ = i;
    role_[i] = TRole::Opening;
    int level = BidLevel(c), strain = BidStrain(c);
    if (strain == NoTrump) return;
    if (level == 1) {
      shown_[i] = {strain, strain == Clubs || strain == Diamonds ? 3 : sys_.MajorLength};
    } else if (level == 2 && sys_.WeakTwoSuits[strain]) {
      shown_[i] = {strain, 6};
    } else if (level == 2 && sys_.StrongTwoSuits[strain]) {
      shown_[i] = {strain, 5};
    } else if (level >= 3) {
      shown_[i] = {strain, level == 3 ? 6 : 7};
    }
    return;
  }
  const int opener = SeatOf(opening_);
  const bool defender = seat % 2 != opener % 2;
  const int partner = (seat + 2) % 4;
  if (defender && OnlyPassedBefore(seat, i) && OnlyPassedBefore(partner, i)) {
    // The defenders' first action.
    if (c == CallDouble) {
      // Of a natural suit: a double of an artificial call shows that suit.
      const int doubled = LastBidBefore(i);
      if (doubled >= 0 && shown_[doubled].Suit >= 0) role_[i] = TRole::TakeoutDouble;
      return;
    }
    int strain = BidStrain(c);
    int cheapest = CheapestLevel(LastBidCode(i), strain);
    if (strain == NoTrump) {
      role_[i] = BidLevel(c) == cheapest ? TRole::Overcall : TRole::Conventional;
    } else if (SideBid(opener, strain, i)) {
      role_[i] = TRole::Conventional;  // a cue bid
    } else {
      role_[i] = TRole::Overcall;
      shown_[i] = {strain, BidLevel(c) > cheapest ? 6 : 5};
    }
    return;
  }
  if (!IsSuitBid(c)) return;
  // A raise of partner's natural suit shows support: eight cards together.
  for (int j = i - 2; j >= 0; j -= 4) {
    if (shown_[j].Suit == BidStrain(c) && OnlyPassedBefore(seat, i) &&
        ActionsOf(partner, i).size() == 1) {
      shown_[i] = {BidStrain(c), std::max(3, 8 - shown_[j].Cards)};
      return;
    }
  }
  const TShown opening = shown_[opening_];
  if (opening.Suit < 0 || BidLevel(Call(opening_)) != 1) return;
  const int strain = BidStrain(c);
  const int cheapest = CheapestLevel(LastBidCode(i), strain);
  if (seat == (opener + 2) % 4 && OnlyPassedBefore(seat, i)) {
    // Responder's first call: a new suit at its cheapest level.
    if (strain != opening.Suit && BidLevel(c) == cheapest && BidLevel(c) <= 2) {
      shown_[i] = {strain, 4};
    }
  } else if (seat == opener && ActionsOf(seat, i).size() == 1 && BidLevel(c) == cheapest) {
    // Opener's rebid: his suit again, or a new suit.
    if (strain == opening.Suit) shown_[i] = {strain, opening.Cards + 1};
    else if (!SideBid(seat, strain, i)) shown_[i] = {strain, 4};
  }
}

// One call being judged.
struct TTurn {
  const TAuction& A;
  const TSystemValues& Sys;
  int I;
  int Seat;
  const THand& H;
  TBidCode C;
  std::vector<TFlag>& Out;

  void Flag(std::string rule, std::string why) const {
    Out.push_back({Seat, I, std::move(rule), std::move(why)});
  }
  int Partner() const { return (Seat + 2) % 4; }
  bool Passes() const { return C == CallPass; }
};

// ---------------------------------------------------------------------
// Openings: the first bid of the auction, and the passes before it.

void JudgeOpeningSeat(const TTurn& t) {
  const THand& h = t.H;
  const TSystemValues& sys = t.Sys;
  const int points = h.Points();
  if (t.Passes()) {
    if (OpeningValues(h, sys)) {
      t.Flag("opening missed", "passes " + Pts(points) + " with a longest suit of " +
                                   std::to_string(h.Longest()));
      return;
    }
    if (t.I >= 3) return;  // passing out in fourth seat is never wrong
    for (int suit = 0; suit < 4; ++suit) {
      const int n = h.Length(suit);
      if (n == 6 && sys.WeakTwoSuits[suit] && sys.WeakTwo.Holds(points) && GoodSuit(h, suit) &&
          Shortest(h) > 0 && (!IsMajor(suit) || h.Length(5 - suit) < 4)) {
        t.Flag("weak two missed", "passes six good " + std::string(SuitName(suit)) + " and " +
                                      Pts(points));
        return;
      }
      if (n >= 7 && sys.Preempt.Holds(points) && GoodSuit(h, suit)) {
        t.Flag("preempt missed", "passes " + std::to_string(n) + " good " + SuitName(suit) +
                                     " and " + Pts(points));
        return;
      }
    }
    return;
  }
  if (!IsBid(t.C)) return;
  const int level = BidLevel(t.C), strain = BidStrain(t.C);
  // A four-card major beside a weak two's or a preempt's suit, where the
  // system plays none.
  auto FlagSideMajor = [&] {
    if (sys.PreemptSideMajor) return;
    if (const int major = OtherFourCardMajor(h, strain, -1); major >= 0)
      t.Flag("side major", "opens " + CallName(t.C) + " with four " + SuitName(major));
  };
  if (level == 1 && strain != NoTrump) {
    const int n = h.Length(strain);
    if (!OpeningValues(h, sys)) {
      t.Flag("opening strength", "opens on " + Pts(points));
    } else if (points > sys.Opening.Max) {
      t.Flag("opening strength", "opens one of a suit on " + Pts(points));
    }
    int fewest = IsMajor(strain) ? sys.MajorLength : strain == Clubs ? 3 : sys.DiamondLength;
    const bool fourFourThreeTwo = h.Length(Spades) == 4 && h.Length(Hearts) == 4 &&
                                  h.Length(Diamonds) == 3 && h.Length(Clubs) == 2;
    if (strain == Diamonds && fourFourThreeTwo) fewest = 3;
    if (n < fewest) {
      t.Flag("opening suit", "opens " + CallName(t.C) + " with " + std::to_string(n) + " cards");
      return;
    }
    for (int other = 0; other < 4; ++other) {
      const int m = h.Length(other);
      const bool openable = !IsMajor(other) || m >= sys.MajorLength;
      if (other != strain && openable && (m > n || (m == n && m >= 5 && other > strain))) {
        t.Flag("opening suit", "opens " + CallName(t.C) + " with " + std::to_string(m) + " " +
                                   SuitName(other) + " and " + std::to_string(n) + " " +
                                   SuitName(strain));
        return;
      }
    }
    if (sys.NoTrump.Holds(points) && NotrumpShape(h, sys)) {
      t.Flag("opening suit", "opens one of a suit on a balanced " + Pts(points) +
                                 ", a notrump opening");
      return;
    }
    const bool fourFourMinors = h.Length(Clubs) == 4 && h.Length(Diamonds) == 4;
    const bool majorOpenable =
        h.Length(Hearts) >= sys.MajorLength || h.Length(Spades) >= sys.MajorLength;
    if (fourFourMinors && !IsMajor(strain) && !majorOpenable &&
        sys.FourFourMinors != seqc::TFourFourMinors::Either) {
      int minor = Clubs;
      if (sys.FourFourMinors == seqc::TFourFourMinors::Diamonds) minor = Diamonds;
      if (sys.FourFourMinors == seqc::TFourFourMinors::Stronger &&
          h.SuitPoints(Diamonds) > h.SuitPoints(Clubs)) {
        minor = Diamonds;
      }
      if (strain != minor) {
        t.Flag("opening suit", "opens " + CallName(t.C) + " with four cards in each minor, " +
                                   std::to_string(h.SuitPoints(Diamonds)) + " points in diamonds and " +
                                   std::to_string(h.SuitPoints(Clubs)) + " in clubs");
      }
    }
    return;
  }
  if (strain == NoTrump && level <= 2) {
    const seqc::TPointRange& range = level == 1 ? sys.NoTrump : sys.TwoNoTrump;
    if (!range.Holds(points)) {
      t.Flag("notrump opening", "opens " + CallName(t.C) + " on " + Pts(points));
    } else if (!h.Balanced()) {
      t.Flag("notrump opening", "opens " + CallName(t.C) + " unbalanced");
    }
    return;
  }
  if (level == 2 && sys.WeakTwoSuits[strain]) {
    const int n = h.Length(strain);
    if (n != 6) {
      t.Flag("weak two", "opens " + CallName(t.C) + " with " + std::to_string(n) + " cards");
    } else if (!sys.WeakTwo.Holds(points)) {
      t.Flag("weak two", "opens " + CallName(t.C) + " on " + Pts(points));
    } else if (h.TopHonours(strain) == 0 || h.Honours(strain) < 2) {
      t.Flag("weak two", "opens " + CallName(t.C) + " on a poor suit");
    } else if (OpeningValues(h, sys)) {
      t.Flag("weak two", "opens " + CallName(t.C) + " on " + Pts(points) + " and " +
                             std::to_string(TwoLongest(h)) + " cards in two suits, an opening hand");
    } else {
      FlagSideMajor();
    }
    return;
  }
  // A strong two: a good suit, two of the three top honours at its head,
  // and eight playing tricks. The table's count may fall short of them by
  // a trick and a half (a finesse, an honour beside a short suit's ace),
  // so six and a half are the least; six are a one-bid.
  if (level == 2 && strain != NoTrump && sys.StrongTwoSuits[strain]) {
    const int halves = PlayingTrickHalves(h);
    if (h.TopHonours(strain) < 2) {
      t.Flag("strong two", "opens " + CallName(t.C) + " with one top honour in the suit");
    } else if (halves < 13) {
      t.Flag("strong two", "opens " + CallName(t.C) + " with " + std::to_string(halves / 2) +
                               (halves % 2 ? " and a half" : "") + " playing tricks");
    }
    return;
  }
  if (level >= 3 && strain != NoTrump) {
    const int n = h.Length(strain);
    if (n < (level == 3 ? 7 : 8) - (t.I == 2 ? 1 : 0)) {
      t.Flag("preempt", "opens " + CallName(t.C) + " with " + std::to_string(n) + " cards");
    } else if (t.I < 3 && (level == 3 || sys.RuleOfTwenty ? OpeningValues(h, sys)
                                                           : points >= sys.Opening.Min)) {
      t.Flag("preempt", "opens " + CallName(t.C) + " on " + Pts(points) +
                            " and an opening hand");
    } else if (!sys.Preempt.Holds(points)) {
      t.Flag("preempt", "opens " + CallName(t.C) + " on " + Pts(points));
    } else if (level == 3 && h.TopHonours(strain) == 0) {
      t.Flag("preempt", "opens " + CallName(t.C) + " on a poor suit");
    } else {
      FlagSideMajor();
    }
  }
}

// ---------------------------------------------------------------------
// Responses to partner's natural opening of one of a suit, the next
// opponent passing.

// Responder's jump to game in opener's major, with or without their
// overcall: the system's preemptive raise.
void JudgePreemptiveRaise(const TTurn& t, int suit) {
  const THand& h = t.H;
  const TSystemValues& sys = t.Sys;
  const int n = h.Length(suit);
  if (n < sys.PreemptiveRaiseTrumps) {
    t.Flag("preemptive raise", "jumps to game with " + std::to_string(n) + " trumps");
  } else if (sys.PreemptiveRaiseShort && Shortest(h) > 1) {
    t.Flag("preemptive raise", "jumps to game without a singleton");
  } else if (h.Points() > sys.PreemptiveRaise.Max) {
    t.Flag("preemptive raise", "jumps to game on " + Pts(h.Points()));
  }
}

void JudgeResponse(const TTurn& t, int opening) {
  const THand& h = t.H;
  const TSystemValues& sys = t.Sys;
  const int suit = BidStrain(t.A.Call(opening));
  const int points = h.Points();
  if (t.Passes()) {
    if (points >= 6) t.Flag("response missed", "passes partner's opening with " + Pts(points));
    return;
  }
  if (!IsBid(t.C)) return;
  const int level = BidLevel(t.C), strain = BidStrain(t.C);
  if (t.C == MakeBid(1, NoTrump)) {
    if (!sys.NoTrumpResponse.Holds(points)) {
      t.Flag("notrump response", "answers 1NT on " + Pts(points));
      return;
    }
    for (int major = Hearts; major <= Spades; ++major) {
      if (major > suit && h.Length(major) >= 4) {
        t.Flag("notrump response", "answers 1NT with four " + std::string(SuitName(major)) +
                                       " to bid at the one level");
        return;
      }
    }
    const int support = sys.MajorLength >= 5 ? std::min(3, sys.RaiseTrumps) : sys.RaiseTrumps;
    const bool raise = h.Length(suit) >= support && points <= sys.Raise.Max;
    const bool limit = h.Length(suit) >= std::max(support, sys.LimitRaiseTrumps) &&
                       sys.LimitRaise.Holds(points);
    if (IsMajor(suit) && (raise || limit)) {
      t.Flag("support denied", "answers 1NT with " + std::to_string(h.Length(suit)) + " " +
                                   SuitName(suit) + " and " + Pts(points) + ", a raise");
    }
    return;
  }
  if (strain == suit && IsMajor(suit) && level == 2) {
    const int dummy = DummyPoints(h, suit);
    if (h.Length(suit) < sys.RaiseTrumps) {
      t.Flag("single raise", "raises with " + std::to_string(h.Length(suit)) + " trumps");
    } else if (dummy > sys.Raise.Max + 1) {
      t.Flag("single raise", "raises once with " + std::to_string(dummy) +
                                 " dummy points, a limit raise");
    } else if (dummy < sys.Raise.Min) {
      t.Flag("single raise", "raises on " + std::to_string(dummy) + " dummy points");
    }
    return;
  }
  if (strain == suit && IsMajor(suit) && level == 3) {
    const int dummy = DummyPoints(h, suit);
    if (h.Length(suit) < sys.LimitRaiseTrumps) {
      t.Flag("limit raise", "jumps to three with " + std::to_string(h.Length(suit)) + " trumps");
    } else if (dummy >= sys.LimitRaise.Max + 2) {
      t.Flag("limit raise", "invites with " + std::to_string(dummy) +
                                " dummy points, the values of game");
    } else if (dummy < sys.LimitRaise.Min - 1) {
      t.Flag("limit raise", "invites on " + std::to_string(dummy) + " dummy points");
    }
    return;
  }
  if (strain == suit && IsMajor(suit) && level == 4) {
    JudgePreemptiveRaise(t, suit);
    return;
  }
  if (strain == suit && !IsMajor(suit) && level == 2) {
    if (h.Length(suit) < sys.MinorRaiseTrumps) {
      t.Flag("single raise", "raises " + std::string(SuitName(suit)) + " with " +
                                 std::to_string(h.Length(suit)) + " trumps");
    }
    return;
  }
  if (strain != suit && strain != NoTrump && level == CheapestLevel(t.A.Call(opening), strain)) {
    const int n = h.Length(strain);
    if (n < 4) {
      t.Flag("new suit", "bids " + CallName(t.C) + " with " + std::to_string(n) + " cards");
    } else if (level == 1 && points < 6) {
      t.Flag("new suit", "answers " + CallName(t.C) + " on " + Pts(points));
    } else if (const int lower = [&] {
                 // A cheaper suit of four cards or more, where the system
                 // bids four-card suits up the line and the longer first.
                 if (!sys.UpTheLine || level != 1) return -1;
                 for (int other = suit + 1; other < strain; ++other) {
                   const int m = h.Length(other);
                   if (m >= 4 && (m > n || n == 4)) return other;
                 }
                 return -1;
               }();
               lower >= 0) {
      t.Flag("new suit", "answers " + CallName(t.C) + " with " + std::to_string(n) + " " +
                             SuitName(strain) + " and " + std::to_string(h.Length(lower)) + " " +
                             SuitName(lower) + " to bid first");
    } else if (level == 2 && points + (n >= 6 ? 1 : 0) < sys.TwoOverOne) {
      t.Flag("new suit", "answers " + CallName(t.C) + " at the two level on " + Pts(points));
    }
  }
}

// The next opponent overcalled or doubled partner's opening of one of a
// suit.
void JudgeContestedResponse(const TTurn& t, int opening) {
  const THand& h = t.H;
  const TSystemValues& sys = t.Sys;
  const int suit = BidStrain(t.A.Call(opening));
  const int shown = t.A.Shown(opening).Cards;
  const TBidCode theirs = t.A.Call(t.I - 1);
  const int points = h.Points();
  const int theirSuit = IsSuitBid(theirs) ? BidStrain(theirs) : -1;
  if (t.Passes()) {
    const int level = CheapestLevel(t.A.LastBidCode(t.I), suit);
    const int n = h.Length(suit);
    const int fit = n + shown;
    const int dummy = DummyPoints(h, suit);
    const bool enough = IsMajor(suit) ? n >= 4 : n >= 5;
    if (enough && dummy >= 6 && points >= 4 && level <= fit - 6) {
      t.Flag("support not raised", "passes with " + std::to_string(n) + " " + SuitName(suit) +
                                       " and " + std::to_string(dummy) + " dummy points");
      return;
    }
    if (IsMajor(suit) && shown >= 5 && n >= 3 && n >= sys.RaiseTrumps &&
        (dummy >= 8 || points >= sys.Raise.Min) &&
        (level <= 2 || (level == 3 && theirSuit == suit))) {
      // Over their cue bid of the suit the raise to three is the simple one.
      t.Flag("support not raised", "passes with three " + std::string(SuitName(suit)) +
                                       " and " + std::to_string(dummy) + " dummy points");
      return;
    }
    if (points >= 10) {
      t.Flag("values not shown", "passes " + Pts(points) + " over the " +
                                     (theirs == CallDouble ? "double" : "overcall"));
      return;
    }
    if (sys.NegativeDouble && theirSuit >= 0 && BidLevel(theirs) <= sys.NegativeDoubleLevel) {
      // Over a two-level overcall 9 points, or 7 with five cards of the
      // major, which are short of a new suit's values.
      if (const int major = OtherFourCardMajor(h, suit, theirSuit);
          major >= 0 && points >= (BidLevel(theirs) == 1 || h.Length(major) >= 5 ? 7 : 9)) {
        t.Flag("negative double missed", "passes four " + std::string(SuitName(major)) +
                                             " and " + Pts(points));
      }
    }
    return;
  }
  if (IsSuitBid(t.C) && BidStrain(t.C) == suit && IsMajor(suit)) {
    if (BidLevel(t.C) == 2 && h.Length(suit) < sys.RaiseTrumps) {
      t.Flag("single raise", "raises with " + std::to_string(h.Length(suit)) + " trumps");
      return;
    }
    if (BidLevel(t.C) == 4) {
      JudgePreemptiveRaise(t, suit);
      return;
    }
  }
  if (!IsBid(t.C) || theirSuit < 0 || !sys.NegativeDouble) return;
  // With negative doubles a new major at the one level shows five, and
  // 1NT denies four cards of an unbid major.
  const int level = BidLevel(t.C), strain = BidStrain(t.C);
  if (level == 1 && IsMajor(strain) && strain != suit && h.Length(strain) == 4 &&
      BidLevel(theirs) == 1) {
    t.Flag("negative double missed", "bids " + CallName(t.C) + " on four cards");
  } else if (strain == NoTrump && level == CheapestLevel(theirs, NoTrump)) {
    if (const int major = OtherFourCardMajor(h, suit, theirSuit);
        major >= 0 && BidLevel(theirs) <= sys.NegativeDoubleLevel) {
      t.Flag("negative double missed", "bids " + CallName(t.C) + " with four " +
                                           SuitName(major));
    } else if (!Stopper(h, theirSuit)) {
      t.Flag("notrump response", "bids " + CallName(t.C) + " without a stopper in " +
                                     SuitName(theirSuit));
    }
  }
}

// ---------------------------------------------------------------------
// Opener's rebids after partner's raise, his notrump rebids and reverses.

void JudgeOpenerRebid(const TTurn& t, int opening, int response) {
  const THand& h = t.H;
  const TSystemValues& sys = t.Sys;
  const TBidCode open = t.A.Call(opening), answer = t.A.Call(response);
  const int suit = BidStrain(open);
  const int points = h.Points();
  const bool uncontested = t.A.Call(opening + 1) == CallPass && t.A.Call(t.I - 1) == CallPass &&
                           response == opening + 2;
  if (IsMajor(suit) && answer == MakeBid(2, suit)) {
    const int low = TotalLow(h), high = TotalHigh(h, suit);
    const int passMost = 25 - sys.Raise.Max - 1, gameLeast = 25 - sys.Raise.Min;
    // Game needs the game figure: a total two short of it with the points
    // of a game try tries, whatever the shortness.
    const bool tryRoom = t.A.LastBidCode(t.I) < MakeBid(3, Clubs);
    if (t.C == MakeBid(4, suit) &&
        ((low <= gameLeast - 3 && high <= gameLeast - 2) ||
         (tryRoom && low <= gameLeast - 2 && points <= gameLeast - 3))) {
      t.Flag("game on a raise", "bids game with " + std::to_string(high) +
                                    " total points opposite a single raise");
    } else if (!uncontested) {
      return;
    } else if (t.Passes() && low >= passMost + 2) {
      t.Flag("invitation missed", "passes the raise with " + std::to_string(low) +
                                      " total points");
    } else if (IsBid(t.C) && BidLevel(t.C) == 3 && BidStrain(t.C) != NoTrump) {
      if (high <= passMost - 1) {
        t.Flag("game try", "invites with " + std::to_string(high) + " total points");
      } else if (low >= gameLeast + 1) {
        t.Flag("game try", "only invites with " + std::to_string(low) + " total points");
      }
    }
    return;
  }
  if (!uncontested) return;
  if (IsMajor(suit) && answer == MakeBid(3, suit)) {
    const int low = TotalLow(h);
    if (t.Passes() && low >= 14) {
      t.Flag("limit raise passed", "passes the limit raise with " + std::to_string(low) +
                                       " total points");
    } else if (t.C == MakeBid(4, suit) && low <= 12) {
      t.Flag("limit raise accepted", "accepts the limit raise with " + std::to_string(low) +
                                         " total points");
    }
    return;
  }
  if (!IsBid(t.C) || !IsSuitBid(answer) || BidLevel(answer) != 1) return;
  // Opener's rebid after a new suit at the one level.
  const int level = BidLevel(t.C), strain = BidStrain(t.C);
  if (t.C == MakeBid(1, NoTrump) || t.C == MakeBid(2, NoTrump)) {
    const seqc::TPointRange& range = level == 1 ? sys.NoTrumpRebid : sys.TwoNoTrumpRebid;
    if (!range.Holds(points)) {
      t.Flag("notrump rebid", "rebids " + CallName(t.C) + " on " + Pts(points));
      return;
    }
    if (!h.Balanced()) {
      t.Flag("notrump rebid", "rebids " + CallName(t.C) + " unbalanced");
      return;
    }
    if (level == 1 ? sys.OneNoTrumpRebidStoppers : sys.TwoNoTrumpRebidStoppers) {
      for (int other = 0; other < 4; ++other) {
        if (other == suit || other == BidStrain(answer) || Stopper(h, other)) continue;
        t.Flag("notrump rebid", "rebids " + CallName(t.C) + " without a stopper in " +
                                    SuitName(other));
        return;
      }
    }
    return;
  }
  if (strain == BidStrain(answer) && strain != suit && h.Length(strain) < sys.OpenerRaiseTrumps) {
    t.Flag("opener's raise", "raises " + std::string(SuitName(strain)) + " with " +
                                 std::to_string(h.Length(strain)) + " of them");
    return;
  }
  if (strain == BidStrain(answer) && strain != suit && level == CheapestLevel(answer, strain) &&
      points > MinimumTop(sys)) {
    t.Flag("opener's raise", "raises " + std::string(SuitName(strain)) + " once on " +
                                 Pts(points) + ", above a minimum");
    return;
  }
  if (level == 2 && strain != NoTrump && strain > suit && strain != BidStrain(answer) &&
      level == CheapestLevel(answer, strain)) {
    if (TotalLow(h) < sys.Reverse) {
      t.Flag("reverse", "reverses on " + Pts(points));
    } else if (h.Length(suit) <= h.Length(strain)) {
      t.Flag("reverse", "reverses with " + std::to_string(h.Length(strain)) + " " +
                            SuitName(strain) + " and " + std::to_string(h.Length(suit)) + " " +
                            SuitName(suit));
    }
  }
}

// Opener's third call after his one-level rebid in a major raised once
// (1C-1H-1S-2S), the opponents silent: the raise is a single raise of the
// major, and a pass holds no more than a pass of a raised opening.
void JudgeRebidRaised(const TTurn& t, int opening, int rebid, int raise) {
  const TAuction& a = t.A;
  const TBidCode own = a.Call(rebid);
  const int suit = BidStrain(own);
  if (BidLevel(own) != 1 || !IsMajor(suit) || a.Call(raise) != MakeBid(2, suit)) return;
  for (int j = opening + 1; j < t.I; j += 2) {
    if (a.Call(j) != CallPass) return;
  }
  const int low = TotalLow(t.H);
  if (t.Passes() && low >= 25 - t.Sys.Raise.Max - 1 + 2) {
    t.Flag("invitation missed", "passes the raise of " + CallName(own) + " with " +
                                    std::to_string(low) + " total points");
  }
}

// Responder's second call: the answer to opener's game try, his choice
// between opener's two suits, and the invitation over opener's 1NT rebid.
void JudgeResponderRebid(const TTurn& t, int opening, int response, int rebid) {
  const THand& h = t.H;
  const TSystemValues& sys = t.Sys;
  const TBidCode open = t.A.Call(opening), answer = t.A.Call(response), second = t.A.Call(rebid);
  const int suit = BidStrain(open);
  const int points = h.Points();
  if (IsMajor(suit) && answer == MakeBid(2, suit) && IsBid(second) && BidLevel(second) == 3 &&
      BidStrain(second) != NoTrump) {
    const int dummy = DummyPoints(h, suit);
    if (t.C == MakeBid(4, suit) && dummy <= sys.Raise.Min) {
      t.Flag("game try accepted", "accepts with " + std::to_string(dummy) + " dummy points");
    } else if ((t.Passes() || t.C == MakeBid(3, suit)) && dummy >= sys.Raise.Max + 1) {
      t.Flag("game try declined", "declines with " + std::to_string(dummy) + " dummy points");
    }
    return;
  }
  const bool weakAnswer = answer == MakeBid(1, NoTrump) || (IsSuitBid(answer) && BidLevel(answer) == 1);
  if (!weakAnswer) return;
  if (second == MakeBid(1, NoTrump)) {
    const int invite = 25 - sys.NoTrumpRebid.Max, game = 25 - sys.NoTrumpRebid.Min;
    if (t.Passes() && points >= invite) {
      t.Flag("invitation missed", "passes opener's 1NT with " + Pts(points));
    } else if (t.C == MakeBid(2, NoTrump) && (points < invite || points >= game)) {
      t.Flag("notrump invitation", "invites on " + Pts(points));
    } else if (t.C == MakeBid(3, NoTrump) && points < game) {
      t.Flag("notrump game", "bids 3NT on " + Pts(points));
    }
    return;
  }
  // After a reverse responder goes back to the first suit only with as
  // many cards in it as in the second.
  if (IsSuitBid(second) && BidLevel(second) == 2 && BidStrain(second) > suit &&
      BidLevel(second) == CheapestLevel(answer, BidStrain(second)) &&
      !(IsSuitBid(answer) && BidStrain(answer) == BidStrain(second)) &&
      t.C == MakeBid(CheapestLevel(second, suit), suit) &&
      h.Length(BidStrain(second)) > h.Length(suit)) {
    t.Flag("false preference", "goes back to " + std::string(SuitName(suit)) + " after the " +
                                   "reverse with " + std::to_string(h.Length(suit)) +
                                   " of them and " + std::to_string(h.Length(BidStrain(second))) +
                                   " " + SuitName(BidStrain(second)));
    return;
  }
  // Opener's second suit, not a jump, not a reverse: pass it or go back
  // to the first suit.
  if (!IsSuitBid(second) || BidStrain(second) == suit || BidLevel(second) > 2 ||
      BidLevel(second) != CheapestLevel(answer, BidStrain(second)) ||
      (BidLevel(second) == 2 && BidStrain(second) > suit)) {
    return;
  }
  const int other = BidStrain(second);
  if (IsSuitBid(answer) && BidStrain(answer) == other) return;
  const int first = h.Length(suit), next = h.Length(other);
  // Shortness in opener's first suit is worth nothing here.
  const int dummy = DummyPoints(h, other) - (first <= 2 ? (next >= 4 ? 5 - 2 * first : 3 - first)
                                                          : 0);
  // Over the limited 1NT answer a major raised to three invites: from the
  // top of the answer's range less one, or its top counting shortness.
  const bool invites = answer == MakeBid(1, NoTrump) && IsMajor(other) &&
                       (points >= sys.NoTrumpResponse.Max - 1 || dummy >= sys.NoTrumpResponse.Max);
  if (t.Passes() && next >= 4 && (dummy >= 11 || invites)) {
    t.Flag("raise missed", "passes " + CallName(second) + " with " + std::to_string(next) + " " +
                               SuitName(other) + " and " + std::to_string(dummy) +
                               " dummy points");
  } else if (t.Passes() && first > next) {
    t.Flag("false preference", "passes " + CallName(second) + " with " + std::to_string(next) +
                                   " " + SuitName(other) + " and " + std::to_string(first) + " " +
                                   SuitName(suit));
  } else if (t.Passes() && first == next && first >= 2) {
    t.Flag("false preference", "passes " + CallName(second) + " with as many " +
                                   SuitName(suit));
  } else if (t.C == MakeBid(CheapestLevel(second, suit), suit) && next > first) {
    t.Flag("false preference", "goes back to " + std::string(SuitName(suit)) + " with " +
                                   std::to_string(first) + " of them and " +
                                   std::to_string(next) + " " + SuitName(other));
  }
}

// The opener's answer to an invitation over his notrump: pass or a sign-off
// below game with a maximum, game with a minimum.
void JudgeInvitationAnswer(const TTurn& t, const seqc::TPointRange& range, const char* what) {
  const int points = t.H.Points();
  const bool game = IsBid(t.C) && (t.C == MakeBid(3, NoTrump) || BidLevel(t.C) == 4);
  const bool declines = t.Passes() || (IsBid(t.C) && BidLevel(t.C) == 3 && BidStrain(t.C) != NoTrump);
  if (declines && points >= range.Max) {
    t.Flag("invitation declined", std::string("declines with a maximum ") + what + " of " +
                                      Pts(points));
  } else if (game && TotalLow(t.H) <= range.Min) {
    t.Flag("invitation accepted", std::string("accepts with a minimum ") + what + " of " +
                                      Pts(points));
  }
}

// ---------------------------------------------------------------------
// Notrump openings: responder's first and second calls, opener's answer.

void JudgeNotrumpResponse(const TTurn& t, int opening) {
  const THand& h = t.H;
  const bool one = t.A.Call(opening) == MakeBid(1, NoTrump);
  const seqc::TPointRange& range = one ? t.Sys.NoTrump : t.Sys.TwoNoTrump;
  const int points = h.Points();
  const int invite = 25 - range.Max, game = 25 - range.Min;
  if (t.Passes()) {
    if (points >= invite) {
      t.Flag("notrump raise missed", "passes partner's notrump with " + Pts(points));
    } else if (one && std::max(h.Length(Hearts), h.Length(Spades)) >= 6) {
      t.Flag("transfer missed", "passes 1NT with a six-card major");
    }
    return;
  }
  if (t.C == MakeBid(2, NoTrump) && one && (points < invite || points >= game)) {
    t.Flag("notrump invitation", "invites on " + Pts(points));
  } else if (t.C == MakeBid(3, NoTrump) && (one ? points < game : points < invite)) {
    t.Flag("notrump game", "raises to 3NT on " + Pts(points));
  } else if (t.C == MakeBid(3, NoTrump) && points >= 33 - range.Max) {
    t.Flag("notrump game", "settles for game with " + Pts(points) + ", the values of slam");
  }
}

// After Stayman or a transfer and opener's answer.
void JudgeNotrumpContinuation(const TTurn& t, int opening, int ask, int reply) {
  const THand& h = t.H;
  const bool one = t.A.Call(opening) == MakeBid(1, NoTrump);
  const seqc::TPointRange& range = one ? t.Sys.NoTrump : t.Sys.TwoNoTrump;
  const int points = h.Points();
  const int invite = 25 - range.Max, game = 25 - range.Min;
  const TBidCode askCode = t.A.Call(ask), replyCode = t.A.Call(reply);
  const int base = one ? 2 : 3;
  const bool stayman = askCode == MakeBid(base, Clubs);
  const bool transfer = askCode == MakeBid(base, Diamonds) || askCode == MakeBid(base, Hearts);
  if (!stayman && !transfer) return;
  if (transfer && replyCode != MakeBid(base, BidStrain(askCode) + 1)) return;
  const int major = transfer ? BidStrain(replyCode) : -1;
  if (t.C == MakeBid(2, NoTrump) && one && (points < invite || points >= game)) {
    t.Flag("notrump invitation", "invites on " + Pts(points));
    return;
  }
  if (t.C == MakeBid(3, NoTrump) && points < (one ? game : invite)) {
    t.Flag("notrump game", "bids 3NT on " + Pts(points));
    return;
  }
  if (transfer) {
    const int value = points + std::max(0, h.Length(major) - 5);
    if (t.Passes() && one && points >= invite) {
      t.Flag("invitation missed", "passes the transfer with " + Pts(points));
    } else if (one && t.C == MakeBid(3, major) && value >= game + 1) {
      t.Flag("invitation with game values", "invites with " + std::to_string(value) +
                                                " points and " + std::to_string(h.Length(major)) +
                                                " " + SuitName(major));
    }
    return;
  }
  // Stayman found a major: raise it.
  if (!IsSuitBid(replyCode) || !IsMajor(BidStrain(replyCode))) return;
  const int found = BidStrain(replyCode);
  if (h.Length(found) < 4) return;
  const int dummy = DummyPoints(h, found);
  if (one && t.C == MakeBid(3, found) && dummy >= game + 1) {
    t.Flag("invitation with game values", "invites with " + std::to_string(dummy) +
                                              " dummy points");
  } else if (t.C == MakeBid(4, found) && dummy < (one ? invite : invite - 1)) {
    t.Flag("notrump game", "raises to game on " + std::to_string(dummy) + " dummy points");
  } else if (one && t.C == MakeBid(4, found) && points < game && dummy <= game) {
    // Short of game in points and with no shortness to make up for it:
    // the system's invitation.
    t.Flag("notrump game", "raises to game on " + Pts(points) + " and " +
                               std::to_string(dummy) + " dummy points, the invitation's values");
  }
}

// ---------------------------------------------------------------------
// Ace and key-card asking: the answer must tell what the hand holds.

// The trump suit of an ask: the last suit the asking side bid twice, else
// its natural opening suit, else the last suit it bid (a transfer
// completed); -1 when it bid none.
int TrumpOfAsk(const TAuction& a, int seat, int ask) {
  int trump = -1, times[4] = {}, last = -1, opened = -1;
  for (int j = 0; j < ask; ++j) {
    if (a.SeatOf(j) % 2 != seat % 2 || !IsSuitBid(a.Call(j))) continue;
    const int suit = BidStrain(a.Call(j));
    if (++times[suit] >= 2) trump = suit;
    if (j == a.Opening()) opened = a.Shown(j).Suit;
    last = suit;
  }
  if (trump < 0) trump = opened >= 0 ? opened : last;
  return trump;
}

void JudgeAceReply(const TTurn& t, int ask) {
  const THand& h = t.H;
  const TBidCode askCode = t.A.Call(ask);
  const int aces = Aces(h);
  if (askCode == MakeBid(4, Clubs)) {
    // Gerber: 4D 0 or 4 aces, 4H 1, 4S 2, 4NT 3.
    static constexpr TBidCode replies[5] = {MakeBid(4, Diamonds), MakeBid(4, Hearts),
                                            MakeBid(4, Spades), MakeBid(4, NoTrump),
                                            MakeBid(4, Diamonds)};
    if (IsBid(t.C) && BidLevel(t.C) == 4 && t.C != replies[aces]) {
      t.Flag("ace reply", "answers " + CallName(t.C) + " to Gerber with " + std::to_string(aces) +
                              (aces == 1 ? " ace" : " aces"));
    }
    return;
  }
  if (!IsBid(t.C) || BidLevel(t.C) != 5 || BidStrain(t.C) == NoTrump) return;
  const int trump = TrumpOfAsk(t.A, t.Seat, ask);
  if (trump < 0) return;
  TBidCode expected;
  std::string count;
  if (t.Sys.AceAsking == TAceAsking::Aces) {
    static constexpr int strains[5] = {Clubs, Diamonds, Hearts, Spades, Clubs};
    expected = MakeBid(5, strains[aces]);
    count = std::to_string(aces) + (aces == 1 ? " ace" : " aces");
  } else {
    const int keys = aces + h.Holds(trump, 13);
    const bool queen = h.Holds(trump, 12);
    const bool from1430 = t.Sys.AceAsking == TAceAsking::KeyCards1430;
    if (keys == 2) expected = MakeBid(5, queen ? Spades : Hearts);
    else if (keys == 1 || keys == 4) expected = MakeBid(5, from1430 ? Clubs : Diamonds);
    else expected = MakeBid(5, from1430 ? Diamonds : Clubs);
    count = std::to_string(keys) + " key cards" +
            (keys == 2 ? (queen ? " and the queen" : " without the queen") : "");
  }
  if (t.C != expected) {
    t.Flag("ace reply", "answers " + CallName(t.C) + " with " + count);
  }
}

// The asker's slam after partner's answer: not with two aces or key cards
// missing, and with key cards not with one missing unless the asker holds
// the trump queen, partner has shown it or the side knows of ten trumps.
void JudgeSlamAfterAsk(const TTurn& t, int ask, int reply) {
  const TAuction& a = t.A;
  const TBidCode answer = a.Call(reply);
  if (!IsSuitBid(answer) || BidLevel(answer) != 5 || !IsBid(t.C) || BidLevel(t.C) != 6) return;
  const int trump = TrumpOfAsk(a, t.Seat, ask);
  if (trump < 0 || BidStrain(t.C) != trump) return;
  const THand& h = t.H;
  const int aces = Aces(h);
  if (t.Sys.AceAsking == TAceAsking::Aces) {
    // 5C 0 or 4, 5D 1, 5H 2, 5S 3: the more that fits beside the asker's.
    const int shown = BidStrain(answer) == Clubs ? (aces == 0 ? 4 : 0) : BidStrain(answer);
    if (aces + shown <= 2) {
      t.Flag("slam after the ask", "bids " + CallName(t.C) + " with " +
                                       std::to_string(4 - aces - shown) + " aces missing");
    }
    return;
  }
  const int keys = aces + h.Holds(trump, 13);
  const bool from1430 = t.Sys.AceAsking == TAceAsking::KeyCards1430;
  int shown = 2;
  bool queenShown = BidStrain(answer) == Spades;
  if (BidStrain(answer) == Clubs || BidStrain(answer) == Diamonds) {
    const bool oneOrFour = (BidStrain(answer) == Clubs) == from1430;
    shown = oneOrFour ? (keys + 4 <= 5 ? 4 : 1) : (keys + 3 <= 5 ? 3 : 0);
  }
  const int missing = 5 - keys - shown;
  // The trumps partner's first call in the suit showed (a rebid of it over
  // an artificial answer, such as Jacoby's 2NT, shows no more); a raise of
  // the asker's suit shows those of the system's raise of its kind: the
  // jump raise of his opening major the limit raise's, opener's raise of
  // his one-level answer the opener's raise's.
  int partnerTrumps = 0;
  bool askerBid = false;
  for (int j = 0; j < ask && partnerTrumps == 0; ++j) {
    const TBidCode c = a.Call(j);
    if (a.SeatOf(j) == t.Seat && IsSuitBid(c) && BidStrain(c) == trump) askerBid = true;
    if (a.SeatOf(j) != t.Partner()) continue;
    if (a.Shown(j).Suit == trump) partnerTrumps = a.Shown(j).Cards;
    if (!askerBid || !IsSuitBid(c) || BidStrain(c) != trump) continue;
    const TBidCode open = a.Call(a.Opening());
    if (a.SeatOf(a.Opening()) == t.Seat && IsMajor(trump) && open == MakeBid(1, trump) &&
        j == a.Opening() + 2 && c == MakeBid(3, trump)) {
      partnerTrumps = std::max(partnerTrumps, t.Sys.LimitRaiseTrumps);
    } else if (a.SeatOf(a.Opening()) == t.Partner() && a.Shown(a.Opening()).Suit >= 0 &&
               BidLevel(open) == 1 && a.Call(a.Opening() + 2) == MakeBid(1, trump)) {
      partnerTrumps = std::max(partnerTrumps, t.Sys.OpenerRaiseTrumps);
    } else {
      partnerTrumps = std::max(partnerTrumps, t.Sys.RaiseTrumps);
    }
  }
  const bool queen = h.Holds(trump, 12) || queenShown || h.Length(trump) + partnerTrumps >= 10;
  if (missing >= 2 || (missing == 1 && !queen)) {
    t.Flag("slam after the ask",
           "bids " + CallName(t.C) + " with " + std::to_string(missing) +
               (missing == 1 ? " key card" : " key cards") + " missing" +
               (missing == 1 ? " and the trump queen not known" : ""));
  }
}

// ---------------------------------------------------------------------
// The defenders: the first action over the opening, in the next seat or
// the passing-out seat, and its quality.

// The actions each system states for the next seat, in its own figures,
// where they ask more than the general rules of ActionOverSuit and the
// like: the simple overcall on a good five-card suit (two of the top three
// honours, or the ace or king with the jack) with the overcall's points at
// the one level; over 1NT such a suit or one with an honour sequence (the
// "fair" of the conditions) with the two-level points; the takeout double
// of an opening of one or of a weak two with an opening hand by the
// system's own rule, at most one card of their suit and three of every
// other. Each is the rule's name and what the hand holds; empty when the
// hand has none of them.
struct TStated {
  std::string Rule, Why;
  bool Empty() const { return Rule.empty(); }
};

// The fair suit of the conditions: the K or Q second, the A and J on top,
// or K J T, K J 9, Q J T.
bool FairSuit(const THand& h, int suit) {
  if (h.Length(suit) < 3) return false;
  int top[3], found = 0;
  for (int rank = 14; rank >= 2 && found < 3; --rank) {
    if (h.Holds(suit, rank)) top[found++] = rank;
  }
  if (top[1] == 13 || top[1] == 12) return true;
  if (top[0] == 14 && top[1] == 11) return true;
  if (top[0] == 13 && top[1] == 11 && (top[2] == 10 || top[2] == 9)) return true;
  return top[0] == 12 && top[1] == 11 && top[2] == 10;
}

TStated StatedTakeoutDouble(const THand& h, const TSystemValues& sys, int theirs) {
  const int s = h.Length(theirs);
  if (s > 1 || !TakeoutShape(h, theirs) || !OpeningValues(h, sys)) return {};
  return {"takeout double missed", "passes " + Pts(h.Points()) + " with " +
                                       (s == 0 ? "a void" : "a singleton") + " in " +
                                       SuitName(theirs) + " and three or more of every other " +
                                       "suit, the system's takeout double"};
}

TStated StatedActionOverSuit(const THand& h, const TSystemValues& sys, int theirs) {
  const int points = h.Points();
  for (int suit = 3; suit > theirs; --suit) {
    if (h.Length(suit) >= 5 && GoodSuit(h, suit) && sys.Overcall.Holds(points)) {
      return {"overcall missed", "passes " + Pts(points) + " with " +
                                     std::to_string(h.Length(suit)) + " good " + SuitName(suit) +
                                     ", the system's overcall at the one level"};
    }
  }
  return StatedTakeoutDouble(h, sys, theirs);
}

TStated StatedActionOverNotrump(const THand& h, const TSystemValues& sys) {
  const int points = h.Points();
  if (points < sys.TwoLevelOvercall || points > sys.Overcall.Max) return {};
  for (int suit = 3; suit >= 0; --suit) {
    if (h.Length(suit) < 5 || (!GoodSuit(h, suit) && !FairSuit(h, suit))) continue;
    return {"overcall missed", "passes " + Pts(points) + " with " +
                                   std::to_string(h.Length(suit)) + " " + SuitName(suit) +
                                   " headed by honours, the system's two-level overcall"};
  }
  return {};
}

// What the next seat should do over an opening of one of a suit; empty
// when a pass is sound.
std::string ActionOverSuit(const THand& h, const TSystemValues& sys, int theirs) {
  const int points = h.Points();
  const int s = h.Length(theirs);
  for (int suit = 0; suit < 4; ++suit) {
    const int n = h.Length(suit);
    if (suit == theirs || n < 5) continue;
    const bool good = GoodSuit(h, suit), top = h.TopHonours(suit) >= 1;
    if (suit > theirs) {
      if ((good && points >= sys.Overcall.Min + (n >= 6 ? 0 : 1)) ||
          (top && points >= sys.Overcall.Min + (n >= 6 ? 2 : 3)) ||
          points >= sys.Overcall.Min + 4) {
        return "an overcall in " + std::string(SuitName(suit)) + " on " + Pts(points);
      }
      if (sys.WeakJumpOvercalls() && n == 6 && good && sys.WeakJumpOvercall.Holds(points) &&
          (!IsMajor(suit) || h.Length(5 - suit) < 4)) {
        return "a weak jump overcall in " + std::string(SuitName(suit)) + " on " + Pts(points);
      }
    } else if ((good && points >= sys.TwoLevelOvercall - (n >= 6 ? 1 : 0)) ||
               (top && points >= sys.TwoLevelOvercall + 2)) {
      return "a two-level overcall in " + std::string(SuitName(suit)) + " on " + Pts(points);
    } else if (sys.WeakJumpOvercalls() && n >= 7 && good && sys.WeakJumpOvercall.Holds(points)) {
      return "a weak jump overcall in " + std::string(SuitName(suit)) + " on " + Pts(points);
    }
  }
  const bool shape = TakeoutShape(h, theirs);
  bool majorsFour = true;
  for (int major = Hearts; major <= Spades; ++major) {
    if (major != theirs && h.Length(major) < 4) majorsFour = false;
  }
  if (shape && ((s <= 1 && points >= sys.TakeoutDouble) ||
                (s <= 2 && points >= sys.TakeoutDouble + 2) ||
                (s <= 2 && majorsFour && points >= sys.TakeoutDouble))) {
    return "a takeout double on " + Pts(points) + " with " + std::to_string(s) + " " +
           SuitName(theirs);
  }
  if (h.Balanced() && sys.NoTrumpOvercall.Holds(points) && Stopper(h, theirs)) {
    return "a 1NT overcall on a balanced " + Pts(points);
  }
  if (FiveCardSuits(h, theirs) >= 2 && points >= 10) {
    return "a two-suited overcall on " + Pts(points);
  }
  if (points >= 17 && s <= 2) return "a strong action on " + Pts(points);
  return {};
}

// Over a preempt of two or three in a suit.
std::string ActionOverPreempt(const THand& h, const TSystemValues& sys, TBidCode opening) {
  const int theirs = BidStrain(opening), level = BidLevel(opening);
  const int points = h.Points(), s = h.Length(theirs);
  if (TakeoutShape(h, theirs) && ((s <= 1 && points >= 13) || (s <= 2 && points >= 15))) {
    return "a takeout double on " + Pts(points) + " with " + std::to_string(s) + " " +
           SuitName(theirs);
  }
  for (int suit = 0; suit < 4; ++suit) {
    const int n = h.Length(suit);
    if (suit == theirs || n < 5 || !GoodSuit(h, suit)) continue;
    const int at = suit > theirs ? level : level + 1;
    if (at > 4) continue;
    if ((n >= 6 && points >= (at <= 3 ? 12 : 14)) || (points >= (at <= 2 ? 12 : 14) && at <= 3)) {
      return "an overcall in " + std::string(SuitName(suit)) + " on " + Pts(points);
    }
  }
  if (FiveCardSuits(h, theirs) >= 2 && points >= 12) return "a two-suited action on " + Pts(points);
  if (h.Balanced() && points >= sys.NoTrumpOvercall.Min + (level >= 3 ? 1 : 0) &&
      Stopper(h, theirs)) {
    return "notrump on a balanced " + Pts(points);
  }
  if (points >= 18 && s <= 2) return "a strong action on " + Pts(points);
  return {};
}

// Over 1NT.
std::string ActionOverNotrump(const THand& h, const TSystemValues& sys) {
  const int points = h.Points();
  for (int suit = 0; suit < 4; ++suit) {
    if (h.Length(suit) >= 6 && GoodSuit(h, suit) && points >= 8) {
      return "a two-level overcall in " + std::string(SuitName(suit)) + " on " + Pts(points);
    }
  }
  if (FiveCardSuits(h) >= 2 && points >= 10) return "a two-suited overcall on " + Pts(points);
  if (points >= sys.NoTrump.Max + 1) return "a double on " + Pts(points);
  return {};
}

// The passing-out seat after one of a suit and two passes.
std::string BalancingAction(const THand& h, int theirs) {
  const int points = h.Points(), s = h.Length(theirs);
  for (int suit = 0; suit < 4; ++suit) {
    const int n = h.Length(suit);
    if (suit == theirs || n < 5) continue;
    const bool top = h.TopHonours(suit) >= 1;
    if (suit > theirs ? ((top && points >= 8) || points >= 10)
                      : ((GoodSuit(h, suit) || n >= 6) && points >= 10)) {
      return "a balancing overcall in " + std::string(SuitName(suit)) + " on " + Pts(points);
    }
  }
  if (TakeoutShape(h, theirs) && s <= 2 && points >= 10) {
    return "a balancing double on " + Pts(points);
  }
  if (points >= 12 && s <= 4) return "a balancing action on " + Pts(points);
  return {};
}

// Over the opponents' one of a suit raised to two: an opening hand with a
// suit or the shape, or a headed suit with the two-level overcall's
// points, comes in.
std::string ActionOverRaise(const THand& h, const TSystemValues& sys, int theirs) {
  const int points = h.Points(), s = h.Length(theirs);
  for (int suit = 0; suit < 4; ++suit) {
    if (suit != theirs && HeadedSuit(h, suit) && (suit > theirs || h.Length(suit) >= 6) &&
        points >= sys.TwoLevelOvercall) {
      return "a two-level bid in " + std::string(SuitName(suit)) + " on " + Pts(points);
    }
  }
  if (TakeoutShape(h, theirs) && s <= 1 && points >= 12) {
    return "a takeout double on " + Pts(points);
  }
  // Their minor raised: both majors, two of theirs and the double's points.
  if (!IsMajor(theirs) && s <= 2 && h.Length(Hearts) >= 4 && h.Length(Spades) >= 4 &&
      points >= sys.TakeoutDouble) {
    return "a takeout double on " + Pts(points) + " with both majors";
  }
  if (FiveCardSuits(h, theirs) >= 2 && points >= 11) return "a two-suited bid on " + Pts(points);
  for (int suit = 0; suit < 4; ++suit) {
    const int n = h.Length(suit);
    if (suit == theirs || n < 5 || !GoodSuit(h, suit)) continue;
    if ((suit > theirs && points >= 12) || (n >= 6 && points >= 11)) {
      return "a bid in " + std::string(SuitName(suit)) + " on " + Pts(points);
    }
  }
  if (points >= 17) return "a strong action on " + Pts(points);
  return {};
}

// The passing-out seat over a weak two: a suit, the shape or the points.
std::string BalancingOverWeakTwo(const THand& h, int theirs) {
  const int points = h.Points(), s = h.Length(theirs);
  for (int suit = theirs + 1; suit < 4; ++suit) {
    if (h.Length(suit) >= 5 && h.TopHonours(suit) >= 1 && points >= 10) {
      return "a balancing overcall in " + std::string(SuitName(suit)) + " on " + Pts(points);
    }
  }
  if (TakeoutShape(h, theirs) && s <= 2 && points >= 11) {
    return "a balancing double on " + Pts(points);
  }
  // Two five-card suits, one of them headed by the A, the K or the Q J.
  bool headed = false;
  for (int suit = 0; suit < 4; ++suit) headed |= suit != theirs && HeadedSuit(h, suit);
  if (FiveCardSuits(h, theirs) >= 2 && headed && points >= 9) {
    return "two five-card suits and " + Pts(points);
  }
  if (points >= 14 && s <= 3) return "a balancing action on " + Pts(points);
  return {};
}

// A holding that doubles their artificial bid of the suit (Stayman's
// clubs, a transfer's diamonds or hearts) for the lead: three of the four
// top honours at its head, or five cards with two of the A, K and Q.
bool LeadDirectingSuit(const THand& h, int suit) {
  const int n = h.Length(suit);
  if (n >= 5 && h.TopHonours(suit) >= 2) return true;
  if (n < 3) return false;
  int top = 0, seen = 0;
  for (int rank = 14; rank >= 2 && seen < 3; --rank) {
    if (!h.Holds(suit, rank)) continue;
    ++seen;
    top += rank >= 11;
  }
  return top == 3 && h.TopHonours(suit) >= 2;
}

// The seat after the opening, its partner and the opener's partner: over
// their Stayman the lead-directing double, over their preemptive jump to
// game the system's takeout double, over their one-level answer the
// system's overcall and unusual 2NT.
void JudgeFourthSeat(const TTurn& t, int opening) {
  const TAuction& a = t.A;
  const THand& h = t.H;
  const TSystemValues& sys = t.Sys;
  const TBidCode open = a.Call(opening), answer = a.Call(opening + 2);
  const int points = h.Points();
  if (!t.Passes()) return;
  if ((open == MakeBid(1, NoTrump) && answer == MakeBid(2, Clubs)) ||
      (open == MakeBid(2, NoTrump) && answer == MakeBid(3, Clubs))) {
    if (LeadDirectingSuit(h, Clubs)) {
      t.Flag("lead-directing double missed", "passes their Stayman with " +
                                                 std::to_string(h.Length(Clubs)) +
                                                 " clubs headed by honours");
    }
    return;
  }
  // Their transfer over 1NT: a double of it shows the suit bid.
  if (open == MakeBid(1, NoTrump) &&
      (answer == MakeBid(2, Diamonds) || answer == MakeBid(2, Hearts))) {
    const int suit = BidStrain(answer);
    if (LeadDirectingSuit(h, suit)) {
      t.Flag("lead-directing double missed", "passes their transfer with " +
                                                 std::to_string(h.Length(suit)) + " " +
                                                 SuitName(suit) + " headed by honours");
    }
    return;
  }
  const int strain = BidStrain(open);
  // Their weak two raised to three: the seat behind it judged as over a
  // preempt at the three level.
  if (BidLevel(open) == 2 && strain != NoTrump && sys.WeakTwoSuits[strain] &&
      a.Shown(opening).Suit >= 0 && answer == MakeBid(3, strain)) {
    if (const std::string action = ActionOverPreempt(h, sys, answer); !action.empty()) {
      t.Flag("action missed", "passes their raised weak two with " + action);
    }
    return;
  }
  if (BidLevel(open) != 1 || strain == NoTrump || a.Shown(opening).Suit < 0) return;
  if (answer == MakeBid(4, strain) && IsMajor(strain)) {
    if (const TStated stated = StatedTakeoutDouble(h, sys, strain); !stated.Empty()) {
      t.Flag(stated.Rule, stated.Why + ", over their jump to game");
    }
    return;
  }
  if (!IsBid(answer) || BidLevel(answer) != 1) return;
  const int theirs = BidStrain(answer);
  if (theirs != NoTrump) {
    for (int suit = 3; suit > theirs; --suit) {
      if (suit == strain || h.Length(suit) < 5 || !sys.Overcall.Holds(points)) continue;
      // A good or honour-sequence suit, or six cards headed by the A, the K
      // or the Q J with two points over the overcall's least.
      const bool sixHeaded = h.Length(suit) >= 6 && HeadedSuit(h, suit) &&
                             points >= sys.Overcall.Min + 2;
      if (!(GoodSuit(h, suit) || FairSuit(h, suit) || sixHeaded)) continue;
      t.Flag("overcall missed", "passes " + Pts(points) + " with " +
                                    std::to_string(h.Length(suit)) + " " + SuitName(suit) +
                                    " headed by honours over their " + CallName(answer));
      return;
    }
  }
  if (IsMajor(strain) && (theirs == NoTrump || IsMajor(theirs)) && sys.TwoSuiters.UnusualNotrump &&
      h.Length(Clubs) >= 5 && h.Length(Diamonds) >= 5 && points >= sys.TwoSuiters.Least) {
    t.Flag("two-suiter missed", "passes " + Pts(points) + " with both minors, the unusual 2NT");
  }
}

// Their strong artificial opening of two (2C, or a 2D that is neither a
// weak nor a strong two): the seat after it, and the seat after its answer
// when partner passed, overcall at the two level with six good cards and
// the two-level overcall's points, to direct the lead and take room.
// True when the call was judged so.
bool JudgeOverStrongOpening(const TTurn& t, int opening) {
  const TAuction& a = t.A;
  const TBidCode open = a.Call(opening);
  if (BidLevel(open) != 2 || (BidStrain(open) != Clubs && BidStrain(open) != Diamonds) ||
      a.Shown(opening).Suit >= 0) {
    return false;
  }
  const bool direct = t.I == opening + 1;
  const bool overAnswer = t.I == opening + 3 && a.Call(opening + 1) == CallPass &&
                          IsBid(a.Call(opening + 2));
  if (!direct && !overAnswer) return false;
  if (!t.Passes()) return true;
  const TBidCode last = a.LastBidCode(t.I);
  const int points = t.H.Points();
  for (int suit = 3; suit >= 0; --suit) {
    if (t.H.Length(suit) < 6 || !GoodSuit(t.H, suit) || CheapestLevel(last, suit) != 2 ||
        points < t.Sys.TwoLevelOvercall) {
      continue;
    }
    t.Flag("overcall missed", "passes " + Pts(points) + " with six good " +
                                  std::string(SuitName(suit)) + " over their strong " +
                                  CallName(open) + (direct ? "" : " and its answer"));
    return true;
  }
  return true;
}

void JudgeDefenderFirstAction(const TTurn& t) {
  const TAuction& a = t.A;
  const int opening = a.Opening();
  const TBidCode open = a.Call(opening);
  const THand& h = t.H;
  const TSystemValues& sys = t.Sys;
  const int level = BidLevel(open), strain = BidStrain(open);
  const bool natural = a.Shown(opening).Suit >= 0 || strain == NoTrump;
  const bool direct = t.I == opening + 1;
  const bool balancing = t.I == opening + 3 && a.Call(opening + 1) == CallPass &&
                         a.Call(opening + 2) == CallPass;
  if (JudgeOverStrongOpening(t, opening)) return;
  if (t.Passes()) {
    if (t.I == opening + 3 && level == 1 && strain != NoTrump && a.Shown(opening).Suit >= 0 &&
        a.Call(opening + 1) == CallPass && a.Call(opening + 2) == MakeBid(2, strain)) {
      const std::string action = ActionOverRaise(h, sys, strain);
      if (!action.empty()) t.Flag("action missed", "passes the raise with " + action);
      return;
    }
    if (t.I == opening + 3 && a.Call(opening + 1) == CallPass &&
        a.Call(opening + 2) != CallPass) {
      JudgeFourthSeat(t, opening);
      return;
    }
    if (!natural || (!direct && !balancing)) return;
    std::string action;
    if (direct && level == 1 && strain != NoTrump) {
      if (const std::string two = SystemTwoSuiter(h, sys, strain); !two.empty()) {
        t.Flag("two-suiter missed", "passes " + Pts(h.Points()) + " with " + two);
        return;
      }
    }
    if (level == 1 && strain != NoTrump) {
      action = direct ? ActionOverSuit(h, sys, strain) : BalancingAction(h, strain);
    } else if (open == MakeBid(1, NoTrump)) {
      action = ActionOverNotrump(h, sys);
      if (action.empty() && balancing) {
        for (int suit = 0; suit < 4; ++suit) {
          if (h.Length(suit) >= 6 && GoodSuit(h, suit) && h.Points() >= 7) {
            action = "a balancing overcall in " + std::string(SuitName(suit));
          }
        }
        if (h.Points() >= sys.NoTrump.Min) action = "a balancing double on " + Pts(h.Points());
      }
    } else if (direct && strain != NoTrump && a.Shown(opening).Suit >= 0 &&
               ((level == 2 && sys.WeakTwoSuits[strain]) || level == 3)) {
      action = ActionOverPreempt(h, sys, open);
    } else if (balancing && level == 2 && strain != NoTrump && sys.WeakTwoSuits[strain]) {
      action = BalancingOverWeakTwo(h, strain);
    }
    if (!action.empty()) {
      t.Flag(balancing ? "balance missed" : "action missed",
             "passes with " + action);
      return;
    }
    // What the system itself states, where it asks more than the rules
    // above.
    if (!direct) return;
    TStated stated;
    if (level == 1 && strain != NoTrump) stated = StatedActionOverSuit(h, sys, strain);
    else if (open == MakeBid(1, NoTrump)) stated = StatedActionOverNotrump(h, sys);
    else if (level == 2 && strain != NoTrump && sys.WeakTwoSuits[strain] &&
             a.Shown(opening).Suit >= 0) {
      stated = StatedTakeoutDouble(h, sys, strain);
    }
    if (!stated.Empty()) t.Flag(stated.Rule, stated.Why);
    return;
  }
  // The quality of the action taken, in the next seat or the passing-out seat.
  if (!direct && !balancing) return;
  const int points = h.Points();
  const TRole role = a.Role(t.I);
  if (role == TRole::Overcall && IsSuitBid(t.C) && IsBid(open)) {
    const int suit = BidStrain(t.C), n = h.Length(suit);
    const int shown = a.Shown(t.I).Cards;
    const bool overNotrump = strain == NoTrump;
    if (shown >= 6 && level == 1 && strain != NoTrump) {
      if (!sys.WeakJumpOvercalls()) return;
      if (n < 6) {
        t.Flag("jump overcall", "jumps in " + std::string(SuitName(suit)) + " with " +
                                    std::to_string(n) + " cards");
      } else if (!sys.WeakJumpOvercall.Holds(points)) {
        t.Flag("jump overcall", "makes a weak jump overcall on " + Pts(points));
      }
      return;
    }
    if (level != 1) return;
    const int at = BidLevel(t.C);
    const int least = balancing ? sys.Overcall.Min - 2 : sys.Overcall.Min;
    if (overNotrump) {
      const bool second = [&] {
        for (int other = 0; other < 4; ++other) {
          if (other != suit && h.Length(other) >= 4) return true;
        }
        return false;
      }();
      if (n < 5 ||
          (n == 5 && (!(GoodSuit(h, suit) || second) || points < sys.TwoLevelOvercall)) ||
          (n >= 6 && (h.TopHonours(suit) == 0 || points < 7))) {
        t.Flag("overcall", "overcalls 1NT with " + std::to_string(n) + " " + SuitName(suit) +
                               " and " + Pts(points));
      }
      return;
    }
    if (n < 5) {
      t.Flag("overcall", "overcalls with " + std::to_string(n) + " cards");
    } else if (points > sys.Overcall.Max + 1) {
      t.Flag("overcall", "overcalls on " + Pts(points) + ", a double first");
    } else if (at == 1 && (points < least || (h.TopHonours(suit) == 0 && points < least + 3))) {
      t.Flag("overcall", "overcalls on " + Pts(points) + " and " +
                             (GoodSuit(h, suit) ? "a good suit" : "a poor suit"));
    } else if (at == 2 && direct && n == 6 && GoodSuit(h, suit) && sys.WeakJumpOvercalls() &&
               sys.WeakJumpOvercall.Holds(points) && points < sys.TwoLevelOvercall) {
      // Six good cards and a weak jump overcall's points: the jump shows
      // this hand, and the simple overcall promises the two level's values.
      t.Flag("overcall", "overcalls at the two level on " + Pts(points) +
                             " and six good cards, a weak jump overcall");
    } else if (at == 2 && (points < sys.TwoLevelOvercall - 1 - (balancing ? 2 : 0) ||
                           (n == 5 && (h.TopHonours(suit) == 0 ||
                                       (!GoodSuit(h, suit) && points < sys.TwoLevelOvercall))))) {
      t.Flag("overcall", "overcalls at the two level on " + Pts(points) +
                             (GoodSuit(h, suit) ? "" : " and a poor suit"));
    }
    return;
  }
  if (role == TRole::Overcall && t.C == MakeBid(1, NoTrump) && level == 1 && strain != NoTrump) {
    const int least = sys.NoTrumpOvercall.Min - (balancing ? 4 : 0);
    const int most = sys.NoTrumpOvercall.Max - (balancing ? 3 : 0);
    if (points < least || points > most) {
      t.Flag("notrump overcall", "overcalls 1NT on " + Pts(points));
    } else if (!h.Balanced()) {
      t.Flag("notrump overcall", "overcalls 1NT unbalanced");
    } else if (!Stopper(h, strain)) {
      t.Flag("notrump overcall", "overcalls 1NT without a stopper in " +
                                     std::string(SuitName(strain)));
    }
    return;
  }
  if (role == TRole::TakeoutDouble && strain != NoTrump && a.Shown(opening).Suit >= 0) {
    const int s = h.Length(strain);
    if (points >= 17) return;
    if (points < sys.TakeoutDouble - (balancing ? 3 : 1)) {
      t.Flag("takeout double", "doubles on " + Pts(points));
      return;
    }
    if (s >= 3) {
      t.Flag("takeout double", "doubles with " + std::to_string(s) + " " + SuitName(strain));
      return;
    }
    for (int major = Hearts; major <= Spades; ++major) {
      if (major != strain && h.Length(major) <= 2) {
        t.Flag("takeout double", "doubles with " + std::to_string(h.Length(major)) + " " +
                                     SuitName(major));
        return;
      }
    }
  }
}

// Partner's overcall or takeout double answered with a bid. The cue bid
// of their minor over the double is for a hand with no clear choice, both
// majors say: with one major and under game values the hand jumps in it.
// The raise of the overcall to three over their bid holds more than eight
// trumps' worth: a fourth trump or some shape, not a flat three.
void JudgeAdvancersBid(const TTurn& t, int action) {
  const TAuction& a = t.A;
  const THand& h = t.H;
  const int points = h.Points();
  const TBidCode theirs = a.Call(t.I - 1);
  if (a.Role(action) == TRole::TakeoutDouble) {
    const TBidCode doubled = a.LastBidCode(action);
    if (!IsSuitBid(doubled) || IsMajor(BidStrain(doubled)) || theirs != CallPass ||
        t.C != MakeBid(BidLevel(doubled) + 1, BidStrain(doubled))) {
      return;
    }
    const int majors = (h.Length(Hearts) >= 4) + (h.Length(Spades) >= 4);
    if (majors == 1 && points < 12) {
      t.Flag("cue bid", "cue-bids their " + std::string(SuitName(BidStrain(doubled))) +
                            " with one major and " + Pts(points) + ", the jump answer's values");
    }
    return;
  }
  const TShown shown = a.Shown(action);
  if (shown.Suit < 0 || shown.Cards != 5 || !IsBid(theirs) ||
      t.C != MakeBid(3, shown.Suit) || CheapestLevel(theirs, shown.Suit) != 3) {
    return;
  }
  if (h.Length(shown.Suit) == 3 && Shortest(h) >= 3 && points < 10) {
    t.Flag("competitive raise", "raises to three with three trumps and a flat " + Pts(points) +
                                    ": eight trumps, the two level");
  }
}

// Partner's overcall or takeout double, and the next opponent's call.
void JudgeAdvance(const TTurn& t, int action) {
  const TAuction& a = t.A;
  const THand& h = t.H;
  const int points = h.Points();
  const TBidCode theirs = a.Call(t.I - 1);
  if (!t.Passes()) {
    JudgeAdvancersBid(t, action);
    return;
  }
  if (a.Role(action) == TRole::TakeoutDouble) {
    const TBidCode doubled = a.LastBidCode(action);
    if (!IsSuitBid(doubled)) return;
    const int suit = BidStrain(doubled);
    if (theirs == CallPass) {
      if (h.Length(suit) < 5 || h.TopHonours(suit) < 2) {
        t.Flag("double left in", "passes partner's takeout double with " +
                                     std::to_string(h.Length(suit)) + " " + SuitName(suit));
      }
      return;
    }
    if (!IsBid(theirs)) return;
    for (int other = 0; other < 4; ++other) {
      if (a.SideBid((t.Seat + 1) % 4, other, t.I) || h.Length(other) < 5) continue;
      if (CheapestLevel(theirs, other) <= 2 && points >= 6) {
        t.Flag("free answer missed", "passes five " + std::string(SuitName(other)) + " and " +
                                         Pts(points));
        return;
      }
    }
    // Over their raise to two the double asked for the unbid major: four
    // cards of it and 6 points compete at the two level.
    for (int major = Hearts; major <= Spades; ++major) {
      if (theirs != MakeBid(2, suit) || major == suit || h.Length(major) < 4 ||
          CheapestLevel(theirs, major) != 2 || points < 6) {
        continue;
      }
      t.Flag("free answer missed", "passes four " + std::string(SuitName(major)) + " and " +
                                       Pts(points) + " over their raise");
      return;
    }
    if (points >= 9) t.Flag("free answer missed", "passes " + Pts(points));
    return;
  }
  const TShown shown = a.Shown(action);
  if (shown.Suit < 0) return;
  const int suit = shown.Suit;
  const int n = h.Length(suit);
  const int level = CheapestLevel(a.LastBidCode(t.I), suit);
  const int dummy = DummyPoints(h, suit);
  if ((n >= 3 && points >= 8 && level <= 2 && shown.Cards >= 5) ||
      (n >= 4 && dummy >= 6 && points >= 4 && level <= shown.Cards + n - 6)) {
    t.Flag("support not raised", "passes partner's overcall with " + std::to_string(n) + " " +
                                     SuitName(suit) + " and " + std::to_string(dummy) +
                                     " dummy points");
  } else if (points >= 12 && shown.Cards == 5) {
    t.Flag("values not shown", "passes partner's overcall with " + Pts(points));
  }
}

// The passing-out seat when the opponents stop low in a suit they agreed,
// the seat's side having only passed: protection.
void JudgeProtection(const TTurn& t) {
  const TAuction& a = t.A;
  const TBidCode last = a.LastBidCode(t.I);
  if (!IsSuitBid(last) || BidLevel(last) < 2 || BidLevel(last) > 3 || a.Doubled(t.I)) return;
  const int suit = BidStrain(last);
  const int opener = a.SeatOf(a.Opening());
  if (opener % 2 == t.Seat % 2) return;
  // Both opponents bid the suit: a fit found.
  const int lastBid = a.LastBidBefore(t.I);
  bool agreed = a.FitFound(t.I);
  // A transfer over a notrump opening, completed: the transfer showed five
  // cards.
  const TBidCode open = a.Call(a.Opening());
  const bool transfer = lastBid >= 2 && suit >= (BidLevel(last) == 2 ? Hearts : Diamonds) &&
                        a.SeatOf(a.Opening()) == a.SeatOf(lastBid) && BidStrain(open) == NoTrump &&
                        BidLevel(open) <= 2 &&
                        a.Call(lastBid - 2) == MakeBid(BidLevel(last), suit - 1);
  agreed |= transfer;
  if (a.SeatOf(lastBid) % 2 != opener % 2 || !agreed) return;
  const THand& h = t.H;
  const int points = h.Points(), s = h.Length(suit);
  if (BidLevel(last) == 3) {
    // At the three level: a singleton of theirs and 11 points, or the
    // shape of a double with two and 12.
    if ((s <= 1 && points >= 11) || (s == 2 && TakeoutShape(h, suit) && points >= 12)) {
      t.Flag("protection missed", "lets them play " + CallName(last) + " with " +
                                      std::to_string(s) + " " + SuitName(suit) + " and " +
                                      Pts(points));
    }
    return;
  }
  // Over a fit found in a suit auction the double comes from 8 points
  // with two of theirs; behind a strong notrump's transfer it needs a
  // singleton and 9.
  if (TakeoutShape(h, suit) && (transfer ? s <= 1 && points >= 9 : s <= 2 && points >= 8)) {
    t.Flag("protection missed", "lets them play " + CallName(last) + " with " + std::to_string(s) +
                                    " " + SuitName(suit) + " and " + Pts(points));
    return;
  }
  for (int other = 0; other < 4; ++other) {
    if (other == suit || h.Length(other) < 5) continue;
    if (CheapestLevel(last, other) <= 2 && s <= 2 &&
        (h.TopHonours(other) > 0 ? points >= 9 : !transfer && points >= 10)) {
      t.Flag("protection missed", "lets them play " + CallName(last) + " with five " +
                                      SuitName(other) + " and " + Pts(points));
      return;
    }
  }
}

// The passing-out seat of a side that has only passed, the opponents in a
// low contract: six cards headed by the ace, king or queen and jack that can
// be bid at the two level come in.
void JudgeSixCardBalance(const TTurn& t) {
  const TBidCode last = t.A.LastBidCode(t.I);
  if (!IsBid(last) || BidLevel(last) > 2 || t.A.Doubled(t.I)) return;
  const THand& h = t.H;
  for (int suit = 0; suit < 4; ++suit) {
    const int n = h.Length(suit);
    if (n < 6 || !HeadedSuit(h, suit) || t.A.SideBid((t.Seat + 1) % 4, suit, t.I)) continue;
    if (CheapestLevel(last, suit) <= 2 && h.Points() >= 9) {
      t.Flag("balance missed", "lets them play " + CallName(last) + " with " + std::to_string(n) +
                                   " " + SuitName(suit) + " and " + Pts(h.Points()));
      return;
    }
  }
}

// The passing-out seat of a side that has only passed, the opponents
// stopped in two of a suit they have not agreed, responder having answered
// at the one level: a six-card suit that can be bid at the two level comes
// in with 11 points whatever its quality (with an honour at its head from
// 9, as in every passing-out seat); and where their only suit is the one
// they stopped in, a singleton of it or a void with three cards or more of
// every other suit doubles with 10.
void JudgeLimitedBalance(const TTurn& t) {
  const TAuction& a = t.A;
  const int opening = a.Opening();
  const TBidCode open = a.Call(opening);
  const TBidCode last = a.LastBidCode(t.I);
  if (!IsSuitBid(open) || BidLevel(open) != 1 || !IsSuitBid(last) || BidLevel(last) != 2 ||
      a.Doubled(t.I)) {
    return;
  }
  const int opener = a.SeatOf(opening);
  if (opener % 2 == t.Seat % 2) return;
  const std::vector<int> answers = a.ActionsOf((opener + 2) % 4, t.I);
  if (answers.empty() || BidLevel(a.Call(answers[0])) != 1 || answers.size() > 2) return;
  if (a.FitFound(t.I)) return;
  const int suit = BidStrain(last);
  for (int j = 0; j < a.LastBidBefore(t.I); ++j) {
    if (a.SeatOf(j) % 2 == opener % 2 && !IsBid(a.Call(j)) && a.Call(j) != CallPass) return;
  }
  const THand& h = t.H;
  const int points = h.Points();
  if (points < 10) return;
  bool onlySuit = true;
  for (int s = 0; s < 4; ++s) {
    if (s == suit) continue;
    const bool theirs = a.SideBid(opener, s, t.I);
    onlySuit &= !theirs;
    if (!theirs && h.Length(s) >= 6 && CheapestLevel(last, s) <= 2 && points >= 11) {
      t.Flag("balance missed", "lets them play " + CallName(last) + " with " +
                                   std::to_string(h.Length(s)) + " " + SuitName(s) + " and " +
                                   Pts(points));
      return;
    }
  }
  if (onlySuit && h.Length(suit) <= 1 && TakeoutShape(h, suit)) {
    t.Flag("balance missed", "lets them play " + CallName(last) + " with " +
                                 std::to_string(h.Length(suit)) + " " + SuitName(suit) + " and " +
                                 Pts(points));
  }
}

// Opener in the passing-out seat after their simple overcall of his one
// of a suit and partner's pass. Where partner's double of the overcall
// would have been negative, his pass may hide the penalty double he could
// not make: opener short in their suit reopens. (A weak jump overcall has
// no such trap behind it.)
void JudgeReopening(const TTurn& t, int opening) {
  const TAuction& a = t.A;
  if (t.I != opening + 4 || a.Role(opening + 1) != TRole::Overcall ||
      a.Shown(opening + 1).Cards != 5) {
    return;
  }
  const TBidCode overcall = a.Call(opening + 1);
  if (!IsSuitBid(overcall) || BidLevel(overcall) > t.Sys.NegativeDoubleLevel ||
      !t.Sys.NegativeDouble || a.Call(opening + 2) != CallPass ||
      a.Call(opening + 3) != CallPass) {
    return;
  }
  const int theirs = BidStrain(overcall), s = t.H.Length(theirs);
  if (s <= 2) {
    t.Flag("reopening missed", "passes out " + CallName(overcall) + " with " + std::to_string(s) +
                                   " " + SuitName(theirs) +
                                   ", where partner's double would have been negative");
  }
}

// The takeout double of their one of a suit, partner's simple answer in a
// suit, the opponents silent: a doubler who passes it is a minimum. With
// four cards of the answer and 18 dummy points (15 and a singleton) he
// raises.
void JudgeDoublerAfterAnswer(const TTurn& t, int dbl, int answer) {
  const TAuction& a = t.A;
  const TBidCode doubled = a.LastBidCode(dbl);
  const TBidCode bid = a.Call(answer);
  if (!t.Passes() || answer != dbl + 2 || t.I != answer + 2 || a.Call(dbl + 1) != CallPass ||
      a.Call(t.I - 1) != CallPass || !IsSuitBid(doubled) || !IsSuitBid(bid)) {
    return;
  }
  const int suit = BidStrain(bid);
  if (BidLevel(doubled) != 1 || suit == BidStrain(doubled) ||
      BidLevel(bid) != CheapestLevel(doubled, suit)) {
    return;
  }
  if (t.H.Length(suit) >= 4 && DummyPoints(t.H, suit) >= 18) {
    t.Flag("raise missed", "doubled, then passes partner's " + CallName(bid) +
                               " with four of it and " + std::to_string(DummyPoints(t.H, suit)) +
                               " dummy points");
  }
}

// A seat that opened or overcalled in a suit, or doubled, passing out the
// opponents' low contract: his long suit or his extra values.
void JudgeSecondTurn(const TTurn& t, int action) {
  const TAuction& a = t.A;
  const TBidCode last = a.LastBidCode(t.I);
  if (!IsBid(last) || a.SeatOf(a.LastBidBefore(t.I)) % 2 == t.Seat % 2 || a.Doubled(t.I)) return;
  const THand& h = t.H;
  const int points = h.Points();
  if (a.Role(action) == TRole::TakeoutDouble) {
    if (!IsSuitBid(last) || BidLevel(last) > 2) return;
    const int s = h.Length(BidStrain(last));
    if (s <= 1 && points >= 16) {
      t.Flag("long suit sold out", "doubled, then lets them play " + CallName(last) + " with " +
                                       Pts(points));
    }
    return;
  }
  const TShown shown = a.Shown(action);
  if (shown.Suit < 0 || BidLevel(last) > 3) return;
  // The overcaller at the top of his range, short in the suit they found
  // and stopped in at the two level, competes again.
  if (a.Role(action) == TRole::Overcall && IsSuitBid(last) && BidLevel(last) == 2 &&
      shown.Cards == 5 && BidStrain(last) != shown.Suit) {
    const int theirs = BidStrain(last);
    if (a.FitFound(t.I) && h.Length(theirs) <= 1 && points >= t.Sys.Overcall.Max - 2) {
      t.Flag("competition missed", "overcalled, then lets them play " + CallName(last) +
                                       " with " + std::to_string(h.Length(theirs)) + " " +
                                       SuitName(theirs) + " and " + Pts(points));
      return;
    }
  }
  // A preempt has told its story.
  if (action == a.Opening() && BidLevel(a.Call(action)) >= 2) return;
  const int suit = shown.Suit;
  const int n = h.Length(suit);
  // Their cue bid of the suit.
  if (IsSuitBid(last) && BidStrain(last) == suit) return;
  if (n < 6 || !GoodSuit(h, suit)) return;
  const int level = CheapestLevel(last, suit);
  const int theirs = IsSuitBid(last) ? h.Length(BidStrain(last)) : 13;
  if (level <= 2 || (level == 3 && (n >= 7 || points >= 15 ||
                                     (points >= 13 && (h.TopHonours(suit) == 3 || theirs <= 1))))) {
    t.Flag("long suit sold out", "lets them play " + CallName(last) + " with " +
                                     std::to_string(n) + " good " + SuitName(suit));
  }
}

// An opener or overcaller whose partner raised his suit to two, the
// opponents bidding three of a lower suit over it: with six cards of his
// own the side holds nine trumps, and the law of total tricks takes it to
// the three level.
void JudgeCompetitiveRebid(const TTurn& t, int action, int raise) {
  const TAuction& a = t.A;
  const TShown shown = a.Shown(action);
  if (!t.Passes() || shown.Suit < 0 || a.Doubled(t.I)) return;
  const int suit = shown.Suit;
  if (a.Call(raise) != MakeBid(2, suit)) return;
  const int lastBid = a.LastBidBefore(t.I);
  if (lastBid <= raise || a.SeatOf(lastBid) % 2 == t.Seat % 2) return;
  const TBidCode theirs = a.Call(lastBid);
  if (!IsSuitBid(theirs) || BidLevel(theirs) != 3 || BidStrain(theirs) >= suit) return;
  if (const int n = t.H.Length(suit); n >= 6) {
    t.Flag("competition missed", "lets them have " + CallName(theirs) + " with " +
                                     std::to_string(n) + " " + SuitName(suit) +
                                     " after partner's raise");
  }
}

// The end of the auction: a seat that knows of nine trumps or more for
// its side (its own cards and what partner's calls showed) lets the
// opponents play two of a suit, when three of the fit is still open to it.
void JudgeSoldOut(const TAuction& a, std::vector<TFlag>& out) {
  const int last = a.LastBidBefore(a.Count());
  if (last < 0 || a.Doubled(a.Count())) return;
  const TBidCode contract = a.Call(last);
  if (!IsSuitBid(contract) || BidLevel(contract) > 2) return;
  const int declaring = a.SeatOf(last) % 2;
  auto soldOut = [&](int seat, int j, int suit, int held, int points) {
    out.push_back({seat, j, "ten-card fit sold out",
                   "lets them play " + CallName(contract) + " with " + std::to_string(held) + " " +
                       SuitName(suit) + " between the hands, " +
                       std::to_string(a.HandOfSeat(seat).Length(suit)) + " of them, and " +
                       Pts(points)});
  };
  for (int j = last + 1; j < a.Count(); ++j) {
    const int seat = a.SeatOf(j);
    if (seat % 2 == declaring || a.Call(j) != CallPass) continue;
    const THand& h = a.HandOfSeat(seat);
    // A seat that has not bid needs values of its own to come in.
    if (a.ActionsOf(seat, a.Count()).empty() && h.Points() < 6) continue;
    for (int suit = 0; suit < 4; ++suit) {
      if (suit == BidStrain(contract)) continue;
      // What partner showed in the suit, and what the seat itself showed
      // when partner raised it.
      int partnerShows = 0;
      for (int k = 0; k < last; ++k) {
        if (a.SeatOf(k) == (seat + 2) % 4 && a.Shown(k).Suit == suit) {
          partnerShows = std::max(partnerShows, a.Shown(k).Cards);
        }
      }
      if (partnerShows == 0) continue;
      const THand& partner = a.HandOfSeat((seat + 2) % 4);
      const int fit = h.Length(suit) + partnerShows;
      const int held = h.Length(suit) + partner.Length(suit);
      const int level = CheapestLevel(contract, suit);
      const int points = h.Points() + partner.Points();
      // Ten trumps: the law of total tricks takes the side to the three
      // level whatever the points, when the seat knows of them; knowing
      // of nine, with the tenth there and the points, too.
      if (level <= 3 && held >= 10 &&
          ((fit >= 10 && points >= 14) || (fit >= 9 && points >= 16))) {
        soldOut(seat, j, suit, held, points);
        break;
      }
      if (fit >= 9 && level <= fit - 6 && level <= 3 && points >= 17) {
        out.push_back({seat, j, "sold out",
                       "lets them play " + CallName(contract) + " knowing of " +
                           std::to_string(fit) + " " + SuitName(suit) + " with " +
                           std::to_string(h.Length(suit)) + " of them"});
        break;
      }
    }
  }
  // Ten trumps between the two hands and 16 points: a seat holding five
  // or more of them headed by the A, the K or the Q J, with 8 points of
  // its own, has a suit to bid, and passing it out to two of theirs lets
  // them make a contract the side could have outbid.
  const int seat1 = (declaring + 1) % 4, seat2 = (declaring + 3) % 4;
  const int points = a.HandOfSeat(seat1).Points() + a.HandOfSeat(seat2).Points();
  for (int suit = 0; suit < 4 && points >= 16; ++suit) {
    const int held = a.HandOfSeat(seat1).Length(suit) + a.HandOfSeat(seat2).Length(suit);
    if (suit == BidStrain(contract) || held < 10 || CheapestLevel(contract, suit) > 3) continue;
    // The longer holding first.
    int seats[2] = {seat1, seat2};
    if (a.HandOfSeat(seat2).Length(suit) > a.HandOfSeat(seat1).Length(suit)) {
      std::swap(seats[0], seats[1]);
    }
    for (const int seat : seats) {
      const THand& h = a.HandOfSeat(seat);
      if (!HeadedSuit(h, suit) || h.Points() < 8) continue;
      bool flagged = false;
      for (const TFlag& f : out) flagged |= f.Seat == seat && f.Call > last;
      if (flagged) return;
      for (int j = last + 1; j < a.Count(); ++j) {
        if (a.SeatOf(j) != seat || a.Call(j) != CallPass) continue;
        soldOut(seat, j, suit, held, points);
        return;
      }
    }
  }
}

// The asker of 4NT once his side has agreed a suit (both partners bid it)
// holds a control of every side suit partner has not shown: the ace or
// king, or one card at most. Without it two tricks may be off the top
// whatever the aces.
void JudgeAceAsk(const TTurn& t) {
  const TAuction& a = t.A;
  const int before = a.LastBidBefore(t.I);
  if (before < 0 || a.SeatOf(before) % 2 != t.Seat % 2 || !IsSuitBid(a.Call(before))) return;
  const int trump = BidStrain(a.Call(before));
  if (!a.SideBid(t.Seat, trump, t.I)) return;
  bool mine = false, partners = false;
  for (int j = 0; j < t.I; ++j) {
    if (!IsSuitBid(a.Call(j)) || BidStrain(a.Call(j)) != trump) continue;
    mine |= a.SeatOf(j) == t.Seat;
    partners |= a.SeatOf(j) == t.Partner();
  }
  if (!mine || !partners) return;
  for (int suit = 0; suit < 4; ++suit) {
    bool partnerBid = false;
    for (int j = 0; j < t.I; ++j) partnerBid |= a.SeatOf(j) == t.Partner() && a.Shown(j).Suit == suit;
    if (suit == trump || partnerBid) continue;
    if (t.H.Length(suit) >= 2 && !t.H.Holds(suit, 14) && !t.H.Holds(suit, 13)) {
      t.Flag("ace ask", "asks for aces with " + std::to_string(t.H.Length(suit)) + " " +
                            SuitName(suit) + " without the A or K");
      return;
    }
  }
}

// Responder's jump to game in opener's major after the strong 2C, the
// waiting 2D and the major: the weakest answer, without an ace or a
// singleton (with either the single raise shows them).
void JudgeFastArrival(const TTurn& t, int opening) {
  const TAuction& a = t.A;
  if (a.Call(opening) != MakeBid(2, Clubs) || t.Sys.WeakTwoSuits[Clubs] ||
      t.I != opening + 6 || a.Call(opening + 2) != MakeBid(2, Diamonds)) {
    return;
  }
  const TBidCode rebid = a.Call(opening + 4);
  if (!IsSuitBid(rebid) || BidLevel(rebid) != 2 || !IsMajor(BidStrain(rebid)) ||
      t.C != MakeBid(4, BidStrain(rebid)) || a.Call(opening + 1) != CallPass ||
      a.Call(opening + 3) != CallPass || a.Call(opening + 5) != CallPass) {
    return;
  }
  if (Aces(t.H) > 0 || Shortest(t.H) <= 1) {
    t.Flag("fast arrival", std::string("jumps to game with ") +
                               (Aces(t.H) > 0 ? "an ace" : "a singleton or void"));
  }
}

// Partner's preempt at the three level in a major: a pass holds no game
// values opposite it.
void JudgePreemptAnswer(const TTurn& t, int opening) {
  const int suit = BidStrain(t.A.Call(opening));
  const int points = t.H.Points();
  if (t.Passes() && t.H.Length(suit) >= 2 && (points >= 15 || (points >= 14 && Aces(t.H) >= 2))) {
    t.Flag("preempt raise missed", "passes partner's preempt with " + Pts(points) + ", " +
                                       std::to_string(Aces(t.H)) + " aces and " +
                                       std::to_string(t.H.Length(suit)) + " trumps");
  }
}

// Partner's 1NT overcalled at the two level: a new suit at two is to play,
// so a hand that would invite opposite 1NT does more.
void JudgeNotrumpContested(const TTurn& t, int opening) {
  const TAuction& a = t.A;
  const TBidCode theirs = a.Call(t.I - 1);
  if (a.Call(opening) != MakeBid(1, NoTrump) || !IsSuitBid(theirs) || BidLevel(theirs) != 2 ||
      !IsSuitBid(t.C) || BidLevel(t.C) != 2) {
    return;
  }
  if (t.H.Points() >= 26 - t.Sys.NoTrump.Max) {
    t.Flag("invitation missed", "signs off in " + CallName(t.C) + " with " +
                                    Pts(t.H.Points()) + ", the values of an invitation");
  }
}

// Responder's negative double, opener's simple answer in an unbid major:
// with four cards of it and the values of an invitation he invites.
void JudgeAfterNegativeDouble(const TTurn& t, int opening, int dbl, int rebid) {
  const TAuction& a = t.A;
  const TBidCode answer = a.Call(rebid);
  if (!t.Passes() || a.Role(opening + 1) != TRole::Overcall || !IsSuitBid(a.Call(opening + 1)) ||
      a.Call(dbl + 1) != CallPass || a.Call(t.I - 1) != CallPass || !IsSuitBid(answer) ||
      !IsMajor(BidStrain(answer)) || BidLevel(answer) != CheapestLevel(a.Call(dbl - 1), BidStrain(answer)) ||
      a.SideBid(t.Seat, BidStrain(answer), rebid)) {
    return;
  }
  const int suit = BidStrain(answer);
  const int points = t.H.Points();
  const int invite = 25 - MinimumTop(t.Sys) - 1;
  if (t.H.Length(suit) >= 4 && (points >= invite || DummyPoints(t.H, suit) >= invite + 3)) {
    t.Flag("invitation missed", "passes opener's " + CallName(answer) + " with four of it and " +
                                    Pts(points) + " after the negative double");
  }
}

// ---------------------------------------------------------------------

// Which rules apply to call i, and their verdict.
void JudgeCall(const TAuction& a, const TSystemValues& sys, int i, std::vector<TFlag>& out) {
  const int seat = a.SeatOf(i);
  const TTurn t{a, sys, i, seat, a.Hand(i), a.Call(i), out};
  const int opening = a.Opening();
  if (opening < 0 || i <= opening) {
    JudgeOpeningSeat(t);
    return;
  }
  const int opener = a.SeatOf(opening);
  const TBidCode open = a.Call(opening);
  const int partner = (seat + 2) % 4;
  const std::vector<int> mine = a.ActionsOf(seat, i);
  const std::vector<int> partners = a.ActionsOf(partner, i);
  if (t.C == MakeBid(4, NoTrump)) JudgeAceAsk(t);
  // The asker's own 4NT, partner's answer, the opponents passing.
  if (i >= 4 && a.SeatOf(i - 4) == seat && a.Call(i - 4) == MakeBid(4, NoTrump) &&
      a.Call(i - 3) == CallPass && a.Call(i - 1) == CallPass) {
    const int before = a.LastBidBefore(i - 4);
    if (before >= 0 && a.SeatOf(before) % 2 == seat % 2 && IsSuitBid(a.Call(before))) {
      JudgeSlamAfterAsk(t, i - 4, i - 2);
    }
  }

  // Partner's ace or key-card ask, the opponent between passing.
  if (i >= 2 && a.SeatOf(i - 2) == partner && a.Call(i - 1) == CallPass) {
    const TBidCode ask = a.Call(i - 2);
    const int before = a.LastBidBefore(i - 2);
    const bool afterSuit = before >= 0 && a.SeatOf(before) % 2 == seat % 2 &&
                           IsSuitBid(a.Call(before));
    const bool afterNotrump = before >= 0 && a.SeatOf(before) == seat &&
                              BidStrain(a.Call(before)) == NoTrump && BidLevel(a.Call(before)) <= 2;
    if ((ask == MakeBid(4, NoTrump) && afterSuit) || (ask == MakeBid(4, Clubs) && afterNotrump)) {
      JudgeAceReply(t, i - 2);
      return;
    }
  }

  if (seat % 2 == opener % 2) {
    // The opening side.
    if (seat == opener) {
      if (mine.size() == 1 && partners.size() == 1 && partners[0] > opening &&
          a.Shown(opening).Suit >= 0 && BidLevel(open) == 1 && i == partners[0] + 2) {
        JudgeOpenerRebid(t, opening, partners[0]);
      }
      // Opener's answer to a notrump invitation.
      if (mine.size() >= 1 && i >= 2 && a.SeatOf(i - 2) == partner && a.Call(i - 1) == CallPass) {
        const TBidCode invite = a.Call(i - 2);
        const TBidCode own = a.Call(mine.back());
        const bool notrumpOpening = mine.size() == 1 && (open == MakeBid(1, NoTrump) ||
                                                          open == MakeBid(2, NoTrump));
        const bool rebid = mine.size() == 2 && own == MakeBid(1, NoTrump) &&
                           a.Shown(opening).Suit >= 0;
        const bool stayman = mine.size() == 2 && partners.size() == 2 &&
                             open == MakeBid(1, NoTrump);
        if (notrumpOpening && invite == MakeBid(2, NoTrump) && partners.size() == 1 &&
            open == MakeBid(1, NoTrump)) {
          JudgeInvitationAnswer(t, sys.NoTrump, "notrump");
        } else if (rebid && invite == MakeBid(2, NoTrump) && partners.size() == 2) {
          JudgeInvitationAnswer(t, sys.NoTrumpRebid, "notrump rebid");
        } else if (stayman && (invite == MakeBid(2, NoTrump) ||
                               (IsSuitBid(invite) && BidLevel(invite) == 3 &&
                                IsMajor(BidStrain(invite))))) {
          JudgeInvitationAnswer(t, sys.NoTrump, "notrump");
        }
      }
      if (mine.size() == 2 && partners.size() == 2 && a.Shown(opening).Suit >= 0 &&
          BidLevel(open) == 1 && partners[0] == opening + 2 && mine[1] == opening + 4 &&
          partners[1] == opening + 6 && i == opening + 8) {
        JudgeRebidRaised(t, opening, mine[1], partners[1]);
      }
      if (mine.size() == 1 && partners.size() == 1 && BidLevel(open) == 1) {
        JudgeCompetitiveRebid(t, opening, partners[0]);
      }
      // Opener's own suit, the opponents holding a low contract.
      if (mine.size() == 1 && partners.empty() && t.Passes()) {
        const std::size_t before = out.size();
        if (a.Shown(opening).Suit >= 0 && BidLevel(open) == 1) JudgeReopening(t, opening);
        if (out.size() == before) JudgeSecondTurn(t, opening);
      }
      return;
    }
    // Opener's partner.
    if (mine.size() == 1 && partners.size() == 2) JudgeFastArrival(t, opening);
    if (mine.size() == 1 && a.Call(mine[0]) == CallDouble && mine[0] == opening + 2 &&
        partners.size() == 2 && i == partners[1] + 2 && a.Shown(opening).Suit >= 0 &&
        BidLevel(open) == 1) {
      JudgeAfterNegativeDouble(t, opening, mine[0], partners[1]);
    }
    if (mine.empty() && i == opening + 2) {
      if (a.Call(i - 1) == CallPass) {
        if (a.Shown(opening).Suit >= 0 && BidLevel(open) == 1) JudgeResponse(t, opening);
        else if (open == MakeBid(1, NoTrump) || open == MakeBid(2, NoTrump)) {
          JudgeNotrumpResponse(t, opening);
        } else if (a.Shown(opening).Suit >= 0 && BidLevel(open) == 3 &&
                   IsMajor(BidStrain(open))) {
          JudgePreemptAnswer(t, opening);
        }
      } else if (a.Role(i - 1) == TRole::Overcall && open == MakeBid(1, NoTrump)) {
        JudgeNotrumpContested(t, opening);
      } else if (a.Shown(opening).Suit >= 0 && BidLevel(open) == 1 &&
                 a.Role(i - 1) != TRole::Other) {
        JudgeContestedResponse(t, opening);
      }
      return;
    }
    if (mine.size() == 1 && partners.size() == 2 && mine[0] == opening + 2 &&
        i == partners[1] + 2 && a.Call(i - 1) == CallPass && a.Call(opening + 1) == CallPass &&
        a.Call(opening + 3) == CallPass) {
      if (a.Shown(opening).Suit >= 0 && BidLevel(open) == 1) {
        JudgeResponderRebid(t, opening, mine[0], partners[1]);
      } else if (open == MakeBid(1, NoTrump) || open == MakeBid(2, NoTrump)) {
        JudgeNotrumpContinuation(t, opening, mine[0], partners[1]);
      }
    }
    return;
  }

  // The defending side.
  if (mine.empty() && partners.empty()) {
    if (t.Passes() && a.PassOutSeat(i) && i > opening + 3) {
      const std::size_t before = out.size();
      JudgeProtection(t);
      if (out.size() == before) JudgeSixCardBalance(t);
      if (out.size() == before) JudgeLimitedBalance(t);
    } else {
      JudgeDefenderFirstAction(t);
    }
    return;
  }
  if (mine.empty() && partners.size() == 1 && i == partners[0] + 2 &&
      (a.Role(partners[0]) == TRole::Overcall || a.Role(partners[0]) == TRole::TakeoutDouble)) {
    JudgeAdvance(t, partners[0]);
    return;
  }
  if (mine.size() == 1 && partners.empty() && t.Passes() &&
      (a.Role(mine[0]) == TRole::Overcall || a.Role(mine[0]) == TRole::TakeoutDouble)) {
    JudgeSecondTurn(t, mine[0]);
  }
  if (mine.size() == 1 && partners.size() == 1 && a.Role(mine[0]) == TRole::TakeoutDouble) {
    JudgeDoublerAfterAnswer(t, mine[0], partners[0]);
  }
  if (mine.size() == 1 && partners.size() == 1 && a.Role(mine[0]) == TRole::Overcall &&
      a.Shown(mine[0]).Cards == 5) {
    JudgeCompetitiveRebid(t, mine[0], partners[0]);
  }
  // The penalty double of 1NT, their rescue: with values to spare the
  // doubler doubles again.
  if (mine.size() == 1 && mine[0] == opening + 1 && a.Call(mine[0]) == CallDouble &&
      open == MakeBid(1, NoTrump) && t.Passes() && !a.Doubled(i)) {
    const int last = a.LastBidBefore(i);
    if (last > mine[0] && a.SeatOf(last) % 2 == opener % 2 && IsSuitBid(a.Call(last)) &&
        BidLevel(a.Call(last)) == 2 && t.H.Points() >= sys.NoTrump.Max + 3) {
      t.Flag("penalty double missed", "doubled 1NT, then lets them play " +
                                          CallName(a.Call(last)) + " with " +
                                          Pts(t.H.Points()));
    }
  }
}

}  // namespace

std::vector<TFlag> JudgeBoard(const TBoard& board, const TSystemValues& system) {
  std::vector<TFlag> flags;
  TAuction auction(board, system);
  for (int i = 0; i < auction.Count(); ++i) JudgeCall(auction, system, i, flags);
  JudgeSoldOut(auction, flags);
  return flags;
}

}  // namespace quintrel::seqaudit
