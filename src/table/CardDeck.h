// The card pictures every card control paints from: the 75 cells cut from
// the card-deck picture (faces, then the fifteen backs, as CardBitmaps),
// and the honour letters. Filled once, by the first card control, and
// changed in place by the recolouring routines, so every card shows a
// change at its next painting.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

#include "model/CardLogic.h"

namespace quintrel::table {

struct TCardBitmaps {
  TCardDeck Cells;     // faces at FaceIndex, backs at BackIndex
  TPixmap Honours;     // 43 x 121, eight bands of honour letters
  // For each back design, which pixels carried the design's key colour
  // when the deck was loaded: recolouring changes exactly these, so a
  // second recolour cannot spread into parts of the design that happen to
  // have the colour chosen first.
  std::array<std::vector<bool>, BackDesigns> BackKeys;
  bool Loaded = false;
  // Counts every change of the pictures (cards compare it to repaint).
  std::uint32_t Version = 0;
};

// The program's one copy.
TCardBitmaps& CardBitmaps();

// Loads the deck and the honour letters from the program's resources (once;
// later calls do nothing). False when the pictures are missing or of the
// wrong size; the cache then holds plain stand-in cards so that the
// program still shows something.
bool LoadDeck();
// Loads the cache from the given pictures (tests; a change of resources).
bool LoadDeckFrom(const QImage& deck, const QImage& honours);
// Empties the cache (tests).
void ResetCardBitmaps();

// The window's forms of the card routines, working on the one cache.
// RecolourCardBack keeps to the key pixels found at load time.
void RecolourCardBack(std::int32_t colour, int design);
// Shows the hourglass while the faces change; does nothing (and shows no
// hourglass) when the faces already are as asked.
void SetCardFaceColours(bool light);
void DrawHonourLetters(int band);
bool FacesLight();
// The key colour of a back design now (its pixel at (10, 10)).
std::uint32_t BackKeyColour(int design);

// Pictures between the core's form ($00BBGGRR values) and Qt's.
QImage ToImage(const TPixmap& pixmap);
TPixmap FromImage(const QImage& image);

}  // namespace quintrel::table
