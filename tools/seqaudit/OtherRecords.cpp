/*
 * Holds each call of a dealt board against the other records of the same system. The constructor
 * reads every record once and files each of its calls under the calls before it, so records that
 * reach the same point with different calls share one list. Judge walks the board's calls. At each
 * call that ends the seat's say, it looks up that point and asks Deals whether another record's
 * seat there could hold the board's hand. The first such record that answers with a different
 * call, other than a pass, gives one flag.
 */
#include "OtherRecords.h"

#include <algorithm>
#include <cctype>

#include "dealer/Conditions.h"
#include "dealer/DealHands.h"
#include "model/CommaText.h"
#include "model/Common.h"

namespace quintrel::seqaudit {
namespace {

// The vulnerabilities (bit v for the code v: 0 none, 1 NS, 2 EW, 3 both)
// that a record's rule deals.
int VulnerabilitiesDealt(char rule) {
  // Each bit of the result is one vulnerability code; any character outside '1'..'8' deals all
  // four.
  switch (rule) {
    case '1': return 1 << 0;
    case '2': return 1 << 1;
    case '3': return 1 << 2;
    case '4': return 1 << 3;
    case '5': return 1 << 1 | 1 << 3;
    case '6': return 1 << 0 | 1 << 2;
    case '7': return 1 << 2 | 1 << 3;
    case '8': return 1 << 0 | 1 << 1;
    default: return 0b1111;
  }
}

// Bit 0 of the code is NS and bit 1 EW, so even seats read bit 0: with v = 2 (EW), seat 1 gives 1
// and seat 0 gives 0.
bool Vulnerable(TVulnerability v, int seat) { return (v >> (seat % 2)) & 1; }

// The board's vulnerability seen from a seat of the other record: its
// side as vulnerable as the judged seat's side.
TVulnerability SeenFrom(int seat, int ownVulnerable, int otherVulnerable) {
  // Example: record seat 1 with own 1 and other 0 gives ns 0 and ew 1, so code 2, which the
  // record's rule must deal.
  const int ns = seat % 2 == 0 ? ownVulnerable : otherVulnerable;
  const int ew = seat % 2 == 0 ? otherVulnerable : ownVulnerable;
  return TVulnerability(ns | ew << 1);
}

std::string Key(const std::vector<TBidCode>& calls, int before) {
  // Each call is one byte of the key; before 0 gives the empty key, the point of the dealer's
  // first call.
  return std::string(calls.begin(), calls.begin() + before);
}

std::vector<TBidCode> CallsOf(const dealer::TSequenceRecord& record) {
  std::vector<TBidCode> calls;
  for (const std::string& text : SplitCommaText(record.Bids.Text())) {
    calls.push_back(BidTextToCode(text));
  }
  return calls;
}

// "4=2=4=3".
std::string ShapeText(const THand& hand) {
  std::string text;
  for (int suit = Spades; suit >= Clubs; --suit) {
    if (suit != Spades) text += '=';
    text += std::to_string(hand.Length(suit));
  }
  return text;
}

// "1H", "3NT".
std::string CallName(TBidCode call) {
  std::string text = CallShortText(call);
  if (IsContractBid(call) && BidStrain(call) == NoTrump) text += 'T';
  return text;
}

bool SignOff(const std::vector<char>& lights, std::size_t i) {
  return i < lights.size() && lights[i] == 'R';
}

// The call ends the seat's say: a pass, a sign-off, or the contract.
bool EndsItsSay(const TBoard& board, int i) {
  const TBidCode call = board.Calls[i];
  if (call == CallPass || SignOff(board.Lights, std::size_t(i))) return true;
  // A contract bid ends the say only when every later call is a pass, so a bid that is followed by
  // another bid does not.
  if (!IsContractBid(call)) return false;
  for (std::size_t j = i + 1; j < board.Calls.size(); ++j) {
    if (board.Calls[j] != CallPass) return false;
  }
  return true;
}

}  // namespace

TOtherRecords::TOtherRecords(const std::vector<dealer::TSequenceRecord>& records)
    : records_(records), ranges_(records.size()) {
  for (std::size_t r = 0; r < records.size(); ++r) {
    dealer::THcpRanges read;
    // A non-empty result is a reading error; the record's ranges then open to 0..37 on every seat,
    // so points never reject its hands.
    if (!dealer::ReadHcpRanges(records[r].HcpRanges.Text(), read).empty()) {
      for (int seat = 1; seat <= 4; ++seat) read[seat] = {0, 37};
    }
    std::copy(std::begin(read), std::end(read), ranges_[r].begin());
    const std::vector<TBidCode> calls = CallsOf(records[r]);
    std::vector<char> lights;
    for (const std::string& text : SplitCommaText(records[r].Lights.Text())) {
      // An empty light entry becomes '0'; other entries keep only their upper-cased first letter.
      lights.push_back(text.empty() ? '0' : char(std::toupper(text[0])));
    }
    // DealerChar '1'..'4' becomes record seat 0..3, and call i falls to seat (dealer + i) % 4.
    const int dealer = records[r].DealerChar - '1';
    for (std::size_t i = 0; i < calls.size(); ++i) {
      // The key is the calls before call i, so the answers of every record at the same point meet
      // in one list.
      std::vector<TAnswer>& here = answers_[Key(calls, int(i))];
      const TAnswer answer{int(r), (dealer + int(i)) % 4, calls[i], SignOff(lights, i)};
      // Records of one sequence repeat the same answer: one is enough.
      const bool known = std::any_of(here.begin(), here.end(), [&](const TAnswer& a) {
        return a.Call == answer.Call && a.Seat == answer.Seat &&
               records_[a.Record].Conditions.Text() == records[r].Conditions.Text() &&
               records_[a.Record].HcpRanges.Text() == records[r].HcpRanges.Text() &&
               records_[a.Record].SeqTag.Text() == records[r].SeqTag.Text() &&
               records_[a.Record].VulChar == records[r].VulChar;
      });
      if (!known) here.push_back(answer);
    }
  }
}

bool TOtherRecords::Deals(int record, int seat, const THand& hand, int ownVulnerable,
                          int otherVulnerable) const {
  const dealer::TSequenceRecord& r = records_[record];
  if (!((VulnerabilitiesDealt(r.VulChar) >> SeenFrom(seat, ownVulnerable, otherVulnerable)) & 1)) {
    return false;
  }
  const int points = hand.Points();
  // ranges_ counts seats 1..4, hence seat + 1.
  const dealer::THcpRange range = ranges_[record][seat + 1];
  if (points < range.Min || points > range.Max) return false;

  // Its shape: one of the seat's groups; in the split mode the seats 2 and
  // 4 take any shares of six cards a suit and ten in two suits at most.
  int length[5] = {};
  for (int suit = 1; suit <= 4; ++suit) length[suit] = hand.Length(dealer::ModelSuit(suit));
  // Example of the split check: 6=4=2=1 passes, 7=3=2=1 fails on the seven, and 6=5=1=1 fails on
  // eleven cards in two suits.
  if (r.SplitMode() && seat % 2 == 1) {
    for (int a = 1; a <= 4; ++a) {
      if (length[a] > 6) return false;
      for (int b = a + 1; b <= 4; ++b) {
        if (length[a] + length[b] > 10) return false;
      }
    }
  } else {
    // Outside split mode every seat reads shape entry 0; a group matches only when all four suit
    // lengths are equal to it.
    const int groups = dealer::ShapeGroupCount(r.Shapes[r.SplitMode() ? seat : 0]);
    bool found = false;
    for (int m = 0; m < groups && !found; ++m) {
      found = true;
      for (int suit = 1; suit <= 4 && found; ++suit) {
        found = dealer::ShapeCards(r, seat + 1, m, suit) == length[suit];
      }
    }
    if (!found) return false;
  }

  // Its conditions, those on the seat alone.
  dealer::TDealHands hands;
  dealer::TSeatPoints seatPoints = {};
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 14; rank >= 2; --rank) {
      if (hand.Holds(dealer::ModelSuit(suit), rank)) {
        // Only the judged seat's cards and points are set in the view.
        hands[seat + 1][suit].Append(RankChar(TRank(rank)));
      }
    }
  }
  seatPoints[seat + 1] = points;
  const dealer::THandView view{hands, seatPoints};
  const std::string_view conditions = r.Conditions.Text();
  for (int g = 0; g < dealer::ConditionGroupCount(conditions); ++g) {
    const dealer::TConditionGroup group = dealer::ConditionGroup(conditions, g);
    // Groups for other seats, groups with 'm' second and malformed groups are skipped; any other
    // group that fails rejects the hand.
    if (group[0] != char('1' + seat) || group[1] == 'm') continue;
    if (!dealer::ConditionGroupError(group).empty()) continue;
    if (!dealer::EvaluateCondition(group, view)) return false;
  }
  return true;
}

