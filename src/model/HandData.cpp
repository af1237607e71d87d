#include "model/HandData.h"

#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"

namespace quintrel {

// --- TSuitData ---------------------------------------------------------

int TSuitData::HoldingHCP() const {
  return 4 * bool(Holding & BitAce) + 3 * bool(Holding & BitKing) + 2 * bool(Holding & BitQueen) +
         bool(Holding & BitJack);
}

TRank TSuitData::LowestRank() const {
  const TRank rank = quintrel::LowestRank(Holding);
  return rank ? rank : 2;
}

THolding TSuitData::LowestCard() const { return quintrel::LowestCard(Holding); }

bool TSuitData::HoldsRank(TRank rank) const {
  return rank <= 14 && (Holding & (THolding(1) << rank) & AllRanks) != 0;
}

bool TSuitData::HasTenace() const {
  if (Count < 2) return false;
  if ((Holding & BitKing) && !(Holding & (BitAce | BitQueen))) return true;
  return NthHighestRank(1) - NthHighestRank(2) == 2;
}

TRank TSuitData::NthHighestRank(int n) const {
  if (n < 1) return 14;
  if (Count < n) return 2;
  const THolding card = NthHighestCard(n, Holding);
  return card ? TRank(std::countr_zero(card)) : 2;
}

double TSuitData::HonourValue() const {
  return 0.5 * bool(Holding & BitTen) + bool(Holding & BitJack) + bool(Holding & BitQueen) +
         bool(Holding & BitKing) + bool(Holding & BitAce);
}

int TSuitData::HoldingLength() const { return quintrel::HoldingLength(Holding); }

// --- THands ------------------------------------------------------------

void THands::Create(TSeat seat, bool withImage, int panelLeft, int panelTop) {
  seat &= 3;
  Seat = seat;
  PartnerSeat = Partner(seat);
  LHOSeat = LHO(seat);
  RHOSeat = Partner(LHOSeat);
  SeatName = std::string(SeatNames[seat]);
  Side = SideOf(seat);
  HumanControlled = false;
  FaceUp = false;
  if (withImage) {
    TableTop = panelTop + TableCardTopOffset[seat];
    TableLeft = panelLeft + TableCardLeftOffset[seat];
  }
  for (TSuit suit = 0; suit < 4; ++suit) Suits[suit] = TSuitData::Create(suit);
  TableCard = 0;
}

void THands::BindSuitViews() {
  THands& partner = Game.Hands[PartnerSeat];
  THands& lho = Game.Hands[LHOSeat];
  THands& rho = Game.Hands[RHOSeat];
  const bool noTrump = Game.Trump > 3;
  for (TSuit j = 0; j < 4; ++j) {
    TSuitData& mine = Suits[j];
    mine.StartCount = mine.Count;

    TSuitView view;  // every derived field at its start value
    view.SuitSlot = &mine;
    view.MyHolding = &mine.Holding;
    view.PartnerHolding = &partner.Suits[j].Holding;
    view.LHOHolding = &lho.Suits[j].Holding;
    view.RHOHolding = &rho.Suits[j].Holding;
    view.MyDealt = &mine.Dealt;
    view.MyLen = &mine.Count;
    view.PartnerLen = &partner.Suits[j].Count;
    view.LHOLen = &lho.Suits[j].Count;
    view.RHOLen = &rho.Suits[j].Count;
    view.AllCards = ViewNotYetSeen;
    view.AnalysedCards = ViewNotYetSeen;

    if (!noTrump) {
      const TSuit t = Game.Trump;
      view.MyTrumps = &Suits[t].Holding;
      view.PartnerTrumps = &partner.Suits[t].Holding;
      view.LHOTrumps = &lho.Suits[t].Holding;
      view.RHOTrumps = &rho.Suits[t].Holding;
      view.MyTrumpLen = &Suits[t].Count;
      view.PartnerTrumpLen = &partner.Suits[t].Count;
      view.LHOTrumpLen = &lho.Suits[t].Count;
      view.RHOTrumpLen = &rho.Suits[t].Count;
      view.AllTrumps = Suits[t].Holding | partner.Suits[t].Holding | lho.Suits[t].Holding |
                       rho.Suits[t].Holding;
      auto canRuff = [&](const THands& hand) {
        return std::uint8_t(hand.Suits[j].Holding == 0 && hand.Suits[t].Holding != 0);
      };
      view.ICanRuff = canRuff(*this);
      view.PartnerCanRuff = canRuff(partner);
      view.LHOCanRuff = canRuff(lho);
      view.RHOCanRuff = canRuff(rho);
      view.TheyCanRuff = view.LHOCanRuff | view.RHOCanRuff;
    }
    SuitViews[j] = view;
  }
}

int THands::CardCount() const {
  int count = 0;
  for (const TSuitData& suit : Suits) count += suit.Count;
  return count;
}

int THands::SuitsHeld() const {
  int held = 0;
  for (const TSuitData& suit : Suits) held += suit.Count > 0;
  return held;
}

TSuit THands::ShortestSuit() const {
  TSuit shortest = 0;
  int fewest = 4;
  for (TSuit suit = 0; suit < 4; ++suit) {
    if (Suits[suit].Count < fewest) {
      fewest = Suits[suit].Count;
      shortest = suit;
    }
  }
  return shortest;
}

void THands::RecountHand() {
  HCP = 0;
  DistPoints = 0;
  for (TSuitData& suit : Suits) {
    suit.Count = suit.HoldingLength();
    HCP += suit.HoldingHCP();
    if (suit.Count > 4) DistPoints += suit.Count - 4;
  }
  if (Suits[ShortestSuit()].Count == 0) DistPoints = IMax(2, DistPoints);
}

// --- Over all hands ----------------------------------------------------

void SetCurrentHand() {
  Game.CurrentHand = &Game.Hands[Game.PlayerToPlay & 3];
  Game.PositionInTrick = (Game.CardsPlayed & 3) + 1;
}

bool DefenderToPlay() { return ((Game.PlayerToPlay + Game.Declarer) & 1) != 0; }

void RestoreDeal() {
  for (THands& hand : Game.Hands) {
    for (TSuitData& suit : hand.Suits) suit.Holding = suit.Dealt;
    BuildCards(hand);
    hand.RecountHand();
  }
}

void AllHandsToComputer() {
  for (THands& hand : Game.Hands) hand.HumanControlled = false;
}

void ApplySeatMasks() {
  for (TSeat seat = 0; seat < 4; ++seat) {
    THands& hand = Game.Hands[seat];
    hand.HumanControlled = (Game.HumanSeats & SeatBit(seat)) != 0;
    hand.FaceUp = (Game.FaceUpSeats & SeatBit(seat)) != 0;
  }
}

// Read from the dealt cards, not the cards still held: once the last trick
// is played North holds nothing, yet the board is still there.
bool DealLoaded() {
  for (const TSuitData& suit : Game.Hands[North].Suits)
    if (suit.Dealt != 0) return true;
  return false;
}

bool IsHiddenHuman(TSeat seat) {
  const THands& hand = Game.Hands[seat & 3];
  return hand.HumanControlled && !hand.FaceUp;
}

}  // namespace quintrel
