// Window texts: applying a translation table to a window's components, and
// drawing captions with suit symbols.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "TableTestSupport.h"
#include "table/MultiLang.h"
#include "table/SymbolDraw.h"
#include "table/Widgets.h"
#include "table/WindowTexts.h"

namespace quintrel::table::testing {
namespace {

class TextsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    form.setObjectName("Form");
    label = Named(new QLabel("label", &form), "Lab");
    button = Named(new QPushButton("button", &form), "Btn");
    box = Named(new QGroupBox("box", &form), "Box");
    panel = new TPanel(&form, "Pan");
    panel->SetCaption("panel");
    edit = Named(new QLineEdit("typed", &form), "Edit");
    combo = Named(new QComboBox(&form), "Combo");
    combo->addItems({"one", "two"});
    combo->setCurrentIndex(1);
    menu = Named(new QMenu(&form), "Menu");
    action = Named(new QAction("action", &form), "Act");
    line = Named(new QAction(&form), "Line");
    line->setSeparator(true);
  }
  template <typename T>
  T* Named(T* object, const char* name) {
    object->setObjectName(name);
    return object;
  }
  static TMultiLang Table() {
    return TMultiLang(
        {
            Row(FormKey, {"Form", "Formular", "", "Fenêtre", "", "", ""}),
            Row("Lab", {"Board", "Spil", "Spill", "Donne", "Board", "Bricka", "Mano"}),
            Row("Btn", {"&OK", "&O.k.", "&OK", "&OK", "&OK", "&OK", "&Okay"}),
            Row("Btn", {"Press", "Tryk", "", "Appuyer", "", "", ""}, TRowKind::Hint),
            Row("Box", {"Card Back", "Kortbagside", "", "Le dos des cartes", "", "", ""}),
            EmptyRow("Pan"),
            Row("Edit", {"x", "x", "x", "x", "x", "x", "x"}),
            Row("Combo", {"Red", "Rød", "", "Rouge", "", "", ""}),
            Row("Combo", {"Blue", "Blå", "", "Bleu", "", "", ""}, TRowKind::Item),
            Row("Menu", {"&File", "&Filer", "", "&Fichier", "", "", ""}),
            EnglishRow("Act", "E&xit"),
            EnglishRow("Line", "-"),
            Row("Missing", {"a", "b", "c", "d", "e", "f", "g"}),
        },
        {});
  }

  QWidget form;
  QLabel* label;
  QPushButton* button;
  QGroupBox* box;
  TPanel* panel;
  QLineEdit* edit;
  QComboBox* combo;
  QMenu* menu;
  QAction* action;
  QAction* line;
};

TEST_F(TextsTest, ALanguageGivesEveryRowItsTextInThatColumn) {
  Table().Apply(&form, 3);
  EXPECT_EQ(form.windowTitle(), "Fenêtre");
  EXPECT_EQ(label->text(), "Donne");
  EXPECT_EQ(button->text(), "&OK");
  EXPECT_EQ(button->toolTip(), "Appuyer");
  EXPECT_EQ(box->title(), "Le dos des cartes");
  EXPECT_EQ(panel->Caption(), "");  // an empty text empties the caption
  EXPECT_EQ(edit->text(), "typed");  // what the learner types stays
  EXPECT_EQ(combo->itemText(0), "Rouge");
  EXPECT_EQ(combo->itemText(1), "Bleu");
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(menu->title(), "&Fichier");
  EXPECT_EQ(action->text(), "E&xit");  // English until translated
  EXPECT_EQ(line->text(), "");  // a menu line's "-" draws no text beside it
}

TEST_F(TextsTest, ALanguageOutsideTheSevenIsEnglish) {
  Table().Apply(&form, 1);
  Table().Apply(&form, 9);
  EXPECT_EQ(label->text(), "Board");
  EXPECT_EQ(form.windowTitle(), "Form");
  EXPECT_EQ(combo->itemText(1), "Blue");
}

TEST_F(TextsTest, TheWindowTablesHoldTheirRows) {
  EXPECT_EQ(DeskTopTexts().Rows().size(), 173u);
  EXPECT_EQ(DeskTopTexts().Text("SC0", 3), "T");
  EXPECT_EQ(DeskTopTexts().Text("Shape3", 2, TRowKind::Hint), "Krav");
  EXPECT_EQ(DeskTopTexts().Text("LabelNewPlayerMessage", 0),
            "Go to the \"Preferences\" screen and type in a New Player Name");
  EXPECT_EQ(DeskTopTexts().Text("XButRedbl", 6), "&!!Surcontro");
  EXPECT_EQ(SetupTexts().Text("StdColorButton", 4), "Hell ");
  int items = 0;
  for (const TTextRow& row : SetupTexts().Rows())
    items += row.Key == "CardBack" ? 1 : 0;
  EXPECT_EQ(items, 14);  // designs 0..13
}

// The colour of the pixels a caption drew, counted over an image.
int CountPixels(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

QImage Draw(const char* text, std::int32_t colour, int* end = nullptr) {
  QImage image(200, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(FontFamily(PlainTextFace));
  font.setPointSize(28);
  painter.setFont(font);
  const int x = DrawSymbolText(painter, 2, 2, text, colour, 0);
  if (end) *end = x;
  return image;
}

TEST_F(TextsTest, SymbolsTakeTheirStrainsColoursExceptInGrey) {
  Game.SymbolFontName = std::string(SymbolFace);
  int end = 0;
  const QImage notrump = Draw("3~N", 0, &end);
  EXPECT_GT(CountPixels(notrump, QColor(0, 0, 128)), 20);  // navy no-trump letter
  EXPECT_GT(CountPixels(notrump, Qt::black), 20);           // the black digit
  EXPECT_GT(end, 2);
  const QImage reds = Draw("~D~H", 0);
  EXPECT_GT(CountPixels(reds, QColor(255, 0, 0)), 60);
  EXPECT_EQ(CountPixels(reds, Qt::black), 0);
  const QImage grey = Draw("~H", 0x808080);
  EXPECT_EQ(CountPixels(grey, QColor(255, 0, 0)), 0);
  EXPECT_GT(CountPixels(grey, QColor(128, 128, 128)), 20);
}

TEST_F(TextsTest, TheSymbolFollowsItsPrefixAfterOnePixel) {
  Game.SymbolFontName = std::string(SymbolFace);
  int digitEnd = 0, withSymbol = 0;
  Draw("3", 0, &digitEnd);
  const QImage image = Draw("3~S", 0, &withSymbol);
  // Nothing of the spade lies left of the digit's end plus the gap.
  int leftmostSpade = image.width();
  for (int y = 0; y < image.height(); ++y)
    for (int x = digitEnd; x < image.width(); ++x)
      if (image.pixelColor(x, y) == Qt::black) leftmostSpade = std::min(leftmostSpade, x);
  EXPECT_GE(leftmostSpade, digitEnd + 1);
  EXPECT_GT(withSymbol, digitEnd + 1);
  // A caption that ends in "~" is drawn as it stands.
  int plain = 0, tilde = 0;
  Draw("A", 0, &plain);
  Draw("A~", 0, &tilde);
  EXPECT_GT(tilde, plain);
}

}  // namespace
}  // namespace quintrel::table::testing
