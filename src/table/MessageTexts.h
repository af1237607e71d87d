// The texts of the program's messages in the seven languages: the core's
// English text of every message the core or the window can show
// (model/Message.h) and the window's six translations of it (Danish,
// Norwegian, French, German, Swedish, Italian), and the system's reasons
// they name. A message box shows nothing but a message composed here, in
// the window's language.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "model/Message.h"
#include "table/MultiLang.h"

namespace quintrel::table {

// The translations of one message, Danish .. Italian.
inline constexpr int TranslatedColumns = LanguageColumns - 1;
struct TMessageRow {
  TMsg Code = TMsg::None;
  std::array<QString, TranslatedColumns> Translations;
};

// One row for every code but None and the few that stay English.
const std::vector<TMessageRow>& MessageRows();

// The seven texts of a message, English first (the core's): the English
// text in every column for the messages that stay English; empty texts
// for a code without a row.
TTexts MessageTexts(TMsg code);

// The system's reasons, by error number; a reason without a row is shown
// in the system's own words.
struct TReasonRow {
  int Error = 0;
  TTexts Texts;
};
const std::vector<TReasonRow>& ReasonRows();

// The message in language (0 English .. 6 Italian): its text with each %n
// replaced by its value n. A seat is named in the language, a card by its
// suit's symbol and its rank as the card faces show it in the language (an
// honour by the language's letter, the others as the deal text writes
// them), a text of the program's files from Windows-1252, a path as the
// system's name of the file, a reason in the language's words, and
// messages of their own in their text (several a line each).
QString MessageText(const TMessage& message, int language);

}  // namespace quintrel::table
