// The look-ahead: which decisions search and which do not, the choice
// between candidates (most defenders' tricks for a defender, fewest for
// declarer's side, the earlier on a tie), both cut-offs, known results
// taken from the cache, the cache after a take-back, the effort limits,
// the developer's test play and a node that cannot be had.
//
// The candidate lists are stated by the tests (TScriptedCandidates): at
// the real position the lists given, inside a play-out the lowest card
// that may be played, so the referee can play every candidate out on its
// own and know what the search must find.
// The replaced allocation functions below pair malloc with free, which
// GCC cannot see through the inlined standard containers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "Position.h"
#include "PlayTestSupport.h"
#include "test_search_support.h"
#include "board/PlayFlow.h"
#include "board/ProgramState.h"
#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/Services.h"
#include "play/PlayGlob.h"
#include "play/PlayTag.h"
#include "play/StoredList.h"

// Allocation of a search node can be made to fail once, to see what the
// search does without memory. Every other allocation of the test program
// goes on as usual.
namespace {
bool FailNextNode = false;
}

void* operator new(std::size_t size) {
  if (size == sizeof(quintrel::play::TSearchNode) && FailNextNode) {
    FailNextNode = false;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quintrel::play::test {
namespace {

using namespace board::flow;

class Search : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlayTag();
    TScriptedCandidates::Install();
  }
  void TearDown() override {
    TScriptedCandidates::Remove();
    PlayTag.TestPlay = nullptr;
    PlayGlob.Clock = nullptr;
    SetServices(nullptr);
    board::ResetProgramState();
  }
  // A position, with the engine as at a trick's start at the table.
  ::testing::AssertionResult At(const char* deal, const char* contract, char declarer,
                                const char* played = "") {
    auto result = SetUpPosition(deal, contract, declarer, played);
    PlayGlob.ThinkLevel = 4;
    Game.ThinkSeconds = 4;
    PlayGlob.TestChoice = 3;
    ResetPlayTag();
    return result;
  }
};

// Records each play-out the search shows at the position under test.
struct TPlayOutLog : TTestPlayObserver {
  struct TShown {
    int CardsPlayed, TricksPlayed, TotalLosers, TestChoice, Totplay;
  };
  std::vector<TShown> Shown;
  int StopAfter = 99;
  bool ShowPlayOut() override {
    Shown.push_back({Game.CardsPlayed, Game.TricksPlayed, PlayTag.TotalLosers, PlayGlob.TestChoice,
                     Game.Totplay});
    return int(Shown.size()) < StopAfter;
  }
};

// Over random boards and positions, random candidate lists at the real
// position: the search returns the candidate the referee's own play-outs
// say is best (ties to the earlier), with its result, stops a play-out
// only when the candidate can no longer win, and puts the position back.
TEST_F(Search, KeepsTheBestCandidateOverSeededPositions) {
  TRandom random;
  random.Seed = 917;
  const char* const strains = "CDHSN";
  const char* const seats = "NESW";
  int searches = 0, ties = 0, defenderCuts = 0, declarerCuts = 0;
  for (int board = 0; board < 600; ++board) {
    const std::string deal = RandomDeal(random);
    const std::string contract = std::string("1") + strains[random.RandomInt(5)];
    ASSERT_TRUE(At(deal.c_str(), contract.c_str(), seats[random.RandomInt(4)])) << deal;
    const int stop = 1 + int(random.RandomInt(47));
    while (Game.CardsPlayed < stop) {
      const std::vector<TCardCode> legal = LegalCards();
      ASSERT_TRUE(PlayCards(CardText(legal[random.RandomInt(std::uint32_t(legal.size()))])));
    }
    std::vector<TCardCode> legal = LegalCards();
    if (legal.size() < 2 || ForcedCard() != 0) continue;
    for (std::size_t i = legal.size() - 1; i > 0; --i)
      std::swap(legal[i], legal[random.RandomInt(std::uint32_t(i + 1))]);
    legal.resize(std::min<std::size_t>(legal.size(), 2 + random.RandomInt(3)));
    TScriptedCandidates::Lists[Game.CardsPlayed] = legal;

    // What the referee expects.
    const TReferee referee = TReferee::FromGame();
    const bool defender = DefenderToPlay();
    std::vector<int> results;
    for (TCardCode card : legal) results.push_back(referee.PlayOut(card));
    std::size_t best = 0;
    for (std::size_t i = 1; i < results.size(); ++i)
      if (defender ? results[i] > results[best] : results[i] < results[best]) best = i;
    if (std::count(results.begin(), results.end(), results[best]) > 1) ++ties;

    const TPlaySnapshot before = TPlaySnapshot::Take();
    const auto ledSuit = Game.LedSuit;
    const auto winningCard = Game.WinningCard;
    const auto winningSeat = Game.WinningSeat;
    const int tricksBefore = Game.TricksPlayed - Game.DeclarerTricks;
    TPlayOutLog log;
    PlayTag.TestPlay = &log;
    PlayTag.DebugNode = Game.CardsPlayed;
    std::int8_t tricks = 0;
    const TCardCode card = ChooseCard(tricks);
    PlayTag.TestPlay = nullptr;
    ++searches;

    const std::string where = deal + " " + contract + " after " + std::to_string(stop);
    ASSERT_EQ(CardText(card), CardText(legal[best])) << where;
    EXPECT_EQ(tricks, results[best]) << where;
    ASSERT_TRUE(TPlaySnapshot::Take() == before) << where;
    if (Game.PositionInTrick != 1) {
      EXPECT_EQ(Game.LedSuit, ledSuit) << where;
      EXPECT_EQ(Game.WinningCard, winningCard) << where;
      EXPECT_EQ(Game.WinningSeat, winningSeat) << where;
    }

    // Every candidate was played out once; a play-out that stopped early
    // could no longer beat the best before it.
    ASSERT_EQ(log.Shown.size(), legal.size()) << where;
    int bestSoFar = results[0];
    for (std::size_t i = 0; i < log.Shown.size(); ++i) {
      const auto& shown = log.Shown[i];
      const int d = shown.TotalLosers - tricksBefore;
      if (shown.CardsPlayed == 52) {
        EXPECT_EQ(d, results[i]) << where << " candidate " << i;
      } else {
        ASSERT_GT(i, 0u) << where;
        if (defender) {
          EXPECT_LE(d + 13 - shown.TricksPlayed, bestSoFar) << where;
          ++defenderCuts;
        } else {
          EXPECT_GE(d, bestSoFar) << where;
          ++declarerCuts;
        }
      }
      if (defender ? results[i] > bestSoFar : results[i] < bestSoFar) bestSoFar = results[i];
    }
  }
  EXPECT_GT(searches, 400);
  EXPECT_GT(ties, 50);
  EXPECT_GT(defenderCuts, 10);
  EXPECT_GT(declarerCuts, 10);
}

// Two candidates that hold the defenders to the same tricks: the earlier
// in the rule's order is kept, whichever of the two it is, for a seat of
// declarer's side and for a defender.
TEST_F(Search, EqualResultsKeepTheEarlierCandidate) {
  struct {
    const char* played;
    const char* first;
    const char* second;
    bool defender;
  } rows[] = {
      {"AC", "9C", "TC", false}, {"AC", "TC", "9C", false},       // North, dummy
      {"AC 9C", "6C", "7C", true}, {"AC 9C", "7C", "6C", true},  // East
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.first) + " before " + r.second);
    ASSERT_TRUE(At(Plain, "3N", 'S', r.played));
    TScriptedCandidates::Install();
    TScriptedCandidates::Lists[Game.CardsPlayed] = {Card(r.first), Card(r.second)};
    ASSERT_EQ(DefenderToPlay(), r.defender);
    const TReferee referee = TReferee::FromGame();
    ASSERT_EQ(referee.PlayOut(Card(r.first)), referee.PlayOut(Card(r.second)));
    EXPECT_EQ(CardText(ChooseCard()), r.first);
    EXPECT_EQ(PlayTag.RealSearches, 1);
  }
}

