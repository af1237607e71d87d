// The help window: every help file and summary of the data folder opens
// at an anchor the viewer knows, Back, Forward and Contents move through
// what was read, and a file that is not there is not shown.
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include "TableTestSupport.h"
#include "table/HelpWindow.h"
#include "table/LanguageMenus.h"

namespace quintrel::table::testing {
namespace {

const QString DataFolder = QStringLiteral(QUINTREL_DATA_DIR "/");

// The anchor names of a shown document, as the viewer parsed them.
QStringList DocumentAnchors(const QTextDocument& document) {
  QStringList names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) names << it.fragment().charFormat().anchorNames();
  return names;
}

class HelpWindowTest : public TableTest {};

TEST_F(HelpWindowTest, EveryHelpFileAndSummaryOpensAtContents) {
  THelpWindow help(nullptr);
  QStringList files;
  for (int language = 0; language < 7; ++language) files << HelpFileNameFor(language);
  for (int system = 0; system < 7; ++system)
    for (int language : {0, 1}) files << SummaryFileNameFor(system, language);
  files.removeDuplicates();
  EXPECT_EQ(files.size(), 17);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(help.Open(DataFolder + file));
    EXPECT_EQ(help.Browser->source().fragment(), "Contents");
    EXPECT_EQ(help.Browser->source().fileName(), file);
    EXPECT_TRUE(DocumentAnchors(*help.Browser->document()).contains("Contents"));
    EXPECT_GT(help.Browser->document()->characterCount(), 500);
  }
}

TEST_F(HelpWindowTest, BackForwardAndContentsMoveThroughWhatWasRead) {
  Game.Options.Language = 3;
  THelpWindow help(nullptr);
  ASSERT_TRUE(help.Open(DataFolder + "English.html"));
  EXPECT_EQ(help.BackButton->text(), "&Précédent");  // the settings' language
  EXPECT_FALSE(help.BackButton->isEnabled());
  // A link into a summary, then back to the help and forward again.
  help.Browser->setSource(QUrl::fromLocalFile(DataFolder + "Acol-E.html").resolved(QUrl("#Notrump")));
  EXPECT_TRUE(help.BackButton->isEnabled());
  help.ContentsButton->click();
  EXPECT_EQ(help.Browser->source().fileName(), "Acol-E.html");
  EXPECT_EQ(help.Browser->source().fragment(), "Contents");
  help.BackButton->click();
  help.BackButton->click();
  EXPECT_EQ(help.Browser->source().fileName(), "English.html");
  EXPECT_TRUE(help.ForwardButton->isEnabled());
  help.ForwardButton->click();
  EXPECT_EQ(help.Browser->source().fragment(), "Notrump");
}

TEST_F(HelpWindowTest, AFileThatIsNotThereIsNotShown) {
  THelpWindow help(nullptr);
  EXPECT_FALSE(help.Open(QString::fromStdString(Dir / "Missing.html")));
  EXPECT_FALSE(help.Open(""));
  EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace quintrel::table::testing
