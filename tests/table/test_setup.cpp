// The preferences dialog: what it shows, its paired buttons, the card back
// and its colour, OK and Cancel.
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include "DeskTestSupport.h"
#include "table/Card.h"
#include "table/QtText.h"
#include "table/Setup.h"

namespace quintrel::table::testing {
namespace {

class SetupTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    LoadSyntheticDeck();
    ASSERT_TRUE(SetDefaultOptions());
    SetPlayerName(Game.Options, "Anna");
    ApplyOptions();
    // Read only after the options are set and applied, so later comparisons with File() show only
    // what the dialog itself writes. It is the baseline that Cancel and a refused OK are checked
    // against.
    fileBefore = ReadBytes(Dir / "Options.DAT");
  }
  std::unique_ptr<TSetupOptions> Open() {
    auto dialog = std::make_unique<TSetupOptions>(nullptr);
    // The dialog's colour pick is replaced. Each press of NewColorButton gets whatever nextColour
    // holds at that moment, so a test sets it just before the click.
    dialog->PickColour = [this](std::int32_t) { return nextColour; };
    dialog->show();
    return dialog;
  }
  // The learner picks a design from the list.
  static void Choose(TSetupOptions& dialog, int design) {
    dialog.CardBack->setCurrentIndex(design);
    // The change handler is called directly after the index is set, so the previews and options
    // follow the pick as they would for the learner.
    dialog.CardBackChange();
  }
  std::vector<std::uint8_t> File() { return ReadBytes(Dir / "Options.DAT"); }

  std::optional<std::int32_t> nextColour;
  std::vector<std::uint8_t> fileBefore;
};

TEST_F(SetupTest, OpensWithTheSettingsAndItsPreviews) {
  Game.Options.ThinkTime = 0;
  Game.Options.DeckBack = 7;
  auto dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), "Quintrel 1 Preferences");
  EXPECT_EQ(dialog->SkillSlide->value(), 1);  // 0 shows as the nearer end
  EXPECT_EQ(dialog->SkillBar->value(), 1);
  EXPECT_EQ(dialog->SkillLevel->text(), "1");
  EXPECT_EQ(dialog->NewPlayer->text(), "Anna");
  EXPECT_EQ(dialog->CardBack->currentIndex(), 7);
  EXPECT_EQ(dialog->CardBack->itemText(13), "Traffic Light");
  // The back preview under the screen-colour box, level with the card-back
  // box; the face preview at the box's right edge: the jack of hearts.
  EXPECT_EQ(dialog->BackPreview->pos(), QPoint(349, 144 + (109 - 95) / 2));
  // Both previews sit at y 151, since 144 + (109 - 95) / 2 = 151. The face preview's x works out
  // to 349 + 163 - 71 = 441.
  EXPECT_EQ(dialog->FacePreview->pos(), QPoint(349 + 163 - 71, 151));
  EXPECT_TRUE(dialog->BackPreview->ShowBack());
  EXPECT_EQ(dialog->BackPreview->BackDesign(), 7);
  EXPECT_EQ(dialog->FacePreview->Suit(), Hearts);
  EXPECT_EQ(dialog->FacePreview->Rank(), 11);
}

TEST_F(SetupTest, OfEachPairOnlyTheButtonThatChangesSomethingIsEnabled) {
  auto dialog = Open();
  EXPECT_TRUE(dialog->DarkCard->isEnabled());
  EXPECT_FALSE(dialog->LightCard->isEnabled());
  EXPECT_TRUE(dialog->DarkButton->isEnabled());
  EXPECT_FALSE(dialog->StdColorButton->isEnabled());

  dialog->DarkCard->click();
  EXPECT_EQ(Game.Options.LightFaces, 0);
  EXPECT_FALSE(FacesLight());
  // Pixel (4, 9) of the face preview reads back as DarkRed once dark faces are chosen, so the
  // preview itself is redrawn at once, not only the option.
  EXPECT_EQ(ValueOfRgb(dialog->FacePreview->Picture().pixel(4, 9)), std::int32_t(DarkRed));
  EXPECT_TRUE(dialog->LightCard->isEnabled());
  EXPECT_FALSE(dialog->DarkCard->isEnabled());

  dialog->DarkButton->click();
  EXPECT_EQ(Game.Options.ScreenColors, DarkScreenColours);
  EXPECT_TRUE(dialog->StdColorButton->isEnabled());
  EXPECT_FALSE(dialog->DarkButton->isEnabled());
  Game.TableColour = 0x123456;
  dialog->StdColorButton->click();
  EXPECT_EQ(Game.Options.ScreenColors, DefaultScreenColors);
  EXPECT_EQ(Game.TableColour, 0xC0C0C0);
}

