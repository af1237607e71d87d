// The four hand objects: each seat's suits, points, display flags and the
// engine's suit views. The card controls that show a hand belong to the
// window (HandDisplay.h); the core tells the window about changes through
// THandDisplay.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/SuitView.h"
#include "model/Types.h"

namespace quintrel {

// One suit of one hand. Every operation reads only Holding or Count.
struct TSuitData {
  THolding Holding = 0;         // cards still held
  std::int32_t Count = 0;       // cards held
  THolding Dealt = 0;           // the suit as dealt
  std::int32_t StartCount = 0;  // Count at the start of play
  std::uint8_t SuitIndex = 0;   // 0 clubs .. 3 spades

  static TSuitData Create(TSuit suit) {
    TSuitData data;
    data.SuitIndex = suit;
    return data;
  }

  // Ace 4, king 3, queen 2, jack 1.
  int HoldingHCP() const;
  // Rank 2..14 of the lowest card; asked only of a suit that holds a card
  // (2 for an empty one rather than an undefined result).
  TRank LowestRank() const;
  // Rank bit of the lowest card; 0 for an empty holding.
  THolding LowestCard() const;
  bool HoldsRank(TRank rank) const;
  // A gap of one card between the two top cards (A-Q, K-J), or a king
  // without the ace and the queen; never with fewer than two cards.
  bool HasTenace() const;
  // Rank of the n-th highest card (n = 1 the highest); 2 when Count is
  // below n, 14 when n is below 1.
  TRank NthHighestRank(int n) const;
  // The ten 0.5, each of jack, queen, king and ace 1.
  double HonourValue() const;
  int HoldingLength() const;
};

// Where a seat's played card lies, added to the table panel's left and top
// edge (window pixels): North, East, South, West.
inline constexpr int TableCardLeftOffset[4] = {84, 160, 84, 8};
inline constexpr int TableCardTopOffset[4] = {5, 50, 103, 50};

// A cache key that no union of holdings can equal (holdings use bits 2..14
// only): a view marked with it recomputes at its next look. Zero would not
// do: the union of a played-out suit is 0.
inline constexpr std::uint32_t ViewNotYetSeen = 0xFFFFFFFFu;

// One hand.
struct THands {
  std::array<TSuitView, 4> SuitViews{};
  std::int32_t HCP = 0;
  bool ShowSelection = false;
  bool HumanControlled = false;
  bool FaceUp = false;
  std::int32_t DistPoints = 0;
  TSeat PartnerSeat = 0, RHOSeat = 0, LHOSeat = 0;
  std::string SeatName;
  std::array<TSuitData, 4> Suits{};
  std::uint8_t TableCard = 0;  // index of the card control on the table, 0 none
  std::int32_t TableLeft = 0, TableTop = 0;
  TSide Side = 1;
  TSeat Seat = 0;

  // Sets the hand up for a seat: its relations to the other seats, its
  // name, empty suit records, no card on the table, neither controlled by
  // the learner nor face up. A hand shown on the window (withImage) also
  // learns where its played card lies, from the table panel's top-left
  // corner. The card controls are the window's.
  void Create(TSeat seat, bool withImage = false, int panelLeft = 0, int panelTop = 0);

  // Binds the four suit views for the start of play (reads Game.Trump and
  // the other hands): the pointer block into the four hands' suit records,
  // StartCount, the trump holdings and ruff flags. Every derived field is
  // cleared and both cache keys are set to ViewNotYetSeen, so the first
  // look of a board always recomputes and nothing of the board before
  // survives into this one.
  void BindSuitViews();

  int CardCount() const;  // cards held in all four suits
  int SuitsHeld() const;  // suits with at least one card
  // The suit with the fewest cards, the lower suit winning ties; 0 when no
  // suit has fewer than 4.
  TSuit ShortestSuit() const;
  // Count of every suit from its holding, HCP, and DistPoints: one for
  // each card beyond four in a suit, and at least 2 with a void.
  void RecountHand();
};

// Routines over all four hands; they read and write Game.

// CurrentHand := the hand of PlayerToPlay; PositionInTrick from CardsPlayed.
void SetCurrentHand();
// A defender is to play: PlayerToPlay and Declarer are of different sides.
bool DefenderToPlay();
// Every hand gets its dealt cards back, North to West, and is rebuilt
// (BuildCards) and recounted.
void RestoreDeal();
// No seat is controlled by the learner (Fast Claim).
void AllHandsToComputer();
// Each hand's learner control and face-up flag from HumanSeats and
// FaceUpSeats.
void ApplySeatMasks();
// A board has been dealt.
bool DealLoaded();
// The seat's hand is played by the learner and drawn face down.
bool IsHiddenHuman(TSeat seat);

}  // namespace quintrel
