#include "dealer/SequenceRecord.h"

#include <algorithm>

namespace quintrel::dealer {
namespace {

template <int Capacity>
void ReadText(const TSequenceBytes& bytes, TFieldPlace place, TRecordText<Capacity>& field) {
  static_assert(TRecordText<Capacity>::Size > 0);
  const std::uint8_t* first = bytes.data() + place.Offset;
  field.Length = first[0];
  std::transform(first + 1, first + place.Size, field.Chars.begin(),
                 [](std::uint8_t b) { return char(b); });
}

template <int Capacity>
void WriteText(TSequenceBytes& bytes, TFieldPlace place, const TRecordText<Capacity>& field) {
  std::uint8_t* first = bytes.data() + place.Offset;
  first[0] = field.Length;
  std::transform(field.Chars.begin(), field.Chars.end(), first + 1,
                 [](char c) { return std::uint8_t(c); });
}

}  // namespace

TSequenceRecord DecodeSequenceRecord(const TSequenceBytes& bytes) {
  TSequenceRecord record;
  for (int seat = 0; seat < 4; ++seat) ReadText(bytes, ShapesPlace(seat), record.Shapes[seat]);
  ReadText(bytes, ConditionsPlace, record.Conditions);
  ReadText(bytes, HcpRangesPlace, record.HcpRanges);
  record.VulChar = char(bytes[VulCharPlace.Offset]);
  record.DealerChar = char(bytes[DealerCharPlace.Offset]);
  record.DeclarerChar = char(bytes[DeclarerCharPlace.Offset]);
  record.Reserved = bytes[ReservedPlace.Offset];
  ReadText(bytes, SeqTagPlace, record.SeqTag);
  ReadText(bytes, PointsTemplatePlace, record.PointsTemplate);
  ReadText(bytes, BidsPlace, record.Bids);
  ReadText(bytes, LightsPlace, record.Lights);
  ReadText(bytes, LeadDirectorPlace, record.LeadDirector);
  return record;
}

TSequenceBytes EncodeSequenceRecord(const TSequenceRecord& record) {
  TSequenceBytes bytes{};
  for (int seat = 0; seat < 4; ++seat) WriteText(bytes, ShapesPlace(seat), record.Shapes[seat]);
  WriteText(bytes, ConditionsPlace, record.Conditions);
  WriteText(bytes, HcpRangesPlace, record.HcpRanges);
  bytes[VulCharPlace.Offset] = std::uint8_t(record.VulChar);
  bytes[DealerCharPlace.Offset] = std::uint8_t(record.DealerChar);
  bytes[DeclarerCharPlace.Offset] = std::uint8_t(record.DeclarerChar);
  bytes[ReservedPlace.Offset] = record.Reserved;
  WriteText(bytes, SeqTagPlace, record.SeqTag);
  WriteText(bytes, PointsTemplatePlace, record.PointsTemplate);
  WriteText(bytes, BidsPlace, record.Bids);
  WriteText(bytes, LightsPlace, record.Lights);
  WriteText(bytes, LeadDirectorPlace, record.LeadDirector);
  return bytes;
}

}  // namespace quintrel::dealer
