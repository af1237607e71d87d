// The translation table of each window (see MultiLang.h).
#pragma once

#include "table/MultiLang.h"

namespace quintrel::table {

const TMultiLang& DeskTopTexts();  // the main window: 173 rows
const TMultiLang& SetupTexts();    // the preferences dialog
const TMultiLang& SplashTexts();   // the splash window
const TMultiLang& AboutTexts();    // the about box
const TMultiLang& HelpTexts();     // the help window

}  // namespace quintrel::table
