// One bidding sequence of a bidding-system file: a 653-byte record holding
// the shape lists, point ranges and holding conditions the deal must meet,
// and the auction, stop lights and lead director handed on to the table.
//
// TSequenceRecord mirrors the record byte for byte. Every text field is a
// length byte followed by a fixed number of character places; the places
// behind the length are kept as they were read, because some readers look
// at them (the shape lists of seats 2 to 4 are read at the places of seat
// 1's groups whatever their own length bytes say), and so that
// EncodeSequenceRecord(DecodeSequenceRecord(bytes)) == bytes for any bytes.
//
// Layout (offset, size in bytes, content):
//     0   81  Shapes[0..3]    shape lists of record seats 1..4, 81 bytes each;
//                             "*" as the first character of seat 2's list
//                             (byte 82) selects the split mode
//   324   81  Conditions      condition groups of 4 characters
//   405   27  HcpRanges       "min-max" for seats 1..4, blank separated
//   432    1  VulChar         vulnerability rule '0'..'8'
//   433    1  DealerChar      dealer as record seat '1'..'4'
//   434    1  DeclarerChar    declarer as record seat '1'..'4'
//   435    1  Reserved        never read
//   436    5  SeqTag          up to 4 characters, carried to the board
//   441    5  PointsTemplate  3 characters used: seat 1's, a blank, seat 3's
//   446  101  Bids            expected calls, comma separated
//   547  101  Lights          one stop-light letter per call, comma separated
//   648    5  LeadDirector    up to 4 lead-director letters
//
// Record seats are 1..4 clockwise; 1 and 3 become North and South. Suits
// inside a record are numbered 1 spades, 2 hearts, 3 diamonds, 4 clubs.
// Characters are Windows-1252 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/SeqFile.h"

namespace quintrel::dealer {

// Where each field lies in the record.
struct TFieldPlace {
  int Offset;
  int Size;  // bytes, the length byte included for texts
};

inline constexpr int ShapeListCapacity = 80;
inline constexpr int ConditionsCapacity = 80;
inline constexpr int HcpRangesCapacity = 26;
inline constexpr int SeqTagCapacity = 4;
inline constexpr int PointsTemplateCapacity = 4;
inline constexpr int BidsCapacity = 100;
inline constexpr int LightsCapacity = 100;
inline constexpr int LeadDirectorCapacity = 4;

inline constexpr TFieldPlace ShapesPlace(int seatIndex) {  // seatIndex 0..3
  return {seatIndex * (ShapeListCapacity + 1), ShapeListCapacity + 1};
}
inline constexpr TFieldPlace ConditionsPlace{324, ConditionsCapacity + 1};
inline constexpr TFieldPlace HcpRangesPlace{405, HcpRangesCapacity + 1};
inline constexpr TFieldPlace VulCharPlace{432, 1};
inline constexpr TFieldPlace DealerCharPlace{433, 1};
inline constexpr TFieldPlace DeclarerCharPlace{434, 1};
inline constexpr TFieldPlace ReservedPlace{435, 1};
inline constexpr TFieldPlace SeqTagPlace{436, SeqTagCapacity + 1};
inline constexpr TFieldPlace PointsTemplatePlace{441, PointsTemplateCapacity + 1};
inline constexpr TFieldPlace BidsPlace{446, BidsCapacity + 1};
inline constexpr TFieldPlace LightsPlace{547, LightsCapacity + 1};
inline constexpr TFieldPlace LeadDirectorPlace{648, LeadDirectorCapacity + 1};

static_assert(ShapesPlace(3).Offset + ShapesPlace(3).Size == ConditionsPlace.Offset);
static_assert(ConditionsPlace.Offset + ConditionsPlace.Size == HcpRangesPlace.Offset);
static_assert(HcpRangesPlace.Offset + HcpRangesPlace.Size == VulCharPlace.Offset);
static_assert(ReservedPlace.Offset + 1 == SeqTagPlace.Offset);
static_assert(SeqTagPlace.Offset + SeqTagPlace.Size == PointsTemplatePlace.Offset);
static_assert(PointsTemplatePlace.Offset + PointsTemplatePlace.Size == BidsPlace.Offset);
static_assert(BidsPlace.Offset + BidsPlace.Size == LightsPlace.Offset);
static_assert(LightsPlace.Offset + LightsPlace.Size == LeadDirectorPlace.Offset);
static_assert(LeadDirectorPlace.Offset + LeadDirectorPlace.Size == SequenceRecordSize);

// A length-prefixed text field: one length byte and Capacity character
// places. The length byte is kept as stored even when it is larger than
// the field (a damaged record); Text() then stops at the field's end and
// LengthFits() is false, which the dealer treats as a record error.
template <int Capacity>
struct TRecordText {
  static constexpr int Size = Capacity + 1;

  std::uint8_t Length = 0;
  std::array<char, Capacity> Chars{};

  bool LengthFits() const { return Length <= Capacity; }
  // The characters the length byte names, cut at the field's end.
  std::string_view Text() const {
    return {Chars.data(), std::size_t(Length <= Capacity ? Length : Capacity)};
  }
  // Character place pos, counted from 1 as in the record, whatever the
  // length byte says; 0 outside the field.
  char At(int pos) const { return pos >= 1 && pos <= Capacity ? Chars[pos - 1] : '\0'; }
  // Sets the text and clears the places behind it. False, and the field
  // unchanged, when the text is longer than the field.
  bool Assign(std::string_view text) {
    if (text.size() > std::size_t(Capacity)) return false;
    Chars.fill('\0');
    text.copy(Chars.data(), text.size());
    Length = std::uint8_t(text.size());
    return true;
  }
};

struct TSequenceRecord {
  TRecordText<ShapeListCapacity> Shapes[4];  // record seats 1..4 at [0..3]
  TRecordText<ConditionsCapacity> Conditions;
  TRecordText<HcpRangesCapacity> HcpRanges;
  char VulChar = '\0';
  char DealerChar = '\0';
  char DeclarerChar = '\0';
  std::uint8_t Reserved = 0;
  TRecordText<SeqTagCapacity> SeqTag;
  TRecordText<PointsTemplateCapacity> PointsTemplate;
  TRecordText<BidsCapacity> Bids;
  TRecordText<LightsCapacity> Lights;
  TRecordText<LeadDirectorCapacity> LeadDirector;

  // The split mode: seat 2's shape list starts with "*".
  bool SplitMode() const { return Shapes[1].At(1) == '*'; }
};

// The record in bytes as it is stored in the file, and back. Every byte
// is carried over, so the two are exact inverses.
TSequenceRecord DecodeSequenceRecord(const TSequenceBytes& bytes);
TSequenceBytes EncodeSequenceRecord(const TSequenceRecord& record);

}  // namespace quintrel::dealer
