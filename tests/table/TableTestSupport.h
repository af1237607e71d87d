// Helpers for the window's tests: one application object for the whole
// run (on the offscreen platform unless another is asked for), a fresh
// program state with its folders in a temporary folder, a pauser whose
// time passes only when the test says so, and a synthetic card deck whose
// pixels the tests know.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "board/ProgramState.h"
#include "model/BiddingSystem.h"
#include "model/CardLogic.h"
#include "model/Clock.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "model/Options.h"
#include "table/AppMessages.h"
#include "table/CardDeck.h"
#include "table/ColourValue.h"
#include "table/Pause.h"
#include "table/TableServices.h"
#include "support/TempFolder.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quintrel::table::testing {

using quintrel::testing::TempFolder;
using quintrel::testing::WriteBytes;

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "table_tests";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A pauser that only records what waits: the test runs the waits.
class TManualPauser final : public TPauser {
 public:
  struct TWait {
    double Start, Seconds;
    std::function<void()> Then;
  };
  void After(double start, double seconds, std::function<void()> then) override {
    Waits.push_back({start, seconds, std::move(then)});
  }
  void RunAll() {
    std::vector<TWait> waits;
    waits.swap(Waits);
    for (TWait& wait : waits) wait.Then();
  }
  std::vector<TWait> Waits;
};

// Colours of the synthetic deck ($00BBGGRR).
inline constexpr std::uint32_t BackKey = 0x00AA5500;    // each back's key colour
inline constexpr std::uint32_t BackPattern = 0x00112233;  // the rest of each back

// A deck picture of plain cells: faces white with a red pixel at (4, 9)
// of every face (so the faces count as light), a yellow block at
// (20..29, 40..49) and a black border; backs in their key colour with a
// stripe of pattern colour in rows 30..39.
inline QImage SyntheticDeck() {
  TPixmap deck(DeckWidth, DeckHeight, PixelWhite);
  for (int index = 0; index < DeckCells; ++index) {
    const TPoint o = DeckCellOrigin(index);
    for (int y = 0; y < CardHeight; ++y)
      for (int x = 0; x < CardWidth; ++x) {
        std::uint32_t c = PixelWhite;
        if (index >= FaceCells) {
          c = (y >= 30 && y < 40) ? BackPattern : BackKey;
        } else {
          if (x == 0 || y == 0 || x == CardWidth - 1 || y == CardHeight - 1) c = PixelBlack;
          if (x >= 20 && x < 30 && y >= 40 && y < 50) c = LightYellow;
          if (x == 4 && y == 9) c = LightRed;
        }
        deck.Set(o.X + x, o.Y + y, c);
      }
  }
  return ToImage(deck);
}

inline QImage SyntheticHonours() {
  QImage honours(HonoursWidth, HonourBands * HonourBandHeight + 1, QImage::Format_RGB32);
  honours.fill(Qt::white);
  return honours;
}

inline void LoadSyntheticDeck() {
  ResetCardBitmaps();
  ASSERT_TRUE(LoadDeckFrom(SyntheticDeck(), SyntheticHonours()));
}

inline std::uint32_t CellPixel(int index, int x, int y) {
  return CardBitmaps().Cells[index].At(x, y);
}

// Each test starts from the program's start values, with its folders in a
// fresh temporary folder, sounds and messages recorded, no pauses.
class TableTest : public ::testing::Test {
 protected:
  TableTest() { TestApp(); }
  void SetUp() override {
    TestApp();
    board::ResetProgramState();
    Game.Folders = {Dir.Path(), Dir.Path(), Dir.Path()};
    TTableServices& services = TableServices();
    services.ResetBeepCount();
    services.Prompts.clear();
    services.Silent = true;
    services.DialogRunner = nullptr;
    services.Responder = [](const QString&, QMessageBox::StandardButtons) {
      return QMessageBox::Ok;
    };
    services.EndProgram = [this] { ++ProgramEnds; };
    InstallTableServices();
    SetPauser(&Pauses);
    SetProgramClock(&Clock);
  }
  void TearDown() override {
    TableServices().EndProgram = [] {};
    SetPauser(nullptr);
    SetProgramClock(nullptr);
    RemoveAppHook();
    SetHandDisplay(nullptr);
  }

  TempFolder Dir;
  int ProgramEnds = 0;  // times Exit ended the program
  TManualPauser Pauses;
  TManualClock Clock;
};

}  // namespace quintrel::table::testing
