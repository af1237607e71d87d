// The state of the board in progress: one set of program-wide variables,
// gathered into one object, Game, that every module reaches as the single
// copy. Fields are plain so the engine can read them in its inner loops.
// ResetGameState() puts every field back to its start value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Clock.h"
#include "model/HandData.h"
#include "model/OptionsRec.h"
#include "model/Paths.h"
#include "model/Random.h"
#include "model/SeqFile.h"
#include "model/Types.h"

namespace quintrel {

struct TPlayEntry {
  TCardCode Card = 0;
  TSeat Seat = 0;
  std::uint8_t Spare = 0;
};

// Phases of a board (GameState).
inline constexpr std::uint8_t PhaseAuction = 0, PhaseAuctionOver = 1, PhasePlay = 2,
                              PhaseHandOver = 3, PhaseTestPlay = 6, PhaseNoBoard = 9;

struct TGameState {
  // The board and the auction.
  std::uint8_t GameState = PhaseNoBoard;
  std::int32_t BoardNo = 0;
  std::string DealText;
  THolding Holdings[4][4] = {};  // [seat][suit]
  TSeat Dealer = 0;
  TVulnerability Vulnerability = 0;
  TSeat Declarer = 0;
  std::int32_t BidCount = 0;
  std::vector<std::string> AuctionSoFar;  // short call texts, dealer's call first
  TBidCode CurCall = 0;
  std::string BidBuffer;
  TBidCode LastCall = CallPass;
  std::uint8_t ContractLevel = 0;
  TStrain Trump = 0;
  std::int32_t Doubled = 0;
  char StopLightChar = '0';
  std::vector<std::string> Lights;
  double BidDelay = 1.5;   // seconds before each computer call
  double ShowTime = 0;     // start of the pause in progress, on the program's clock
  std::int32_t HandScore = 0;

  // The play.
  TSeat Dummy = 0;
  TSeat PlayerToPlay = 0;
  std::uint8_t PositionInTrick = 0;
  TSeat TrickLeader = 0;
  TSuit LedSuit = 0;
  std::int32_t WinningCard = 0;
  TSeat WinningSeat = 0;
  TSuit WinningSuit = 0;
  std::uint8_t CardsPlayed = 0;
  std::uint8_t RealCardsPlayed = 0;
  std::int32_t TricksPlayed = 0;
  std::int32_t DeclarerTricks = 0;
  TCardCode ChosenCard = 0;
  TPlayEntry PlayHistory[53] = {};
  std::uint8_t ClaimMode = 0;
  std::uint8_t ClaimFlag = 0;
  std::int32_t Totplay = 0;
  std::int32_t TotplayTotal = 0;
  double ThinkSeconds = 0;
  TSuit NoRuffSuit = NoSuit;

  // Display, settings copies and process values.
  TSeatMask HumanSeats = SouthOnly;
  TSeatMask FaceUpSeats = SouthOnly;
  bool ShowAllHands = false;
  std::uint8_t UILanguage = 0;
  std::uint8_t BiddingSystem = 0;
  std::uint8_t CardBackDesign = 0;
  std::int32_t CardBackColour = 0;
  std::int32_t TableColour = 0;
  std::uint8_t LightCardFaces = 0;
  std::uint8_t SuitOrderFlags = 0;
  std::string SymbolFontName;
  std::string HandNumberText;
  std::string ExeDir;   // the program's folder, with its trailing separator
  bool DevMode = false;
  TFolders Folders;    // program, data and user folders (Paths.h)

  // The settings record.
  TOptionsRec Options;

  // The hand objects and the variables that go with them.
  std::array<THands, 4> Hands{};
  THands* CurrentHand = nullptr;
  bool TableFull = false;
  std::string LeadCode;  // the board's lead-director letters, at most 4

  // The open bidding-system file.
  TSeqFile SeqFile;
  std::int32_t SeqCount = 0;

  // The program's random generator and clock.
  TRandom Random;
  TSteadyClock SteadyClock;
  TClock* Clock = nullptr;  // null: SteadyClock
};

extern TGameState Game;

// Puts every variable back to its start value (for tests and a new session).
void ResetGameState();

}  // namespace quintrel
