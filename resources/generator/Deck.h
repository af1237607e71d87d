// The pictures of the card deck and of the honour letters.
//
// Card deck: 15 columns of 71-pixel cells by 5 rows of 95: rows 0..3 are the
// suits clubs, diamonds, hearts, spades, each with the void card (column 0),
// the small card (column 1) and the cards two to ace (columns 2..14); row 4
// holds the fifteen back designs. Every card has a black edge and rounded
// corners; the three pixels of each corner show the deck's silver ground,
// which the program paints over with whatever lies behind the card.
#pragma once

#include <QImage>

namespace quintrel::pictures {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 95;
inline constexpr int kBackDesigns = 15;

// A face: suit 0..3 (clubs, diamonds, hearts, spades), rank 0 the void card,
// 1 the small card, 2..14 two to ace. Faces use white, black, red and yellow
// only. The jack, queen, king and ace leave their corner letters white: the
// program paints the letters of the chosen language there.
QImage FaceCard(int suit, int rank);

// A back design 0..14 (red checks, blue checks, red hatch, blue hatch, robot,
// roses, leaves 1, leaves 2, fish, conch, castle, beach, sail boat, traffic
// light, sail boat on teal). The pixel at (10, 10) shows the design's own
// colour, which also runs along the inside of the black edge.
QImage BackCard(int design);

// A blank card: black edge, silver corner pixels, `fill` inside.
QImage BlankCard(QRgb fill);

QImage CardDeck();

// Honour letters: eight bands of 15 rows; in each band the jack's letter in
// columns 0..9, the queen's in 10..19, the king's in 20..29, the ace's in
// 30..42; black on white, 43 x 121.
QImage HonoursPicture();

// Paints the honour letters of one band onto the jacks, queens, kings and
// aces of a deck picture, the way the program does when it starts, so the
// previews show the cards as the player sees them.
void PaintHonourLetters(QImage& deck, const QImage& honours, int band);

}  // namespace quintrel::pictures
