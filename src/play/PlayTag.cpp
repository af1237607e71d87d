#include "play/PlayTag.h"

#include <memory>
#include <new>

#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/Services.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"

namespace quintrel::play {

TPlayTag PlayTag;

namespace {

constexpr std::int8_t Unknown = 14;  // a Result or a remainder not yet known
constexpr int CardCountInDeal = 52;

// LastTried is a byte with 255 for none; it compares as a signed byte.
int Tried(const TSearchNode& node) { return std::int8_t(node.LastTried); }

int DefenderTricks() { return Game.TricksPlayed - Game.DeclarerTricks; }

bool AtRealPosition() { return Game.CardsPlayed == Game.RealCardsPlayed; }

// The candidates at the current position into PlayGlob.Candidates.
void FindCandidates() {
  if (PlayTag.CandidateSource) {
    PlayGlob.Candidates = {};
    PlayTag.CandidateSource();
  } else {
    ChooseCandidates();
  }
}

// Candidates to try: the leading filled elements of 0..3.
std::uint8_t CandidateCount(const TCandidates& c) {
  std::uint8_t count = 0;
  while (count < 4 && c[count] != 0) ++count;
  return count;
}

// SearchKey := the key of the current position, built in place so that
// the key's buffer is reused from one decision to the next.
void BuildSearchKey() {
  std::string& key = PlayTag.SearchKey;
  if (key.capacity() < 60) key.reserve(60);  // once: no key is longer
  key.clear();
  if (Game.PositionInTrick == 1) {
    key += SeatLetters[Game.PlayerToPlay & 3];
  } else {
    const TCardCode winner = TCardCode(Game.WinningCard);
    key += RankChar(CardRank(winner));
    key += StrainLetter(CardSuit(winner));
    key += StrainLetter(Game.LedSuit & 3);
  }
  key += PlayGlob.PositionCards;
}

// Time for a new candidate at the real position: every candidate there is
// tried whatever the limits did during the one before.
void RestartCandidateClock() {
  PlayGlob.SearchStart = EngineClock().Now();
  PlayGlob.TestChoice = 4;
}

}  // namespace

void ResetPlayTag() {
  TTestPlayObserver* observer = PlayTag.TestPlay;
  TCandidateSource source = PlayTag.CandidateSource;
  PlayTag = TPlayTag{};
  PlayTag.TestPlay = observer;
  PlayTag.CandidateSource = source;
  StoredList.CurrentNode = nullptr;
}

void RenewSearchBudget() { PlayTag.BudgetStart = Game.TotplayTotal; }

TCardCode ForcedCard() {
  const THands& hand = *Game.CurrentHand;
  if (Game.CardsPlayed >= 48) {
    for (TSuit suit = 0; suit < 4; ++suit)
      if (hand.Suits[suit].Count != 0) return TCardCode(hand.Suits[suit].Holding | suit);
    return 0;
  }
  if (Game.PositionInTrick == 1) return 0;
  const TSuitData& led = hand.Suits[Game.LedSuit & 3];
  if (led.Count == 1) return TCardCode(led.Holding | led.SuitIndex);
  return 0;
}

std::string PositionKey() {
  BuildSearchKey();
  return PlayTag.SearchKey;
}

std::unique_ptr<TSearchNode> NewSearchNode() {
  auto node = std::make_unique<TSearchNode>();
  node->Key = PlayTag.SearchKey;
  node->Candidates = PlayGlob.Candidates;
  node->LastTried = 255;
  node->Count = CandidateCount(node->Candidates);
  node->NodeTop = Game.CardsPlayed;
  node->BestCard = node->Candidates[0];
  node->DefenderToMove = DefenderToPlay();
  node->Result = Unknown;
  return node;
}

TCardCode ChooseCard() {
  std::int8_t tricks = Unknown;
  return ChooseCard(tricks);
}

TCardCode ChooseCard(std::int8_t& tricks) {
  tricks = Unknown;
  if (const TCardCode card = ForcedCard(); card != 0) return card;
  BuildSearchKey();
  TStoredList& cache = PlayGlob.SearchCache;
  std::size_t index = 0;

  // Developer test play searches its position afresh.
  if (Game.GameState == PhaseTestPlay && AtRealPosition() && cache.Find(PlayTag.SearchKey, index))
    cache.Delete(index);

  if (cache.Find(PlayTag.SearchKey, index)) {
    TSearchNode& node = cache.Node(index);
    StoredList.CurrentNode = &node;
    if (node.Candidates[1] != 0 && PlayGlob.TestChoice != 0 && Tried(node) < node.Count - 1)
      return SearchCandidates(node, tricks);
    if (Tried(node) >= 0) tricks = node.Result;
    return TCardCode(node.BestCard);
  }

  FindCandidates();
  const TCardCode first = PlayGlob.Candidates[0];
  if (Game.CardsPlayed > Game.RealCardsPlayed) return first;  // inside a play-out: no node

  StoredList.CurrentNode = nullptr;
  if (PlayGlob.Candidates[1] == 0 || PlayGlob.TestChoice == 0) return first;

  // No memory for the node: say so and play the heuristic's first card
  // without a search.
  TSearchNode* node = nullptr;
  try {
    node = &cache.Insert(index, NewSearchNode());
  } catch (const std::bad_alloc&) {
    Services().ShowMessage(MakeMessage(TMsg::OutOfMemory));
    return first;
  }
  StoredList.CurrentNode = node;
  if (cache.Count() == cache.Capacity()) PlayGlob.TestChoice = 0;
  return SearchCandidates(*node, tricks);
}

TCardCode SearchCandidates(TSearchNode& node, std::int8_t& tricks) {
  if (AtRealPosition()) {
    RestartCandidateClock();
    PlayTag.RealSearches += 1;
  }
  int i = Tried(node) + 1;
  int before = DefenderTricks();  // the defenders' tricks at the node
  bool stop = false;
  while (!stop && i <= PlayGlob.TestChoice && i < node.Count) {
    // Play the deal out from the node with candidate i, counting the
    // defenders' tricks since the node (d).
    int d = 0;
    std::int8_t known = Unknown;
    for (;;) {
      TCardCode card;
      if (Game.CardsPlayed == node.NodeTop) {
        card = node.Candidates[i];
        before = DefenderTricks();
        known = Unknown;
      } else {
        card = ChooseCard(known);
      }
      const int d0 = DefenderTricks() - before;
      PlayCard(card);
      if (known < Unknown) {
        d = d0 + known;  // the rest is known from a cached position
        break;
      }
      d = DefenderTricks() - before;
      if (node.Result != Unknown) {
        const bool cannotBeat = node.DefenderToMove
                                    ? d + (13 - Game.TricksPlayed) <= node.Result
                                    : d >= node.Result;
        if (cannotBeat) break;
      }
      if (Game.CardsPlayed >= CardCountInDeal) break;
    }

    const bool better = node.DefenderToMove ? d > node.Result : d < node.Result;
    if (node.Result == Unknown || better) {
      node.Result = std::int8_t(d);
      node.BestCard = node.Candidates[i];
    }
    if (PlayGlob.TestChoice == 4) node.LastTried = std::uint8_t(i);

    if (node.NodeTop == PlayTag.DebugNode && PlayTag.TestPlay) {
      PlayTag.TotalLosers = d + before;
      if (!PlayTag.TestPlay->ShowPlayOut()) stop = true;
    }

    RestorePosition(node.NodeTop);
    i += 1;
    if (AtRealPosition()) RestartCandidateClock();
  }
  if (Game.TotplayTotal - PlayTag.BudgetStart > PlayGlob.ThinkLevel * 70000)
    PlayGlob.TestChoice = 0;
  tricks = node.Result;
  return TCardCode(node.BestCard);
}

void RestorePosition(int n) {
  do {
    TakeBackTrick();
  } while (Game.CardsPlayed > n);
  while (Game.CardsPlayed < n) {
    const TPlayEntry& entry = Game.PlayHistory[Game.CardsPlayed];
    Game.PlayerToPlay = entry.Seat;
    SetCurrentHand();
    PlayCard(entry.Card);
  }
}

TTestPlayView TestPlayView() {
  TTestPlayView view;
  auto& cells = view.Cells;
  for (int trick = 1; trick <= 13; ++trick) {
    cells[0][trick].Text = std::to_string(trick);
    cells[0][trick].Bold = true;
  }
  for (int row = 1; row <= 4; ++row) {
    TTestPlayCell& name = cells[row][0];
    name.Text = Game.Hands[(Game.Declarer + row) & 3].SeatName;
    name.Bold = true;
    name.Colour = TestPlayNavy;
  }
  view.Labels[0] = "Total losers: " + std::to_string(PlayTag.TotalLosers);
  view.Labels[1] = "TestChoice = " + std::to_string(PlayGlob.TestChoice);
  view.Labels[2] = "Totplay = " + std::to_string(Game.Totplay);

  for (int i = 0; i < CardCountInDeal; ++i) {
    const TPlayEntry& entry = Game.PlayHistory[i];
    // An entry no play has reached yet holds no card: nothing to show.
    if (entry.Card == 0) continue;
    int row = (entry.Seat - Game.Declarer) & 3;
    if (row == 0) row = 4;
    TTestPlayCell& cell = cells[row][i / 4 + 1];
    cell.Background = i == Game.RealCardsPlayed ? TestPlayYellow : 0xFFFFFF;
    cell.Text = CardText(entry.Card);
    cell.Colour = 0;
    if (Game.PlayHistory[4 * (i / 4 + 1)].Seat == entry.Seat) {
      const bool defender = row == 1 || row == 3;
      cell.Text += defender ? "-" : "+";
      if (defender) cell.Colour = TestPlayRed;
    }
  }
  return view;
}

}  // namespace quintrel::play
