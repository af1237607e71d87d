/*
 * Holds the single Board object; reset assigns a default-built state.
 */
#include "board/BoardState.h"

namespace quintrel::board {

TBoardState Board;

void ResetBoardState() { Board = TBoardState{}; }

}  // namespace quintrel::board
