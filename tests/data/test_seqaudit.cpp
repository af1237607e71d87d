// The board auditor's rules: for each, hands it must flag and hands it must
// let pass, each in its place in an auction; and the tool's check, which
// fails only on the learner's calls.
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "Judge.h"
#include "OtherRecords.h"
#include "SeqSource.h"
#include "SystemValues.h"
#include "model/Common.h"

namespace {

using namespace quintrel;
using namespace quintrel::datatest;
using namespace quintrel::seqaudit;
using seqc::TSystemValues;

// A board whose seat of the judged call holds the hand given (and any
// other seat named), the other seats sharing the cards left in order.
TBoard MakeBoard(const std::string& auction, int dealer, const std::map<int, std::string>& hands) {
  TBoard board;
  board.Dealer = dealer;
  std::istringstream words(auction);
  for (std::string w; words >> w;) board.Calls.push_back(BidTextToCode(w));
  std::uint16_t used[4] = {};
  for (const auto& [seat, text] : hands) {
    auto hand = ParseHand(text);
    EXPECT_TRUE(hand) << text;
    if (!hand) continue;
    board.Hands[seat] = *hand;
    for (int suit = 0; suit < 4; ++suit) used[suit] |= hand->Ranks[suit];
  }
  int seat = 0;
  while (hands.count(seat)) ++seat;
  int held = 0;
  for (int suit = 3; suit >= 0; --suit) {
    for (int rank = 14; rank >= 2 && seat < 4; --rank) {
      if ((used[suit] >> rank) & 1) continue;
      board.Hands[seat].Ranks[suit] |= std::uint16_t(1u << rank);
      if (++held == 13) {
        held = 0;
        do ++seat;
        while (seat < 4 && hands.count(seat));
      }
    }
  }
  return board;
}

struct TCase {
  std::string Auction;  // from the dealer N on
  int Call;             // the judged call, 1 for the dealer's first
  std::string Hand;     // the hand that makes it
  bool Flagged;
  std::string Partner = "";  // partner's hand, when it matters
};

// Every case judged with the system; a flagged case must carry the rule at
// its call, and an unflagged one must carry none there.
void ExpectRule(const std::string& rule, const std::vector<TCase>& cases,
                const TSystemValues& system = {}) {
  for (const TCase& c : cases) {
    const int seat = (c.Call - 1) % 4;
    std::map<int, std::string> hands{{seat, c.Hand}};
    if (!c.Partner.empty()) hands[(seat + 2) % 4] = c.Partner;
    const TBoard board = MakeBoard(c.Auction, 0, hands);
    bool found = false;
    std::string others;
    for (const TFlag& f : JudgeBoard(board, system)) {
      if (f.Call != c.Call - 1) continue;
      if (f.Rule == rule) found = true;
      else others += f.Rule + " (" + f.Why + ") ";
    }
    EXPECT_EQ(found, c.Flagged) << rule << ": " << c.Auction << ", call " << c.Call << ", "
                                << c.Hand;
    if (!c.Flagged) {
      EXPECT_EQ(others, "") << c.Auction << ", call " << c.Call << ", " << c.Hand;
    }
  }
}

TSystemValues FourCardSystem() {
  TSystemValues s;
  s.MajorLength = 4;
  s.RaiseTrumps = 4;
  s.NoTrump = {12, 14};
  s.NoTrumpRebid = {15, 17};
  s.RuleOfTwenty = true;
  return s;
}

TSystemValues WeakJumpSystem() {
  TSystemValues s;
  s.WeakJumpOvercall = {6, 10};
  s.AceAsking = seqc::TAceAsking::KeyCards1430;
  return s;
}

TEST(SeqAudit, HandsReadAndWriteBack) {
  auto hand = ParseHand("AKJ52.K4.-.Q65432");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->Points(), 13);
  EXPECT_EQ(hand->Length(3), 5);
  EXPECT_EQ(hand->Length(1), 0);
  EXPECT_EQ(HandText(*hand), "AKJ52.K4.-.Q65432");
  EXPECT_FALSE(ParseHand("AKJ52.K4.Q6532"));    // three suits
  EXPECT_FALSE(ParseHand("AKJ52.K4.2.Q653"));   // twelve cards
  EXPECT_FALSE(ParseHand("AAJ52.K4.32.Q6532")); // the ace twice
  EXPECT_TRUE(ParseHand("AKQJ.T98.765.432")->Balanced());
  EXPECT_FALSE(ParseHand("AKQJ2.T98.76.432")->Balanced() &&
               ParseHand("AKQJ2.T98.7.5432")->Balanced());
}

TEST(SeqAudit, OpeningsAndThePassesBeforeThem) {
  ExpectRule("opening missed", {
      {"P P P P", 1, "AK52.K4.J73.Q962", true},
      {"P P P P", 4, "AK52.K4.J73.Q962", true},     // fourth seat too
      {"P P P P", 1, "AK52.K4.J73.9862", false},    // 11, flat
      {"P P P P", 2, "AKJ52.Q4.J7.9862", false},    // 11 and 5-4: the rule of 20 is not played
      {"P P P P", 1, "AKJ532.K4.-.98632", true},    // 11 and 6-5: 22 with the two longest
  });
  TSystemValues twenty = FourCardSystem();
  ExpectRule("opening missed", {{"P P P P", 2, "AKJ52.Q4.J7.9862", true}}, twenty);
  ExpectRule("weak two missed", {
      {"P P P P", 1, "KQJ942.84.J73.62", true},
      {"P P P P", 3, "AJ9842.84.J73.62", true},
      {"P P P P", 1, "KQJ942.8432.J7.6", false},  // a four-card side major
      {"P P P P", 1, "K98642.84.J73.62", false},  // a poor suit
      {"P P P P", 4, "KQJ942.84.J73.62", false},  // fourth seat
  });
  ExpectRule("preempt missed", {
      {"P P P P", 1, "KQJ9642.84.J7.62", true},
      {"P P P P", 1, "9876432.84.KJ7.Q", false},
  });
  ExpectRule("opening suit", {
      {"1H P P P", 1, "AK52.KQ84.J73.62", true},     // four hearts, five-card majors
      {"1C P P P", 1, "AK852.84.J7.KQ62", true},     // five spades
      {"1H P P P", 1, "AKJ52.KQ842.73.2", true},     // 5-5: the higher first
      {"1D P P P", 1, "AK52.KQ84.QJ73.2", false},
      {"1D P P P", 1, "AK52.KQ8.QJ73.62", true},     // balanced 16: 1NT
      {"1S P P P", 1, "AKJ52.KQ842.73.2", false},
      {"1D P P P", 1, "AK52.KQ84.J73.62", false},    // 4=4=3=2 may open 1D on three
  });
  ExpectRule("opening strength", {
      {"1H P P P", 1, "A52.KQ842.J73.62", true},     // 10
      {"1H P P P", 1, "AK2.AKQJ42.KQ3.2", true},     // 22
      {"1H P P P", 1, "A52.KQ842.J73.A2", false},
  });
  ExpectRule("notrump opening", {
      {"1NT P P P", 1, "AK52.K84.J73.Q62", true},    // 13
      {"1NT P P P", 1, "AK532.K8.J7.KQ62", true},    // 5-4-2-2
      {"1NT P P P", 1, "AK52.K84.Q73.KJ2", false},
  });
  ExpectRule("weak two", {
      {"2S P P P", 1, "KQJ9642.8.J73.62", true},     // seven cards
      {"2S P P P", 1, "KQ9864.84.J73.62", false},
      {"2S P P P", 1, "K98642.84.J73.62", true},     // 4 points
      {"2S P P P", 1, "986432.K4.KJ3.62", true},     // no top honour
  });
  ExpectRule("preempt", {
      {"3S P P P", 1, "KQJ964.84.J73.62", true},     // six cards, first seat
      {"P P 3S P P P", 3, "KQJ964.84.J73.62", false},  // third seat
      {"3S P P P", 1, "KQJ9642.A4.K7.62", true},     // an opening hand
      {"3S P P P", 1, "KQJ9642.84.J7.62", false},
  });
  // With the rule of 20 a ten-count with seven cards and a side suit opens.
  ExpectRule("preempt", {{"3S P P P", 1, "KQ96432.6.JT9.A8", true},
                         {"3S P P P", 1, "KQ96432.6.JT9.Q8", false}},
             twenty);
}

