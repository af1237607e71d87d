// New Hand with the shipped Danish Basic file and dealer tables: the board
// the dealer hands over becomes the table's board, equal generator states
// give equal boards, and a sequence whose expected auction cannot be bid is
// refused with a message before anything at the table changes.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "board/CardPlay.h"
#include "dealer/SequenceRecord.h"
#include "model/BiddingSystem.h"
#include "model/Common.h"
#include "play/PlayGlob.h"

namespace quintrel::board::testing {
namespace {

class NewHandTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Game.Folders = {DataDir, DataDir, DataDir};
    ASSERT_TRUE(dealer::TheDealer.LoadDealTables(DataDir).Ok);
    Game.Options.BidSystem = 0;
    ASSERT_TRUE(OpenBiddingSystem());
  }
  // Replaces the open file by its first record with another auction.
  void OneRecordWithBids(const std::string& bids) {
    TSequenceBytes bytes{};
    ASSERT_TRUE(Game.SeqFile.ReadRecord(0, bytes));
    dealer::TSequenceRecord record = dealer::DecodeSequenceRecord(bytes);
    ASSERT_TRUE(record.Bids.Assign(bids));
    ASSERT_TRUE(record.SeqTag.Assign("Z99"));
    const TSequenceBytes changed = dealer::EncodeSequenceRecord(record);
    Game.SeqFile.Assign({changed.begin(), changed.end()}, "Danish1.seq");
    Game.SeqCount = 1;
  }
};

TEST_F(NewHandTest, TheDealtBoardIsTheTablesBoard) {
  Game.Random.Seed = 12345;
  ASSERT_TRUE(NewHandClick());
  const dealer::TVesk& dealt = dealer::TheDealer.CurrentBoard;
  EXPECT_EQ(Game.BoardNo, 1);
  EXPECT_EQ(Board.HandSeedText, "12345");
  EXPECT_TRUE(Board.HandsDealt);
  EXPECT_EQ(Game.DealText, dealt.Deal);
  EXPECT_EQ(int(Game.Dealer), int(SeatOfChar(dealt.Dealer)));
  EXPECT_EQ(int(Game.Vulnerability), int(VulOfText(dealt.Vulnerability)));
  EXPECT_EQ(Board.PointsText, dealt.Points);
  EXPECT_EQ(Game.LeadCode, dealt.LeadDirector.substr(0, 4));
  EXPECT_EQ(Game.GameState, PhaseAuction);
  // The learner's hand is South's of the deal.
  for (TSuit suit = 0; suit < 4; ++suit)
    EXPECT_EQ(Game.Hands[South].Suits[suit].Holding, Game.Holdings[South][suit]);
  // The board dealt from the same state again is the same board.
  const std::string deal = Game.DealText;
  const std::vector<std::string> bids = Board.BidList;
  Game.Random.Seed = 12345;
  ASSERT_TRUE(NewHandClick());
  EXPECT_EQ(Game.BoardNo, 2);
  EXPECT_EQ(Game.DealText, deal);
  EXPECT_EQ(Board.BidList.size() >= bids.size() ? std::vector<std::string>(
                                                      Board.BidList.begin(),
                                                      Board.BidList.begin() + bids.size())
                                                : Board.BidList,
            bids);
  // Negative states are shown signed.
  Game.Random.Seed = 0xFFFFFFF9u;
  ASSERT_TRUE(NewHandClick());
  EXPECT_EQ(Board.HandSeedText, "-7");
}

TEST_F(NewHandTest, EveryShippedBoardIsBidToItsEnd) {
  // Boards of every system are bid through as the learner would: only the
  // prescribed calls, to the end of the auction.
  for (std::uint8_t system : {0, 1, 2, 3, 4, 5, 6}) {
    Game.Options.BidSystem = system;
    ASSERT_TRUE(OpenBiddingSystem());
    Game.Random.Seed = 1000u + system;
    for (int board = 0; board < 30; ++board) {
      ASSERT_TRUE(NewHandClick()) << SequenceFileName(system) << " board " << board;
      BidToTheEnd();
      ASSERT_TRUE(Game.GameState == PhaseAuctionOver || Game.GameState == PhaseHandOver)
          << SequenceFileName(system) << " " << dealer::TheDealer.CurrentBoard.SeqTag;
    }
  }
  EXPECT_TRUE(Services.Beeps.empty());
  EXPECT_TRUE(Services.Messages.empty());
}

