#include "table/LanguageMenus.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "board/Auction.h"
#include "board/BoardState.h"
#include "board/BoardTexts.h"
#include "board/CardPlay.h"
#include "model/BiddingSystem.h"
#include "model/CardLogic.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/HandDisplay.h"
#include "model/Options.h"
#include "model/Paths.h"
#include "table/About.h"
#include "table/AlignGrid.h"
#include "table/BidReview.h"
#include "table/CardDeck.h"
#include "table/HandView.h"
#include "table/HelpWindow.h"
#include "table/QtText.h"
#include "table/QtTranslations.h"
#include "table/TableServices.h"
#include "table/TheTable.h"
#include "table/Widgets.h"
#include "table/WindowTexts.h"

namespace quintrel::table {

namespace {

constexpr int Languages = 7;
constexpr int Systems = 7;

int Within(int value, int count) { return value >= 0 && value < count ? value : 0; }

}  // namespace

int LanguageOf(int language) { return Within(language, Languages); }
int SystemOf(int system) { return Within(system, Systems); }

QString HelpFileNameFor(int language) {
  switch (LanguageOf(language)) {
    case 1:
    case 2: return QStringLiteral("Danish.html");
    case 3: return QStringLiteral("French.html");
    case 4: return QStringLiteral("German.html");
    case 5: return QStringLiteral("Swedish.html");
    default: return QStringLiteral("English.html");
  }
}

QString SummaryCode(int system) {
  static const char* const codes[Systems] = {"Dk-Basic", "StdG",     "SIF", "SwMS",
                                             "Acol",     "Dk-Basic", "StdA"};
  return QString::fromLatin1(codes[SystemOf(system)]);
}

QString SummaryFileNameFor(int system, int language) {
  const int column = LanguageOf(language);
  const bool scandinavian = column == 1 || column == 2 || column == 5;
  return SummaryCode(system) + (scandinavian ? QStringLiteral("-D.html") : QStringLiteral("-E.html"));
}

QString SystemItemName(int system) {
  static const char* const items[Systems] = {"Line1", "Line2", "Line3", "Line4",
                                             "Line5", "Line1", "line7"};
  return QString::fromLatin1(items[SystemOf(system)]);
}

// ---- The window's menus ----

void TDeskTop::ConnectLanguageMenus() {
  auto on = [this](QAction* item, auto handler) {
    connect(item, &QAction::triggered, this, [this, item, handler] {
      if (ready_) handler(item);
    });
  };
  for (QAction* item : LanguageItems) on(item, [this](QAction* sender) { LanguageClick(sender); });
  on(Contents1, [this](QAction*) { Help1Click(); });
  on(SystemSummary1, [this](QAction*) { SystemSummary1Click(); });
  on(AboutQuintrel, [this](QAction*) { AboutQuintrelClick(); });
}

void TDeskTop::PlacePointer() {
  const QRect item = menuBar()->actionGeometry(Language1->menuAction());
  if (!item.isValid()) return;
  const QPoint left = centralWidget()->mapFrom(this, menuBar()->mapTo(this, item.topLeft()));
  Pointer->move(std::max(0, left.x() - Pointer->width()), 0);
}

void TDeskTop::LanguageClick(QObject* sender) {
  // 1. Any choice of a language hides the pointer.
  Pointer->hide();

  // 2.
  auto* item = qobject_cast<QAction*>(sender);
  if (item && TagOf(item) >= LanguageTagBase) {
    Game.Options.Language = std::uint8_t(LanguageOf(TagOf(item) - LanguageTagBase));
    item->setChecked(true);
  } else if (PlayerNameText(Game.Options).empty()) {
    // No player yet: the Language menu carries a question mark, and the
    // pointer shows where it is.
    Language1->setIcon(QIcon(QPixmap::fromImage(QuestionMark->Picture())));
    PlacePointer();
    Pointer->show();
    Pointer->raise();
  }
  // A language outside the seven is English, as the settings loader takes
  // it; the working copy and the settings agree from here on.
  Game.Options.Language = std::uint8_t(LanguageOf(Game.Options.Language));
  Game.UILanguage = Game.Options.Language;

  // 3. The language's item is checked, and its bitmap goes on the menu.
  for (QAction* language : LanguageItems)
    if (TagOf(language) == LanguageTagBase + Game.UILanguage) {
      language->setChecked(true);
      if (Pointer->isHidden()) {
        Language1->setIcon(QIcon());
        Language1->setIcon(language->icon());
      }
      break;
    }

  // 4. The menu's caption changes, so the menu bar measures the item again
  // with its new bitmap; the language's caption follows at once.
  const QString caption = Language1->title();
  const int blank = caption.indexOf(QLatin1Char(' '));
  Language1->setTitle(blank >= 0 ? caption.left(blank) : caption + QLatin1Char(' '));

  // 5. Every caption, hint and item in the new language. A row that is
  // empty in every language empties its caption; the texts the window
  // composes are drawn again below, and the comment of a replayed board,
  // which nothing draws again, is kept.
  const QString comment = TableComment->text();
  DeskTopTexts().Apply(this, Game.Options.Language);
  TableComment->setText(comment);
  TakeCallWords();
  // Of the calls the learner made while a computer seat's call waits, the
  // keys were typed in the old language's letters: they are dropped, with
  // a beep; the bid box's clicks stay.
  board::DropKeptKeys();
  // The calls of the auction grid, and so of the review, in the new words.
  board::RewordBidGrid();
  RefreshBidReview();
  ChangeHelp();
  // Qt's own texts (message box buttons, the print dialog) follow.
  LoadQtTranslations(Game.Options.Language);

  // 6. The points panel in the new words, showing what it showed: North's
  // count stays where it was shown though North's hand has lost its face-up
  // flag since (the end of the hand shows all four hands without it), and
  // a hidden panel stays hidden.
  if (DealLoaded()) WriteHCPPoints();

  // 7. The honour letters on the card faces (Italian has the eighth band).
  DrawHonourLetters(HonourBand(Game.UILanguage));

  // 8.
  SetupBidPad();
  DupBoard();

  // 9. During the play: the contract line, the hint pair, the trick counts.
  // The table shows the contract line from the end of the auction on, so
  // it is drawn again then too.
  if (Game.GameState != PhaseNoBoard &&
      (Game.GameState == PhasePlay || Game.TricksPlayed > 0)) {
    FillBidBuf(Game.LastCall);
    ContractImg->show();
    board::HintButton(false);
    PrintWonTricks();
  } else if (Game.GameState == PhaseAuctionOver) {
    FillBidBuf(Game.LastCall);
  }

  // 10. The score pad is written again where it lies: under the review of
  // the auction when the learner has that open over it.
  if (ScorePad->isVisibleTo(this)) {
    const bool reviewOpen = CloseBidReview->isVisibleTo(this);
    ShowTheScore();
    if (reviewOpen) {
      BidReviewPanel->raise();
      CloseBidReview->raise();
    }
  }
  PrintTopLine();

  // 11. The face-up hands show their new honour letters.
  if (DealLoaded())
    for (THands& hand : Game.Hands)
      if (hand.FaceUp) RedrawHand(hand, true);
  if (hands_) hands_->RepaintAll();

  // 12. The prompt for a player's name is composed when it is shown, in
  // the language of that moment.
}

void TDeskTop::ChangeHelp() { HelpFileName = HelpFileNameFor(Game.Options.Language); }

THelpWindow& TDeskTop::Help() {
  if (!help_) help_ = std::make_unique<THelpWindow>(this);
  return *help_;
}

namespace {

// Opens a file of the data folder in the help window; the message missing
// (a fixed text) when there is no such file.
void ShowHelpFile(THelpWindow& help, const QString& name, TMsg missing) {
  const std::string path = FindFile(Game.Folders.DataDir, ToCore(name));
  if (path.empty() || !help.Open(QString::fromStdString(path)))
    TableServices().ShowMessage(MakeMessage(missing));
}

}  // namespace

void TDeskTop::Help1Click() {
  ChangeHelp();
  ShowHelpFile(Help(), HelpFileName, TMsg::HelpMissing);
}

void TDeskTop::SystemSummary1Click() {
  ShowHelpFile(Help(), SummaryFileNameFor(Game.Options.BidSystem, Game.Options.Language),
               TMsg::SummaryMissing);
}

QString TDeskTop::BidSystemString() {
  // 1. Danish Basic's item stands for every system without one of its own.
  const QString name = SystemItemName(Game.Options.BidSystem);
  for (QAction* item : SystemItems)
    if (item->objectName() == name) {
      // 2.
      BiddingSystem1->setIcon(QIcon());
      BiddingSystem1->setIcon(item->icon());
      item->setChecked(true);
      Game.BiddingSystem = Game.Options.BidSystem;
      // 3. Trailing blanks stay.
      return FromCore(board::StripAmpersand(ToCore(item->text())));
    }
  return {};
}

void TDeskTop::AboutQuintrelClick() {
  TAboutBox box(this);
  TableServices().RunModal(box);
}

}  // namespace quintrel::table
