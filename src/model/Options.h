// The settings file "Options.DAT": one 80-byte record, little-endian, in
// the user folder (see Paths.h). The record in memory is Game.Options.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/OptionsRec.h"
#include "model/Paths.h"

namespace quintrel {

inline constexpr const char* OptionsFileName = "Options.DAT";
using TOptionsImage = std::array<std::uint8_t, OptionsRecordSize>;

// Default values of the fields the defaults set.
inline constexpr std::uint8_t DefaultThinkTime = 4, DefaultDeckBack = 13, DefaultLightFaces = 1;
inline constexpr std::int32_t DefaultDeckBackColor = 0x02804000;
inline constexpr std::array<std::int32_t, 4> DefaultScreenColors = {0xC0C0C0, 0x808000,
                                                                   0xF0CAA6, 0x800000};
inline constexpr int DeckBackCount = 15, LanguageCount = 7, BidSystemCount = 7;
inline constexpr std::uint8_t ThinkTimeMin = 1, ThinkTimeMax = 10;

// The record as the file holds it, byte for byte, and back.
TOptionsImage EncodeOptions(const TOptionsRec& options);
TOptionsRec DecodeOptions(const TOptionsImage& image);

// Fields of a record read from a file that are used as indices are put in
// range: DeckBack, Language and BidSystem out of range take their
// defaults, a name longer than 26 is cut to 26, and ThinkTime outside
// 1..10 becomes the nearer end.
void CheckOptionRanges(TOptionsRec& options);

// Reads the settings file into Game.Options. A missing, short, unreadable
// or foreign file (check value not 70342) gives the defaults, written at
// once; the fields the defaults leave alone keep what the foreign file
// held. The result reports a failure to write the defaults; the record in
// memory is usable either way.
TIoResult LoadOptions();
// The defaults, then SaveOptions.
TIoResult SetDefaultOptions();
// Writes Game.Options as the file's only record, replacing the old file
// in one step; on failure the old file stays as it was.
TIoResult SaveOptions();

// Copies the settings the table and the hands use into the game state.
void ApplyOptions();
// The four standard screen colours; the table colour follows the first.
void DefaultColours();
// The screen colour a window component with this Tag takes: colours 0..3
// by Tag, any other Tag keeps defaultColour.
std::int32_t ColourByTag(int tag, std::int32_t defaultColour);
// The table panel (and the bid pad) carry Tag 1.
inline constexpr int TablePanelTag = 1;

// The player's name as Windows-1252 text, and setting it (cut to 26).
std::string PlayerNameText(const TOptionsRec& options);
void SetPlayerName(TOptionsRec& options, const std::string& name);

}  // namespace quintrel
