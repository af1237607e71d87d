// Helpers for the tests that play a board on the main window: the
// program started in developer mode on the build's data folder, a board
// dealt and bid with the prescribed calls, and tricks played with the
// hints.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TableTestSupport.h"
#include "board/Auction.h"
#include "board/BoardState.h"
#include "dealer/ZetUnit.h"
#include "table/CardDeck.h"
#include "table/Program.h"
#include "table/Splash.h"
#include "table/LanguageMenus.h"
#include "table/TheTable.h"
#include "table/Widgets.h"

namespace quintrel::table::testing {

inline const std::string BuildData = std::string(QUINTREL_DATA_DIR) + "/";

// The program's start in developer mode with its data from dataFolder and
// its settings in folder; change edits the settings first (a player name
// is set).
inline std::unique_ptr<TDeskTop> StartDesk(TempFolder& folder,
                                           const std::function<void(TOptionsRec&)>& change = {},
                                           const std::string& dataFolder = BuildData) {
  board::ResetBoardState();
  WriteBytes(folder / "Tqw.CDA", {});
  InitModules(folder.Path());
  Game.Folders.DataDir = dataFolder;
  EXPECT_TRUE(dealer::InitDealer());
  TableServices().Prompts.clear();  // the test's own folder had no dealer tables
  EXPECT_TRUE(SetDefaultOptions());
  SetPlayerName(Game.Options, "Anna");
  if (change) change(Game.Options);
  EXPECT_TRUE(SaveOptions());
  ResetCardBitmaps();
  EXPECT_TRUE(LoadDeck());
  auto desktop = std::make_unique<TDeskTop>(new TSplashScreen);
  desktop->show();
  EXPECT_TRUE(desktop->Ready());
  return desktop;
}

// Deals boards from the seed on until one is not passed out, and bids it
// to its end with the prescribed calls.
// The Language menu's item of a language (0 English .. 6 Italian).
inline QAction* LanguageItem(const TDeskTop& desktop, int language) {
  for (QAction* item : desktop.LanguageItems)
    if (TagOf(item) == LanguageTagBase + language) return item;
  return nullptr;
}

// The rest of the auction bid with the expected calls, no pauses waited.
inline void BidToTheEnd() {
  for (int guard = 0; Game.GameState == PhaseAuction && guard < 60; ++guard) {
    board::ExpectedCall();
    board::BidButClick(board::PanelNameOfCall(Game.CurCall));
  }
}

inline void DealAndBid(TDeskTop& desktop, TManualPauser& pauses, std::uint32_t seed) {
  Game.Random.Seed = seed;
  for (int tries = 0; tries < 20; ++tries) {
    desktop.NewHandClick();
    for (int calls = 0; Game.GameState == PhaseAuction && calls < 60; ++calls) {
      pauses.RunAll();
      if (Game.GameState != PhaseAuction) break;
      board::ExpectedCall();
      board::BidButClick(board::PanelNameOfCall(Game.CurCall));
    }
    ASSERT_EQ(Game.GameState, PhaseAuctionOver);
    if (Game.LastCall != CallPass) return;
  }
  FAIL() << "every board was passed out";
}

// Starts the play and plays on with the hints until tricks tricks are
// complete; the last one stays on the table when leaveLast is set.
inline void PlayTricks(TDeskTop& desktop, int tricks, bool leaveLast = false) {
  desktop.EOBStartClick();
  ASSERT_EQ(Game.GameState, PhasePlay);
  for (int step = 0; Game.TricksPlayed < tricks && step < 200; ++step) {
    if (Game.TableFull) {
      desktop.TableClick();
    } else {
      desktop.ButHintClick();
      desktop.ButPlayHintClick();
    }
  }
  if (Game.TableFull && !leaveLast) desktop.TableClick();
  ASSERT_EQ(Game.TricksPlayed, tricks);
}

}  // namespace quintrel::table::testing
