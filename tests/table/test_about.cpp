// The about box: the version the program was built as, the settings'
// language, and the middle labels centred in the inner panel.
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

#include "TableTestSupport.h"
#include "table/About.h"
#include "table/Program.h"
#include "table/Widgets.h"

namespace quintrel::table::testing {
namespace {

class AboutTest : public TableTest {};

TEST_F(AboutTest, ShowsTheBuildsVersionInTheSettingsLanguage) {
  WriteBytes(Dir / "Danish1.seq", std::vector<std::uint8_t>(653, 0));
  InitModules(Dir.Path());
  EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(ProgramVersion()).hasMatch())
      << ProgramVersion().toStdString();
  EXPECT_EQ(QCoreApplication::applicationVersion(), ProgramVersion());
  Game.Options.Language = 4;
  TAboutBox box(nullptr);
  box.show();
  EXPECT_EQ(box.windowTitle(), "Über Quintrel 1");
  EXPECT_EQ(box.Label3->text(), ProgramVersion());
  for (QLabel* label : {box.ProductName, box.Comments, box.Label1, box.Label3, box.Version,
                        box.Label5}) {
    const int left = label->x(), right = box.Panel1->width() - label->x() - label->width();
    EXPECT_LE(std::abs(left - right), 1) << label->objectName().toStdString();
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
  }
  // The contact lines keep their places.
  EXPECT_EQ(box.Label2->x(), box.Label4->x());
}

}  // namespace
}  // namespace quintrel::table::testing
