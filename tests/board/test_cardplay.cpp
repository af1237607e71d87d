// The card play at the table without a window, with the real engine on
// fixed deals: whole boards played to the score, finished tricks waiting
// for the learner, taking back, Fast Claim, the hint, showing the hands, the
// end of the hand and its score, and the learner's cards refused where they
// may not be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "BoardTestSupport.h"
#include "board/CardPlay.h"
#include "model/Common.h"
#include "play/PlayGlob.h"

namespace quintrel::board::testing {
namespace {

class CardPlayTest : public BoardTest {
 protected:
  // Bids the board to its end and starts the play.
  void StartPlayOf(TSeat dealer, const std::string& bids) {
    StartBoard(SomeDeal, dealer, bids);
    BidToTheEnd();
    ASSERT_EQ(Game.GameState, PhaseAuctionOver);
    flow::StartPlay();
    ASSERT_EQ(Game.GameState, PhasePlay);
  }
  // The learner goes on with Enter only: clearing a finished trick, or
  // playing the selection, which is always a card the seat holds.
  void EnterOnce() {
    if (!Game.TableFull) {
      const THands& hand = *Game.CurrentHand;
      ASSERT_TRUE(hand.HumanControlled || Game.CardsPlayed == 0);
      ASSERT_NE(CardBit(Game.ChosenCard) & hand.Suits[CardSuit(Game.ChosenCard)].Holding, 0u)
          << "the selection is no card the hand holds, after " << int(Game.CardsPlayed);
    }
    PlayKeyDown(KeyEnter);
  }
  void PlayToTheEnd() {
    for (int guard = 0; Game.GameState == PhasePlay && guard < 200; ++guard) EnterOnce();
    ASSERT_EQ(Game.GameState, PhaseHandOver);
  }
  // Goes on with Enter while the condition holds (within a board's keys).
  template <typename Condition>
  void EnterWhile(Condition condition) {
    for (int guard = 0; condition() && guard < 200; ++guard) EnterOnce();
    ASSERT_FALSE(condition());
  }
  int DeclarerSideTricksOfRecord() const {
    int tricks = 0;
    for (int n = 1; n <= 13; ++n)
      if ((Game.PlayHistory[4 * n].Seat & 1) == (Game.Declarer & 1)) ++tricks;
    return tricks;
  }
};

// South declares four hearts: the learner plays South and dummy North.
constexpr TSeat SouthDeals = South;
constexpr const char* FourHeartsBySouth = "1H,P,2H,P,4H";
// West declares two spades: the learner defends with South alone.
constexpr TSeat WestDeals = West;
constexpr const char* TwoSpadesByWest = "1S,P,2S";

TEST_F(CardPlayTest, BoardsArePlayedToTheScoreWithEnterAlone) {
  for (const auto& [dealer, bids] : {std::pair{SouthDeals, FourHeartsBySouth},
                                     std::pair{WestDeals, TwoSpadesByWest}}) {
    SetUp();
    StartPlayOf(dealer, bids);
    PlayToTheEnd();
    EXPECT_EQ(Game.CardsPlayed, 52);
    EXPECT_EQ(Game.DeclarerTricks, DeclarerSideTricksOfRecord());
    // Neither side vulnerable, undoubled: the score of every trick count,
    // read from the scoring table (North-South's score).
    const std::int32_t fourHearts[14] = {-500, -450, -400, -350, -300, -250, -200, -150, -100,
                                         -50,  420,  450,  480,  510};
    const std::int32_t twoSpadesByWest[14] = {400,  350,  300,  250,  200,  150,  100,
                                              50,   -110, -140, -170, -200, -230, -260};
    ASSERT_EQ(Game.Vulnerability, 0);
    ASSERT_EQ(Game.Doubled, 0);
    const int tricks = Game.DeclarerTricks;
    ASSERT_TRUE(tricks >= 0 && tricks <= 13);
    EXPECT_EQ(Game.HandScore, dealer == SouthDeals ? fourHearts[tricks] : twoSpadesByWest[tricks])
        << tricks << " tricks";
    EXPECT_EQ(Table.Steps.back(), "HandEnded");
    EXPECT_TRUE(Services.Beeps.empty());
    // The hands show as dealt again, in the auction's suit order.
    EXPECT_EQ(int(Game.Trump), int(BidStrain(Game.LastCall)));
    for (TSeat seat = 0; seat < 4; ++seat) EXPECT_EQ(Game.Hands[seat].CardCount(), 13);
  }
}

TEST_F(CardPlayTest, AFinishedTrickWaitsForTheLearnerEvenWhenTheProgramLeadsNext) {
  StartPlayOf(WestDeals, TwoSpadesByWest);
  int waits = 0;
  for (int guard = 0; Game.GameState == PhasePlay && guard < 200; ++guard) {
    if (Game.TableFull) {
      // Nothing more is played until the table is cleared, also after the
      // thirteenth trick.
      ++waits;
      EXPECT_EQ(Game.CardsPlayed % 4, 0);
      EXPECT_EQ(Game.CardsPlayed / 4, Game.TricksPlayed);
      EXPECT_TRUE(Board.Buttons.ClearTable || !Game.CurrentHand->TableCard);
      EXPECT_EQ(Game.GameState, PhasePlay);
    }
    EnterOnce();
  }
  EXPECT_EQ(waits, 13);
  EXPECT_EQ(Game.GameState, PhaseHandOver);
}

TEST_F(CardPlayTest, TakingBackWalksTheCardsBackOneAtATime) {
  // West leads, dummy North and then East, South completes the trick.
  StartPlayOf(SouthDeals, FourHeartsBySouth);
  ASSERT_EQ(Game.CardsPlayed, 1);  // the opening lead; dummy (North) is the learner's
  EnterOnce();                     // North's card; East plays; South's turn
  ASSERT_EQ(Game.CardsPlayed, 3);
  EnterOnce();  // South completes trick 1
  ASSERT_TRUE(Game.TableFull);
  // The card that completed the trick: its three cards stay on the table.
  TPPBackupClick();
  EXPECT_EQ(Game.CardsPlayed, 3);
  EXPECT_FALSE(Game.TableFull);
  EXPECT_EQ(int(Game.PlayerToPlay), South);
  EnterOnce();
  EnterOnce();  // clears trick 1; the winner leads
  EnterWhile([] { return Game.CardsPlayed == 4; });  // the learner leads when South or North won
  ASSERT_GE(Game.CardsPlayed, 5);
  const TCardCode lead = Game.PlayHistory[4].Card;
  // Back to the lead of trick 2, then that lead too: trick 1 lies complete
  // on the table again, waiting to be cleared.
  while (Game.CardsPlayed > 5) TPPBackupClick();
  TPPBackupClick();
  EXPECT_EQ(Game.CardsPlayed, 4);
  EXPECT_TRUE(Game.TableFull);
  EXPECT_EQ(Game.PlayHistory[4].Card, lead);
  // Back to the opening lead; the opening leader (a program seat) is to
  // play and the program does not play for it by itself.
  while (Game.RealCardsPlayed > 0) TPPBackupClick();
  EXPECT_EQ(Game.CardsPlayed, 0);
  EXPECT_EQ(int(Game.PlayerToPlay), West);
  EXPECT_FALSE(Board.Buttons.TakeBack);
  TPPBackupClick();
  EXPECT_EQ(Game.CardsPlayed, 0);
  // The learner may play the lead for West from the keyboard (West's hand
  // is hidden, so Enter on the selection is the way).
  DefaultSelection(*Game.CurrentHand);
  PlayKeyDown(KeyEnter);
  EXPECT_GE(Game.CardsPlayed, 1);
}

TEST_F(CardPlayTest, FastClaimWithAFinishedTrickWaitingEndsTheHand) {
  StartPlayOf(WestDeals, TwoSpadesByWest);
  EnterWhile([] { return !Game.TableFull; });
  TPPClaimClick();
  EXPECT_EQ(Game.GameState, PhaseHandOver);
  EXPECT_EQ(Game.CardsPlayed, 52);
  EXPECT_EQ(Game.TricksPlayed, 13);
  EXPECT_EQ(Game.DeclarerTricks, DeclarerSideTricksOfRecord());
  EXPECT_EQ(Game.ClaimFlag, 0);
}

// Rebid or a new board in the middle of the play (or of a claim, as its
// flags stand while it runs) starts an auction that knows nothing of the
// play before: the auction ends in its own state, not at the score.
TEST_F(CardPlayTest, ANewAuctionForgetsThePlayBeforeIt) {
  const struct {
    const char* Name;
    void (*Before)();
  } cases[] = {
      {"a trick waits on the table", [] {}},
      {"a claim under way", [] {
         Game.ClaimFlag = 1;
         Game.ClaimMode = 2;
       }},
      {"a claim played out", [] { TPPClaimClick(); }},
  };
  for (const auto& c : cases) {
    StartPlayOf(WestDeals, TwoSpadesByWest);
    EnterWhile([] { return !Game.TableFull; });
    c.Before();
    if (Game.GameState == PhasePlay) {
      // The play as the claim leaves it after its last card.
      Game.RealCardsPlayed = Game.CardsPlayed = 52;
    }
    StartNewHand();
    EXPECT_EQ(Game.GameState, PhaseAuction) << c.Name;
    EXPECT_EQ(Game.ClaimFlag, 0) << c.Name;
    EXPECT_EQ(Game.ClaimMode, 0) << c.Name;
    EXPECT_EQ(Game.CardsPlayed, 0) << c.Name;
    EXPECT_EQ(Game.RealCardsPlayed, 0) << c.Name;
    EXPECT_EQ(Game.TricksPlayed, 0) << c.Name;
    EXPECT_EQ(Game.DeclarerTricks, 0) << c.Name;
    EXPECT_FALSE(Game.TableFull) << c.Name;
    EXPECT_FALSE(Board.Buttons.TakeBack) << c.Name;
    BidToTheEnd();
    EXPECT_EQ(Game.GameState, PhaseAuctionOver) << c.Name;
    flow::StartPlay();
    ASSERT_EQ(Game.GameState, PhasePlay) << c.Name;
    PlayToTheEnd();
    EXPECT_EQ(Game.TricksPlayed, 13) << c.Name;
  }
}

TEST_F(CardPlayTest, TheHintMarksTheEnginesCardAndPlayHintPlaysIt) {
  StartPlayOf(WestDeals, TwoSpadesByWest);
  ASSERT_EQ(int(Game.PlayerToPlay), South);
  ButHintClick();
  EXPECT_TRUE(Board.Buttons.PlayHint);
  const TCardCode hinted = Game.ChosenCard;
  ButPlayHintClick();
  EXPECT_EQ(Game.PlayHistory[2].Card, hinted);
  EXPECT_FALSE(Board.Buttons.PlayHint);
  // Once every card is played, the hint is not offered and does nothing.
  EnterWhile([] { return Game.CardsPlayed < 52; });
  ASSERT_TRUE(Game.TableFull);
  EXPECT_FALSE(Board.Buttons.Hint);
  const TCardCode before = Game.ChosenCard;
  ButHintClick();
  ButPlayHintClick();
  EXPECT_EQ(Game.ChosenCard, before);
  EXPECT_FALSE(TestPlayAllowed());
  EXPECT_EQ(Game.GameState, PhasePlay);
}

TEST_F(CardPlayTest, TypedCardsRankFirstThenSuitAndOnlyCardsTheHandHolds) {
  StartPlayOf(WestDeals, TwoSpadesByWest);
  ASSERT_EQ(int(Game.PlayerToPlay), South);
  const TCardCode selection = Game.ChosenCard;
  // A card South does not hold: the information beep, and the choice stays.
  PlayKeyDown('K');
  PlayKeyDown('S');
  EXPECT_EQ(Services.Beeps, std::vector<TBeep>{TBeep::Info});
  EXPECT_EQ(Game.ChosenCard, selection);
  EXPECT_EQ(Game.CardsPlayed, 2);
  // South's diamonds are A953: 1, 0, then the suit is no card either.
  PlayKeyDown('1');
  PlayKeyDown('0');
  EXPECT_EQ(Board.CardRankKey, "T");
  PlayKeyDown('D');
  EXPECT_EQ(Services.Beeps.size(), 2u);
  // The led suit's card South holds is played.
  const TSuit led = Game.LedSuit;
  const THolding held = Game.Hands[South].Suits[led].Holding;
  ASSERT_NE(held, 0u);
  const char rank = RankChar(HighestRank(held));
  PlayKeyDown(rank == 'T' ? '1' : rank);
  PlayKeyDown(StrainLetter(led));
  EXPECT_EQ(Game.PlayHistory[2].Card, MakeCard(HighestRank(held), led));
}

TEST_F(CardPlayTest, TheLearnerNeverPlaysForAProgramSeatWhoseTrickWaits) {
  StartPlayOf(WestDeals, TwoSpadesByWest);
  ShowHandsClick();  // every hand face up
  for (int guard = 0; guard < 200 && Game.GameState == PhasePlay; ++guard) {
    if (Game.TableFull && !Game.CurrentHand->HumanControlled) {
      THands& winner = *Game.CurrentHand;
      // Its cards may not be clicked, and a typed card is refused.
      for (int index = 1; index <= 13; ++index) EXPECT_FALSE(OKtoPlay(winner, index));
      Game.ChosenCard = 0;
      EXPECT_FALSE(SelectCard());
      const std::size_t beeps = Services.Beeps.size();
      for (TSuit suit = 0; suit < 4; ++suit)
        if (THolding h = winner.Suits[suit].Holding) {
          const char rank = RankChar(HighestRank(h));
          PlayKeyDown(rank == 'T' ? '1' : rank);
          PlayKeyDown(StrainLetter(suit));
          break;
        }
      EXPECT_EQ(Services.Beeps.size(), beeps + 1);
      EXPECT_TRUE(Game.TableFull);
      return;
    }
    EnterOnce();
  }
  FAIL() << "no trick was won by a program seat";
}

TEST_F(CardPlayTest, ShowAndHideTheHandsDuringThePlay) {
  StartPlayOf(WestDeals, TwoSpadesByWest);
  ShowHandsClick();
  for (const THands& hand : Game.Hands) EXPECT_TRUE(hand.FaceUp);
  EXPECT_EQ(Table.Steps.back(), "HandsShown");
  HideHandsClick();
  // South and, the opening lead made, dummy East stay face up.
  EXPECT_TRUE(Game.Hands[South].FaceUp);
  EXPECT_TRUE(Game.Hands[East].FaceUp);
  EXPECT_FALSE(Game.Hands[North].FaceUp);
  EXPECT_FALSE(Game.Hands[West].FaceUp);
  EXPECT_FALSE(Game.Hands[East].HumanControlled);
}

TEST_F(CardPlayTest, TheScorePadReadsTheContractTricksAndScore) {
  StartPlayOf(SouthDeals, FourHeartsBySouth);
  PlayToTheEnd();
  const TScorePadTexts pad = ScorePadTexts("South", "Tricks", "Your score on this hand");
  EXPECT_EQ(pad.Cells[2][0], "   South 4~H");
  EXPECT_EQ(pad.Cells[3][0], "   " + std::to_string(Game.DeclarerTricks) + " Tricks");
  EXPECT_EQ(pad.Cells[4][0], "   Your score on this hand");
  EXPECT_EQ(pad.Cells[4][1], std::to_string(Game.HandScore));
  // Grand slams no side can make: the learner's side loses its own and
  // gains from the opponents'.
  for (const auto& [dealer, bids, sign] :
       {std::tuple{South, "7NT", -1}, std::tuple{West, "7NT", 1}}) {
    SetUp();
    StartPlayOf(dealer, bids);
    PlayToTheEnd();
    EXPECT_LT(Game.DeclarerTricks, 13);
    EXPECT_EQ(Game.HandScore * sign > 0, true) << Game.HandScore;
    EXPECT_EQ(ScorePadTexts("X", "Tricks", "Score").Cells[4][1], std::to_string(Game.HandScore));
  }
}

// Deals where one hand holds a whole suit and the contract is in it: the
// declarer's side takes every trick or none, whoever plays what.
constexpr const char* SouthHoldsTheHearts =
    "N:AKQJT98765432... ..AKQJT98765432. .AKQJT98765432.. ...AKQJT98765432";
constexpr const char* SouthHoldsTheSpades =
    "N:.AKQJT98765432.. ..AKQJT98765432. AKQJT98765432... ...AKQJT98765432";

// Doubled grand slams scored at the table, against the scoring table
// (North-South's score): the declarer's vulnerability and the double
// count, the other side's vulnerability does not.
TEST_F(CardPlayTest, DoubledBoardsScoreWithTheDeclarersVulnerability) {
  struct Case {
    const char* Deal;
    TSeat Dealer;
    const char* Bids;
    TVulnerability Vulnerability;
    int DeclarerTricks;
    std::int32_t Score;
  } cases[] = {
      // 7H doubled making: 420 + game + grand slam + 50 for the double.
      {SouthHoldsTheHearts, South, "7H,X", 1, 13, 2470},  // North-South vulnerable
      {SouthHoldsTheHearts, South, "7H,X", 3, 13, 2470},  // both
      {SouthHoldsTheHearts, South, "7H,X", 2, 13, 1770},  // only East-West
      {SouthHoldsTheHearts, South, "7H,X", 0, 13, 1770},
      // 7S doubled by North, thirteen down.
      {SouthHoldsTheSpades, West, "7S,X", 2, 0, 3800},  // East-West vulnerable
      {SouthHoldsTheSpades, West, "7S,X", 1, 0, 3500},  // only North-South
  };
  for (const Case& c : cases) {
    SetUp();
    Game.Vulnerability = c.Vulnerability;
    StartBoard(c.Deal, c.Dealer, c.Bids);
    BidToTheEnd();
    ASSERT_EQ(Game.GameState, PhaseAuctionOver) << c.Bids;
    flow::StartPlay();
    PlayToTheEnd();
    EXPECT_EQ(Game.Doubled, 1);
    EXPECT_EQ(Game.DeclarerTricks, c.DeclarerTricks) << c.Bids;
    EXPECT_EQ(Game.HandScore, c.Score) << c.Bids << " vulnerability " << int(c.Vulnerability);
    EXPECT_EQ(ScorePadTexts("X", "Tricks", "Score").Cells[4][1], std::to_string(c.Score));
  }
}

TEST_F(CardPlayTest, APassedOutBoardScoresNothingAndKeepsNoEarlierCards) {
  StartPlayOf(SouthDeals, FourHeartsBySouth);
  PlayToTheEnd();
  StartBoard(SomeDeal, North, "P,P,P,P", "", East);
  BidToTheEnd();
  EXPECT_EQ(Game.GameState, PhaseHandOver);
  EXPECT_EQ(Game.HandScore, 0);
  EXPECT_EQ(Game.CardsPlayed, 0);
  for (const TPlayEntry& entry : Game.PlayHistory) EXPECT_EQ(entry.Card, 0);
  const TScorePadTexts pad = ScorePadTexts("East", "Tricks", "Your score on this hand");
  EXPECT_EQ(pad.Cells[2][0], "   East Pass");
  EXPECT_EQ(pad.Cells[3][0], "   0 Tricks");
  EXPECT_EQ(pad.Cells[4][1], "0");
  // A replay of it ends again at once.
  EOSReplayClick();
  EXPECT_EQ(Game.GameState, PhaseHandOver);
}

TEST_F(CardPlayTest, ReplayPlaysTheSameContractFromTheOpeningLead) {
  StartPlayOf(SouthDeals, FourHeartsBySouth);
  PlayToTheEnd();
  const TCardCode firstLead = Game.PlayHistory[0].Card;
  EOSReplayClick();
  EXPECT_EQ(Game.GameState, PhasePlay);
  EXPECT_EQ(Game.CardsPlayed, 1);
  EXPECT_EQ(Game.PlayHistory[0].Card, firstLead);  // the same lead on a fresh cache
  EXPECT_EQ(int(Game.LastCall), int(quintrel::MakeBid(4, Hearts)));
}

TEST_F(CardPlayTest, TheAuctionEndsOnceWhenTheTableResumesAtOnce) {
  // A table whose pauses are over before they are asked for.
  struct ResumingTable : RecordingAuctionTable {
    void Pause(double, double, std::uint32_t token) override { Resume(token); }
  } table;
  SetBoardTable(&table);
  Game.DevMode = false;
  StartBoard(SomeDeal, East, "1H,P,P,P");
  BidToTheEnd();
  EXPECT_EQ(std::count(table.Steps.begin(), table.Steps.end(), "AuctionEnded"), 1);
  EXPECT_EQ(Game.GameState, PhaseAuctionOver);
  SetBoardTable(&Table);
}

TEST(TricksWon, EastWestTricksLieOnTheirSideAndOverlap) {
  ResetGameState();
  const TSeat winners[13] = {North, East, East, South, North, North, West, North,
                             South, South, East, North, West};
  for (int n = 1; n <= 13; ++n) Game.PlayHistory[4 * n].Seat = winners[n - 1];
  Game.TricksPlayed = 12;
  const auto images = TricksWonLayout();
  for (int n = 0; n < 13; ++n) {
    EXPECT_EQ(images[n].Left, 25 * n);
    EXPECT_EQ(images[n].Shown, n < 12);
    if (!images[n].Shown) continue;
    EXPECT_EQ(images[n].Sideways, winners[n] == East || winners[n] == West) << n;
    EXPECT_EQ(images[n].Top, images[n].Sideways ? 15 : 1) << n;
  }
  // The first trick, and an upright trick more than two after the last
  // upright one, have every corner in the table colour.
  const bool leftBack[12] = {false, true, true, false, true, true, true, true, true, true, true, true};
  for (int n = 0; n < 12; ++n) EXPECT_EQ(images[n].LeftCornersBack, leftBack[n]) << n;
}

}  // namespace
}  // namespace quintrel::board::testing