TEST(SeqAudit, ResponsesAndRebids) {
  ExpectRule("response missed", {
      {"1H P P P", 3, "K52.84.QJ73.9862", true},
      {"1H P P P", 3, "952.84.QJ73.8642", false},  // 3
  });
  ExpectRule("support denied", {
      {"1H P 1NT P P P", 3, "K52.843.QJ73.K86", true},
      {"1H P 1NT P P P", 3, "K52.84.QJ73.K862", false},
  });
  ExpectRule("support denied", {{"1H P 1NT P P P", 3, "K52.843.QJ73.K86", false}},
             FourCardSystem());
  ExpectRule("notrump response", {
      {"1H P 1NT P P P", 3, "K852.84.QJ7.K862", true},   // four spades
      {"1C P 1NT P P P", 3, "K85.8432.QJ7.K86", true},   // four hearts over a minor
      {"1H P 1NT P P P", 3, "K85.84.QJ73.AK62", true},   // 13
      {"1S P 1NT P P P", 3, "K8.8432.QJ73.K62", false},
  });
  ExpectRule("single raise", {
      {"1H P 2H P P P", 3, "K852.84.QJ73.K62", true},    // two hearts
      {"1H P 2H P P P", 3, "K852.Q843.KJ732.-", true},   // 9 and a void: 14 dummy points
      {"1H P 2H P P P", 3, "K85.843.QJ73.K62", false},
  });
  ExpectRule("limit raise", {
      {"1S P 3S P P P", 3, "AK52.K843.QJ73.2", true},    // 12 and a singleton
      {"1S P 3S P P P", 3, "AK5.K843.QJ7.862", true},    // three trumps
      {"1S P 3S P P P", 3, "AK52.843.QJ73.J6", false},
  });
  ExpectRule("new suit", {
      {"1H P 2C P P P", 3, "K852.84.Q73.K862", true},    // 8 at the two level
      {"1H P 1S P P P", 3, "K85.84.Q732.K862", true},    // three spades
      {"1H P 2C P P P", 3, "K85.84.Q73.AKJ62", false},
  });
  ExpectRule("invitation missed", {
      {"1H P 2H P P P", 5, "A5.AKJ84.KJ73.62", true},    // 16 and five hearts
      {"1H P 2H P P P", 5, "A52.AK843.J73.62", false},
      // Opener's one-level major rebid raised: the same pass limit.
      {"1C P 1H P 1S P 2S P P P", 9, "KJT5.-.K64.AKJ986", true},  // 15 and six clubs: 17
      {"1C P 1H P 1S P 2S P P P", 9, "KJ75.8.K64.AJ986", false},  // 13 and five: 14
      {"1C P 1H P 1S P 2S P P P", 9, "KJT5.8.K64.AKJ98", false},  // 15 and five: 16
  });
  ExpectRule("game try", {
      {"1H P 2H P 3H P P P", 5, "A52.KQ843.K73.62", true},  // 12 and five hearts
      {"1H P 2H P 3H P P P", 5, "A5.AKJ843.KQJ.62", true},  // 18 and six: game
      {"1H P 2H P 3H P P P", 5, "A52.AKJ84.K73.62", false},
  });
  ExpectRule("game on a raise", {
      {"1H P 2H P 4H P P P", 5, "A52.AKJ84.K73.62", true},  // 15, 5-3-3-2
      {"1H P 2H P 4H P P P", 5, "A5.AKJ843.KQ7.62", false},
  });
  ExpectRule("game try accepted", {
      {"1H P 2H P 3H P 4H P P P", 7, "852.K84.Q73.J862", true},
      {"1H P 2H P 3H P 4H P P P", 7, "K52.K84.Q73.J862", false},
  });
  ExpectRule("game try declined", {
      {"1H P 2H P 3H P P P", 7, "K52.K842.Q7.J862", true},  // 9 and a doubleton, four trumps
      {"1H P 2H P 3H P P P", 7, "852.K84.Q73.J862", false},
  });
  ExpectRule("limit raise passed", {
      {"1S P 3S P P P", 5, "AQ8654.K4.K73.62", true},     // 12 and six spades
      {"1S P 3S P P P", 5, "AQ865.K42.K73.62", false},
  });
  ExpectRule("limit raise accepted", {
      {"1S P 3S P 4S P P P", 5, "AQ865.K42.J73.62", true},   // 10, 5-3-3-2
      {"1S P 3S P 4S P P P", 5, "AQ865.K42.K73.62", false},
  });
  ExpectRule("notrump rebid", {
      {"1D P 1S P 1NT P P P", 5, "A52.AK4.KJ73.Q62", true},  // 17
      {"1D P 1S P 1NT P P P", 5, "A52.K4.KJ7432.Q2", true},   // six diamonds: not balanced
      {"1D P 1S P 1NT P P P", 5, "A52.K.KJ732.Q962", true},  // a singleton
  });
  ExpectRule("reverse", {
      {"1D P 1S P 2H P P P", 5, "A2.KJ84.KJ732.62", true},   // 12
      {"1D P 1S P 2H P P P", 5, "A2.AQ84.AKJ73.62", false},
      {"1D P 1S P 2H P P P", 5, "A.AQ842.AKJ73.62", true},   // hearts as long
  });
  ExpectRule("false preference", {
      {"1H P 1NT P 2C P P P", 7, "K852.843.QJ73.K6", true},  // three hearts, two clubs
      {"1H P 1NT P 2C P 2H P P P", 7, "K852.84.QJ7.K862", true},
      {"1H P 1NT P 2C P P P", 7, "K852.84.QJ7.K862", false},
      {"1H P 1NT P 2C P 2H P P P", 7, "K852.84.QJ732.K6", false},  // two of each
  });
  ExpectRule("raise missed", {
      {"1S P 1NT P 2H P P P", 7, "Q8.K843.KJ75432.-", true},  // 9 and a void: 14
      {"1S P 1NT P 2H P P P", 7, "5.K843.QJ73.Q962", false},  // short in his spades: 8
      {"1S P 1NT P 2H P P P", 7, "52.K843.QJ73.Q96", false},  // 8 and a doubleton
  });
  ExpectRule("notrump invitation", {{"1D P 1S P 1NT P 2NT P P P", 7, "AK52.84.Q73.Q862", false},
                                    {"1D P 1S P 1NT P 2NT P P P", 7, "AK52.84.973.9862", true}});
}

TEST(SeqAudit, NotrumpOpenings) {
  ExpectRule("notrump raise missed", {
      {"1NT P P P", 3, "K52.Q84.QJ73.J62", true},    // 9
      {"1NT P P P", 3, "K52.Q84.J732.962", false},
      {"2NT P P P", 3, "K52.Q84.9732.962", true},    // 5 opposite 20-21
  });
  ExpectRule("transfer missed", {{"1NT P P P", 3, "J98642.84.Q73.62", true}});
  ExpectRule("notrump invitation", {
      {"1NT P 2NT P P P", 3, "K52.Q84.QJ73.K62", true},   // 11
      {"1NT P 2NT P P P", 3, "K52.Q84.QJ73.962", false},
  });
  ExpectRule("notrump game", {
      {"1NT P 3NT P P P", 3, "K52.Q84.J732.962", true},   // 6
      {"1NT P 3NT P P P", 3, "AK2.AQ4.KJ73.962", true},   // 17: slam values
      {"1NT P 3NT P P P", 3, "K52.Q84.QJ73.K62", false},
  });
  ExpectRule("invitation with game values", {
      {"1NT P 2C P 2H P 3H P P P", 7, "K852.QJ84.KJ732.-", true},  // a void
      {"1NT P 2C P 2H P 3H P P P", 7, "K852.QJ84.J73.62", false},
  });
  ExpectRule("invitation missed", {
      {"1NT P 2D P 2H P P P", 7, "K5.QJ842.KJ73.62", true},
      {"1NT P 2D P 2H P P P", 7, "95.QJ842.9873.62", false},
  });
  ExpectRule("invitation declined", {
      {"1NT P 2NT P P P", 5, "AK52.AQ4.KJ7.962", true},       // 17
      {"1NT P 2C P 2H P 3H P P P", 9, "AK5.AQ42.KJ7.962", true},
      {"1NT P 2NT P P P", 5, "AK52.AQ4.QJ7.962", false},
  });
  ExpectRule("invitation accepted", {
      {"1NT P 2NT P 3NT P P P", 5, "AK52.AQ4.Q73.962", true},  // 15
      {"1NT P 2NT P 3NT P P P", 5, "AK52.AQ4.QJ7.962", false},
  });
}

