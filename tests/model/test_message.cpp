// Messages in English, as the command-line tools print them: each value in
// its place, every kind of value as a reader of the tool's output sees it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "model/Message.h"

namespace quintrel {
namespace {

TEST(Message, EnglishTextPutsEachValueInItsPlace) {
  const struct {
    TMessage Message;
    std::string Text;
  } cases[] = {
      {MakeMessage(TMsg::DealNoCard, {NumberValue(69), TextValue("Z")}),
       "Character 69 of the deal (\"Z\") is not a card."},
      {MakeMessage(TMsg::DealTableMissing, {PathValue("odds12"), PathValue("/data/odds12")}),
       "The dealer table \"odds12\" is missing (looked for /data/odds12)."},
      // A card as the deal text writes it, a seat by its English name.
      {MakeMessage(TMsg::DealCardTwice, {CardValue(MakeCard(14, 3))}), "The card AS is dealt twice."},
      {MakeMessage(TMsg::HandTooShort, {SeatValue(3)}), "The hand of West has fewer than 13 cards."},
      // A text of the program's files in Windows-1252 comes out as UTF-8,
      // a path as the system's bytes.
      {MakeMessage(TMsg::BoardNameRefused, {TextValue("Caf\xe9"), PartValue(MakeMessage(TMsg::NameNoNumber))}),
       "Saved board \"Caf\xc3\xa9\" cannot be played: its name is no board number (a whole number such as 12)."},
      {MakeMessage(TMsg::SavedFileUnreadable, {PathValue("/home/J\xc3\xb8rgen/Saved Hands.INI"), ReasonValue(EACCES)}),
       "The saved hands in \"/home/J\xc3\xb8rgen/Saved Hands.INI\" cannot be read: " +
           std::string(std::strerror(EACCES)) + "."},
      // Messages of their own, one placed and several a line each.
      {MakeMessage(TMsg::DealerGaveUpUnnamed, {LinesValue({MakeMessage(TMsg::RecordDamaged, {NumberValue(4), TextValue("A07")}),
                                                           MakeMessage(TMsg::RecordUndealt, {NumberValue(9), TextValue("B1")})})}),
       "No hand could be dealt from the bidding-system file. These records cannot be dealt:\n"
       "record 4, tag \"A07\": it is damaged\nrecord 9, tag \"B1\": no deal met its conditions"},
      // A value's own text is never read for places, and a place without a
      // value stays.
      {MakeMessage(TMsg::BoardNameRefused, {TextValue("%2")}), "Saved board \"%2\" cannot be played: %2"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageEnglishText(c.Message), c.Text) << MessageDump(c.Message);
}

TEST(Message, EveryCodeHasItsOwnNameAndAnEnglishText) {
  std::set<std::string> names;
  for (int n = 1; n < int(TMsg::Count); ++n) {
    const TMsg code = TMsg(n);
    EXPECT_TRUE(names.insert(MessageCodeName(code)).second) << MessageCodeName(code);
    EXPECT_NE(std::string(MessageEnglish(code)), "") << MessageCodeName(code);
  }
  EXPECT_STREQ(MessageCodeName(TMsg::BoardDamaged), "BoardDamaged");
  EXPECT_STREQ(MessageCodeName(TMsg::Count), "Unknown");
}

}  // namespace
}  // namespace quintrel
