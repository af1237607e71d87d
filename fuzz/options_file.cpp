// "Options.DAT" of any length and any bytes: reading, checking, defaulting
// and applying it always leaves a settings record within the ranges the
// program relies on, a file of exactly one record with the check value,
// and a record that saves and reads back unchanged.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "model/GameState.h"
#include "model/Options.h"

using namespace quintrel;
using fuzz::Require;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One folder per process, in memory when the system has /dev/shm, so the
// flush of each save costs nothing. It is kept for the whole run (never
// destroyed, so the removal at exit can still name it).
const std::string& Folder() {
  static const std::string* folder = [] {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "quintrel-fuzz-options-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return new std::string(pattern + "/");
  }();
  return *folder;
}

Bytes ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes Image(const TOptionsRec& options) {
  TOptionsImage image = EncodeOptions(options);
  return {image.begin(), image.end()};
}

void RequireInRange(const TOptionsRec& o) {
  Require(o.CheckValue == OptionsCheckValue, "the record in memory has the check value");
  Require(o.ThinkTime >= ThinkTimeMin && o.ThinkTime <= ThinkTimeMax, "thinking time 1..10");
  Require(o.DeckBack < DeckBackCount, "card back 0..14");
  Require(o.Language < LanguageCount, "language 0..6");
  Require(o.BidSystem < BidSystemCount, "bidding system 0..6");
  Require(o.PlayerName[0] <= PlayerNameMax, "name of at most 26 characters");
  Require(PlayerNameText(o).size() == o.PlayerName[0], "the name is as long as its length byte");
}

// The bytes the defaults leave as the file had them.
constexpr int KeptPlaces[][2] = {
    {0x00, 0x09}, {0x0B, 0x0C}, {0x12, 0x13}, {0x2E, 0x38}, {0x49, 0x4C}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = Folder() + OptionsFileName;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  ResetGameState();
  Game.Folders = {Folder(), Folder(), Folder()};

  Require(bool(LoadOptions()), "reading a settings file in a writable folder succeeds");
  RequireInRange(Game.Options);

  const Bytes input(data, data + size);
  const Bytes file = ReadAll(path);
  bool valid = false;
  if (size >= std::size_t(OptionsRecordSize)) {
    TOptionsImage head;
    std::copy_n(data, OptionsRecordSize, head.begin());
    valid = DecodeOptions(head).CheckValue == OptionsCheckValue;
    if (valid) {
      Require(file == input, "a settings file is read without being written");
    } else {
      Require(file == Image(Game.Options), "a foreign file is replaced by the record in memory");
      for (auto [from, to] : KeptPlaces)
        for (int i = from; i < to; ++i)
          Require(file[i] == data[i], "a foreign file passes on the bytes the defaults leave",
                  [i] { return "offset " + std::to_string(i); });
    }
  }
  if (!valid) {
    Require(file.size() == std::size_t(OptionsRecordSize), "the defaults are one record");
    const TOptionsRec& o = Game.Options;
    Require(o.ThinkTime == DefaultThinkTime && o.DeckBack == DefaultDeckBack && o.BidSystem == 0 &&
                o.Language == 0 && o.PlayerName[0] == 0 && o.LightFaces == DefaultLightFaces &&
                o.DeckBackColor == DefaultDeckBackColor && o.ScreenColors == DefaultScreenColors,
            "a file that is no settings file gives the defaults");
  }

  ApplyOptions();
  Require(Game.CardBackDesign < DeckBackCount, "the table's card back is a design");
  Require(Game.TableColour == Game.Options.ScreenColors[0], "the table takes screen colour 0");

  // What is in memory now is saved and read back unchanged.
  const TOptionsRec before = Game.Options;
  Require(bool(SaveOptions()), "saving in a writable folder succeeds");
  Require(ReadAll(path) == Image(before), "the saved file is the record in memory");
  Game.Options = {};
  Require(bool(LoadOptions()), "the saved file reads");
  Require(Image(Game.Options) == Image(before), "the saved record reads back unchanged");

  // Nothing but the settings file is left in the folder.
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    (void)entry;
    ++entries;
  }
  Require(entries == 1, "no stray file is left beside the settings file");
  return 0;
}