TEST(SeqAudit, AceAndKeyCardReplies) {
  ExpectRule("ace reply", {
      {"1S P 3S P 4NT P 5D P 6S P P P", 7, "AQ52.A84.Q73.962", true},   // two aces
      {"1S P 3S P 4NT P 5H P 6S P P P", 7, "AQ52.A84.Q73.962", false},
      {"1S P 3S P 4NT P 5C P 5S P P P", 7, "KQ52.Q84.Q73.J62", false},  // none
      {"1NT P 4C P 4S P 6NT P P P", 5, "AK5.AQ4.KJ73.962", false},      // Gerber: two
      {"1NT P 4C P 4H P 6NT P P P", 5, "AK5.AQ4.KJ73.962", true},
  });
  // Key cards: the aces and the trump king; the queen splits the two.
  ExpectRule("ace reply", {
      {"1S P 3S P 4NT P 5H P 6S P P P", 7, "KQ52.A84.Q73.962", true},   // two with the queen
      {"1S P 3S P 4NT P 5S P 6S P P P", 7, "KQ52.A84.Q73.962", false},
      {"1S P 3S P 4NT P 5C P 6S P P P", 7, "K852.A84.Q73.962", true},   // 1430: two is 5H
      {"1S P 3S P 4NT P 5C P 6S P P P", 7, "8652.A84.QJ3.962", false},  // 1430: one is 5C
      // The trump is the opening suit when partner's raise was artificial.
      {"1H P 2NT P 3D P 4NT P 5D P 6H P P P", 9, "A5.KQJ84.KJ73.62", true},
  }, WeakJumpSystem());
  TSystemValues swedish;
  swedish.AceAsking = seqc::TAceAsking::KeyCards0314;
  ExpectRule("ace reply", {{"1S P 3S P 4NT P 5C P 6S P P P", 7, "8652.A84.QJ3.962", true},
                           {"1S P 3S P 4NT P 5D P 6S P P P", 7, "8652.A84.QJ3.962", false}},
             swedish);
}

TEST(SeqAudit, TheDefendersFirstAction) {
  ExpectRule("action missed", {
      {"1H P P P", 2, "KQJ52.84.Q73.K62", true},     // a good suit and 9
      {"1H P P P", 2, "KQJ52.84.973.962", false},    // a good suit and 6
      {"1H P P P", 2, "98652.84.KQ7.K62", false},    // a poor suit and 8
      {"1H P P P", 2, "A7432.A54.Q6.J92", true},     // the ace and 11
      {"1H P P P", 2, "A7432.954.Q6.J92", false},    // the ace and 7
      {"1H P P P", 2, "KT9532.A8.62.K95", true},     // six, king-ten at the top, 10
      {"1H P P P", 2, "KT9532.A8.62.Q95", false},    // the same with 9
      {"1H P P P", 2, "K852.7.AQ73.K962", true},     // takeout shape, 12
      {"1H P P P", 2, "K852.72.AQ73.K96", true},     // a doubleton heart, four spades
      {"1H P P P", 2, "K85.72.AQ73.K962", false},    // a doubleton heart, three spades
      {"1H P P P", 2, "K85.KJ4.AQ73.K96", true},     // 1NT: 16 with a stopper
      {"1H P P P", 2, "K85.764.AQ73.AK6", false},    // no stopper
      {"1H P P P", 2, "5.A4.Q732.KQJ962", true},     // six good clubs and 12 at the two level
      {"1H P P P", 2, "5.A4.QJ73.Q98762", false},    // six clubs, queen high, and 9
      {"1H P P P", 2, "4.A5.KQ642.JT987", true},     // five-five in the minors, 10
      {"1H P P P", 2, "4.85.KJ642.QT987", false},    // five-five, 6
      {"1NT P P P", 2, "KQJ852.84.Q73.96", true},    // six good spades over 1NT
      {"1NT P P P", 2, "KQJ85.984.Q73.96", false},
      {"2S P P P", 2, "5.AJ84.KQ73.K962", true},     // over a weak two
      {"3S P P P", 2, "5.AJ84.KQ73.K962", true},     // over a preempt
      {"3S P P P", 2, "5.AJ84.Q732.K962", false},    // 10
      {"1H P 2H P P P", 4, "K852.7.AQ73.K962", true},  // over their raise
      {"1H P 2H P P P", 4, "K852.7.Q973.K962", false},
  });
  ExpectRule("action missed", {{"1C P P P", 2, "KQJ942.84.J73.62", true},
                               {"1S P P P", 2, "84.KQJ9742.J7.62", true},   // seven: three level
                               {"1S P P P", 2, "84.KQJ974.J73.62", false}},
             WeakJumpSystem());
  ExpectRule("action missed", {{"1C P P P", 2, "KQJ942.84.J73.62", false}});
  ExpectRule("balance missed", {
      {"1H P 1NT P 2C P P P", 8, "QJ9542.32.A9.KJ3", true},  // six spades over their 2C
      {"1H P 1NT P 2C P P P", 8, "J95432.32.A9.KQ3", false},
      {"1H P P P", 4, "K8652.84.Q73.K62", true},
      {"1H P P P", 4, "K8652.84.973.J62", false},
      {"1H P P P", 4, "K852.72.A973.K96", true},     // 10 and the shape
      {"2H P P P", 4, "A8763.98.A92.K72", true},     // five spades and 11 over a weak two
      {"2H P P P", 4, "A8763.98.Q92.872", false},    // 8
  });
  ExpectRule("protection missed", {
      {"1H P 2H P P P", 6, "K852.7.QJ73.K962", true},   // 9, short hearts
      {"1H P 2H P P P", 6, "K85.762.QJ73.K96", false},
      {"1H P 2H P P P", 6, "KJ852.72.Q73.K96", true},   // 9 and five spades
      {"1NT P 2D P 2H P P P", 8, "K852.7.QJ73.K962", true},   // a completed transfer
      {"1D P 2D P P P", 6, "K852.7.QJ73.K962", false},         // diamonds, not hearts
      {"1D P 1S P 2D P P P", 8, "K852.QJ73.7.K962", false},    // opener's suit alone
  });
  ExpectRule("overcall", {
      {"1H 1S P P P", 2, "KQJ5.843.Q73.962", true},     // four cards
      {"1H 1S P P P", 2, "KJ852.843.73.962", true},     // 5
      {"1H 1S P P P", 2, "KQJ52.843.A7.962", false},
      {"1H 2C P P P", 2, "A5.843.K7.K98642", false},    // six clubs, 10 at the two level
      {"1H 2C P P P", 2, "A5.843.Q73.K9862", true},     // five poor clubs and 9
      {"1NT 2H P P P", 2, "A5.J9843.Q73.K62", true},    // five poor hearts over 1NT
      {"1NT 2H P P P", 2, "5.KQ9843.Q73.962", false},   // six hearts
  });
  ExpectRule("notrump overcall", {
      {"1H 1NT P P P", 2, "K85.KJ4.Q973.K96", true},   // 13
      {"1H 1NT P P P", 2, "K85.764.AQ73.AK6", true},   // no stopper
      {"1H 1NT P P P", 2, "K85.KJ4.AQ73.K96", false},
  });
  ExpectRule("takeout double", {
      {"1H X P 1S P P P", 2, "K85.K74.AQ73.K96", true},   // three hearts
      {"1H X P 1S P P P", 2, "K8.74.AQ732.KJ96", true},   // two spades
      {"1H X P 1S P P P", 2, "K852.7.AQ73.K962", false},
      {"1H X P 1S P P P", 2, "AK5.AK4.AQ73.962", false},  // 18: any shape
  });
  ExpectRule("overcall", {
      {"1H 2D P P P", 2, "A84.5.KQ9654.J62", true},     // six good, 10: 3D
      {"1H 2D P P P", 2, "A84.5.KQ9654.Q62", false},    // 11: the two level's values
      {"1H 2D P P P", 2, "A84.5.KQ965.J642", false},    // five cards
      {"1H 2D P P P", 2, "A84.5.J98654.KQ2", false},    // a poor suit: no jump
  }, WeakJumpSystem());
  ExpectRule("jump overcall", {
      {"1C 2S P P P", 2, "KQJ94.84.J73.962", true},     // five cards
      {"1C 2S P P P", 2, "KQJ942.A4.KJ7.62", true},     // 14
      {"1C 2S P P P", 2, "KQJ942.84.J73.62", false},
  }, WeakJumpSystem());
}

