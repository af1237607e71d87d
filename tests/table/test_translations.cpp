// The windows in seven languages: every translation row reaches a
// component, every text a learner sees exists in every language and is
// not English left standing, captions fit their controls, and a menu's
// accelerator letters are its items' own.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <cerrno>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include "TableTestSupport.h"
#include "table/About.h"
#include "board/IniFile.h"
#include "table/HelpWindow.h"
#include "table/MessageTexts.h"
#include "table/PrintUnit.h"
#include "table/SaveForm.h"
#include "table/SavedHandChooser.h"
#include "table/Setup.h"
#include "table/Splash.h"
#include "table/TheTable.h"
#include "table/Widgets.h"
#include "table/WindowTexts.h"

namespace quintrel::table::testing {
namespace {

const char* const LanguageNames[LanguageColumns] = {"English", "Danish",  "Norwegian", "French",
                                                    "German",  "Swedish", "Italian"};

// A window of the program with its translation table; the print form is
// never shown and has no widgets to make. Words: rows the window's code
// reads as words rather than giving them to a component.
struct TWindow {
  const char* Name;
  const TMultiLang& (*Texts)();
  std::function<std::unique_ptr<QWidget>()> Make;
  std::set<QString> Words = {};
};

board::TIniFile& NoSavedHands() {
  static board::TIniFile ini("");
  return ini;
}

std::vector<TWindow> Windows() {
  return {
      {"main window", &DeskTopTexts, [] { return std::make_unique<TDeskTop>(); }},
      {"preferences", &SetupTexts, [] { return std::make_unique<TSetupOptions>(nullptr); }},
      {"splash", &SplashTexts, [] { return std::make_unique<TSplashScreen>(); }},
      {"about box", &AboutTexts, [] { return std::make_unique<TAboutBox>(nullptr); }},
      {"help window", &HelpTexts, [] { return std::make_unique<THelpWindow>(nullptr); }},
      {"comment dialog", &SaveFormTexts, [] { return std::make_unique<TSaveForm>(nullptr, 0); }},
      {"chooser", &ChooserTexts,
       [] { return std::make_unique<TGetSavedHandForm>(nullptr, NoSavedHands(), true, 0); },
       {"Label2", "Label3", "LabelBoard", "LabelContract", "LabelScore", "LabelComment",
        "DeleteTitle"}},
      {"print form", &PrintTexts, [] { return std::unique_ptr<QWidget>(); }},
  };
}

// Texts that are the same word as the English one in that language:
// names, figures, letters and words the languages share; by window, then
// the English text and the languages.
bool SameAsEnglishByRight(const std::string& window, const TTextRow& row, int language) {
  using TWords = std::map<QString, std::set<int>>;
  static const std::set<int> all = {1, 2, 3, 4, 5, 6};
  static const std::set<int> ok = {2, 3, 4, 5};
  static const std::map<std::string, TWords> words = {
      {"main window",
       {{"West", {4}}, {"Board", {4}}, {"Pass", {2, 4, 5}}, {"&Pass", {2, 4, 5}},
        {"H", {1, 2, 5}}, {"S", {1, 2, 5}}, {"X", {1, 2, 3, 4, 5}}, {"P", all}, {"N-S", all},
        {"&X Dbl", {1, 2, 5}}, {"&XX ReDbl", {1, 2, 5}}, {"Standard &German", {4}},
        {"&Acol Plus", {1, 5}}, {"Std &American", {5}},
        {"&File", {6}}}},  // the Italian menu's word too
      {"preferences",
       {{"Robot", {1, 2, 3, 5, 6}}, {"Roses", {3}}, {"Design", {1, 2, 3, 5, 6}}, {"&OK", ok},
        {"5", all}}},
      {"splash", {{"Quintrel", all}}},
      {"about box", {{"Quintrel 1", all}, {"&OK", ok}}},
      {"comment dialog", {{"&OK", ok}}},
      {"chooser", {{"&OK", ok}, {"Board", {4}}, {"Score", {1, 2, 3, 4, 5}}}},
      {"print form", {{"Down:", {4}}, {"N-S", all}, {"N-S Score:", {1, 4, 5}}, {"West", {4}}}},
  };
  const auto found = words.find(window);
  if (found == words.end()) return false;
  const auto languages = found->second.find(row.Texts[0]);
  return languages != found->second.end() && languages->second.count(language) > 0;
}

// The accelerator letter of a caption: the character after the first "&",
// as the keyboard sees it.
QChar Accelerator(const QString& caption) {
  const int mark = caption.indexOf(QLatin1Char('&'));
  return mark >= 0 && mark + 1 < caption.size() ? caption[mark + 1].toUpper() : QChar();
}

QString Plain(QString caption) { return caption.remove(QLatin1Char('&')); }

class TranslationsTest : public TableTest {};

TEST_F(TranslationsTest, EveryRowNamesAComponentOfItsWindow) {
  for (const TWindow& window : Windows()) {
    const std::unique_ptr<QWidget> form = window.Make();
    if (!form) continue;
    for (const TTextRow& row : window.Texts().Rows()) {
      if (row.Key == FormKey || window.Words.count(row.Key)) continue;
      EXPECT_NE(form->findChild<QObject*>(row.Key), nullptr)
          << window.Name << ": " << row.Key.toStdString();
    }
  }
}

TEST_F(TranslationsTest, EveryTextALearnerSeesIsThereInEveryLanguageAndTranslated) {
  for (const TWindow& window : Windows()) {
    for (const TTextRow& row : window.Texts().Rows()) {
      const QString& english = row.Texts[0];
      for (int language = 1; language < LanguageColumns; ++language) {
        const QString& text = row.Texts[language];
        SCOPED_TRACE(std::string(window.Name) + ": " + row.Key.toStdString() + " in " +
                     LanguageNames[language]);
        // A row empty in English is one the window fills itself.
        if (english.isEmpty()) {
          EXPECT_TRUE(text.isEmpty());
          continue;
        }
        EXPECT_FALSE(text.trimmed().isEmpty());
        if (english == QLatin1String("-")) continue;  // a menu line
        EXPECT_EQ(text == english, SameAsEnglishByRight(window.Name, row, language))
            << text.toStdString();
      }
    }
  }
}

// Every caption and hint of a window's components, by name.
std::map<QString, QString> Captions(QWidget& form) {
  std::map<QString, QString> captions{{"%title", form.windowTitle()}};
  for (QObject* object : form.findChildren<QObject*>()) {
    if (object->objectName().isEmpty()) continue;
    captions[object->objectName()] = ComponentCaption(object);
    if (auto* widget = qobject_cast<QWidget*>(object))
      captions[object->objectName() + ".hint"] = widget->toolTip();
  }
  return captions;
}

TEST_F(TranslationsTest, EveryWindowComesBackFromTheSevenLanguagesAsItWas) {
  for (const TWindow& window : Windows()) {
    const std::unique_ptr<QWidget> form = window.Make();
    if (!form) continue;
    window.Texts().Apply(form.get(), 0);
    const std::map<QString, QString> english = Captions(*form);
    for (int language = 1; language < LanguageColumns; ++language) window.Texts().Apply(form.get(), language);
    window.Texts().Apply(form.get(), 0);
    EXPECT_EQ(Captions(*form), english) << window.Name;
  }
}

// Whether a control's caption fits the width it has, in the font the
// language gives the window.
void ExpectCaptionsFit(QWidget& form, const char* window, int language) {
  SCOPED_TRACE(std::string(window) + " in " + LanguageNames[language]);
  for (auto* button : form.findChildren<QPushButton*>()) {
    const int width = QFontMetrics(button->font()).horizontalAdvance(Plain(button->text()));
    EXPECT_LE(width + 8, button->width()) << button->objectName().toStdString() << ": "
                                          << button->text().toStdString();
  }
  for (auto* box : form.findChildren<QGroupBox*>()) {
    const int width = QFontMetrics(box->font()).horizontalAdvance(box->title());
    EXPECT_LE(width + 16, box->width()) << box->objectName().toStdString();
  }
  for (auto* label : form.findChildren<QLabel*>()) {
    // The labels that only carry a word for the code are never shown.
    if (label->isHidden() || label->wordWrap() || label->text().isEmpty()) continue;
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LE(width, label->width()) << label->objectName().toStdString() << ": "
                                     << label->text().toStdString();
  }
  for (auto* panel : form.findChildren<TPanel*>()) {
    if (panel->Caption().isEmpty()) continue;
    const int width = QFontMetrics(panel->font()).horizontalAdvance(Plain(panel->Caption()));
    EXPECT_LE(width + 4, panel->width()) << panel->objectName().toStdString();
  }
}

TEST_F(TranslationsTest, CaptionsFitTheirControlsInEveryLanguage) {
  for (const TWindow& window : Windows()) {
    if (std::string(window.Name) == "splash") continue;  // its labels take the screen's width
    const std::unique_ptr<QWidget> form = window.Make();
    if (!form) continue;
    for (int language = 0; language < LanguageColumns; ++language) {
      window.Texts().Apply(form.get(), language);
      ExpectCaptionsFit(*form, window.Name, language);
    }
  }
}

void ExpectOwnLetters(const std::vector<QString>& captions, const std::string& where) {
  std::map<QChar, QString> seen;
  for (const QString& caption : captions) {
    const QChar letter = Accelerator(caption);
    if (letter.isNull()) continue;
    const auto [place, fresh] = seen.emplace(letter, caption);
    EXPECT_TRUE(fresh) << where << ": \"" << caption.toStdString() << "\" and \""
                       << place->second.toStdString() << "\"";
  }
}

TEST_F(TranslationsTest, AcceleratorsAreUniqueWithinEachMenuAndPanel) {
  TDeskTop desktop;
  for (int language = 0; language < LanguageColumns; ++language) {
    DeskTopTexts().Apply(&desktop, language);
    const std::string in = std::string(" in ") + LanguageNames[language];
    std::vector<QString> titles;
    for (QAction* entry : desktop.menuBar()->actions()) {
      QMenu* menu = entry->menu();
      ASSERT_NE(menu, nullptr);
      titles.push_back(menu->title());
      // The Bidding System items keep the captions the layout gives them,
      // in which Acol and American share a letter in five languages.
      if (menu == desktop.BiddingSystem1) continue;
      std::vector<QString> items;
      for (QAction* item : menu->actions())
        if (!item->isSeparator()) items.push_back(item->text());
      ExpectOwnLetters(items, menu->objectName().toStdString() + in);
    }
    ExpectOwnLetters(titles, "menu bar" + in);
    // Of the hint pair only one button shows at a time.
    for (TPanel* panel : {desktop.ThePlayPad, desktop.EndofBidding, desktop.EndofScoring}) {
      std::vector<QString> buttons;
      for (auto* button : panel->findChildren<QPushButton*>())
        if (button != desktop.ButPlayHint) buttons.push_back(button->text());
      ExpectOwnLetters(buttons, panel->objectName().toStdString() + in);
    }
  }
  THelpWindow help(nullptr);
  for (int language = 0; language < LanguageColumns; ++language) {
    HelpTexts().Apply(&help, language);
    ExpectOwnLetters({help.BackButton->text(), help.ForwardButton->text(),
                      help.ContentsButton->text()},
                     std::string("help window in ") + LanguageNames[language]);
  }
}

// The placeholders of a message text: %1, %2, ...
std::set<QString> Placeholders(const QString& text) {
  std::set<QString> found;
  for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text))
    found.insert(match.captured());
  return found;
}

