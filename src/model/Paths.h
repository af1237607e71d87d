// Where the program's files live. The core never looks at the current
// folder; it works with three folders kept in Game.Folders:
//   ProgramDir  the program's own folder (the developer marker is here);
//   DataDir     the program's read-only files: sequence files, dealer
//               tables, help (the program's folder unless told otherwise);
//   UserDir     the writable files, "Options.DAT" and "Saved Hands.INI":
//               the program's folder when it is writable, otherwise
//               $XDG_DATA_HOME/quintrel (~/.local/share/quintrel).
// File names are matched without regard to case, as on the system the
// files come from: "Options.dat" and "Options.DAT" are one file, and a
// file is written back under the name it was found by.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "model/Message.h"

namespace quintrel {

struct TFolders {
  std::string ProgramDir;  // each with a trailing '/', or empty
  std::string DataDir;
  std::string UserDir;
};

// The outcome of a file operation that can fail: Ok, or the message that
// says what went wrong with which file.
struct TIoResult {
  bool Ok = true;
  TMessage Problem;
  explicit operator bool() const { return Ok; }
  static TIoResult Failure(TMessage problem) { return {false, std::move(problem)}; }
};

// The folder with a trailing '/' (empty stays empty).
std::string WithSlash(std::string folder);

// The folder of the running program, with a trailing '/'; empty when the
// system cannot tell.
std::string RunningProgramFolder();

// The user's data folder for the program when its own folder is not
// writable: xdgDataHome/quintrel when that is an absolute path, otherwise
// home/.local/share/quintrel; empty when neither is known.
std::string UserDataFolder(const char* xdgDataHome, const char* home);

bool FolderWritable(const std::string& folder);

// The folders for a program in programDir: program and data folder
// programDir, and the user folder programDir when it is writable, else
// UserDataFolder(xdgDataHome, home) (programDir when that is unknown too).
TFolders ChooseFolders(const std::string& programDir, bool programDirWritable,
                       const char* xdgDataHome, const char* home);

// Points Game.Folders at programDir, testing the folder and reading the
// environment. Nothing is created here; the user folder is made when a
// file is first written to it.
void SetUpFolders(const std::string& programDir);

// The full path of the regular file in folder whose name equals name
// without regard to ASCII case (an exact match first); empty when none.
std::string FindFile(const std::string& folder, const std::string& name);

// A file of the program's own: the path it was found by in the data
// folder, or the data folder and name when there is none.
std::string DataFilePath(const std::string& name);

// A writable file of the user's. ReadPath is the file to read (the user
// folder's, else the program folder's; empty when neither has one);
// WritePath is where it is written: in the user folder, under the name it
// was found by.
struct TUserFile {
  std::string ReadPath;
  std::string WritePath;
};
TUserFile LocateUserFile(const std::string& name);

// Writes bytes as the whole of the file at path without ever leaving a
// damaged file: a temporary file in the same folder is written, flushed
// to disk and renamed over the old one. The folder is created when
// needed. On failure the old file is untouched and the message
// (FileNotSaved) names the file, the step that failed and the reason.
TIoResult WriteFileAtomically(const std::string& path, const void* bytes, std::size_t size);

}  // namespace quintrel