TEST(SeqAudit, SupportAndValuesInCompetition) {
  ExpectRule("support not raised", {
      {"1H 1S P P P", 3, "852.K843.Q73.J62", true},      // four hearts, 6 dummy points
      {"1H X P 1S P P P", 3, "852.K843.Q73.J62", true},
      {"1H 1S P P P", 3, "852.843.Q73.K962", false},
      {"1H 1S P P P", 3, "852.KJ8.Q73.K962", true},      // three hearts and 9
      {"1H 1S P P P", 4, "85.K432.Q73.KJ62", false},     // no fit, 9
      {"1H 1S P P P", 4, "Q852.K4.J73.K962", true},      // W: four spades for the overcall
      {"1S 2S P P P", 3, "763.9763.5.AQJT2", true},      // three spades over their cue bid
      {"1S 2S P P P", 3, "76.976.543.AQJT2", false},     // two spades
      {"1S 3D P P P", 3, "763.9763.5.AQJT2", false},     // their jump to 3D
  });
  ExpectRule("values not shown", {
      {"1H 1S P P P", 3, "A52.K4.KJ73.Q962", true},
      {"1H X P 1S P P P", 3, "A52.K4.KJ73.Q962", true},
      {"1H 1S P P P", 4, "52.K4.KJ73.AQ962", true},      // 13 opposite the overcall
  });
  ExpectRule("negative double missed", {
      {"1C 1S P P P", 3, "852.K843.Q73.K96", true},
      {"1D 1H 1S P P P", 3, "K852.843.Q7.K962", true},   // 1S shows five
      {"1D 1H 1S P P P", 3, "K8652.84.Q7.K962", false},
      {"1D 1S 1NT P P P", 3, "K85.K843.Q7.Q962", true},  // 1NT denies four hearts
      {"1D 1S 1NT P P P", 3, "K85.K84.Q73.Q962", false},
  });
  ExpectRule("notrump response", {{"1D 1S 1NT P P P", 3, "852.K84.QJ7.K962", true}});
  ExpectRule("double left in", {
      {"1H X P P P", 4, "852.843.Q73.9632", true},
      {"1H X P P P", 4, "85.KQJ94.Q73.962", false},
  });
  ExpectRule("free answer missed", {
      {"1H X 2H P P P", 4, "K8652.84.QJ3.962", true},
      {"1H X 2H P P P", 4, "86532.84.973.962", false},
      {"1H X 2H P P P", 4, "KT97.K984.854.T6", true},    // four spades and 6 over the raise
      {"1H X 2H P P P", 4, "T973.K984.854.Q6", false},   // 5
      {"1H X 2H P P P", 4, "KT9.K984.8543.T6", false},   // three spades
      {"1S X 2S P P P", 4, "84.KT97.K985.T62", false},   // hearts only at the three level
      {"1H X 1NT P P P", 4, "KT97.K984.854.T6", false},  // not their raise
  });
}

TEST(SeqAudit, LaterTurnsAndSellingOut) {
  ExpectRule("long suit sold out", {
      {"1H 1S 2H P P P", 6, "KQJ852.84.Q73.96", true},
      {"1H 1S 2H P P P", 6, "KQJ85.984.Q73.96", false},
      {"1H 2C P P P", 5, "5.AKQJ76.A8.T732", true},      // opener's own six
      {"1H X 2H P P P", 6, "AK52.7.AQ73.K962", true},    // the doubler's 17
      {"1D 1S P 2S P P P", 5, "92.A73.AKQJ42.75", true},  // three top honours at the three level
      {"1D 1S P 2S P P P", 5, "92.A73.KQJ942.75", false},
  });
  // The doubler who passes partner's simple answer is a minimum.
  ExpectRule("raise missed", {
      {"1H X P 1S P P P", 6, "KQJ2.9.K975.AQT6", true},    // 15 and a singleton: 18
      {"1H X P 1S P P P", 6, "KQJ2.9.K975.QJT6", false},   // 14 and a singleton
      {"1H X P 1S P P P", 6, "KQJ2.92.K975.AQ6", false},   // 15, two hearts
      {"1H X P 1S P P P", 6, "KQJ.92.AK975.AQ6", false},   // three spades
      {"1H X P 2C P P P", 6, "AQ2.9.K9753.AQT6", true},    // four clubs at the two level
      {"1H X P 2S P P P", 6, "KQJ2.9.K975.AQT6", false},   // the jump
      {"1H X 2H 2S P P P", 6, "KQJ2.9.K975.AQT6", false},  // a free answer
      {"3H X P 3S P P P", 6, "KQJ2.9.K975.AQT6", false},   // over their preempt
  });
  // Partner's raise showed three: six hearts make nine, two spades is not
  // to be passed out.
  ExpectRule("sold out", {
      {"1D 1H 1S 2H 2S P P P", 6, "AT.KT9763.KQ9.Q8", true, "Q52.A84.J73.9762"},
      {"1D 1H 1S 2H 2S P P P", 6, "AT5.KT976.KQ9.Q8", false, "Q42.A84.J73.9762"},
  });
}

