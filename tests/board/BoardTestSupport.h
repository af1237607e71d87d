// What the table-logic tests share: a fresh program state with the four
// hands set up, the sounds and messages recorded, a clock that moves only
// when the test says so, and a recording auction table whose pauses the
// test ends itself.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Auction.h"
#include "board/BoardState.h"
#include "board/CardPlay.h"
#include "board/PlayFlow.h"
#include "board/ProgramState.h"
#include "dealer/ZetUnit.h"
#include "model/Clock.h"
#include "model/CommaText.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "model/Services.h"

namespace quintrel::board::testing {

inline const std::string DataDir = std::string(QUINTREL_DATA_DIR) + "/";

class RecordingServices : public TServices {
 public:
  void Beep(TBeep kind) override { Beeps.push_back(kind); }
  // Each message as a developer reads it (MessageDump).
  void ShowMessage(const TMessage& message) override { Messages.push_back(MessageDump(message)); }
  std::vector<TBeep> Beeps;
  std::vector<std::string> Messages;
};

// Records the steps the auction asks of the window, and the pauses.
class RecordingAuctionTable : public TBoardTable {
 public:
  struct TWait {
    double Start, Seconds;
    std::uint32_t Token;
  };
  void AuctionStarts() override { Steps.push_back("AuctionStarts"); }
  void GetNewPlayer() override { Steps.push_back("GetNewPlayer"); }
  void AuctionEnded() override { Steps.push_back("AuctionEnded"); }
  void HandEnded() override { Steps.push_back("HandEnded"); }
  void HandsShown(bool) override { Steps.push_back("HandsShown"); }
  void TakingBackCall() override { Steps.push_back("TakingBackCall"); }
  void Pause(double start, double seconds, std::uint32_t token) override {
    Waits.push_back({start, seconds, token});
  }
  std::vector<std::string> Steps;
  std::vector<TWait> Waits;
};

// Each test starts from the program's start values: the four hands set up
// for their seats, South alone the learner's and face up, developer mode
// (no pauses) unless the test switches it off, and a player name set.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    for (TSeat seat = 0; seat < 4; ++seat) Game.Hands[seat].Create(seat);
    Game.HumanSeats = 8;
    Game.FaceUpSeats = 8;
    Game.DevMode = true;
    Game.Options.PlayerName[0] = 3;
    Game.Options.PlayerName[1] = 'A';
    Game.Options.PlayerName[2] = 'n';
    Game.Options.PlayerName[3] = 'n';
    SetServices(&Services);
    SetBoardTable(&Table);
    SetProgramClock(&Clock);
  }
  void TearDown() override {
    SetServices(nullptr);
    SetBoardTable(nullptr);
    SetProgramClock(nullptr);
  }

  // Puts a board in the game state as New Hand leaves it and starts its
  // auction.
  void StartBoard(const std::string& deal, TSeat dealer, const std::string& bids,
                  const std::string& lights = "", TSeat declarer = North) {
    Game.DealText = deal;
    Game.Dealer = dealer;
    Game.Declarer = declarer;
    Board.BidList = SplitCommaTextUpper(bids);
    Game.Lights = SplitCommaTextUpper(lights);
    Board.PointsText = "N:12 14 1 0";
    StartNewHand();
  }
  // The learner makes every prescribed call at South's turn until the
  // auction is over (developer mode: the computer seats call at once).
  void BidToTheEnd() {
    for (int guard = 0; Game.GameState == PhaseAuction && guard < 100; ++guard) {
      ExpectedCall();
      BidButClick(PanelNameOfCall(Game.CurCall));
    }
  }
  // Ends the last pause the table was asked for, once its time has come.
  void EndPause() {
    ASSERT_FALSE(Table.Waits.empty());
    const auto wait = Table.Waits.back();
    Clock.Set(wait.Start + wait.Seconds);
    Resume(wait.Token);
  }
  std::string Cell(int row, TSeat seat) const {
    return Board.Grid.Cells.at(row).at((seat + 1) & 3);
  }

  RecordingServices Services;
  RecordingAuctionTable Table;
  TManualClock Clock;
};

// A deal with every hand's cards (North 13 spades and so on would do for
// the auction, but a real-looking deal reads better in failures).
inline constexpr const char* SomeDeal =
    "N:QT543.Q62.KQ.KT6 87.A43.JT7642.73 A.JT875.A953.AJ5 KJ962.K9.8.Q9842";

}  // namespace quintrel::board::testing
