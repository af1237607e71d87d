#include "table/Program.h"

#include <QApplication>
#include <QScreen>
#include <memory>

#include "board/SavedHands.h"
#include "dealer/ZetUnit.h"
#include "model/BiddingSystem.h"
#include "model/Paths.h"
#include "table/About.h"
#include "table/Resources.h"
#include "table/QtText.h"
#include "table/Splash.h"
#include "table/SymbolDraw.h"
#include "table/TableServices.h"
#include "table/TableStyle.h"
#include "table/TheTable.h"

namespace quintrel::table {

TIoResult InitModules(const std::string& programDir) {
  QCoreApplication::setApplicationVersion(ProgramVersion());
  InitResources();
  InitSymbolFontFromSystem();
  InstallTableServices();
  InitProgramFolders(programDir);
  // The saved hands are read once and kept until the end of the program.
  board::SavedHands().File.OpenUserFile();
  // The dealer's tables; without them no hand can be dealt, and the
  // learner is told why when New Hand is asked for.
  return dealer::InitDealer();
}

int RunProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  const TIoResult dealerTables = InitModules(RunningProgramFolder());

  // The splash window reads the settings and shows in their language; what
  // went wrong with the dealer's tables is told in that language too.
  auto* splash = new TSplashScreen;
  splash->ShowNow();
  if (!dealerTables) TableServices().ShowMessage(dealerTables.Problem);

  QApplication::setApplicationName(QStringLiteral("Quintrel"));
  InstallTableStyle();

  TDeskTop desktop(splash);
  TableServices().Parent = &desktop;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    desktop.setGeometry(screen->availableGeometry());
  desktop.showMaximized();
  const int result = QApplication::exec();
  desktop.CloseSavedHands();
  TableServices().Parent = nullptr;
  return result;
}

}  // namespace quintrel::table
