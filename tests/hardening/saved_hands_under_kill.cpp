// The saved hands survive a crash at any moment of a save, and of the
// deletes that the next save writes out.
//
// A child saves boards over and over through the program's file object,
// erasing the oldest board now and then, and is killed with SIGKILL after
// a random delay. The child notes in shared memory which step it began and
// which it finished; the parent plays the same steps on a copy in memory.
// After each kill the file must be exactly what the last finished step
// left or what the step begun after it leaves: no board lost, none half
// written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <random>
#include <string>
#include <thread>

#include "board/SavedHands.h"
#include "model/GameState.h"
#include "support/TempFolder.h"

namespace quintrel::board {
namespace {

using quintrel::testing::TempFolder;

constexpr const char* Deal = "N:A643.KJT8.92.AK3 2.653.QJT7.T9842 KQ97.Q9.AK54.J75 JT85.A742.863.Q6";

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Step n: past 12 boards the oldest is erased, then board n is saved (and
// the file written, deletes included).
bool Step(TSavedHandsFile& file, std::uint32_t n) {
  if (file.Ini().SectionCount() > 12) file.Ini().EraseSection(file.Ini().SectionNames().front());
  TTableBoard board;
  board.Deal = Deal;
  board.BidList = {"1S", "P", "4S", "P", "P", "P"};
  board.Lights = {"Y", "0", "R", "0", "0", "0"};
  board.PointsText = "N:14 14 1 0";
  board.HandSeedText = std::to_string(n);
  board.Auction.LastCall = 21;
  board.HandScore = std::int32_t(n);
  return SaveBoard(file, board, "board " + std::to_string(n) + std::string(n % 200, '*')).Written.Ok;
}

struct TProgress {
  std::atomic<std::uint32_t> Begun;
  std::atomic<std::uint32_t> Finished;
};

TEST(SavedHandsUnderKill, FileIsAlwaysTheBoardsBeforeOrAfterAStep) {
  TempFolder dir;
  ResetGameState();
  Game.Folders = {dir.Path(), dir.Path(), dir.Path()};
  const std::string path = dir / SavedHandsFileName;

  void* shared = ::mmap(nullptr, sizeof(TProgress), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* progress = new (shared) TProgress{};

  // The time of one step here, to spread the kills over a few steps.
  long long stepMicros = 1;
  {
    TempFolder timing;
    TSavedHandsFile file;
    file.Open("", timing / SavedHandsFileName);
    const auto start = std::chrono::steady_clock::now();
    for (std::uint32_t n = 1; n <= 20; ++n) ASSERT_TRUE(Step(file, n));
    stepMicros = std::max<long long>(1, std::chrono::duration_cast<std::chrono::microseconds>(
                                            std::chrono::steady_clock::now() - start)
                                                .count() / 20);
  }

  constexpr int Kills = 200;
  std::mt19937 random(20240611);
  std::string held;  // what the file holds
  std::uint32_t next = 1;
  int killedMidStep = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    progress->Begun = next - 1;
    progress->Finished = next - 1;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
      TSavedHandsFile file;
      file.Open(path, path);
      for (std::uint32_t n = next;; ++n) {
        progress->Begun = n;
        if (!Step(file, n)) ::_exit(3);
        progress->Finished = n;
      }
    }
    if (random() % 16 != 0) {
      const auto start = std::chrono::steady_clock::now();
      while (progress->Begun == next - 1 &&
             std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::yield();
    }
    ::usleep(useconds_t(random() % (3 * stepMicros)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    const std::uint32_t begun = progress->Begun, finished = progress->Finished;
    // The same steps on a copy of what the file held.
    TSavedHandsFile model;
    model.Open("", "");
    model.Ini() = TIniFile(held);
    for (std::uint32_t n = next; n <= finished; ++n) Step(model, n);
    const std::string before = model.Ini().Text();
    if (begun > finished) Step(model, begun);
    const std::string after = model.Ini().Text();

    const std::string file = ReadText(path);
    ASSERT_TRUE(file == before || file == after)
        << "after kill " << kill << " the file is neither the boards after step " << finished
        << " nor after step " << begun;
    if (begun != finished) ++killedMidStep;
    held = file;
    next = begun + 1;
  }
  ::munmap(shared, sizeof(TProgress));
  EXPECT_GT(killedMidStep, Kills / 2);
  std::printf("%d kills, %d during a step, %u steps\n", Kills, killedMidStep, next - 1);
}

}  // namespace
}  // namespace quintrel::board