// The rules that each system states in its own header keys.
TEST(SeqAudit, EachSystemsOwnRules) {
  // The rule of 20 opens one of a suit, whatever the points: such a hand
  // neither preempts nor opens a weak two nor passes.
  TSystemValues twenty;
  twenty.RuleOfTwenty = true;
  twenty.WeakTwo = {5, 11};
  twenty.Preempt = {5, 10};
  ExpectRule("preempt", {
      {"4H P P P", 1, "5.KQJ98752.5.K32", true},     // 9 and 8-3: 20
      {"4H P P P", 1, "5.KQJ98752.5.J32", false},    // 7: 18
  }, twenty);
  ExpectRule("weak two", {
      {"2S P P P", 1, "KQJ962.85.A743.5", true},     // 10 and 6-4
      {"2S P P P", 1, "KQJ962.854.A73.5", false},    // 10 and 6-3: 19
  }, twenty);
  ExpectRule("opening missed", {
      {"P P P P", 1, "Q98762.5.AK752.3", true},      // 9 and 6-5
      {"P P P P", 1, "KQJ62.5.K9752.32", false},     // 9 and 5-5: 19
  }, twenty);
  ExpectRule("opening missed", {{"P P P P", 1, "Q98762.5.AK752.3", false}});

  // A four-card side major in a weak two or a preempt, where the system
  // forbids it.
  TSystemValues noSideMajor;
  noSideMajor.PreemptSideMajor = false;
  ExpectRule("side major", {
      {"2S P P P", 1, "KQJ962.Q854.73.5", true},
      {"2S P P P", 1, "KQJ962.854.Q73.5", false},
      {"3D P P P", 1, "5.QJ85.KQJ9642.2", true},
  }, noSideMajor);
  ExpectRule("side major", {{"2S P P P", 1, "KQJ962.Q854.73.5", false}});

  // Which minor opens with four cards in each.
  TSystemValues stronger, diamonds, clubs;
  stronger.FourFourMinors = seqc::TFourFourMinors::Stronger;
  diamonds.FourFourMinors = seqc::TFourFourMinors::Diamonds;
  clubs.FourFourMinors = seqc::TFourFourMinors::Clubs;
  ExpectRule("opening suit", {
      {"1C P P P", 1, "K52.Q4.AQ73.J962", true},     // 6 in diamonds, 1 in clubs
      {"1D P P P", 1, "K52.Q4.AQ73.J962", false},
      {"1C P P P", 1, "K52.Q4.J973.AQ62", false},
      {"1C P P P", 1, "K52.Q4.KJ73.AJ62", false},    // stronger clubs
      {"1C P P P", 1, "K52.Q4.KJ73.KJ62", false},    // as strong: clubs
      {"1D P P P", 1, "K52.Q4.KJ73.KJ62", true},
  }, stronger);
  ExpectRule("opening suit", {{"1C P P P", 1, "K52.Q4.J973.AQ62", true},
                              {"1D P P P", 1, "K52.Q4.J973.AQ62", false}},
             diamonds);
  ExpectRule("opening suit", {{"1D P P P", 1, "K52.Q4.AQ73.J962", true},
                              {"1C P P P", 1, "K52.Q4.AQ73.J962", false}},
             clubs);
  ExpectRule("opening suit", {{"1C P P P", 1, "K52.Q4.AQ73.J962", false}});

  // A balanced hand in the notrump range opens 1NT: 5-3-3-2 with a
  // five-card minor too, where the system says so.
  TSystemValues minorFive;
  minorFive.NoTrumpFives = seqc::TNotrumpFives::Minor;
  ExpectRule("opening suit", {
      {"1D P P P", 1, "K52.Q4.AQJ73.K62", true},
      {"1S P P P", 1, "AQJ73.Q4.K52.K62", false},    // a five-card major
  }, minorFive);
  ExpectRule("opening suit", {{"1D P P P", 1, "K52.Q4.AQJ73.K62", false}});

  // Notrump rebids are balanced, with the unbid suits stopped where the
  // system asks it.
  ExpectRule("notrump rebid", {
      {"1D P 1S P 1NT P P P", 5, "A5.K52.KJ73.Q962", false},
      {"1D P 1S P 1NT P P P", 5, "A5.K2.KJ732.Q962", true},   // 5-4-2-2
      {"1D P 1S P 2NT P P P", 5, "A5.852.AKJ73.AK2", false},
  });
  TSystemValues stoppers;
  stoppers.TwoNoTrumpRebidStoppers = true;
  ExpectRule("notrump rebid", {
      {"1D P 1S P 2NT P P P", 5, "A5.852.AKJ73.AK2", true},    // hearts unstopped
      {"1D P 1S P 2NT P P P", 5, "A5.K52.AKJ73.K62", false},
  }, stoppers);

  // Every raise has the trumps that the system's raise of its kind promises.
  TSystemValues threeForLimit;
  threeForLimit.LimitRaiseTrumps = 3;
  ExpectRule("limit raise", {{"1S P 3S P P P", 3, "AK5.K843.QJ7.862", false}}, threeForLimit);
  ExpectRule("support denied", {{"1H P 1NT P P P", 3, "K52.843.QJ7.KJ86", true}},
             threeForLimit);
  ExpectRule("support denied", {{"1H P 1NT P P P", 3, "K52.843.QJ7.KJ86", false}});
  ExpectRule("single raise", {
      {"1H 1S 2H P P P", 3, "852.K84.Q73.J962", true},   // three trumps, four promised
      {"1H 1S 2H P P P", 3, "852.K842.Q73.J96", false},
  }, FourCardSystem());
  ExpectRule("single raise", {
      {"1D P 2D P P P", 3, "852.84.KQ7.J9632", true},    // three diamonds
      {"1D P 2D P P P", 3, "852.84.KQ73.J963", false},
  });
  ExpectRule("opener's raise", {
      {"1C P 1H P 2H P P P", 5, "A52.K84.K7.QJ962", true},
      {"1C P 1H P 2H P P P", 5, "A5.K842.K7.QJ962", false},
  });
  TSystemValues shapely;
  shapely.PreemptiveRaise = {3, 8};
  shapely.PreemptiveRaiseTrumps = 5;
  shapely.PreemptiveRaiseShort = true;
  ExpectRule("preemptive raise", {
      {"1H P 4H P P P", 3, "5.Q8643.J8732.52", false},
      {"1H P 4H P P P", 3, "52.Q8643.J873.52", true},    // no singleton
      {"1H 1S 4H P P P", 3, "5.Q864.J87432.52", true},   // four trumps, over their overcall
      {"1H 1S 4H P P P", 3, "5.Q8643.J8732.52", false},
  }, shapely);

  // A ten-card fit does not sell out at the two level: six hearts facing
  // a raise, 16 points between the hands.
  ExpectRule("ten-card fit sold out", {
      {"1D 1H 1S 2H 2S P P P", 6, "A5.T98763.K92.K5", true, "Q52.A842.973.976"},
      {"1D 1H 1S 2H 2S P P P", 6, "A5.T98763.K92.K5", false, "Q52.A84.9763.976"},  // nine
      // Unknown to both, but six clubs headed by the ace and 8 points
      // balance when ten are there.
      {"1H P 2H P P P", 6, "J.J96.T83.AQT943", true, "AT85.T.A965.J752"},
      {"1H P 2H P P P", 6, "J.J96.T83.AQT943", false, "AT85.T7.A965.J75"},   // nine
      {"1H P 2H P P P", 6, "J.J96.AK3.T98743", false, "A985.T.Q965.J752"},  // no honour
  });

  // The system's two-suited bid over their opening is not passed.
  TSystemValues twoSuited;
  twoSuited.TwoSuiters.MichaelsOverMinors = true;
  twoSuited.TwoSuiters.Bicolour = true;
  twoSuited.TwoSuiters.Least = 8;
  ExpectRule("two-suiter missed", {
      {"1S P P P", 2, "5.KJ963.82.KJ975", true},     // hearts and clubs, 8
      {"1S P P P", 2, "5.QJ963.82.KJ975", false},    // 7
      {"1C P P P", 2, "KJ963.KJ975.82.5", true},     // both majors
      {"1H P P P", 2, "5.82.KJ963.KJ975", false},    // the minors: no unusual 2NT here
  }, twoSuited);
  ExpectRule("two-suiter missed", {{"1S P P P", 2, "5.KJ963.82.KJ975", false}});
}

// The actions a system states for the seat after their opening, in the
// system's own figures: where the general rules of judgement let a pass
// go, the system's overcall, two-level overcall or takeout double does not.
TEST(SeqAudit, TheSystemsOwnActionOverTheirOpening) {
  ExpectRule("overcall missed", {
      {"1H P P P", 2, "AKJ98.842.973.62", true},     // a good suit and 8: the overcall's least
      {"1H P P P", 2, "QJ987.842.K73.A2", false},    // queen high: not good
      {"1H P P P", 2, "AKJ9.8642.973.62", false},    // four cards
      {"1NT P P P", 2, "QJT98.K.J97.A962", true},    // over 1NT an honour sequence and 11
      {"1NT P P P", 2, "QJT98.K.J97.J962", false},   // 8
      {"1NT P P P", 2, "Q9876.K.AJ7.A962", false},   // a poor suit
  });
  TSystemValues nine;
  nine.Overcall = {9, 15};
  ExpectRule("overcall missed", {{"1H P P P", 2, "AKJ98.842.973.62", false}}, nine);

  // An opening hand by the system's own rule, short in their suit.
  TSystemValues twenty;
  twenty.RuleOfTwenty = true;
  ExpectRule("takeout double missed", {
      {"2S P P P", 2, "-.KJ84.KQ973.Q962", true},    // 11 and 9 cards in two suits
      {"2S P P P", 2, "-.KJ84.KQ97.Q9632", true},
      {"1H P P P", 2, "KJ84.-.KQ97.Q9632", true},
      {"2S P P P", 2, "-.KJ84.KJ973.Q962", false},   // 10: 19
  }, twenty);
  ExpectRule("takeout double missed", {
      {"2S P P P", 2, "-.KJ84.KQ973.Q962", false},   // no rule of 20: 11 is short of it
      {"2H P P P", 2, "AJ84.5.KQ97.Q962", true},     // 12 and a singleton
      {"2H P P P", 2, "AJ84.53.KQ97.Q96", false},    // a doubleton
      {"2H P P P", 2, "AJ8.5.KQ974.Q962", true},     // three spades and five diamonds
  });
}

// Opener in the passing-out seat after their overcall, where partner's
// double would have been negative: short in their suit, he reopens.
TEST(SeqAudit, OpenerReopensWhenPartnersDoubleIsNegative) {
  ExpectRule("reopening missed", {
      {"1H 2C P P P", 5, "AQ84.KQ842.J7.62", true},   // two clubs
      {"1H 1S P P P", 5, "A4.KQ842.J73.K62", true},
      {"1H 2C P P P", 5, "AQ8.KQ842.J7.962", false},  // three clubs
      {"1H 3C P P P", 5, "AQ84.KQ842.J7.62", false},  // a three-level overcall
      {"1D 2S P P P", 5, "K4.AQ8.KQ84.9632", false},  // a jump overcall
  });
  TSystemValues oneLevel;
  oneLevel.NegativeDoubleLevel = 1;
  ExpectRule("reopening missed", {{"1H 2C P P P", 5, "AQ84.KQ842.J7.62", false},
                                  {"1H 1S P P P", 5, "A4.KQ842.J73.K62", true}},
             oneLevel);
  TSystemValues penalty;
  penalty.NegativeDouble = false;
  ExpectRule("reopening missed", {{"1H 1S P P P", 5, "A4.KQ842.J73.K62", false}}, penalty);
}

