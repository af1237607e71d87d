// The settings file survives a crash at any moment of a save, and a save
// that cannot be made (full disk, read-only folder) says so and keeps the
// old file.
//
// The kill test forks a child that saves "Options.DAT" over and over, each
// save a different record, and kills it with SIGKILL after a random delay.
// The child notes in shared memory which save it began and which it
// finished; after each kill the file must be exactly the last finished
// record or the one begun after it.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/GameState.h"
#include "model/Options.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "quintrel-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Settings record number n: sound settings, every one different.
TOptionsRec Settings(std::uint32_t n) {
  TOptionsRec o;
  o.SeatMask1 = std::int32_t(n);
  o.SeatMask2 = 8;
  o.ThinkTime = std::uint8_t(1 + n % 10);
  o.DeckBack = std::uint8_t(n % 15);
  o.DeckBackColor = std::int32_t(0x02000000 | (n & 0xFFFFFF));
  o.BidSystem = std::uint8_t(n % 7);
  o.Language = std::uint8_t((n / 7) % 7);
  SetPlayerName(o, "Player " + std::to_string(n));
  o.ScreenColors = {std::int32_t(n), 0x808000, 0xF0CAA6, 0x800000};
  o.LightFaces = std::uint8_t(n & 1);
  o.CheckValue = OptionsCheckValue;
  return o;
}

Bytes Image(std::uint32_t n) {
  TOptionsImage image = EncodeOptions(Settings(n));
  return {image.begin(), image.end()};
}

// Which of the two settings records the file holds; -1 when neither.
std::int64_t RecordInFile(const Bytes& file, std::uint32_t older, std::uint32_t newer) {
  if (file == Image(older)) return older;
  if (file == Image(newer)) return newer;
  return -1;
}

void UseFolder(const std::string& folder) {
  ResetGameState();
  Game.Folders = {folder, folder, folder};
}

struct TSaveProgress {
  std::atomic<std::uint32_t> Begun;
  std::atomic<std::uint32_t> Finished;
};

TEST(SaveUnderKill, FileIsAlwaysTheOldOrTheNewSettings) {
  TempFolder dir;
  UseFolder(dir.Path());
  const std::string path = dir.Path() + OptionsFileName;

  void* shared = ::mmap(nullptr, sizeof(TSaveProgress), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* progress = new (shared) TSaveProgress{};

  // How long a save takes here, so that the kills can be spread over a
  // few saves whatever the disk.
  const auto timing = std::chrono::steady_clock::now();
  constexpr int TimedSaves = 20;
  for (int n = 0; n < TimedSaves; ++n) {
    Game.Options = Settings(0);
    ASSERT_TRUE(SaveOptions());
  }
  using std::chrono::microseconds;
  const long long timed =
      std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - timing).count();
  const long long saveMicros = std::max<long long>(1, timed / TimedSaves);

  constexpr int Kills = 300;
  std::mt19937 random(20240607);
  // held: the record the file holds; next: the first record the next child
  // saves, so that no record number is used twice.
  std::uint32_t held = 0, next = 1;
  int killedMidSave = 0, newerFound = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    progress->Begun = held;
    progress->Finished = held;
    pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
      for (std::uint32_t n = next;; ++n) {
        Game.Options = Settings(n);
        progress->Begun = n;
        if (!SaveOptions()) ::_exit(3);
        progress->Finished = n;
      }
    }
    // Once the child is saving, a kill at any moment of the next three
    // saves; now and then one before it has begun.
    if (random() % 16 != 0) {
      const auto start = std::chrono::steady_clock::now();
      while (progress->Begun == held &&
             std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::yield();
    }
    ::usleep(useconds_t(random() % (3 * saveMicros)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child stopped by itself, status " << status;

    const std::uint32_t begun = progress->Begun, finished = progress->Finished;
    const Bytes file = ReadBytes(path);
    ASSERT_EQ(file.size(), std::size_t(OptionsRecordSize)) << "after kill " << kill;
    const std::int64_t found = RecordInFile(file, finished, begun);
    ASSERT_NE(found, -1) << "after kill " << kill << " the file is neither settings " << finished
                         << " nor " << begun;
    if (begun != finished) ++killedMidSave;
    if (begun != finished && found == begun) ++newerFound;

    // The program reads the file as settings, not as a foreign file.
    UseFolder(dir.Path());
    ASSERT_TRUE(LoadOptions());
    ASSERT_EQ(EncodeOptions(Game.Options), EncodeOptions(Settings(std::uint32_t(found))));
    held = std::uint32_t(found);
    next = std::max(next, begun + 1);
  }
  ::munmap(shared, sizeof(TSaveProgress));

  // The kills must have caught saves in progress, or nothing was shown.
  EXPECT_GT(killedMidSave, Kills / 2);
  std::size_t left = 0;
  for (const auto& entry : fs::directory_iterator(dir.Path())) left += entry.path() != path;
  std::printf(
      "%d kills, %d during a save (%d of them after the rename), %u saves, "
      "%zu unfinished temporary files left\n",
      Kills, killedMidSave, newerFound, next - 1, left);
}

// Runs body in a child process, so that limits, mounts and user changes
// stay there; the child's report comes back through a pipe. An empty
// report means every check held.
std::string InChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "pipe failed";
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    ::close(pipeFds[0]);
    std::string report;
    try {
      report = body();
    } catch (const std::exception& e) {
      report = std::string("exception: ") + e.what();
    }
    ssize_t ignored = ::write(pipeFds[1], report.data(), report.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string report;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, std::size_t(got));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child ended badly (status " + std::to_string(status) + ") " + report;
  return report;
}