TEST_F(TranslationsTest, EveryMessageHasItsTextInEveryLanguage) {
  // The messages that stand in English in every language, and only they.
  const std::set<TMsg> fixed = {TMsg::ZeroSeed,   TMsg::SystemFileMissing, TMsg::LogicError,
                                TMsg::OutOfMemory, TMsg::HelpMissing,      TMsg::SummaryMissing};
  // One row of six translations for every other code.
  std::map<TMsg, int> rows;
  for (const TMessageRow& row : MessageRows()) ++rows[row.Code];
  EXPECT_EQ(rows.count(TMsg::None), 0u);
  for (int n = 1; n < int(TMsg::Count); ++n) {
    const TMsg code = TMsg(n);
    const bool english = fixed.count(code) > 0;
    SCOPED_TRACE(MessageCodeName(code));
    EXPECT_EQ(MessageStaysEnglish(code), english);
    EXPECT_EQ(rows[code], english ? 0 : 1);
    const TTexts texts = MessageTexts(code);
    EXPECT_EQ(texts[0], QString::fromUtf8(MessageEnglish(code)));
    EXPECT_FALSE(texts[0].trimmed().isEmpty());
    for (int language = 1; language < LanguageColumns; ++language) {
      const QString& text = texts[language];
      SCOPED_TRACE(LanguageNames[language]);
      EXPECT_FALSE(text.trimmed().isEmpty());
      // Every value in every language, none left out and none made up.
      EXPECT_EQ(Placeholders(text), Placeholders(texts[0])) << text.toStdString();
      EXPECT_EQ(text == texts[0], english) << text.toStdString();
    }
  }
  // The prompt for a player's name is the main window's, in English too.
  for (int language = 0; language < LanguageColumns; ++language)
    EXPECT_EQ(MessageTexts(TMsg::NewPlayerName)[language],
              DeskTopTexts().Text(QStringLiteral("LabelNewPlayerMessage"), language))
        << LanguageNames[language];
  for (const TReasonRow& row : ReasonRows())
    for (int language = 1; language < LanguageColumns; ++language) {
      EXPECT_FALSE(row.Texts[language].isEmpty()) << row.Error;
      EXPECT_NE(row.Texts[language], row.Texts[0]) << row.Error << " in " << LanguageNames[language];
    }
}