// After Stayman has found the fit, game needs the points of game or the
// shortness that makes up for them: the invitation's values invite.
TEST(SeqAudit, StaymanGameNeedsGameValues) {
  ExpectRule("notrump game", {
      {"1NT P 2C P 2H P 4H P P P", 7, "K852.QJ84.Q73.J2", true},   // 9 and a doubleton: 10
      {"1NT P 2C P 2H P 4H P P P", 7, "K852.QJ84.Q732.J", false},  // 9 and a singleton: 12
      {"1NT P 2C P 2H P 4H P P P", 7, "K852.QJ84.Q73.K2", false},  // 11
  });
}

// The passing-out seat over their fit stopped low: from 8 points with two
// of theirs and the shape of a double, or a singleton; behind a strong
// notrump's transfer from 9 with a singleton; at the three level from 11
// with a singleton, 12 with the shape.
TEST(SeqAudit, ProtectionOverTheirFit) {
  ExpectRule("protection missed", {
      {"1D P 2D P P P", 6, "JT86.KJ98.-.QJ965", true},           // a void and 8
      {"1D P 2D P P P", 6, "J72.AKT5.T2.9873", true},            // two of theirs and 8
      {"1D P 2D P P P", 6, "J72.KT5.T2.Q9873", false},           // 6
      {"1D P 2D P P P", 6, "J72.AKT.T92.9873", false},           // three of theirs
      {"1C P 1H P 2H P P P", 8, "J5432.T4.KQ62.KQ", true},       // five spades and 11
      {"1C P 1H P 2H P P P", 8, "J5432.T4.KQ62.Q2", false},      // 8 without an honour
      {"1NT P 2D P 2H P P P", 8, "KJ85.72.QJ73.K62", false},     // a transfer: two hearts
      {"1NT P 2D P 2H P P P", 8, "KJ85.7.QJ732.K62", true},
      {"1NT P 3C P 3D P P P", 8, "T9652.A75.A.AQ62", true},      // three level, a singleton
      {"2S P 3S P P P", 6, "J.AJT7.J98654.A5", true},
      {"2D P 3D P P P", 6, "KQ97.QT84.83.A95", false},           // 11, two of theirs
      {"2D P 3D P P P", 6, "KQ97.QT84.83.AK5", true},            // 14
  });
  // The overcaller at the top of his range, short in their fit.
  ExpectRule("competition missed", {
      {"1H 1S 2H P P P", 6, "AKQT6.T.KJ4.J962", true},
      {"1H 1S 2H P P P", 6, "AKQT6.T.KJ4.9862", false},          // 13
      {"1H 1S 2H P P P", 6, "AKQT6.T4.KJ4.J96", false},          // two hearts
  });
  // Over their raise to two a headed suit with the two-level points.
  ExpectRule("action missed", {
      {"1D P 2D P P P", 4, "KT8653.J43.96.AK", true},
      {"1D P 2D P P P", 4, "KT865.T864.Q9.AQ", true},
      {"1D P 2D P P P", 4, "KT865.T864.Q9.A2", false},           // 9
      {"1D P 2D P P P", 4, "Q82.J43.96.AKT65", false},           // five of a lower suit
  });
}

// The silent seat behind their answer: the system's sandwich overcall and
// unusual 2NT, the lead-directing double of their Stayman, the takeout
// double over their jump to game.
TEST(SeqAudit, TheSeatBehindTheirAnswer) {
  ExpectRule("overcall missed", {
      {"1C P 1H P 1NT P P P", 4, "QJT83.T96.T95.AQ", true},      // an honour sequence and 9
      {"1C P 1H P 1NT P P P", 4, "Q9873.T96.T95.AQ", false},
      {"1C P 1H P 1NT P P P", 4, "QJT83.T96.T95.Q2", false},     // 5
  });
  TSystemValues unusual;
  unusual.TwoSuiters.UnusualNotrump = true;
  ExpectRule("two-suiter missed", {
      {"1S P 1NT P 2H P P P", 4, "-.Q65.JT874.AQJ52", true},
      {"1C P 1H P 1S P P P", 4, "-.Q65.JT874.AQJ52", false},     // their minor
  }, unusual);
  ExpectRule("lead-directing double missed", {
      {"1NT P 2C P 2D P P P", 4, "86543.532.KQ.KQJ", true},
      {"1NT P 2C P 2D P P P", 4, "8654.532.K.AK432", true},      // five with two top honours
      {"1NT P 2C P 2D P P P", 4, "86543.532.KQ.KJ9", false},
  });
  TSystemValues twenty;
  twenty.RuleOfTwenty = true;
  ExpectRule("takeout double missed", {{"1S P 4S P P P", 4, "-.QJT6.KT964.KQ83", true}}, twenty);
  ExpectRule("takeout double missed", {{"1S P 4S P P P", 4, "-.QJT6.KT964.KQ83", false}});
}

// Calls that a hand at the top of its range, or with more than its call
// shows, makes more strongly.
TEST(SeqAudit, TheStrongerCallForTheHand) {
  ExpectRule("opener's raise", {
      {"1H P 1S P 2S P P P", 5, "AJT3.AK953.Q3.J6", true},       // 15
      {"1H P 1S P 2S P P P", 5, "AJT3.AK953.J3.J6", false},      // 14
  });
  ExpectRule("support not raised", {
      {"1H 2C P P P", 3, "876.943.KQJ4.764", true},              // three trumps and 6
      {"1H 2C P P P", 3, "876.943.KQ54.764", false},
  });
  ExpectRule("negative double missed", {
      {"1C 2H P P P", 3, "K9764.74.K932.J7", true},              // five spades and 7
      {"1C 2H P P P", 3, "K976.742.K932.J7", false},             // four need 9
  });
  ExpectRule("game on a raise", {
      {"1H 1S 2H 2S 4H P P P", 5, "QT.K9754.AQ.KQT5", true},     // 16: a game try
      {"1H 1S 2H 3S 4H P P P", 5, "QT.K9754.AQ.KQT5", false},    // no room to try
      {"1H 1S 2H 2S 4H P P P", 5, "QT.AK975.AQ.KQT5", false},
  });
  ExpectRule("preempt raise missed", {
      {"3H P P P", 3, "A876.K6.T8.AK987", true},                 // 14 and two aces
      {"3H P P P", 3, "A876.K6.Q8.KQ987", false},                // 14 and one ace
      {"3H P P P", 3, "A876.K6.Q8.KQJ87", true},                 // 15
      {"3H P P P", 3, "A8765.-.Q86.KQJ87", false},               // a void
  });
  ExpectRule("invitation missed", {
      {"1NT 2H 2S P P P", 3, "KJT72.74.74.AJ82", true},          // 9: not to play
      {"1NT 2H 2S P P P", 3, "KJT72.74.74.AT82", false},
      {"1H 2C X P 2S P P P", 7, "T952.A4.AQ62.763", true},       // 10 and four spades
      {"1H 2C X P 2S P P P", 7, "T952.A4.KQ62.763", false},
  });
  ExpectRule("ace ask", {
      {"1H P 3H P 4NT P 5H P 6H P P P", 5, "AK.KQJ654.964.KQ", true},
      {"1H P 3H P 4NT P 5H P 6H P P P", 5, "AK.KQJ654.A64.KQ", false},
      {"1S P 2H P 3H P 4NT P 5D P 6H P P P", 7, "74.KQJ654.A6.AK3", false},  // partner's spades
  });
  ExpectRule("fast arrival", {
      {"2C P 2D P 2S P 4S P P P", 7, "9862.842.A542.54", true},
      {"2C P 2D P 2S P 4S P P P", 7, "9862.8.Q5432.654", true},  // a singleton
      {"2C P 2D P 2S P 4S P P P", 7, "9862.842.Q542.54", false},
  });
}

