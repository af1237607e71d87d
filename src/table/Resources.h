// Where the window finds the pictures built into the program.
#pragma once

#include <QString>

namespace quintrel::table {

QString CardDeckResource();      // the card-deck picture, 1065 x 475
QString HonoursResource();       // the honour letters, 43 x 121
QString LogoResource();          // the splash window's logo
QString QuestionMarkResource();  // the Language menu's mark while no name is set
QString PointerResource();       // the pointer to the Language menu
// The small bitmap of a bidding-system or language menu item, by the
// item's name ("Line1", "English", ...); empty when there is none.
QString MenuBitmapResource(const QString& itemName);

// Makes the pictures of the resource library available (once).
void InitResources();

}  // namespace quintrel::table
