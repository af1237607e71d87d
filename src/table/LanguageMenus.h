// The Language, Help and Bidding System menus of the table: which help
// file and which system summary belong to the settings' language and
// bidding system, and what each system is called in the menu.
#pragma once

#include <QString>
#include <cstdint>

namespace quintrel::table {

// The Language menu's items carry Tag 10 + language, the Bidding System
// menu's Tag system + 1.
inline constexpr int LanguageTagBase = 10;

// A settings value outside its table is read as its first entry, as the
// settings loader takes it: the language (0..6) and the system (0..6).
int LanguageOf(int language);
int SystemOf(int system);

// The help file of a language: Danish and Norwegian read "Danish.html",
// French, German and Swedish their own, English, Italian and any value
// outside the seven "English.html".
QString HelpFileNameFor(int language);
// The summary code of a bidding system: "Dk-Basic" for Danish Basic, for
// system 5 (which has no menu item) and for any value outside the seven.
QString SummaryCode(int system);
// The system summary to read: the code followed by "-D.html" for Danish,
// Norwegian and Swedish and by "-E.html" for every other language.
QString SummaryFileNameFor(int system, int language);
// The name of the Bidding System menu item that stands for a system:
// "Line1" for Danish Basic, for system 5 and for any value outside the
// seven.
QString SystemItemName(int system);

}  // namespace quintrel::table
