#include "table/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace quintrel::table {

namespace {

// Qt's translations. The older file of all of Qt's texts (Swedish has no
// other) names the standard buttons under the button box, where Qt now
// looks for them under its platform themes: those are read from there
// too, with or without their accelerator mark.
class TQtTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    QString text = QTranslator::translate(context, source, disambiguation, n);
    if (!text.isEmpty() || !context || !source ||
        (qstrcmp(context, "QPlatformTheme") != 0 && qstrcmp(context, "QGnomeTheme") != 0))
      return text;
    const QByteArray plain = QByteArray(source).replace('&', "");
    for (const QByteArray& form : {QByteArray(source), plain, "&" + plain}) {
      text = QTranslator::translate("QDialogButtonBox", form.constData(), disambiguation, n);
      if (!text.isEmpty()) return text;
    }
    return text;
  }
};

QString& FolderSetting() {
  static QString folder;
  return folder;
}

// The one translator the application has installed, if any.
std::unique_ptr<TQtTranslator>& Installed() {
  static std::unique_ptr<TQtTranslator> translator;
  return translator;
}

}  // namespace

QString QtLanguageCode(int language) {
  switch (language) {
    case 1: return QStringLiteral("da");
    case 2: return QStringLiteral("nn");
    case 3: return QStringLiteral("fr");
    case 4: return QStringLiteral("de");
    case 5: return QStringLiteral("sv");
    case 6: return QStringLiteral("it");
    default: return {};
  }
}

QString QtTranslationsFolder() {
  const QString& folder = FolderSetting();
  return folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
}

void SetQtTranslationsFolder(const QString& folder) { FolderSetting() = folder; }

bool LoadQtTranslations(int language) {
  std::unique_ptr<TQtTranslator>& installed = Installed();
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  const QString code = QtLanguageCode(language);
  if (code.isEmpty() || !QCoreApplication::instance()) return false;
  // The window's texts are Qt base's (widgets, print dialog); Swedish has
  // them only in the older file of all of Qt's texts.
  auto translator = std::make_unique<TQtTranslator>();
  const QString folder = QtTranslationsFolder();
  if (!translator->load(QStringLiteral("qtbase_") + code, folder) &&
      !translator->load(QStringLiteral("qt_") + code, folder))
    return false;
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}

}  // namespace quintrel::table