TEST_F(SetupTest, AChosenColourRecoloursTheDesignAtOnceAndOkSavesIt) {
  auto dialog = Open();
  Choose(*dialog, 5);
  EXPECT_EQ(dialog->BackPreview->BackColor(), NoColour);
  nextColour = 0x0000FF;
  dialog->NewColorButton->click();
  // The pick recolours design 5's cell in the deck itself, not only the preview: its pixel (10,
  // 10) is now 0x0000FF.
  EXPECT_EQ(CellPixel(BackIndex(5), 10, 10), 0x0000FFu);
  EXPECT_EQ(ValueOfRgb(dialog->BackPreview->Picture().pixel(10, 10)), 0x0000FF);
  dialog->SkillSlide->setValue(8);
  dialog->OKBtn->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Game.Options.DeckBack, 5);
  EXPECT_EQ(Game.Options.DeckBackColor, 0x0000FF);
  EXPECT_EQ(Game.Options.ThinkTime, 8);
  const std::vector<std::uint8_t> file = File();
  // The saved file is 80 bytes. Byte 0x0A holds design 5, byte 0x09 holds the think time 8, and
  // byte 0x0C holds 0xFF from the colour 0x0000FF.
  ASSERT_EQ(file.size(), 80u);
  EXPECT_EQ(file[0x0A], 5);
  EXPECT_EQ(file[0x09], 8);
  EXPECT_EQ(file[0x0C], 0xFF);
  EXPECT_EQ(CellPixel(BackIndex(5), 10, 10), 0x0000FFu);  // OK keeps the colour
}

TEST_F(SetupTest, ADesignWithoutAColourSavesTheDesignsOwnColour) {
  auto dialog = Open();
  Choose(*dialog, 2);
  dialog->OKBtn->click();
  EXPECT_EQ(Game.Options.DeckBack, 2);
  EXPECT_EQ(Game.Options.DeckBackColor, -1);
}

TEST_F(SetupTest, TheDesignWithoutAnItemStaysWhenNoneIsChosen) {
  // Design 14 has no item in the list, so the box shows index -1, and OK must leave the stored
  // design alone.
  Game.Options.DeckBack = 14;
  auto dialog = Open();
  EXPECT_EQ(dialog->CardBack->currentIndex(), -1);
  dialog->OKBtn->click();
  EXPECT_EQ(Game.Options.DeckBack, 14);
}

TEST_F(SetupTest, CancelUndoesEverythingTheDialogChanged) {
  const TOptionsRec before = Game.Options;
  auto dialog = Open();
  dialog->NewPlayer->setText("Bertil");
  dialog->DarkCard->click();
  dialog->DarkButton->click();
  Choose(*dialog, 5);
  nextColour = 0x0000FF;
  dialog->NewColorButton->click();
  Choose(*dialog, 6);
  nextColour = 0x00FF00;
  dialog->NewColorButton->click();
  // The typed name already sits in Game.Options before Cancel, so Cancel has real changes to undo,
  // not just the dialog's fields.
  ASSERT_EQ(PlayerNameText(Game.Options), "Bertil");
  dialog->CancelBtn->click();
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(PlayerNameText(Game.Options), "Anna");
  EXPECT_EQ(Game.Options.LightFaces, before.LightFaces);
  EXPECT_EQ(Game.Options.ScreenColors, before.ScreenColors);
  EXPECT_EQ(Game.TableColour, 0xC0C0C0);
  EXPECT_TRUE(FacesLight());
  // Both designs recoloured during the visit, 5 and 6, are back to BackKey at pixel (10, 10).
  EXPECT_EQ(CellPixel(BackIndex(5), 10, 10), BackKey);
  EXPECT_EQ(CellPixel(BackIndex(6), 10, 10), BackKey);
  EXPECT_EQ(File(), fileBefore);
}