// A private mount namespace in which folder can be mounted over; false
// where the system does not allow it.
bool PrivateMounts() {
  if (::unshare(CLONE_NEWNS) != 0) {
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    auto put = [](const char* file, const std::string& text) {
      std::ofstream out(file);
      out << text;
      return bool(out.flush());
    };
    put("/proc/self/setgroups", "deny");
    if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool MountSmallTmpfs(const std::string& folder) {
  return ::mount("quintrel-test", folder.c_str(), "tmpfs", 0, "size=16k,nr_inodes=64") == 0;
}

// What a save that fails must do: report it naming the file and the
// reason, and leave the old file and nothing else.
std::string CheckRefusedSave(const std::string& folder, const char* reason) {
  const std::string path = folder + OptionsFileName;
  Game.Options = Settings(2);
  TIoResult result = SaveOptions();
  const std::string told = MessageDump(result.Problem);
  std::printf("the learner is told: %s\n", told.c_str());
  std::fflush(stdout);
  std::string report;
  if (result) report += "the save was reported as done; ";
  if (told.find(path) == std::string::npos || told.find(reason) == std::string::npos)
    report += "the message does not name the file and \"" + std::string(reason) + "\": \"" + told + "\"; ";
  if (ReadBytes(path) != Image(1)) report += "the old file was not kept; ";
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name != OptionsFileName && name != "filler") report += "left behind: " + name + "; ";
  }
  return report;
}

std::string SaveFirstSettings(const std::string& folder) {
  UseFolder(folder);
  Game.Options = Settings(1);
  TIoResult first = SaveOptions();
  return first ? std::string() : "the first save failed: " + MessageDump(first.Problem);
}

TEST(SaveFailure, FullDiskKeepsTheOldFileAndSaysWhy) {
  TempFolder dir;
  std::string report = InChild([&]() -> std::string {
    if (PrivateMounts() && MountSmallTmpfs(dir.Path())) {
      if (std::string failed = SaveFirstSettings(dir.Path()); !failed.empty()) return failed;
      // Fill what is left of the disk.
      std::ofstream filler(dir.Path() + "filler", std::ios::binary);
      std::vector<char> block(4096, 'f');
      for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) filler.flush();
      filler.close();
      return CheckRefusedSave(dir.Path(), std::strerror(ENOSPC));
    }
    // Without mounts a file size limit stands in for the full disk.
    std::printf("(no private mounts here: a file size limit stands in for the full disk)\n");
    if (std::string failed = SaveFirstSettings(dir.Path()); !failed.empty()) return failed;
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {
      10, 10
    };
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
    return CheckRefusedSave(dir.Path(), std::strerror(EFBIG));
  });
  EXPECT_EQ(report, "");
}

TEST(SaveFailure, ReadOnlyFolderKeepsTheOldFileAndSaysWhy) {
  TempFolder dir;
  std::string report = InChild([&]() -> std::string {
    if (PrivateMounts() && MountSmallTmpfs(dir.Path())) {
      if (std::string failed = SaveFirstSettings(dir.Path()); !failed.empty()) return failed;
      if (::mount(nullptr, dir.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return std::string("remounting read-only failed: ") + std::strerror(errno);
      return CheckRefusedSave(dir.Path(), std::strerror(EROFS));
    }
    // Without mounts: a folder without write permission, seen by a user
    // other than root (root writes through permissions).
    std::printf("(no private mounts here: a folder without write permission instead)\n");
    if (std::string failed = SaveFirstSettings(dir.Path()); !failed.empty()) return failed;
    if (::chmod(dir.Path().c_str(), 0555) != 0) return "chmod failed";
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      return "cannot leave root";
    return CheckRefusedSave(dir.Path(), std::strerror(EACCES));
  });
  ::chmod(dir.Path().c_str(), 0700);
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace quintrel
