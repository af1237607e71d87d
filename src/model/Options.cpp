#include "model/Options.h"

#include <algorithm>
#include <fstream>

#include "model/GameState.h"

namespace quintrel {

namespace {

// Field offsets in the file.
constexpr int AtSeatMask1 = 0x00, AtSeatMask2 = 0x04, AtExtraFlag = 0x08, AtThinkTime = 0x09,
              AtDeckBack = 0x0A, AtPad0B = 0x0B, AtDeckBackColor = 0x0C, AtBidSystem = 0x10,
              AtLanguage = 0x11, AtSuitOrder = 0x12, AtPlayerName = 0x13, AtUnused2E = 0x2E,
              AtScreenColors = 0x38, AtLightFaces = 0x48, AtPad49 = 0x49, AtCheckValue = 0x4C;

void Put32(TOptionsImage& image, int at, std::int32_t value) {
  auto bits = std::uint32_t(value);
  for (int i = 0; i < 4; ++i) image[at + i] = std::uint8_t(bits >> (8 * i));
}

std::int32_t Get32(const TOptionsImage& image, int at) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= std::uint32_t(image[at + i]) << (8 * i);
  return std::int32_t(bits);
}

template <std::size_t N>
void PutBytes(TOptionsImage& image, int at, const std::array<std::uint8_t, N>& bytes) {
  std::copy(bytes.begin(), bytes.end(), image.begin() + at);
}

template <std::size_t N>
void GetBytes(const TOptionsImage& image, int at, std::array<std::uint8_t, N>& bytes) {
  std::copy_n(image.begin() + at, N, bytes.begin());
}

}  // namespace

TOptionsImage EncodeOptions(const TOptionsRec& o) {
  TOptionsImage image{};
  Put32(image, AtSeatMask1, o.SeatMask1);
  Put32(image, AtSeatMask2, o.SeatMask2);
  image[AtExtraFlag] = o.ExtraFlag;
  image[AtThinkTime] = o.ThinkTime;
  image[AtDeckBack] = o.DeckBack;
  image[AtPad0B] = o.Pad0B;
  Put32(image, AtDeckBackColor, o.DeckBackColor);
  image[AtBidSystem] = o.BidSystem;
  image[AtLanguage] = o.Language;
  image[AtSuitOrder] = o.SuitOrder;
  PutBytes(image, AtPlayerName, o.PlayerName);
  PutBytes(image, AtUnused2E, o.Unused2E);
  for (int i = 0; i < 4; ++i) Put32(image, AtScreenColors + 4 * i, o.ScreenColors[i]);
  image[AtLightFaces] = o.LightFaces;
  PutBytes(image, AtPad49, o.Pad49);
  Put32(image, AtCheckValue, o.CheckValue);
  return image;
}

TOptionsRec DecodeOptions(const TOptionsImage& image) {
  TOptionsRec o;
  o.SeatMask1 = Get32(image, AtSeatMask1);
  o.SeatMask2 = Get32(image, AtSeatMask2);
  o.ExtraFlag = image[AtExtraFlag];
  o.ThinkTime = image[AtThinkTime];
  o.DeckBack = image[AtDeckBack];
  o.Pad0B = image[AtPad0B];
  o.DeckBackColor = Get32(image, AtDeckBackColor);
  o.BidSystem = image[AtBidSystem];
  o.Language = image[AtLanguage];
  o.SuitOrder = image[AtSuitOrder];
  GetBytes(image, AtPlayerName, o.PlayerName);
  GetBytes(image, AtUnused2E, o.Unused2E);
  for (int i = 0; i < 4; ++i) o.ScreenColors[i] = Get32(image, AtScreenColors + 4 * i);
  o.LightFaces = image[AtLightFaces];
  GetBytes(image, AtPad49, o.Pad49);
  o.CheckValue = Get32(image, AtCheckValue);
  return o;
}

void CheckOptionRanges(TOptionsRec& o) {
  if (o.DeckBack >= DeckBackCount) o.DeckBack = DefaultDeckBack;
  if (o.Language >= LanguageCount) o.Language = 0;
  if (o.BidSystem >= BidSystemCount) o.BidSystem = 0;
  if (o.PlayerName[0] > PlayerNameMax) o.PlayerName[0] = PlayerNameMax;
  o.ThinkTime = std::clamp(o.ThinkTime, ThinkTimeMin, ThinkTimeMax);
}

TIoResult LoadOptions() {
  TUserFile file = LocateUserFile(OptionsFileName);
  if (file.ReadPath.empty()) return SetDefaultOptions();

  TOptionsImage image{};
  std::ifstream in(file.ReadPath, std::ios::binary);
  if (!in || !in.read(reinterpret_cast<char*>(image.data()), image.size()))
    return SetDefaultOptions();  // cannot be opened, or shorter than one record

  TOptionsRec read = DecodeOptions(image);
  // A foreign file passes its other bytes on: the defaults overwrite only
  // their own fields.
  Game.Options = read;
  if (read.CheckValue != OptionsCheckValue) return SetDefaultOptions();
  CheckOptionRanges(Game.Options);
  return {};
}

TIoResult SetDefaultOptions() {
  TOptionsRec& o = Game.Options;
  o.ThinkTime = DefaultThinkTime;
  o.DeckBack = DefaultDeckBack;
  o.BidSystem = 0;
  o.PlayerName = {};
  o.Language = 0;
  o.LightFaces = DefaultLightFaces;
  o.DeckBackColor = DefaultDeckBackColor;
  o.CheckValue = OptionsCheckValue;
  DefaultColours();
  return SaveOptions();
}

TIoResult SaveOptions() {
  TOptionsImage image = EncodeOptions(Game.Options);
  return WriteFileAtomically(LocateUserFile(OptionsFileName).WritePath, image.data(),
                             image.size());
}

void ApplyOptions() {
  const TOptionsRec& o = Game.Options;
  Game.CardBackColour = o.DeckBackColor;
  Game.CardBackDesign = o.DeckBack;
  Game.TableColour = o.ScreenColors[0];
  Game.LightCardFaces = o.LightFaces;
  Game.SuitOrderFlags = o.SuitOrder;
}

void DefaultColours() {
  Game.Options.ScreenColors = DefaultScreenColors;
  Game.TableColour = DefaultScreenColors[0];
}

std::int32_t ColourByTag(int tag, std::int32_t defaultColour) {
  return (tag >= 0 && tag <= 3) ? Game.Options.ScreenColors[tag] : defaultColour;
}

std::string PlayerNameText(const TOptionsRec& o) {
  int length = std::min<int>(o.PlayerName[0], PlayerNameMax);
  return std::string(o.PlayerName.begin() + 1, o.PlayerName.begin() + 1 + length);
}

void SetPlayerName(TOptionsRec& o, const std::string& name) {
  std::size_t length = std::min<std::size_t>(name.size(), PlayerNameMax);
  o.PlayerName = {};
  o.PlayerName[0] = std::uint8_t(length);
  std::copy_n(name.begin(), length, o.PlayerName.begin() + 1);
}

}  // namespace quintrel
