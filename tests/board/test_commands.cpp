// Which commands the window offers in each phase of a board: the menu
// items, the end-of-bidding and end-of-scoring panels and the play pad.
#include <gtest/gtest.h>

#include <string>

#include "BoardTestSupport.h"
#include "board/Commands.h"
#include "board/SavedHands.h"

namespace quintrel::board::testing {
namespace {

// The commands offered, by name, in the record's order.
std::string Offered(const TCommandState& c) {
  // Each pair ties one field of the command record to the name the expected strings use, and the
  // array's order sets the order of the result, so every expected string in the table must list
  // its names in this same order.
  const std::pair<bool, const char*> all[] = {
      {c.NewHand, "NewHand"},       {c.SaveHand, "SaveHand"},
      {c.PrintHand, "PrintHand"},   {c.SavedHands, "SavedHands"},
      {c.ReplayHand, "ReplayHand"}, {c.RebidHand, "RebidHand"},
      {c.ReplayThisHand, "ReplayThisHand"}, {c.ShowHands, "ShowHands"},
      {c.HideHands, "HideHands"},   {c.ReviewBidding, "ReviewBidding"},
      {c.StartPlay, "StartPlay"},   {c.Rebid, "Rebid"},
      {c.CloseReview, "CloseReview"}, {c.TakeBack, "TakeBack"},
      {c.Hint, "Hint"},             {c.PlayHint, "PlayHint"},
      {c.ClearTable, "ClearTable"}, {c.Claim, "Claim"}};
  std::string names;
  // Names are joined by single blanks, with none leading or trailing; a record with no field set
  // yields the empty string.
  for (const auto& [on, name] : all)
    if (on) names += (names.empty() ? "" : " ") + std::string(name);
  return names;
}

using CommandsTest = BoardTest;

// Each row sets every piece of game and board state the command record is computed from, then
// compares the offered names with the row's string, so one row that goes wrong does not hide the
// others.
TEST_F(CommandsTest, EachPhaseOffersItsCommands) {
  // The four flags are given by position in TPlayButtons; each set is paired in the rows below
  // with the play situation the row's text describes.
  const TPlayButtons none{}, learnersTurn{true, true, false, false},
      trickWaitsHintShown{true, true, true, true}, allPlayed{true, false, false, false};
  // A one-notrump last call stands for an auction that reached a contract, while CallPass as the
  // last call in the auction-over phase is the passed-out case that offers no StartPlay.
  const TBidCode oneNoTrump = quintrel::MakeBid(1, NoTrump);
  struct {
    const char* situation;
    std::uint8_t phase;
    bool ready, systemOpen, savedBoard, allHandsShown;
    TBidCode lastCall;
    bool playedOut, replayOffered;
    TPlayButtons buttons;
    const char* offered;
  } rows[] = {
      {"the window still showing the splash", PhaseNoBoard, false, true, false, false, CallPass,
       false, false, none, "ShowHands"},
      {"no board yet", PhaseNoBoard, true, true, false, false, CallPass, false, false, none,
       "NewHand ShowHands Rebid CloseReview"},
      {"no board and no bidding system open", PhaseNoBoard, true, false, false, false, CallPass,
       false, false, none, "ShowHands Rebid CloseReview"},
      {"no board, a board in the saved-hands file", PhaseNoBoard, true, true, true, false,
       CallPass, false, false, none, "NewHand SavedHands ShowHands Rebid CloseReview"},
      {"the auction", PhaseAuction, true, true, false, false, CallPass, false, false, none,
       "NewHand ShowHands Rebid CloseReview"},
      {"the auction, all four hands shown", PhaseAuction, true, true, false, true, oneNoTrump,
       false, false, none, "NewHand HideHands Rebid CloseReview"},
      {"the auction over with a contract", PhaseAuctionOver, true, true, false, false, oneNoTrump,
       false, false, none, "NewHand ShowHands ReviewBidding StartPlay Rebid CloseReview"},
      {"the auction passed out", PhaseAuctionOver, true, true, false, false, CallPass, false,
       false, none, "NewHand ShowHands ReviewBidding Rebid CloseReview"},
      {"the play, the learner to play", PhasePlay, true, true, false, false, oneNoTrump, false,
       false, learnersTurn,
       "NewHand ReplayHand ShowHands ReviewBidding Rebid CloseReview TakeBack Hint Claim"},
      {"the play, a trick waits and the hint is shown", PhasePlay, true, true, true, false,
       oneNoTrump, false, false, trickWaitsHintShown,
       "NewHand SavedHands ReplayHand ShowHands ReviewBidding Rebid CloseReview TakeBack Hint "
       "PlayHint ClearTable Claim"},
      {"the developer's test play", PhaseTestPlay, true, true, false, false, oneNoTrump, false,
       false, learnersTurn,
       "NewHand ReplayHand ShowHands ReviewBidding Rebid CloseReview TakeBack Hint Claim"},
      {"the hand over", PhaseHandOver, true, true, false, false, oneNoTrump, true, true,
       allPlayed,
       "NewHand SaveHand PrintHand ReplayHand RebidHand ReplayThisHand ShowHands ReviewBidding "
       "Rebid CloseReview TakeBack"},
      {"the hand over, another bidding system chosen since", PhaseHandOver, true, true, false,
       false, oneNoTrump, true, false, allPlayed,
       "NewHand SaveHand PrintHand ReplayHand RebidHand ShowHands ReviewBidding Rebid "
       "CloseReview TakeBack"},
      {"the play replayed after the hand was over", PhasePlay, true, true, false, false,
       oneNoTrump, true, true, learnersTurn,
       "NewHand ReplayHand RebidHand ReplayThisHand ShowHands ReviewBidding Rebid CloseReview "
       "TakeBack Hint Claim"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.situation);
    // Every row shares one fixture, so the saved-hands file is emptied first; otherwise a board
    // written by an earlier row would turn SavedHands on in a later one.
    ResetSavedHands();
    // A deal under section "1" is enough for the file to count as holding a board, which is what
    // switches SavedHands on in those rows.
    if (r.savedBoard) SavedHands().File.Ini().WriteString("1", "Deal", SomeDeal);
    Game.GameState = r.phase;
    // A count of zero models no bidding system open; in that row NewHand drops out and nothing
    // else changes.
    Game.SeqCount = r.systemOpen ? 1 : 0;
    // Showing all seats swaps ShowHands for HideHands in the expected names.
    Game.FaceUpSeats = r.allHandsShown ? AllSeats : SouthOnly;
    Game.LastCall = r.lastCall;
    Board.PlayedOut = r.playedOut;
    Board.ReplayOffered = r.replayOffered;
    Board.Buttons = r.buttons;
    // With ready false only ShowHands is offered, whatever the rest of the state, as the first row
    // shows.
    EXPECT_EQ(Offered(CommandState(r.ready)), r.offered);
  }
}

// The board's own commands through its life: the auction, the play, its
// end, a replay of its play, another system chosen, and a rebid.
TEST_F(CommandsTest, TheBoardsCommandsFollowItsLife) {
  // One open system lets NewHand be offered throughout.
  Game.SeqCount = 1;
  // Dealer North with a one-notrump opening raised to three notrump, so the auction ends in a
  // contract and play can start.
  StartBoard(SomeDeal, North, "1N,P,3N,P,P,P");
  EXPECT_EQ(Offered(CommandState(true)), "NewHand ShowHands Rebid CloseReview");
  // Bidding out the given calls moves the phase to auction over, which adds ReviewBidding and
  // StartPlay.
  BidToTheEnd();
  ASSERT_EQ(Game.GameState, PhaseAuctionOver);
  EXPECT_EQ(Offered(CommandState(true)),
            "NewHand ShowHands ReviewBidding StartPlay Rebid CloseReview");

  flow::StartPlay();
  ASSERT_EQ(Game.GameState, PhasePlay);
  TCommandState c = CommandState(true);
  EXPECT_TRUE(c.ReplayHand && c.Claim && c.ReviewBidding);
  // The end-of-hand commands appear only once the hand is over, and StartPlay goes once play has
  // begun.
  EXPECT_FALSE(c.SaveHand || c.PrintHand || c.RebidHand || c.ReplayThisHand || c.StartPlay);

  // The claim finishes the hand at once, moving the phase to hand over.
  TPPClaimClick();
  ASSERT_EQ(Game.GameState, PhaseHandOver);
  c = CommandState(true);
  EXPECT_TRUE(c.SaveHand && c.PrintHand && c.ReplayHand && c.RebidHand && c.ReplayThisHand);
  EXPECT_FALSE(c.Claim || c.Hint);

  // Replayed, the board cannot be saved or printed until its end, but it
  // can still be bid again.
  EOSReplayClick();
  // Replaying returns the board to the play phase; the board still counts as played out, which
  // keeps RebidHand and ReplayThisHand.
  ASSERT_EQ(Game.GameState, PhasePlay);
  c = CommandState(true);
  EXPECT_FALSE(c.SaveHand || c.PrintHand);
  EXPECT_TRUE(c.ReplayHand && c.RebidHand && c.ReplayThisHand);

  // Choosing another system clears ReplayThisHand and keeps RebidHand, as in the table's row for
  // another bidding system chosen since.
  BiddingSystemChosen();
  c = CommandState(true);
  EXPECT_FALSE(c.ReplayThisHand);
  EXPECT_TRUE(c.RebidHand);

  // The rebid returns to the auction, and the offered names fall back to the auction's four.
  StartNewHand();  // Rebid Hand
  ASSERT_EQ(Game.GameState, PhaseAuction);
  EXPECT_EQ(Offered(CommandState(true)), "NewHand ShowHands Rebid CloseReview");

  // Showing the hands during the auction swaps ShowHands for HideHands and leaves the rest alone.
  ShowHandsClick();
  EXPECT_EQ(Offered(CommandState(true)), "NewHand HideHands Rebid CloseReview");
}

}  // namespace
}  // namespace quintrel::board::testing
