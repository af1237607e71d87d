// Qt's own texts (the standard buttons of message boxes, the print
// dialog, the context menus of edit boxes) in the window's language, from
// the translations Qt ships. A language Qt has no translation for, or a
// translation file that is missing, leaves Qt's texts in English.
#pragma once

#include <QString>

namespace quintrel::table {

// The name Qt's translation files carry for a window language (0 English
// .. 6 Italian): "da", "nn" (Qt ships Norwegian as Nynorsk only), "fr",
// "de", "sv", "it"; empty for English and for any value outside the seven.
QString QtLanguageCode(int language);

// The folder Qt's translations are read from: the one Qt was installed
// with, unless a folder is set (tests).
QString QtTranslationsFolder();
void SetQtTranslationsFolder(const QString& folder);

// Qt's texts follow the language from now on; the translation of the
// language before is removed first. True when Qt's texts are translated,
// false when they are English (English itself, or no file to read).
bool LoadQtTranslations(int language);

}  // namespace quintrel::table
