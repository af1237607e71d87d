#include "model/Paths.h"

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "model/GameState.h"

namespace quintrel {

namespace fs = std::filesystem;

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string LeafName(const std::string& path) { return fs::path(path).filename().string(); }

TIoResult SaveFailure(const std::string& path, TMsg step, int error) {
  return TIoResult::Failure(MakeMessage(
      TMsg::FileNotSaved, {PathValue(path), PartValue(MakeMessage(step)), ReasonValue(error)}));
}

// The permissions of a new file: those of the file it replaces, or the
// usual ones for a new file under the process's umask.
mode_t ModeForReplacement(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string RunningProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return WithSlash(exe.parent_path().string());
}

std::string UserDataFolder(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
  if (xdgDataHome && xdgDataHome[0] == '/') return WithSlash(xdgDataHome) + "quintrel/";
  if (home && home[0] != '\0') return WithSlash(home) + ".local/share/quintrel/";
  return {};
}

bool FolderWritable(const std::string& folder) {
  return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

TFolders ChooseFolders(const std::string& programDir, bool programDirWritable,
                       const char* xdgDataHome, const char* home) {
  TFolders folders;
  folders.ProgramDir = WithSlash(programDir);
  folders.DataDir = folders.ProgramDir;
  folders.UserDir = folders.ProgramDir;
  if (!programDirWritable) {
    std::string own = UserDataFolder(xdgDataHome, home);
    if (!own.empty()) folders.UserDir = own;
  }
  return folders;
}

void SetUpFolders(const std::string& programDir) {
  Game.Folders = ChooseFolders(programDir, FolderWritable(WithSlash(programDir)),
                               std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string FindFile(const std::string& folder, const std::string& name) {
  std::string prefix = WithSlash(folder);
  fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  if (IsRegularFile(dir / name)) return prefix + name;
  // Of several spellings, the first in byte order, so the choice is stable.
  std::string best;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string leaf = it->path().filename().string();
    if (SameNameIgnoringCase(leaf, name) && IsRegularFile(it->path()) &&
        (best.empty() || leaf < best))
      best = leaf;
  }
  return best.empty() ? std::string() : prefix + best;
}

std::string DataFilePath(const std::string& name) {
  std::string found = FindFile(Game.Folders.DataDir, name);
  return found.empty() ? Game.Folders.DataDir + name : found;
}

TUserFile LocateUserFile(const std::string& name) {
  const TFolders& folders = Game.Folders;
  std::string found = FindFile(folders.UserDir, name);
  if (!found.empty()) return {found, found};
  if (folders.ProgramDir != folders.UserDir) {
    found = FindFile(folders.ProgramDir, name);
    if (!found.empty()) return {found, folders.UserDir + LeafName(found)};
  }
  return {{}, folders.UserDir + name};
}

namespace {

// A save cut off before its rename (the program killed, the machine off)
// leaves its temporary file behind. After a good save the ones older than
// a minute are removed; a younger one may be another save still under way.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& leaf) {
  const std::string prefix = "." + leaf + ".";
  const auto cutOff = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code timeError;
    if (it->last_write_time(timeError) < cutOff && !timeError) fs::remove(it->path(), timeError);
  }
}

}  // namespace

TIoResult WriteFileAtomically(const std::string& path, const void* bytes, std::size_t size) {
  // A file reached through a link (into a synced folder, say) is replaced
  // where the link points, so that the link stays a link.
  std::string target = path;
  std::error_code linkError;
  if (fs::is_symlink(path, linkError)) {
    const fs::path resolved = fs::canonical(path, linkError);
    if (!linkError) target = resolved.string();
  }
  fs::path folder = fs::path(target).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return SaveFailure(path, TMsg::SaveNoFolder, ec.value());
  }

  std::string temp = (folder.empty() ? std::string() : folder.string() + "/") + "." +
                     LeafName(target) + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return SaveFailure(path, TMsg::SaveNoFile, errno);

  auto fail = [&](TMsg step) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return SaveFailure(path, step, error);
  };

  if (::fchmod(fd, ModeForReplacement(target)) != 0) return fail(TMsg::SavePermissions);
  const char* next = static_cast<const char*>(bytes);
  std::size_t left = size;
  while (left > 0) {
    ssize_t written = ::write(fd, next, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(TMsg::SaveWriting);
    }
    next += written;
    left -= std::size_t(written);
  }
  if (::fsync(fd) != 0) return fail(TMsg::SaveWriting);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(TMsg::SaveWriting);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(TMsg::SaveReplacing);

  // Make the rename itself durable; a failure here leaves a sound file.
  int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  RemoveStaleTemporaries(folder.empty() ? fs::path(".") : folder, LeafName(target));
  return {};
}

}  // namespace quintrel