// The defenders' actions that the systems state: the two-level overcall of
// 1NT from its points, the double of their minor raised with both majors,
// five-five in the passing-out seat over a weak two, six cards headed by an
// honour in the seat behind their answer, their raised weak two met as a
// preempt, the double of their transfer for the lead.
TEST(SeqAudit, TheDefendersStatedActions) {
  ExpectRule("overcall", {
      {"1NT 2H P P P", 2, "QJ97.KJ853.K7.95", true},     // a good suit and 10
      {"1NT 2H P P P", 2, "QJ97.KJ853.K7.J5", false},    // 11: the two-level overcall
  });
  ExpectRule("action missed", {
      {"1D P 2D P P P", 4, "QT652.KQ85.QT.K6", true},    // both majors, 12
      {"1D P 2D P P P", 4, "QT652.KQ85.T2.K6", false},   // 10
      {"1D P 2D P P P", 4, "QT652.KQ8.QT5.K6", false},   // three hearts
      {"2D P 3D P P P", 4, "A6.KT964.A.JT974", true},    // five-five and 12 over their raise
      {"2D P 3D P P P", 4, "Q6.KT964.8.JT974", false},   // 5
  });
  ExpectRule("balance missed", {
      {"2D P P P", 4, "Q6532.2.97.AKT96", true},         // five-five, the clubs headed, 9
      {"2D P P P", 4, "J6532.2.97.AKT96", false},        // 8
      {"2D P P P", 4, "QT532.A.J7.QT963", false},        // neither suit headed
      // Their two of a suit not agreed, after a one-level answer.
      {"1S P 1NT P 2S P P P", 8, "5.KQT2.A843.QT74", true},   // a singleton of theirs, 11
      {"1S P 1NT P 2S P P P", 8, "5.KQT2.A843.T974", false},  // 9
      {"1S P 1NT P 2S P P P", 8, "53.KQT2.A84.QT74", false},  // a doubleton
      {"1S P 1NT P 2C P P P", 8, "AQT.T98732.4.KQ5", true},   // six poor hearts, 11
      {"1S P 1NT P 2C P P P", 8, "AQT.T98732.4.K95", false},  // 9
      {"1S P 1NT P 2C P P P", 8, "AQT.T9873.42.KQ5", false},  // five
  });
  ExpectRule("overcall missed", {
      {"1C P 1D P P P", 4, "K98643.K3.K94.Q5", true},    // six, king high, 11
      {"1C P 1D P P P", 4, "K98643.K3.J94.Q5", false},   // 9
  });
  // Their strong 2C or game-forcing 2D: six good cards and the two-level
  // overcall's points, over the opening or over its answer.
  TSystemValues forcingTwo;
  forcingTwo.WeakTwoSuits[Diamonds] = false;
  ExpectRule("overcall missed", {
      {"2D P 2H P 3H P 4H P P P", 2, "AKT754.J.QJ8.943", true},
      {"2D P 2H P 3H P 4H P P P", 2, "AKT754.J.Q98.943", false},   // 9
      {"2D P 2H P 3H P 4H P P P", 2, "AKT75.J4.QJ8.943", false},   // five cards
      {"2D P 2H P 3H P 4H P P P", 2, "A98754.J.KJ8.K43", false},   // a poor suit
      {"2D P 2H P 3H P 4H P P P", 2, "J.QJ8.943.AKT754", false},   // clubs: the three level
      {"2C P 2D P 2NT P 3NT P P P", 4, "AKT754.J.QJ8.943", true},  // over the waiting 2D
      {"2C P 2D P 2NT P 3NT P P P", 4, "J.QJ8.AKT754.943", false}, // diamonds: the three level
  }, forcingTwo);
  // A weak 2D is met by the rules of preempts.
  ExpectRule("overcall missed", {{"2D P P P", 2, "AKT754.J.QJ8.943", false}});
  ExpectRule("lead-directing double missed", {
      {"1NT P 2D P 2H P P P", 4, "982.9764.KQJ3.AJ", true},
      {"1NT P 2H P 2S P P P", 4, "982.AKJ4.9764.QJ", true},
      {"1NT P 2D P 2H P P P", 4, "982.9764.KJ93.AJ", false},  // one of the top three
  });
}

// The seats that compete: the opener or overcaller with six cards over their
// three-level bid after partner's raise; the answer to a takeout double
// that jumps with one major; the raise of the overcall to three that needs
// more than a flat three trumps.
TEST(SeqAudit, CompetingOverTheirBid) {
  ExpectRule("competition missed", {
      {"1D 1S 2H 2S 3H P P P", 6, "AQJ874.93.T.Q752", true},   // six spades: nine trumps
      {"1D 1S 2H 2S 3H P P P", 6, "AQJ87.943.T.Q752", false},  // five
      {"1S P 2S 3H P P P", 5, "AKJ852.K4.Q73.62", true},       // opener's six
      {"1S P 2S 3D P P P", 5, "AKJ852.K4.Q73.62", true},
      {"1H P 2H 3S P P P", 5, "K4.AKJ852.Q73.62", false},      // three hearts would be four
  });
  ExpectRule("cue bid", {
      {"1D X P 2D P 2H P 4H P P P", 4, "J96.KT65.A63.K97", true},   // one major, 11
      {"1D X P 2D P 2H P 4H P P P", 4, "J965.KT65.A6.K97", false},  // both majors
      {"1D X P 2D P 2H P 4H P P P", 4, "J96.KT65.A63.KQ7", false},  // 13: game values
  });
  ExpectRule("competitive raise", {
      {"1S 2H 2S 3H P P P", 4, "654.QT4.T854.A95", true},      // 4-3-3-3
      {"1S 2H 2S 3H P P P", 4, "65.QT4.T8543.A95", false},     // a doubleton
      {"1S 2H 2S 3H P P P", 4, "654.QT43.T85.A95", false},     // four trumps
  });
}

// A hand at the edge of what its call shows: the raise of opener's second
// major over the limited 1NT answer, the strong two's playing tricks, the
// slam after a key-card or ace reply.
TEST(SeqAudit, TheValuesForTheCall) {
  ExpectRule("raise missed", {
      {"1S P 1NT P 2H P P P", 7, "A4.AJ92.7652.872", true},    // 9 and four hearts
      {"1S P 1NT P 2H P P P", 7, "84.AJ92.7652.Q72", false},   // 7
      {"1S P 1NT P 2H P P P", 7, "84.AJ92.76532.K2", false},   // 8 and a doubleton: 9
      {"1S P 1NT P 2H P P P", 7, "842.AJ92.76532.Q", true},    // 7 and a singleton: 10
      {"1S P 1NT P 2C P P P", 7, "A4.872.7652.AJ92", false},   // a minor: 11 to raise
  });
  TSystemValues acolTwos;
  acolTwos.WeakTwoSuits = {};
  acolTwos.StrongTwoSuits = {false, true, true, true};
  ExpectRule("strong two", {
      {"2H P 2NT P 3H P P P", 1, "AJ4.KJT542.AJ2.A", true},    // one top honour in hearts
      {"2H P 2NT P 3H P P P", 1, "J84.AKT973.AQ.Q6", false},   // six and a half tricks
      {"2H P 2NT P 3H P P P", 1, "J84.AKT973.KQ.Q6", true},    // six
      {"2H P 2NT P 3H P P P", 1, "A4.AKQJ42.KJ2.A3", false},   // nine
      {"2H P 2NT P 3H P P P", 1, "A4.AQJ942.Q2.K93", false},   // seven
  }, acolTwos);
  ExpectRule("slam after the ask", {
      {"1H P 2NT P 3H P 4NT P 5D P 6H P P P", 11, "K52.9752.AKQ.K74", true, "AQ7.KT864.J4.AQ3"},
      {"1H P 2NT P 3H P 4NT P 5D P 6H P P P", 11, "K52.Q752.AKQ.K74", false, "AQ7.KT864.J4.A93"},
      // Opener's raise of the one-level answer shows four: six make ten.
      {"1H P 1S P 4S P 4NT P 5H P 6S P P P", 11, "AK9862.K4.Q73.62", false, "J543.AQ852.A4.K5"},
      {"1H P 1S P 4S P 4NT P 5H P 6S P P P", 11, "AK986.K42.Q73.62", true, "J543.AQ852.A4.K5"},
      // No key card: partner's 5D is three, two are missing.
      {"1H P 2NT P 3H P 4NT P 5D P 6H P P P", 11, "K52.Q752.KQJ.K74", true, "AQ7.KT864.A4.A93"},
  }, WeakJumpSystem());
  ExpectRule("slam after the ask", {
      {"1S P 3S P 4NT P 5D P 6S P P P", 9, "KQJ85.AK4.KQ3.K2", true},   // three aces missing
      {"1S P 3S P 4NT P 5D P 6S P P P", 9, "AKJ85.AK4.KQ3.A2", false},
  });
}

