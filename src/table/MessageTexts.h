// The texts of the program's messages: a row of seven texts (English,
// Danish, Norwegian, French, German, Swedish, Italian) for every message
// the core or the window can show (model/Message.h), and the system's
// reasons they name. A message box shows nothing but a message composed
// here, in the window's language.
#pragma once

#include <QString>
#include <vector>

#include "model/Message.h"
#include "table/MultiLang.h"

namespace quintrel::table {

struct TMessageRow {
  TMsg Code = TMsg::None;
  TTexts Texts;
  // One of the few messages that stand in English in every language.
  bool FixedEnglish = false;
};

// One row for every code but None.
const std::vector<TMessageRow>& MessageRows();

// The system's reasons, by error number; a reason without a row is shown
// in the system's own words.
struct TReasonRow {
  int Error = 0;
  TTexts Texts;
};
const std::vector<TReasonRow>& ReasonRows();

// The message in language (0 English .. 6 Italian): its row's text with
// each %n replaced by its value n. A seat is named in the language, a card
// by its suit's symbol and its rank as the deal text writes it, a reason
// in the language's words, and messages of their own in their text
// (several a line each).
QString MessageText(const TMessage& message, int language);

}  // namespace quintrel::table
