#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "dealer/SequenceRecord.h"

namespace quintrel::dealer {
namespace {

// Any 653 bytes, damaged length bytes and stray bytes behind the texts
// included, come back unchanged.
TEST(SequenceRecord, DecodeEncodeIsExactForAnyBytes) {
  std::mt19937 gen(7);
  for (int round = 0; round < 50; ++round) {
    TSequenceBytes bytes;
    for (auto& b : bytes) b = std::uint8_t(gen());
    EXPECT_EQ(EncodeSequenceRecord(DecodeSequenceRecord(bytes)), bytes) << round;
  }
}

// Each field sits at its own offset in the stored record.
TEST(SequenceRecord, FieldsLieAtTheirOffsets) {
  TSequenceRecord r;
  ASSERT_TRUE(r.Shapes[0].Assign(" 4333"));
  ASSERT_TRUE(r.Shapes[1].Assign("*"));
  ASSERT_TRUE(r.Shapes[2].Assign(" 3433"));
  ASSERT_TRUE(r.Shapes[3].Assign(" 3343"));
  ASSERT_TRUE(r.Conditions.Assign("11H "));
  ASSERT_TRUE(r.HcpRanges.Assign("12-14 0-40 6-9 0-40"));
  r.VulChar = '5';
  r.DealerChar = '2';
  r.DeclarerChar = '3';
  ASSERT_TRUE(r.SeqTag.Assign("T42"));
  ASSERT_TRUE(r.PointsTemplate.Assign("L 0"));
  ASSERT_TRUE(r.Bids.Assign("P,1N,P,2C"));
  ASSERT_TRUE(r.Lights.Assign("0,Y,0,G"));
  ASSERT_TRUE(r.LeadDirector.Assign("AB"));
  TSequenceBytes b = EncodeSequenceRecord(r);

  auto text = [&](int offset) {
    return std::string(reinterpret_cast<const char*>(&b[offset + 1]), b[offset]);
  };
  EXPECT_EQ(text(0), " 4333");
  EXPECT_EQ(b[82], '*');
  EXPECT_EQ(text(162), " 3433");
  EXPECT_EQ(text(243), " 3343");
  EXPECT_EQ(text(324), "11H ");
  EXPECT_EQ(text(405), "12-14 0-40 6-9 0-40");
  EXPECT_EQ(b[432], '5');
  EXPECT_EQ(b[433], '2');
  EXPECT_EQ(b[434], '3');
  EXPECT_EQ(text(436), "T42");
  EXPECT_EQ(b[442], 'L');
  EXPECT_EQ(b[444], '0');
  EXPECT_EQ(text(446), "P,1N,P,2C");
  EXPECT_EQ(text(547), "0,Y,0,G");
  EXPECT_EQ(text(648), "AB");
  EXPECT_TRUE(DecodeSequenceRecord(b).SplitMode());
}

TEST(SequenceRecord, TextFieldsRefuseOverlongTextAndClampDamagedLengths) {
  TRecordText<4> tag;
  EXPECT_TRUE(tag.Assign("ABCD"));
  EXPECT_FALSE(tag.Assign("ABCDE"));
  EXPECT_EQ(tag.Text(), "ABCD");

  TSequenceBytes bytes{};
  bytes[SeqTagPlace.Offset] = 200;  // longer than the field
  std::memcpy(&bytes[SeqTagPlace.Offset + 1], "WXYZ", 4);
  TSequenceRecord r = DecodeSequenceRecord(bytes);
  EXPECT_FALSE(r.SeqTag.LengthFits());
  EXPECT_EQ(r.SeqTag.Text(), "WXYZ");
  EXPECT_EQ(r.SeqTag.At(5), '\0');
}

}  // namespace
}  // namespace quintrel::dealer