// Decisions that make no node: the card is returned at once and the cache
// stays empty; a one-candidate decision asks the rule again next time, a
// forced card never asks it.
TEST_F(Search, ForcedCardsAndSingleCandidatesMakeNoNode) {
  // East holds only the diamond ace; West is void in hearts.
  const char* const Short =
      "N:AKQJ.T98.765.432 T98.AKQJ765.A.65 765.432.KQJT.AKQ 432..98432.JT987";
  struct {
    const char* what;
    const char* played;
    std::vector<const char*> list;  // stated at the position; empty: the stand-in's two
    int testChoice;
    const char* card;
    int callsPerDecision;
  } rows[] = {
      {"one card of the led suit", "2D 5D", {}, 3, "AD", 0},
      {"one candidate", "2D 5D AD KD 5C", {"KC"}, 3, "KC", 1},
      {"no search allowed", "2D 5D AD KD 5C", {}, 0, "QC", 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(At(Short, "3N", 'S', r.played));
    TScriptedCandidates::Install();
    PlayGlob.TestChoice = std::uint8_t(r.testChoice);
    std::vector<TCardCode> list;
    for (const char* c : r.list) list.push_back(Card(c));
    if (!list.empty()) TScriptedCandidates::Lists[Game.CardsPlayed] = list;
    for (int decision = 1; decision <= 2; ++decision) {
      EXPECT_EQ(CardText(ChooseCard()), r.card);
      EXPECT_EQ(TScriptedCandidates::Calls, decision * r.callsPerDecision);
    }
    EXPECT_EQ(PlayGlob.SearchCache.Count(), 0u);
    EXPECT_EQ(StoredList.CurrentNode, nullptr);
    EXPECT_EQ(PlayTag.RealSearches, 0);
  }

  // The opening lead has one candidate whatever the thinking time.
  TScriptedCandidates::Remove();
  for (int level : {1, 10}) {
    ASSERT_TRUE(At(Short, "3N", 'S'));
    PlayGlob.ThinkLevel = std::uint8_t(level);
    ChooseCard();
    EXPECT_EQ(PlayGlob.SearchCache.Count(), 0u);
    EXPECT_EQ(PlayTag.RealSearches, 0);
  }

  // In the last trick every card is forced.
  TScriptedCandidates::Install();
  ASSERT_TRUE(At(Plain, "3N", 'S'));
  while (Game.CardsPlayed < 48) ASSERT_TRUE(PlayCards(CardText(LegalCards()[0])));
  const int calls = TScriptedCandidates::Calls;
  for (int i = 0; i < 4; ++i) {
    const TCardCode only = LegalCards()[0];
    EXPECT_EQ(ForcedCard(), only);
    EXPECT_EQ(ChooseCard(), only);
    ASSERT_TRUE(PlayCards(CardText(only)));
  }
  EXPECT_EQ(TScriptedCandidates::Calls, calls);
  EXPECT_EQ(PlayGlob.SearchCache.Count(), 0u);
}

// A real position searched before answers from the cache after a
// take-back; a play-out that reaches it stops there and adds its result.
TEST_F(Search, CachedPositionsAnswerAgainAndEndPlayOuts) {
  // West leads the club ace against 3N by South; North (J T 9 of clubs)
  // to play, with the nine and the ten as candidates.
  ASSERT_TRUE(At(Plain, "3N", 'S', "AC"));
  TScriptedCandidates::Lists[1] = {Card("9C"), Card("TC")};

  // The trick goes to West; at West's lead the search runs and keeps the
  // position with its result.
  ASSERT_TRUE(PlayCards("9C 6C 3C"));
  ASSERT_EQ(Game.PlayerToPlay, West);
  std::int8_t known = 0;
  const TCardCode atLead = ChooseCard(known);
  ASSERT_EQ(PlayGlob.SearchCache.Count(), 1u);
  ASSERT_LT(known, 14);
  const TSearchNode* leadNode = StoredList.CurrentNode;
  ASSERT_NE(leadNode, nullptr);
  EXPECT_EQ(leadNode->LastTried, leadNode->Count - 1);

  // Back to North's first card at the table, and forward to the lead
  // again: the cached card, without the rule or a search.
  while (Game.CardsPlayed > 1) TakeBackCard();
  ASSERT_EQ(Game.RealCardsPlayed, 1);
  ASSERT_TRUE(PlayCards("9C 6C 3C"));
  const int realCalls = TScriptedCandidates::RealCalls, searches = PlayTag.RealSearches;
  std::int8_t again = 0;
  EXPECT_EQ(ChooseCard(again), atLead);
  EXPECT_EQ(again, known);
  EXPECT_EQ(TScriptedCandidates::RealCalls, realCalls);
  EXPECT_EQ(PlayTag.RealSearches, searches);

  // From North's first card, the nine's play-out reaches the cached lead
  // (East and South play their lowest clubs) and stops after its card: the
  // defenders' tricks are those known from there on.
  while (Game.CardsPlayed > 1) TakeBackCard();
  TPlayOutLog log;
  PlayTag.TestPlay = &log;
  PlayTag.DebugNode = 1;
  ChooseCard();
  ASSERT_EQ(log.Shown.size(), 2u);
  EXPECT_EQ(log.Shown[0].CardsPlayed, 5);
  EXPECT_EQ(log.Shown[0].TotalLosers, 1 + known);  // West's trick, and the rest
  EXPECT_EQ(PlayGlob.SearchCache.Count(), 2u);
}

// Once the tricks simulated since the board's play started pass
// ThinkLevel * 70000, only the first search of each trick runs; below the
// budget every open decision searches. The budget is new at every start of
// play: a program that has simulated millions of tricks on earlier boards
// searches this one in full.
TEST_F(Search, TheEffortCapLeavesOneSearchATrick) {
  struct TSearchesPerCard : TPlayTable {
    std::string Searched, Open;  // per card: searched; a choice to make
    int before = 0;
    bool spendBudget = false;
    void ComputerCardStarts() override {
      // The board's own searches use up the budget at the opening lead.
      if (spendBudget && Game.CardsPlayed == 0) Game.TotplayTotal += 4 * 70000 + 1;
      before = PlayTag.RealSearches;
      Open += ForcedCard() ? '0' : '1';
    }
    void ComputerCardChosen() override { Searched += char('0' + PlayTag.RealSearches - before); }
  };
  enum { Fresh, LongRun, Spent };
  for (const int run : {Fresh, LongRun, Spent}) {
    SCOPED_TRACE(run == Fresh     ? "a fresh program"
                 : run == LongRun ? "after a long run"
                                  : "the board's budget spent");
    ResetGameState();
    ResetWholeEngine();
    board::TTableBoard board;
    board.Deal = Plain;
    ASSERT_TRUE(ReadAuction({MakeBid(3, NoTrump), CallPass, CallPass, CallPass}, South, South,
                            board.Auction));
    ASSERT_TRUE(LoadPlayBoard(board));
    Game.HumanSeats = 0;
    ApplySeatMasks();
    Game.Options.ThinkTime = 4;
    Game.TotplayTotal = run == LongRun ? 50'000'000 : 0;
    TSearchesPerCard table;
    table.spendBudget = run == Spent;
    SetPlayTable(&table);
    StartPlay();
    while (Game.GameState == PhasePlay && Game.TableFull) ClearPlay();
    SetPlayTable(nullptr);
    ASSERT_EQ(table.Searched.size(), 52u);
    // With the stand-in every open choice has two candidates.
    std::string expected;
    for (int trick = 0; trick < 13; ++trick) {
      bool first = true;
      for (int i = 4 * trick; i < 4 * trick + 4; ++i) {
        const bool open = table.Open[i] == '1';
        expected += open && (run != Spent || first) ? '1' : '0';
        if (open) first = false;
      }
    }
    EXPECT_EQ(table.Searched, expected);
    EXPECT_NE(table.Open.find("11"), std::string::npos);  // tricks with two open choices
  }
}

// A play-out that runs out of time stops any further search inside it,
// and its candidate is not marked as tried at full width; the real
// position still tries every candidate.
TEST_F(Search, TheTimeLimitStopsOnlyInsideThePlayOut) {
  struct TFastClock : TClock {
    mutable double now = 0;
    double Now() const override { return now += 10; }
  } clock;
  auto search = [&](int totplay) {
    EXPECT_TRUE(At(Plain, "3N", 'S', "2C"));
    TScriptedCandidates::Lists[1] = {Card("9C"), Card("TC"), Card("JC")};
    PlayGlob.Clock = &clock;
    Game.Totplay = totplay;
    TPlayOutLog log;
    PlayTag.TestPlay = &log;
    PlayTag.DebugNode = 1;
    ChooseCard();
    PlayTag.TestPlay = nullptr;
    return log;
  };
  // The tricks each play-out completes, with time enough.
  const TPlayOutLog counted = search(0);
  ASSERT_EQ(counted.Shown.size(), 3u);
  const int after1 = counted.Shown[1].Totplay;
  ASSERT_GT(counted.Shown[2].Totplay, after1);

  struct {
    int totplay;  // the 1024th trick falls in candidate 0, or in the last one
    std::vector<int> testChoice;
    int lastTried;
  } rows[] = {
      {1024 - 1, {0, 4, 4}, 2},
      {1024 - 1 - after1, {4, 4, 0}, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.totplay);
    const TPlayOutLog log = search(r.totplay);
    std::vector<int> testChoice;
    for (const auto& shown : log.Shown) testChoice.push_back(shown.TestChoice);
    EXPECT_EQ(testChoice, r.testChoice);
    ASSERT_NE(StoredList.CurrentNode, nullptr);
    EXPECT_EQ(StoredList.CurrentNode->LastTried, r.lastTried);
  }
}

struct TMessages : TServices {
  std::vector<std::string> Shown;
  void ShowMessage(const TMessage& message) override { Shown.push_back(MessageDump(message)); }
};

// Without memory for a node the engine says so and plays the heuristic's
// first card without a search; the next decision searches as usual.
TEST_F(Search, NoMemoryForANodePlaysTheFirstCandidate) {
  TMessages messages;
  SetServices(&messages);
  ASSERT_TRUE(At(Plain, "3N", 'S', "2C"));
  TScriptedCandidates::Lists[1] = {Card("TC"), Card("9C")};
  PositionKey();  // the key's buffer is had before the node's memory fails
  FailNextNode = true;
  EXPECT_EQ(CardText(ChooseCard()), "TC");
  FailNextNode = false;
  EXPECT_EQ(messages.Shown, std::vector<std::string>{"OutOfMemory"});
  EXPECT_EQ(PlayGlob.SearchCache.Count(), 0u);
  EXPECT_EQ(StoredList.CurrentNode, nullptr);
  EXPECT_EQ(PlayTag.RealSearches, 0);
  ChooseCard();
  EXPECT_EQ(PlayTag.RealSearches, 1);
  EXPECT_EQ(PlayGlob.SearchCache.Count(), 1u);
}

// The developer's test play: its position is searched afresh even when
// cached, each play-out is shown, and Close keeps the best found so far.
TEST_F(Search, TestPlayShowsEachPlayOutAndCanStop) {
  ASSERT_TRUE(At(Plain, "3N", 'S', "2C"));
  TScriptedCandidates::Lists[1] = {Card("9C"), Card("TC"), Card("JC")};
  ChooseCard();
  ASSERT_EQ(PlayTag.RealSearches, 1);
  ChooseCard();
  EXPECT_EQ(PlayTag.RealSearches, 1);  // from the cache

  Game.GameState = PhaseTestPlay;
  TPlayOutLog log;
  log.StopAfter = 1;
  PlayTag.TestPlay = &log;
  PlayTag.DebugNode = 1;
  const TPlaySnapshot before = TPlaySnapshot::Take();
  EXPECT_EQ(CardText(ChooseCard()), "9C");
  EXPECT_EQ(PlayTag.RealSearches, 2);
  EXPECT_EQ(log.Shown.size(), 1u);
  EXPECT_EQ(PlayGlob.SearchCache.Count(), 1u);
  ASSERT_NE(StoredList.CurrentNode, nullptr);
  EXPECT_EQ(StoredList.CurrentNode->LastTried, 0);
  EXPECT_TRUE(TPlaySnapshot::Take() == before);
}

// What the test-play window shows at the end of a play-out: with declarer
// South the rows read West, North, East, South; each trick's winning card
// is marked, "-" in red for the defenders, "+" for declarer's side; the
// candidate's cell is yellow.
TEST_F(Search, TheTestPlayViewShowsTheWholePlayRecord) {
  ASSERT_TRUE(At(Plain, "3N", 'S', "2C 9C 6C 3C TC"));
  struct TCapture : TTestPlayObserver {
    TTestPlayView View;
    std::vector<TPlayEntry> Record;
    bool ShowPlayOut() override {
      if (Record.empty()) {
        View = TestPlayView();
        Record.assign(Game.PlayHistory, Game.PlayHistory + 53);
      }
      return true;
    }
  } capture;
  PlayTag.TestPlay = &capture;
  PlayTag.DebugNode = 5;
  ChooseCard();
  ASSERT_EQ(capture.Record.size(), 53u);
  const TTestPlayView& v = capture.View;
  const char* const names[] = {"", "West", "North", "East", "South"};
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(v.Cells[row][0].Text, names[row]);
    EXPECT_TRUE(v.Cells[row][0].Bold);
    EXPECT_EQ(v.Cells[row][0].Colour, TestPlayNavy);
  }
  EXPECT_EQ(v.Cells[0][13].Text, "13");
  EXPECT_TRUE(v.Cells[0][1].Bold);
  EXPECT_EQ(v.Labels[0].rfind("Total losers: ", 0), 0u);
  EXPECT_EQ(v.Labels[1], "TestChoice = 4");

  // Every card in its cell, the winners marked as the referee finds them.
  TReferee referee;
  referee.Declarer = South;
  referee.Leader = West;
  for (TSeat seat = 0; seat < 4; ++seat)
    for (TSuit suit = 0; suit < 4; ++suit) referee.Hold[seat][suit] = Game.Hands[seat].Suits[suit].Dealt;
  int marked = 0;
  for (int i = 0; i < 52; ++i) {
    const TPlayEntry& e = capture.Record[i];
    const int row = e.Seat == South ? 4 : (e.Seat - South) & 3;
    const TTestPlayCell& cell = v.Cells[row][i / 4 + 1];
    const TSeat player = referee.ToPlay();
    ASSERT_EQ(e.Seat, player) << i;
    const int winner = referee.Play(e.Card);
    EXPECT_EQ(cell.Background, i == 5 ? TestPlayYellow : 0xFFFFFF) << i;
    if (winner < 0) continue;
    // The trick's winning card among its four cells.
    for (int k = i - 3; k <= i; ++k) {
      const TPlayEntry& card = capture.Record[k];
      const int r = card.Seat == South ? 4 : (card.Seat - South) & 3;
      const TTestPlayCell& c = v.Cells[r][k / 4 + 1];
      const bool defender = r == 1 || r == 3;
      if (card.Seat == winner) {
        EXPECT_EQ(c.Text, CardText(card.Card) + (defender ? "-" : "+")) << k;
        EXPECT_EQ(c.Colour, defender ? TestPlayRed : 0) << k;
        ++marked;
      } else {
        EXPECT_EQ(c.Text, CardText(card.Card)) << k;
        EXPECT_EQ(c.Colour, 0) << k;
      }
    }
  }
  EXPECT_EQ(marked, 13);
}

}  // namespace
}  // namespace quintrel::play::test
