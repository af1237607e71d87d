// The small pictures of the table window: the menu bitmaps of the bidding
// systems and languages (flags), the question mark, the pointer to the
// Language menu and the splash window's logo.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace quintrel::pictures {

struct Icon {
  QString fileName;
  QImage image;  // transparent where the window shows through
};

std::vector<Icon> Icons();

}  // namespace quintrel::pictures
