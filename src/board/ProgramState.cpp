#include "board/ProgramState.h"

#include "board/BoardState.h"
#include "board/SavedHands.h"
#include "dealer/ZetUnit.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "play/PlayGlob.h"

namespace quintrel::board {

void ResetProgramState() {
  ResetGameState();
  ResetHandDisplay();
  dealer::ResetDealerState();  // after the game state: the dealer draws on its generator
  play::ResetWholeEngine();
  ResetBoardState();
  ResetSavedHands();
}

}  // namespace quintrel::board