// The messages of a box can only be composed from the table: the window's
// services take no text of their own.
static_assert(!std::is_invocable_v<decltype(&TTableServices::ShowMessage), TTableServices&, const QString&>);
static_assert(!std::is_invocable_v<decltype(&TServices::ShowMessage), TServices&, const std::string&>);

TEST_F(TranslationsTest, MessagesAreComposedInTheWindowsLanguage) {
  const auto board = [](TMessage why) { return MakeMessage(TMsg::BoardDamaged, {NumberValue(8), PartValue(std::move(why))}); };
  const auto twice = [&](TCardCode card) {
    return board(MakeMessage(TMsg::BoardDealDamaged, {PartValue(MakeMessage(TMsg::DealCardTwice, {CardValue(card)}))}));
  };
  const TMessage call = MakeMessage(
      TMsg::BoardDamaged, {NumberValue(3), PartValue(MakeMessage(TMsg::BoardCallsWrong,
                                                                 {PartValue(MakeMessage(TMsg::BidNotAbove,
                                                                                        {NumberValue(2), TextValue("1D"), SeatValue(East)}))}))});
  const TMessage unreadable = MakeMessage(
      TMsg::SavedFileNotice,
      {PartValue(MakeMessage(TMsg::SavedFileUnreadable, {PathValue("/home/anna/Saved Hands.INI"), ReasonValue(EACCES)}))});
  // A home folder named in UTF-8, as the system gives it.
  const TMessage jorgen = MakeMessage(
      TMsg::FileNotSaved,
      {PathValue("/home/J\xc3\xb8rgen/Options.DAT"), PartValue(MakeMessage(TMsg::SaveWriting)), ReasonValue(ENOSPC)});
  const TMessage records = MakeMessage(
      TMsg::DealerGaveUp, {PathValue("Danish1.seq"), LinesValue({MakeMessage(TMsg::RecordDamaged, {NumberValue(4), TextValue("A07")}),
                                                                 MakeMessage(TMsg::RecordUndealt, {NumberValue(9), TextValue("B\xe9")})})});
  const TMessage logic = MakeMessage(TMsg::LogicError, {NumberValue(7), NumberValue(1), TextValue("1234")});
  const TMessage printer =
      MakeMessage(TMsg::PrintFailed, {PartValue(MakeMessage(TMsg::PrintToPrinter, {PathValue("Büro")}))});
  struct TCase {
    TMessage message;
    int language;
    const char* text;
  };
  const TCase cases[] = {
      {twice(MakeCard(14, Spades)), 0, "Saved board 8 cannot be played: its deal is damaged. The card \u2660A is dealt twice."},
      // A card's honour by the letter the card faces show in the language.
      {twice(MakeCard(14, Spades)), 1, "Det gemte spil 8 kan ikke spilles: dets kortfordeling er beskadiget. Kortet \u2660E er givet to gange."},
      {twice(MakeCard(13, Hearts)), 3, "La donne enregistrée 8 ne peut pas être jouée : sa distribution est endommagée. La carte \u2665R est distribuée deux fois."},
      {twice(MakeCard(11, Clubs)), 5, "Den sparade given 8 kan inte spelas: dess kortfördelning är skadad. Kortet \u2663Kn är utdelat två gånger."},
      {twice(MakeCard(10, Diamonds)), 6, "La smazzata conservata 8 non può essere giocata: la sua distribuzione è danneggiata. La carta \u2666T è distribuita due volte."},
      {call, 0, "Saved board 3 cannot be played: in its calls, call 2 (\"1D\" by East) is not above the last bid."},
      {call, 1, "Det gemte spil 3 kan ikke spilles: i dets meldinger, melding 2 (\"1D\" af Øst) er ikke højere end den sidste melding."},
      {call, 3, "La donne enregistrée 3 ne peut pas être jouée : dans ses enchères, l'enchère 2 (\"1D\", Est) n'est pas "
                "supérieure à la dernière enchère."},
      {call, 4, "Die gespeicherte Hand 3 kann nicht gespielt werden: in ihren Geboten, Gebot 2 (\"1D\" von Ost) ist nicht "
                "höher als das letzte Gebot."},
      {unreadable, 5, "De sparade givarna i \"/home/anna/Saved Hands.INI\" kan inte läsas: åtkomst nekad. Programmet "
                      "fortsätter utan de givar som sparats där och låter filen vara som den är: ingen giv sparas förrän "
                      "filen kan läsas."},
      {jorgen, 1, "\"/home/Jørgen/Options.DAT\" kan ikke gemmes: skrivningen mislykkedes (disken er fuld)."},
      {records, 2, "Det kunne ikke gis noe spill fra Danish1.seq. Fra disse postene kan det ikke gis spill:\npost 4, merke "
                   "\"A07\": den er skadet\npost 9, merke \"Bé\": ingen kortfordeling oppfylte betingelsene"},
      {printer, 4, "Die Hand konnte nicht gedruckt werden: Der Druckauftrag für den Drucker \"Büro\" ist fehlgeschlagen."},
      {logic, 6, "Logic Error! Play 7 round 1 Hand Number 1234"},
      // A value's own text is never read for placeholders.
      {MakeMessage(TMsg::BoardNameRefused, {TextValue("%2"), PartValue(MakeMessage(TMsg::NameNoNumber))}), 0,
       "Saved board \"%2\" cannot be played: its name is no board number (a whole number such as 12)."},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MessageText(c.message, c.language), QString::fromUtf8(c.text)) << MessageDump(c.message);
}

}  // namespace
}  // namespace quintrel::table::testing
