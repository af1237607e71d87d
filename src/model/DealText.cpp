#include "model/DealText.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/Common.h"
#include "model/GameState.h"

namespace quintrel {

namespace {

TDealError Fault(TDealError::TKind kind, int position, TMessage notice) {
  return {kind, position, std::move(notice)};
}

TMessage At(TMsg code, int position) { return MakeMessage(code, {NumberValue(position)}); }

}  // namespace

// Reads the text as the deal generator writes it: ":" and each blank start
// the next seat's hand with spades, "." steps to the next lower suit, every
// other character is a rank. Everything the reading relies on is checked
// first, so a damaged or hand-edited deal never becomes a broken board.
TDealError ParseDealText(std::string_view text, TDealHoldings& holdings) {
  if (text.size() < std::size_t(DealTextLength)) {
    return Fault(TDealError::TooShort, 0,
                 MakeMessage(TMsg::DealLength, {NumberValue(std::int64_t(text.size()))}));
  }
  char seatLetter = text[0];
  if (std::string_view("NESWnesw").find(seatLetter) == std::string_view::npos) {
    return Fault(TDealError::BadSeat, 1, At(TMsg::DealSeatLetter, 1));
  }

  TDealHoldings read = {};
  THolding dealt[4] = {};  // every card seen so far, by suit
  TSeat seat = RHO(SeatOfChar(seatLetter));
  TSuit suit = Spades;
  int dots = 0;

  auto handFault = [&](int position, TMsg what) {
    return Fault(TDealError::WrongHandSize, position, MakeMessage(what, {SeatValue(seat)}));
  };

  for (int position = 2; position <= DealTextLength; ++position) {
    char c = text[position - 1];
    bool separatorPlace = position == 2 || position == 19 || position == 36 || position == 53;
    bool rankOrDot = c == '.' || RankBitOfChar(c) != 0;
    if (separatorPlace) {
      char separator = position == 2 ? ':' : ' ';
      if (c != separator) {
        if (position > 2 && rankOrDot) return handFault(position, TMsg::HandTooLong);
        return Fault(TDealError::BadSeparator, position,
                     At(position == 2 ? TMsg::DealColon : TMsg::DealBlank, position));
      }
      if (position > 2 && dots != 3) return handFault(position, TMsg::HandFewSuits);
      seat = NextSeat(seat);
      suit = Spades;
      dots = 0;
    } else if (c == ' ') {
      return handFault(position, TMsg::HandTooShort);
    } else if (c == '.') {
      if (++dots > 3) return handFault(position, TMsg::HandManySuits);
      suit = PrevSuit(suit);
    } else {
      THolding bit = RankBitOfChar(c);
      if (!bit) {
        return Fault(TDealError::BadCharacter, position,
                     MakeMessage(TMsg::DealNoCard, {NumberValue(position), TextValue(std::string(1, c))}));
      }
      if (dealt[suit] & bit) {
        return Fault(TDealError::DuplicateCard, position,
                     MakeMessage(TMsg::DealCardTwice, {CardValue(MakeCard(RankOfChar(c), suit))}));
      }
      dealt[suit] |= bit;
      read[seat][suit] |= bit;
    }
  }
  if (dots != 3) return handFault(DealTextLength, TMsg::HandFewSuits);

  // Four hands of 16 characters with three dots each hold 52 cards, and no
  // card came twice: every card is dealt once.
  std::copy(&read[0][0], &read[0][0] + 16, &holdings[0][0]);
  return {};
}

bool ParseDeal(std::string_view text, TMessage* error) {
  TDealError fault = ParseDealText(text, Game.Holdings);
  if (fault && error) *error = fault.Notice;
  return !fault;
}

std::string MakeDealText(const TDealHoldings& holdings, TSeat first) {
  std::string text{SeatLetters[first & 3][0], ':'};
  TSeat seat = first & 3;
  for (int hand = 0; hand < 4; ++hand, seat = NextSeat(seat)) {
    if (hand > 0) text += ' ';
    for (int suit = Spades; suit >= Clubs; --suit) {
      if (suit != Spades) text += '.';
      for (int rank = 14; rank >= 2; --rank) {
        if (holdings[seat][suit] & (THolding(1) << rank)) text += RankChars[rank];
      }
    }
  }
  return text;
}

// The table of cards by seat and trick is filled from the play record,
// where every card's entry names the seat that played it and the first
// entry of each trick (entry 52 after the last) names the previous trick's
// winner.
std::string PlayedTricksText() {
  if (!IsContractBid(Game.LastCall) || Game.CardsPlayed < 52) return {};

  std::string cards[4][13];
  for (int i = 0; i < 52; ++i) {
    const TPlayEntry& entry = Game.PlayHistory[i];
    cards[entry.Seat & 3][i / 4] = CardText(entry.Card);
  }

  std::string text;
  for (int trick = 0; trick < 13; ++trick) {
    TSeat winner = Game.PlayHistory[4 * (trick + 1)].Seat & 3;
    TSeat seat = Game.Declarer & 3;
    for (int step = 0; step < 4; ++step) {
      seat = NextSeat(seat);
      text += ' ';
      text += cards[seat][trick];
      if (seat == winner) text += ((seat + Game.Declarer) & 1) ? '-' : '+';
    }
  }
  return text.substr(1, 200);
}

std::string ShuffledDealText(TRandom& random) {
  std::vector<TCardCode> deck;
  for (TSuit suit = 0; suit < 4; ++suit)
    for (TRank rank = 2; rank <= 14; ++rank) deck.push_back(MakeCard(rank, suit));
  for (std::size_t i = deck.size() - 1; i > 0; --i)
    std::swap(deck[i], deck[random.RandomInt(std::uint32_t(i + 1))]);
  TDealHoldings holdings = {};
  for (std::size_t i = 0; i < deck.size(); ++i)
    holdings[i / 13][CardSuit(deck[i])] |= CardBit(deck[i]);
  return MakeDealText(holdings);
}

}  // namespace quintrel
