// The jack, queen and king: a half figure in a frame, printed twice (the
// lower half the upper turned round), as on printed cards.
#pragma once

#include <QImage>

namespace quintrel::pictures {

// Paints the court figure of `rank` (11 jack, 12 queen, 13 king) of `suit`
// onto a blank card, leaving the corners free for the index.
void PaintCourt(QImage& card, int suit, int rank);

}  // namespace quintrel::pictures
