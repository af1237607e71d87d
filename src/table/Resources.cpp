#include "table/Resources.h"

#include <QDir>
#include <QFile>

#ifdef QUINTREL_HAVE_RESOURCES
// The resource library's registration function (Q_INIT_RESOURCE form).
int qInitResources_pictures();
#endif

namespace quintrel::table {

namespace {
const QString prefix = QStringLiteral(":/pictures/");
}

QString CardDeckResource() { return prefix + QStringLiteral("CardDeck.png"); }
QString HonoursResource() { return prefix + QStringLiteral("Honors.png"); }
QString LogoResource() { return prefix + QStringLiteral("Logo.png"); }
QString QuestionMarkResource() { return prefix + QStringLiteral("QuestionMark.png"); }
QString PointerResource() { return prefix + QStringLiteral("Pointer.png"); }

QString MenuBitmapResource(const QString& itemName) {
  const QString path = prefix + QStringLiteral("menu/") + itemName + QStringLiteral(".png");
  return QFile::exists(path) ? path : QString();
}

void InitResources() {
#ifdef QUINTREL_HAVE_RESOURCES
  static const bool done = (qInitResources_pictures(), true);
  (void)done;
#endif
}

}  // namespace quintrel::table
