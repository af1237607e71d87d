// The table's side of the card play without the window: which play
// buttons are offered, the learner's cards from keys and clicks, the hint,
// taking back, Fast Claim, showing and hiding the hands, the end of the
// hand with its score, the replay, and the strip of won tricks. The play
// itself is the play flow's (PlayFlow.h), the same one the selfplay
// tool runs; these routines decide what the learner may do around it.
//
// The engine's choices may raise play::TEngineFault; the window ends the
// program with its message (EndOnEngineFault).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/BoardState.h"
#include "board/BoardTable.h"
#include "board/TableKeys.h"
#include "model/Types.h"

namespace quintrel::board {

// The play buttons (Board.Buttons) and the learner's keyboard selection
// from the game state, after every card (the table's ClearToggle). The selection is reset
// whenever the learner's seat is to play, also in the last trick.
void ClearToggle();
// Shows "Play H&int" (show) or "H&int", which is offered while cards are
// left to play.
void HintButton(bool show);

// A card of the seat to play is taken from the learner when the learner
// controls that seat, or (after a take-back) when no finished trick waits
// on the table.
bool LearnerMayPlay();
// The card the mouse chose (ChosenCard): played when the learner may play
// for the seat. False when it was not taken.
bool SelectCard();
// Play Hint's check of ChosenCard: a card the seat to play still holds that
// leads, follows suit, or is played by a hand without the led suit.
// Otherwise the warning beep and the hand's default selection.
bool OKPlay();

// A key during the play (the window's key codes, board/TableKeys.h): take
// back, clearing the table, the keyboard selection, and typed cards (rank
// first, then the suit letter of the window's language; the key 1 is the
// ten). False when the key is none of the play's.
bool PlayKeyDown(int key);

// The play pad.
void ButHintClick();
void ButPlayHintClick();
void TPPBackupClick();
void TPPClaimClick();
// The table was clicked, or Clear Table: the finished trick is cleared.
void TableClick();
// F12 in developer mode: the engine's test play for the seat to play.
bool TestPlayAllowed();

// Show all four hands, or only South's.
void ShowHandsClick();
void HideHandsClick();

// The hand is over: the score, all hands as dealt in the auction's suit
// order, the score pad.
void EndOfHand();
// Replay This Hand: the same contract again from the opening lead.
void EOSReplayClick();

// The score pad's texts: rows 0..4, column 0 the text, column 1 the score.
struct TScorePadTexts {
  std::array<std::array<std::string, 2>, 5> Cells;
};
TScorePadTexts ScorePadTexts(std::string_view declarerName, std::string_view tricksWord,
                             std::string_view yourScoreWord);

// The strip of won tricks: trick n's image, a card back lying on its side
// for a trick won by East or West (15 pixels lower), upright for one won by
// North or South; each overlaps the one before it, so its corners take the
// back's colour on the covering side.
struct TTrickImage {
  bool Shown = false;
  int Left = 0, Top = 0;
  bool Sideways = false;
  bool LeftCornersBack = false;  // else every corner in the table colour
};
std::array<TTrickImage, 13> TricksWonLayout();

}  // namespace quintrel::board