void TOtherRecords::Judge(const TBoard& board, int record, std::vector<TFlag>& out) const {
  for (std::size_t i = 0; i < board.Calls.size(); ++i) {
    if (!EndsItsSay(board, int(i))) continue;
    const auto found = answers_.find(Key(board.Calls, int(i)));
    if (found == answers_.end()) continue;
    const int seat = (board.Dealer + int(i)) % 4;
    const THand& hand = board.Hands[seat];
    const int own = Vulnerable(board.Vulnerability, seat);
    // seat + 1 reads the other side's bit, because Vulnerable takes the seat modulo 2.
    const int other = Vulnerable(board.Vulnerability, seat + 1);
    const bool signOff = board.Calls[i] == CallPass || SignOff(board.Lights, i);
    for (const TAnswer& answer : found->second) {
      // Skipped: the board's own record, answers with the same call, passes, and sign-offs when
      // the board's call is not itself a pass or a red light.
      if (answer.Record == record || answer.Call == board.Calls[i] || answer.Call == CallPass ||
          (!signOff && answer.SignOff)) {
        continue;
      }
      // The answer's seat is tested in its own record's layout, with the vulnerability of the
      // board hand's side.
      if (!Deals(answer.Record, answer.Seat, hand, own, other)) continue;
      const TBidCode call = board.Calls[i];
      std::string what = call == CallPass ? "passes" : "bids " + CallName(call);
      out.push_back({seat, int(i), "another record's call",
                     what + " with " + std::to_string(hand.Points()) + " points, " +
                         ShapeText(hand) + ", a hand " +
                         std::string(records_[answer.Record].SeqTag.Text()) + " answers " +
                         CallName(answer.Call)});
      // At most one flag per call: the first answering record is the one reported.
      break;
    }
  }
}

}  // namespace quintrel::seqaudit
