#include "model/BiddingSystem.h"

#include "model/GameState.h"
#include "model/Paths.h"
#include "model/Services.h"

namespace quintrel {

namespace {

enum class TOpenProblem { None, Missing, Unreadable, NoRecords };

TOpenProblem TryOpen(const std::string& name) {
  Game.SeqFile.Close();
  Game.SeqCount = 0;
  std::string path = FindFile(Game.Folders.DataDir, name);
  if (path.empty()) return TOpenProblem::Missing;
  if (!Game.SeqFile.Open(path)) return TOpenProblem::Unreadable;
  if (Game.SeqFile.Count() == 0) {
    Game.SeqFile.Close();
    return TOpenProblem::NoRecords;
  }
  Game.SeqCount = Game.SeqFile.Count();
  return TOpenProblem::None;
}

// Why the file could not be opened.
TMessage ProblemMessage(const std::string& name, TOpenProblem problem) {
  switch (problem) {
    case TOpenProblem::Missing:
      return MakeMessage(TMsg::SystemNotFound, {PathValue(name)});
    case TOpenProblem::Unreadable:
      return MakeMessage(TMsg::SystemUnreadable, {PathValue(name)});
    case TOpenProblem::NoRecords:
      return MakeMessage(TMsg::SystemEmpty, {PathValue(name)});
    case TOpenProblem::None:
      break;
  }
  return {};
}

}  // namespace

const char* SequenceFileName(int bidSystem) {
  return (bidSystem >= 0 && bidSystem < BidSystemCount) ? SequenceFileNames[bidSystem]
                                                        : DanishBasicFileName;
}

bool OpenBiddingSystem() {
  std::string name = SequenceFileName(Game.Options.BidSystem);
  TOpenProblem problem = TryOpen(name);
  if (problem != TOpenProblem::None && name != DanishBasicFileName) {
    // A missing file keeps its long-standing text.
    Services().ShowMessage(problem == TOpenProblem::Missing
                               ? MakeMessage(TMsg::SystemFileMissing, {PathValue(name)})
                               : MakeMessage(TMsg::SystemFileReplaced,
                                             {PartValue(ProblemMessage(name, problem))}));
    name = DanishBasicFileName;
    Game.Options.BidSystem = 0;
    problem = TryOpen(name);
  }
  if (problem != TOpenProblem::None) {
    Services().ShowMessage(
        MakeMessage(TMsg::NoSystemOpened, {PartValue(ProblemMessage(name, problem))}));
    return false;
  }
  return true;
}

bool BiddingSystemOpen() { return Game.SeqCount > 0; }

bool DevMarkerPresent() { return !FindFile(Game.Folders.ProgramDir, DevMarkerFileName).empty(); }

void InitProgramFolders(const std::string& programDir) {
  Game.ExeDir = WithSlash(programDir);
  SetUpFolders(Game.ExeDir);
  Game.DevMode = DevMarkerPresent();
}

bool StartupInit() {
  Game.Random.SeedFromClock();
  Game.DevMode = DevMarkerPresent();
  if (TIoResult saved = LoadOptions(); !saved) Services().ShowMessage(saved.Problem);
  Game.ShowAllHands = false;
  OpenBiddingSystem();
  Game.Dummy = 0;
  Game.GameState = PhaseNoBoard;
  Game.PlayerToPlay = 0;
  return BiddingSystemOpen();
}

}  // namespace quintrel