TEST_F(SetupTest, OkWithoutANameAsksForOneAndKeepsTheDialogOpen) {
  auto dialog = Open();
  dialog->NewPlayer->clear();
  dialog->OKBtn->click();
  // An empty name stops OK before anything is saved: one prompt, the dialog still shown, the file
  // unchanged.
  EXPECT_EQ(TableServices().Prompts,
            std::vector<QString>{"Go to the \"Preferences\" screen and type in a New Player Name"});
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_NE(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(File(), fileBefore);
  dialog->NewPlayer->setText(QString(30, QLatin1Char('z')));
  // Typing reaches the options as it happens, cut to 26 characters: 30 'z's are stored as 26.
  EXPECT_EQ(PlayerNameText(Game.Options), std::string(26, 'z'));
  dialog->OKBtn->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// Hiding and showing again must not reload the dialog from the options, so the slide's 9 and
// design 3 stay.
TEST_F(SetupTest, ShowingAgainKeepsWhatWasChosen) {
  auto dialog = Open();
  dialog->SkillSlide->setValue(9);
  Choose(*dialog, 3);
  dialog->hide();  // as when a colour dialog or a message box takes over
  dialog->show();
  EXPECT_EQ(dialog->SkillLevel->text(), "9");
  EXPECT_EQ(dialog->BackPreview->BackDesign(), 3);
}

TEST_F(SetupTest, TheColourDialogBelongsToThePreferencesAndLeavesThemInView) {
  QWidget table;  // the main window the preferences belong to
  table.show();
  TSetupOptions dialog(&table);  // its own colour dialog, not the tests'
  dialog.show();
  Choose(dialog, 2);
  const QColor picked(0x12, 0x34, 0x56);
  bool asked = false;
  // Every dialog the table would run comes here. Any dialog that is not a colour dialog is
  // rejected, and the colour dialog is checked while shown, then accepted with the picked colour.
  TableServices().DialogRunner = [&](QDialog& shown) {
    asked = true;
    auto* colours = qobject_cast<QColorDialog*>(&shown);
    if (!colours) return int(QDialog::Rejected);
    colours->show();
    // Over the preferences, which stay shown behind it: the main window
    // never comes between.
    EXPECT_EQ(colours->parentWidget(), &dialog);
    EXPECT_EQ(colours->windowHandle()->transientParent(), dialog.windowHandle());
    EXPECT_TRUE(colours->testOption(QColorDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog.isVisible());
    colours->setCurrentColor(picked);
    colours->accept();
    return colours->result();
  };
  dialog.NewColorButton->click();
  TableServices().DialogRunner = nullptr;
  EXPECT_TRUE(asked);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.BackPreview->BackColor(), ValueOf(picked));
}

// The desk built in a test is destroyed before the base teardown runs, also when an assertion ends
// the test early.
class PreferencesNameTest : public TableTest {
 protected:
  void TearDown() override {
    desktop.reset();
    TableTest::TearDown();
  }
  std::unique_ptr<TDeskTop> desktop;
};

TEST_F(PreferencesNameTest, TheMenuThePromptAndTheTitleNameThePreferencesAlike) {
  // A name read at the start of a title or after "Quintrel 1" only differs
  // in its first letter.
  const auto sameName = [](QString a, QString b) {
    return a.left(1).toLower() + a.mid(1) == b.left(1).toLower() + b.mid(1);
  };
  // Each of the seven languages 0 to 6 gets a fresh desk with an empty player name, so New Hand
  // has to send the learner to the preferences.
  for (int language = 0; language < 7; ++language) {
    SCOPED_TRACE(language);
    desktop.reset();
    desktop = StartDesk(Dir, [language](TOptionsRec& o) {
      SetPlayerName(o, "");
      o.Language = std::uint8_t(language);
    });
    // The menu item's text with its '&' accelerator marks removed is the form the prompt and the
    // title are compared with.
    const QString name = desktop->Preferences1->text().remove(QLatin1Char('&'));
    QString title;
    TableServices().DialogRunner = [&](QDialog& shown) {
      shown.show();
      title = shown.windowTitle();
      return int(QDialog::Rejected);
    };
    TableServices().Prompts.clear();
    desktop->NewHandClick();  // no player's name: the prompt, then the preferences
    TableServices().DialogRunner = nullptr;
    ASSERT_EQ(TableServices().Prompts.size(), 1u);
    const QString prompt = TableServices().Prompts[0];
    const qsizetype open = prompt.indexOf(QLatin1Char('"'));
    // This is the text between the prompt's first two double quotes; the English prompt gives
    // Preferences.
    const QString quoted = prompt.mid(open + 1, prompt.indexOf(QLatin1Char('"'), open + 1) - open - 1);
    EXPECT_EQ(quoted, name) << prompt.toStdString();
    ASSERT_TRUE(title.startsWith(QStringLiteral("Quintrel 1 "))) << title.toStdString();
    // "Quintrel 1 " is 11 characters, so mid(11) leaves the dialog's own name: Preferences from
    // "Quintrel 1 Preferences".
    EXPECT_TRUE(sameName(title.mid(11), name)) << title.toStdString() << " / " << name.toStdString();
  }
}

}  // namespace
}  // namespace quintrel::table::testing