TEST_F(NewHandTest, DealtBoardsArePlayedToTheirScoreWithEnterAlone) {
  // At every turn of the learner's the selection is a card the hand holds
  // and may play, in the last trick too, so Enter always plays a card.
  play::ResetWholeEngine();
  int lastTrickLeads = 0;  // the learner leads the thirteenth trick
  for (std::uint8_t system : {0, 6}) {
    Game.Options.BidSystem = system;
    ASSERT_TRUE(OpenBiddingSystem());
    Game.Random.Seed = 2024u + system;
    for (int board = 0; board < 20; ++board) {
      ASSERT_TRUE(NewHandClick());
      BidToTheEnd();
      if (Game.GameState == PhaseHandOver) continue;  // passed out
      flow::StartPlay();
      for (int guard = 0; Game.GameState == PhasePlay && guard < 200; ++guard) {
        if (!Game.TableFull && Game.CardsPlayed == 48) ++lastTrickLeads;
        if (!Game.TableFull) {
          const THands& hand = *Game.CurrentHand;
          ASSERT_TRUE(hand.HumanControlled);
          ASSERT_TRUE(CardBit(Game.ChosenCard) & hand.Suits[CardSuit(Game.ChosenCard)].Holding)
              << "board " << board << " after " << int(Game.CardsPlayed) << " cards";
        }
        PlayKeyDown(KeyEnter);
      }
      ASSERT_EQ(Game.GameState, PhaseHandOver);
      ASSERT_EQ(Game.CardsPlayed, 52);
    }
  }
  EXPECT_GT(lastTrickLeads, 3);
  EXPECT_TRUE(Services.Beeps.empty());
}

// The lead director of the dealt record is the board's: the auction, a
// rebid and the board's record read it, and a refused board after it
// leaves it as it was.
TEST_F(NewHandTest, TheDealtLeadDirectorStaysWithTheBoard) {
  TSequenceBytes bytes{};
  ASSERT_TRUE(Game.SeqFile.ReadRecord(0, bytes));
  // The file's first record alone, with the lead director and calls given.
  auto onlyRecord = [&](const char* lead, const char* bids) {
    dealer::TSequenceRecord record = dealer::DecodeSequenceRecord(bytes);
    ASSERT_TRUE(record.LeadDirector.Assign(lead));
    if (*bids) {
      ASSERT_TRUE(record.Bids.Assign(bids));
    }
    const TSequenceBytes changed = dealer::EncodeSequenceRecord(record);
    Game.SeqFile.Assign({changed.begin(), changed.end()}, "Danish1.seq");
    Game.SeqCount = 1;
  };
  onlyRecord("HSDC", "");
  Game.Random.Seed = 99;
  ASSERT_TRUE(NewHandClick());
  EXPECT_EQ(Game.LeadCode, "HSDC");
  EXPECT_EQ(BoardAtTable().LeadDirector, "HSDC");
  Game.LeadCode.clear();
  StartNewHand();  // Rebid Hand
  EXPECT_EQ(Game.LeadCode, "HSDC");

  onlyRecord("C", "1C,P,1C");  // cannot be bid: refused
  EXPECT_FALSE(NewHandClick());
  EXPECT_EQ(BoardAtTable().LeadDirector, "HSDC");
  StartNewHand();
  EXPECT_EQ(Game.LeadCode, "HSDC");
}

TEST_F(NewHandTest, AnAuctionThatCannotBeBidIsRefusedAndTheTableKept) {
  Game.Random.Seed = 777;
  ASSERT_TRUE(NewHandClick());
  const std::string deal = Game.DealText;
  const int calls = Game.BidCount;
  const dealer::TVesk before = dealer::TheDealer.CurrentBoard;
  OneRecordWithBids("1C,P,1C");
  EXPECT_FALSE(NewHandClick());
  ASSERT_EQ(Services.Messages.size(), 1u);
  // The refused board's dealer decides whose third call it is.
  const std::string& message = Services.Messages[0];
  EXPECT_EQ(message.rfind("SequenceCallsWrong(\"Z99\", \"Danish1.seq\", BidNotAbove(3, \"1C\", ", 0), 0u)
      << message;
  EXPECT_EQ(Game.BoardNo, 1);
  EXPECT_EQ(Game.DealText, deal);
  EXPECT_EQ(Game.BidCount, calls);
  EXPECT_EQ(Game.GameState, PhaseAuction);
  // The board's hand-over record is the board's own still (a rebid takes
  // its lead director from it).
  EXPECT_EQ(dealer::TheDealer.CurrentBoard.Deal, before.Deal);
  EXPECT_EQ(dealer::TheDealer.CurrentBoard.LeadDirector, before.LeadDirector);
}

}  // namespace
}  // namespace quintrel::board::testing