// Responder's choice among his suits and opener's.
TEST(SeqAudit, RespondersSuitOrder) {
  TSystemValues upTheLine;
  upTheLine.UpTheLine = true;
  ExpectRule("new suit", {
      {"1C P 1H P 1S P P P", 3, "T7.KJ65.T853.K64", true},       // 1D first
      {"1C P 1H P 1S P P P", 3, "T7.KJ654.T853.K6", false},      // the longer first
  }, upTheLine);
  ExpectRule("new suit", {{"1C P 1H P 1S P P P", 3, "T7.KJ65.T853.K64", false}});
  ExpectRule("false preference", {
      {"1H P 1NT P 2S P 3H P P P", 7, "764.65.KJ8.QT842", true},
      {"1H P 1NT P 2S P 3H P P P", 7, "76.654.KJ8.QT842", false},
  });
}

// The penalty double of their 1NT, their rescue, values to spare.
TEST(SeqAudit, ThePenaltyDoublerDoublesTheirRescue) {
  TSystemValues weak;
  weak.NoTrump = {12, 14};
  ExpectRule("penalty double missed", {
      {"1NT X 2H P P P", 6, "AJ2.T62.AKQ6.AT7", true},           // 18
      {"1NT X 2H P P P", 6, "AJ2.T62.AKQ6.T97", false},          // 14
  }, weak);
}

// A record's pass or sign-off against the other records of its system: a
// hand that another record answers at the same point with a call is not
// passed.
TEST(SeqAudit, APassIsNotAHandAnotherRecordBidsWith) {
  const std::string source =
      "file: T.seq\n"
      "sequence: 3H passed\ndealer: N\n"
      "N: 6-10, 2=7=2=2, hearts good\nS: 0-14, 4-3-3-3, 4-4-3-2, 5-3-3-2, 0-2 hearts\n"
      "auction: 3H/Y P P P\n"
      "sequence: 3H raised\ndealer: N\nvulnerable: NS vulnerable\n"
      "N: 6-10, 2=7=2=2, hearts good\nS: 14-17, 4-3-3-3, 4-4-3-2, 2-3 hearts, spades stopper\n"
      "auction: 3H/Y P 4H/R\n"
      // The opponents' 3H raised: the same calls from the dealer on.
      "sequence: their 3H raised\ndealer: W\n"
      "W: 6-10\nE: 16-17\nN: 0-9\nS: 0-9\nlayout: 3=2=4=4 4=2=4=3 4=2=3=4 2=7=2=2\n"
      "auction: 3H P 4H P P P\n"
      // 3NT from 9 reaches into the invitation's 8-9.
      "sequence: 1NT raised\ndealer: N\nN: 15-17, 4-3-3-3\nS: 9-15, 4-3-3-3\n"
      "auction: 1NT/Y P 3NT/R\n"
      "sequence: 1NT invited\ndealer: N\nN: 15, 4-3-3-3\nS: 8-9, 4-3-3-3\n"
      "auction: 1NT/Y P 2NT/Y P P P\n";
  const seqc::TCompiledSystem system = seqc::CompileSystem(source, Tables());
  ASSERT_TRUE(system.Ok()) << system.Errors[0].Message;
  std::vector<dealer::TSequenceRecord> records;
  for (const seqc::TCompiledSequence& s : system.Sequences)
    records.insert(records.end(), s.Records.begin(), s.Records.end());
  const TOtherRecords others(records);

  struct TOtherCase {
    int Record;
    std::string Auction;
    std::string Lights;
    int Call;              // the judged call, 1 for the dealer's first
    std::string Hand;      // South's
    TVulnerability Vulnerable;
    bool Flagged;
  };
  const TOtherCase cases[] = {
      {0, "3H P P P", "Y000", 3, "AK52.84.KQ73.Q62", 1, true},    // 14: the raise's hand
      {0, "3H P P P", "Y000", 3, "AK52.84.KJ73.Q62", 1, false},   // 13
      {0, "3H P P P", "Y000", 3, "AK52.84.KQ7.Q962", 3, true},
      {0, "3H P P P", "Y000", 3, "AK52.84.KQ73.Q62", 0, false},   // the raise is dealt vulnerable
      {0, "3H P P P", "Y000", 3, "AK52.8.KQ73.Q962", 1, false},   // one heart
      {0, "3H P P P", "Y000", 3, "AKJ52.84.K73.K62", 1, false},   // 5-3-3-2: not a raise's shape
      {0, "3H P P P", "Y000", 3, "8652.84.AKJ7.AK2", 1, false},   // no spade stopper...
      {0, "3H P P P", "Y000", 3, "8652.84.AKJ7.AKJ", 0, true},    // ...but 16: their raise
      // The raise itself is the stronger answer: the pass is no rival.
      {1, "3H P 4H P P P", "Y0R000", 3, "AK52.84.KQ73.Q62", 1, false},
      // A sign-off in another record's invitation; the invitation, the
      // last bid, answers not for the sign-off's range.
      {3, "1NT P 3NT P P P", "Y0R000", 3, "K52.Q84.J732.K62", 0, true},    // 9
      {3, "1NT P 3NT P P P", "Y0R000", 3, "K52.Q84.Q732.K62", 0, false},   // 10
      {4, "1NT P 2NT P P P", "Y0Y000", 3, "K52.Q84.J732.K62", 0, false},
  };
  for (const TOtherCase& c : cases) {
    TBoard board = MakeBoard(c.Auction, 0, {{2, c.Hand}});
    board.Lights.assign(c.Lights.begin(), c.Lights.end());
    board.Vulnerability = c.Vulnerable;
    std::vector<TFlag> flags;
    others.Judge(board, c.Record, flags);
    const bool found = std::any_of(flags.begin(), flags.end(), [&](const TFlag& f) {
      return f.Call == c.Call - 1 && f.Seat == 2 && f.Rule == "another record's call";
    });
    EXPECT_EQ(found, c.Flagged) << "record " << c.Record << ", " << c.Hand;
  }
}

// The tool, as the tests of the shipped systems run it: with --check a
// flagged call of the learner's side (N, S) fails the run, while a flagged
// call of the opponents' shows in the report only.
TEST(SeqAudit, TheCheckFailsOnTheLearnersCallsOnly) {
  const quintrel::testing::TempFolder folder;
  const std::string& dir = folder.Path();
  struct TRun {
    const char* Name;
    const char* Hands;  // N, E, S and W of a 1NT opening passed out
    int Status;
    const char* Flag;   // a line of the report
  };
  const TRun runs[] = {
      {"learner",  // a weak notrump
       "N: 10-11, 4-3-3-3\nE: 0-12, no overcall over notrump\nS: 0-5, 4-3-3-3\nW: 0-12\n", 1,
       "N, call 1 (1N): notrump opening, 100.0%"},
      {"opponent",  // the balancing seat passes 15
       "N: 15-17, 4=3=3=3\nE: 0-5, 3=4=3=3\nS: 0-5, 3=3=4=3\nW: 15-16, 3=3=3=4\n", 0,
       "W, call 4 (P): balance missed, 100.0%"},
  };
  for (const TRun& run : runs) {
    SCOPED_TRACE(run.Name);
    const std::string source = dir + run.Name + ".bids", file = dir + run.Name + ".seq";
    std::ofstream(source) << "file: " << run.Name << ".seq\nsequence: 1NT passed out\ndealer: N\n"
                          << run.Hands << "auction: 1NT/Y P P P\n";
    ASSERT_EQ(std::system(("'" + DataDir + "seqc' --out-dir '" + dir + "' '" + source +
                           "' > /dev/null").c_str()),
              0);
    const int status = std::system(("'" + DataDir + "seqaudit' --boards 5 --check '" + source +
                                    "' '" + file + "' > '" + dir + "report.txt'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), run.Status);
    const std::string report = ReadText(dir + "report.txt");
    EXPECT_NE(report.find(run.Flag), std::string::npos) << report;
  }
}

}  // namespace
