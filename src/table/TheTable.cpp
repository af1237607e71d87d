#include "table/TheTable.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <fstream>

#include "board/Auction.h"
#include "board/CardPlay.h"
#include "board/Commands.h"
#include "model/BiddingSystem.h"
#include "play/PlayTag.h"
#include "model/Clock.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "model/Options.h"
#include "model/Paths.h"
#include "table/AlignGrid.h"
#include "table/AppMessages.h"
#include "table/BidBox.h"
#include "table/BidReview.h"
#include "table/BoardPanel.h"
#include "table/CardDeck.h"
#include "table/ColourForm.h"
#include "table/HandView.h"
#include "table/HelpWindow.h"
#include "table/LanguageMenus.h"
#include "table/Pause.h"
#include "table/QtText.h"
#include "table/Resources.h"
#include "table/Setup.h"
#include "table/Splash.h"
#include "table/TestPlay.h"
#include "table/SymbolDraw.h"
#include "table/TableServices.h"
#include "table/Widgets.h"
#include "table/WindowTexts.h"

namespace quintrel::table {

namespace {

constexpr double SplashSeconds = 6.0;
constexpr int CaptionLimit = 44;

// The hidden labels that carry translated words for the texts the window
// composes.
constexpr const char* HiddenLabelNames[] = {
    "vul0",      "vul1",        "vul2",          "vul3",           "ByLabel",
    "LabelPass", "LabelDbl",    "LabelRedbl",    "Labeltrks",      "LabelYourScore",
    "LabelHCP",  "LabelNewPlayerMessage", "PlayLabel", "DeleteLabel", "SeeHandsLabel",
    "SC0",       "SC1",         "SC2",           "SC3",            "SC4",
    "SCpass",    "SCDouble",    "HideHandsLabel"};

template <typename T>
T* Place(T* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  return Place(button, left, top, width, height);
}

QLabel* Label(QWidget* parent, const char* name, int left, int top, int width, int height,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(alignment);
  return Place(label, left, top, width, height);
}

TPanel* Panel(QWidget* parent, const char* name, int left, int top, int width, int height,
              int tag = 0) {
  return Place(new TPanel(parent, QString::fromLatin1(name), tag), left, top, width, height);
}

QAction* Item(QWidget* window, QMenu* menu, const char* name, QKeySequence key = {}) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  if (!key.isEmpty()) action->setShortcut(key);
  menu->addAction(action);
  return action;
}

}  // namespace

QString TopLineText(const QString& playerName) {
  return (QStringLiteral("Quintrel 1 -  ") + playerName).left(CaptionLimit);
}

TPixmap TransposedPicture(const TPixmap& picture) {
  TPixmap side(picture.Height, picture.Width);
  for (int x = 0; x < picture.Width; ++x)
    for (int y = 0; y < picture.Height; ++y) side.Set(y, x, picture.At(x, y));
  return side;
}

TDeskTop::TDeskTop(TSplashScreen* splash) : QMainWindow(nullptr), splash_(splash) {
  setObjectName(QStringLiteral("DeskTop"));
  setFont(WindowFont());
  CreateComponents();
  CreateMenu();
  ConnectCommands();
  // The layout's texts are the English column of the window's table.
  DeskTopTexts().Apply(this, 0);
  FormCreate();
}

TDeskTop::~TDeskTop() { FormDestroy(); }

void TDeskTop::CreateComponents() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Client"));
  setCentralWidget(central);
  auto* layout = new QGridLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  desk_ = new QWidget(central);
  desk_->setObjectName(QStringLiteral("Desk"));
  desk_->setFixedSize(DeskWidth, DeskHeight);
  layout->addWidget(desk_, 0, 0, Qt::AlignCenter);
  QWidget* d = desk_;

  // The table, where played cards lie; the auction review covers it.
  Table = Panel(d, "Table", 200, 104, 241, 203, 1);
  Table->SetOuterBevel(TPanel::TBevel::Lowered);
  auto* review = new TBidReviewPanel(Table);
  BidReviewPanel = review;
  BidTopPan = review->BidTopPan;
  BPanels = review->Headers;
  BidReview = review->BidReview;
  CloseBidReview = Button(Table, "CloseBidReview", 30, 172, 181, 25);
  ScorePad = new TStringAlignGrid(Table, QStringLiteral("ScorePad"));
  ScorePad->setGeometry(2, 2, 237, 199);
  ScorePad->SetColCount(2);
  ScorePad->SetRowHeight(24);
  ScorePad->SetRowCount(5);
  ScorePad->DrawCell = [this](QPainter& canvas, int column, int row, const QRect& rect) {
    DrawReviewCell(canvas, *ScorePad, column, row, rect);
  };
  ScorePad->hide();

  HandNorth = Place(new TImage(d, QStringLiteral("HandNorth")), 128, 4, 328, 101);
  HandSouth = Place(new TImage(d, QStringLiteral("HandSouth")), 103, 311, 329, 101);
  HandWest = Place(new TImage(d, QStringLiteral("HandWest")), 9, 104, 189, 205);
  HandEast = Place(new TImage(d, QStringLiteral("HandEast")), 448, 104, 189, 205);

  ThePlayPad = Panel(d, "ThePlayPad", 447, 310, 187, 94);
  ButClearTable = Button(ThePlayPad, "ButClearTable", 5, 5, 87, 40);
  TPPFast = Button(ThePlayPad, "TPPFast", 95, 5, 87, 40);
  ButHint = Button(ThePlayPad, "ButHint", 5, 49, 87, 40);
  ButPlayHint = Button(ThePlayPad, "ButPlayHint", 5, 49, 87, 40);
  ButPlayHint->hide();
  TPPBackup = Button(ThePlayPad, "TPPBackup", 95, 49, 87, 40);

  EndofBidding = Panel(d, "EndofBidding", 447, 310, 187, 94);
  EOBStart = Button(EndofBidding, "EOBStart", 5, 5, 87, 40);
  EOBRebid = Button(EndofBidding, "EOBRebid", 95, 5, 87, 40);
  EOBNewHand = Button(EndofBidding, "EOBNewHand", 5, 49, 87, 40);
  EOBTakeBack = Button(EndofBidding, "EOBTakeBack", 95, 49, 87, 40);

  EndofScoring = Panel(d, "EndofScoring", 447, 310, 187, 94);
  EOSNewHand = Button(EndofScoring, "EOSNewHand", 5, 4, 177, 28);
  ButReplayHand = Button(EndofScoring, "ButReplayHand", 5, 33, 177, 28);
  ButSavedHand = Button(EndofScoring, "ButSavedHand", 5, 62, 177, 28);

  PlayPanel = Panel(d, "PlayPanel", 467, 3, 182, 66);
  Label(PlayPanel, "Label1", 5, 2, 172, 14);
  ContractImg = Place(new TImage(PlayPanel, QStringLiteral("ContractImg")), 5, 16, 172, 18);
  Label(PlayPanel, "PlayPanelNS", 5, 35, 110, 14);
  PlayPanelNSTrks = Label(PlayPanel, "PlayPanelNSTrks", 120, 35, 40, 14);
  Label(PlayPanel, "PlayPanelEW", 5, 49, 110, 14);
  PlayPanelEWTrks = Label(PlayPanel, "PlayPanelEWTrks", 120, 49, 40, 14);

  StopLight = Panel(d, "StopLight", 480, 3, 28, 82);
  Shape1 = Place(new TShape(StopLight, QStringLiteral("Shape1"), TShape::TKind::Circle), 4, 4, 20, 20);
  Shape2 = Place(new TShape(StopLight, QStringLiteral("Shape2"), TShape::TKind::Circle), 4, 31, 20, 20);
  Shape3 = Place(new TShape(StopLight, QStringLiteral("Shape3"), TShape::TKind::Circle), 4, 58, 20, 20);
  Shape1->SetBrush(0x0000FF, TShape::TFill::DiagonalCross);
  Shape2->SetBrush(0x00FFFF, TShape::TFill::DiagonalCross);
  Shape3->SetBrush(0x00FF00, TShape::TFill::DiagonalCross);

  auto* boardPanel = new TBoardPanel(d);
  DupBd = boardPanel;
  Dup = boardPanel->Dup;
  NorthVul = boardPanel->NorthVul;
  SouthVul = boardPanel->SouthVul;
  WestVul = boardPanel->WestVul;
  EastVul = boardPanel->EastVul;
  TheBoardNo = boardPanel->TheBoardNo;
  TheDealer = boardPanel->TheDealer;
  TheVul = boardPanel->TheVul;
  HandSeed = boardPanel->HandSeed;
  BidSysLabel = boardPanel->BidSysLabel;

  HCPPanel = Panel(d, "HCPPanel", 4, 316, 94, 101);
  Label(HCPPanel, "Label2", 6, 8, 82, 16);
  NHCP = Label(HCPPanel, "NHCP", 6, 26, 82, 16);
  Label(HCPPanel, "Label3", 6, 54, 82, 16);
  SHCP = Label(HCPPanel, "SHCP", 6, 72, 82, 16);

  TricksWL = Panel(d, "TricksWL", 118, 415, 428, 102);
  TricksWL->SetOuterBevel(TPanel::TBevel::None);
  for (int n = 0; n < 13; ++n) {
    TrickImages[n] = Place(new TImage(TricksWL, QStringLiteral("Image%1").arg(n + 1)), 25 * n, 1,
                           CardWidth, CardHeight);
    TrickImages[n]->hide();
  }

  // The bid box.
  BidPad = new TBidBox(d);

  TableComment = Label(d, "TableComment", 646, 415, 190, 100, Qt::AlignLeft | Qt::AlignTop);
  TableComment->setWordWrap(true);

  Pointer = new TImage(central, QStringLiteral("Pointer"));
  Pointer->setGeometry(120, 0, 40, 32);
  Pointer->SetPicture(QImage(PointerResource()));
  if (!Pointer->Picture().isNull()) Pointer->resize(Pointer->Picture().size());
  Pointer->hide();
  QuestionMark = new TImage(d, QStringLiteral("QuestionMark"));
  QuestionMark->setGeometry(48, 4, 16, 16);
  QuestionMark->SetPicture(QImage(QuestionMarkResource()));
  QuestionMark->hide();

  for (const char* name : HiddenLabelNames) HiddenLabel(d, QString::fromLatin1(name));
  for (int vul = 0; vul < 4; ++vul)
    VulLabels[vul] = d->findChild<QLabel*>(QStringLiteral("vul%1").arg(vul));
}

void TDeskTop::CreateMenu() {
  QMenuBar* bar = menuBar();
  File1 = bar->addMenu(QString());
  File1->setObjectName(QStringLiteral("File1"));
  Preferences1 = Item(this, File1, "Preferences1", Qt::Key_F2);
  File1->addSeparator()->setObjectName(QStringLiteral("BlankLine2"));
  NewHandMenu = Item(this, File1, "NewHandMenu", Qt::Key_F3);
  SaveHandMenu = Item(this, File1, "SaveHandMenu");
  PlaySavedHand = Item(this, File1, "PlaySavedHand", Qt::Key_F4);
  DeleteaSavedHand = Item(this, File1, "DeleteaSavedHand", Qt::Key_F5);
  PrintHandMenu = Item(this, File1, "PrintHandMenu", Qt::Key_F6);
  File1->addSeparator()->setObjectName(QStringLiteral("BlankLine1"));
  ExitMenu = Item(this, File1, "ExitMenu");

  PlayOptions = bar->addMenu(QString());
  PlayOptions->setObjectName(QStringLiteral("PlayOptions"));
  ReplayHand = Item(this, PlayOptions, "ReplayHand");
  RebidHand2 = Item(this, PlayOptions, "RebidHand2");
  ShowHands = Item(this, PlayOptions, "ShowHands", Qt::Key_F8);
  HideHands = Item(this, PlayOptions, "HideHands", Qt::Key_F9);
  ReviewBidding = Item(this, PlayOptions, "ReviewBidding", Qt::Key_F10);

  BiddingSystem1 = bar->addMenu(QString());
  BiddingSystem1->setObjectName(QStringLiteral("BiddingSystem1"));
  auto* systems = new QActionGroup(this);
  const std::pair<const char*, int> systemItems[] = {{"Line5", 5}, {"Line1", 1}, {"Line2", 2},
                                                     {"Line3", 3}, {"Line4", 4}, {"line7", 7}};
  for (const auto& [name, tag] : systemItems) {
    QAction* item = Item(this, BiddingSystem1, name);
    SetTag(item, tag);
    item->setCheckable(true);
    item->setIcon(QIcon(MenuBitmapResource(QString::fromLatin1(name))));
    systems->addAction(item);
    SystemItems.push_back(item);
  }

  Language1 = bar->addMenu(QString());
  Language1->setObjectName(QStringLiteral("Language1"));
  auto* languages = new QActionGroup(this);
  const std::pair<const char*, int> languageItems[] = {
      {"Danish", 11}, {"English", 10}, {"French", 13}, {"German", 14},
      {"Italian1", 16}, {"Norwegian", 12}, {"Swedish", 15}};
  for (const auto& [name, tag] : languageItems) {
    QAction* item = Item(this, Language1, name);
    SetTag(item, tag);
    item->setCheckable(true);
    item->setChecked(tag == LanguageTagBase);  // English, as the layout has it
    item->setIcon(QIcon(MenuBitmapResource(QString::fromLatin1(name))));
    languages->addAction(item);
    LanguageItems.push_back(item);
  }

  Help1 = bar->addMenu(QString());
  Help1->setObjectName(QStringLiteral("Help1"));
  Contents1 = Item(this, Help1, "Contents1", Qt::Key_F1);
  SystemSummary1 = Item(this, Help1, "SystemSummary1");
  Help1->addSeparator()->setObjectName(QStringLiteral("N8"));
  AboutQuintrel = Item(this, Help1, "AboutQuintrel");

  connect(Preferences1, &QAction::triggered, this, [this] {
    if (ready_) SetupOptions1Click();
  });
  connect(ExitMenu, &QAction::triggered, this, [this] { ExitMenuClick(); });
}

void TDeskTop::ApplyCommands() {
  const board::TCommandState c = board::CommandState(ready_);
  const std::pair<QObject*, bool> commands[] = {
      {NewHandMenu, c.NewHand}, {EOBNewHand, c.NewHand}, {EOSNewHand, c.NewHand},
      {SaveHandMenu, c.SaveHand}, {PrintHandMenu, c.PrintHand},
      {PlaySavedHand, c.SavedHands}, {DeleteaSavedHand, c.SavedHands}, {ButSavedHand, c.SavedHands},
      {ReplayHand, c.ReplayHand}, {RebidHand2, c.RebidHand}, {ButReplayHand, c.ReplayThisHand},
      {ShowHands, c.ShowHands}, {HideHands, c.HideHands}, {ReviewBidding, c.ReviewBidding},
      {EOBStart, c.StartPlay}, {EOBRebid, c.Rebid}, {CloseBidReview, c.CloseReview},
      {TPPBackup, c.TakeBack}, {ButHint, c.Hint}, {ButPlayHint, c.PlayHint},
      {ButClearTable, c.ClearTable}, {TPPFast, c.Claim}};
  for (const auto& [command, enabled] : commands) {
    if (auto* item = qobject_cast<QAction*>(command))
      item->setEnabled(enabled);
    else
      static_cast<QWidget*>(command)->setEnabled(enabled);
  }
}

void TDeskTop::ConnectCommands() {
  // Every command, by the routine that serves it. A command works only
  // once the window is ready (after the splash).
  auto on = [this](QObject* command, void (TDeskTop::*handler)()) {
    auto run = [this, handler] {
      if (ready_) (this->*handler)();
    };
    if (auto* action = qobject_cast<QAction*>(command))
      connect(action, &QAction::triggered, this, run);
    else if (auto* button = qobject_cast<QPushButton*>(command))
      connect(button, &QPushButton::clicked, this, run);
  };
  for (QObject* command : {static_cast<QObject*>(NewHandMenu), static_cast<QObject*>(EOBNewHand),
                           static_cast<QObject*>(EOSNewHand)})
    on(command, &TDeskTop::NewHandClick);
  on(RebidHand2, &TDeskTop::StartNewHand);
  on(EOBRebid, &TDeskTop::EOBRebidClick);
  on(ReviewBidding, &TDeskTop::ReviewBiddingClick);
  on(CloseBidReview, &TDeskTop::CloseBidReviewClick);
  on(EOBStart, &TDeskTop::EOBStartClick);
  on(ButClearTable, &TDeskTop::TableClick);
  on(TPPFast, &TDeskTop::TPPClaimClick);
  on(ButHint, &TDeskTop::ButHintClick);
  on(ButPlayHint, &TDeskTop::ButPlayHintClick);
  on(TPPBackup, &TDeskTop::TPPBackupClick);
  on(ReplayHand, &TDeskTop::EOSReplayClick);
  on(ButReplayHand, &TDeskTop::EOSReplayClick);
  on(ShowHands, &TDeskTop::ShowHandsClick);
  for (QAction* item : SystemItems)
    connect(item, &QAction::triggered, this, [this, item] { BidSysClick(item); });
  on(HideHands, &TDeskTop::HideHandsClick);
  ConnectLanguageMenus();
  on(SaveHandMenu, &TDeskTop::SaveHandMenuClick);
  for (QObject* command : {static_cast<QObject*>(PlaySavedHand), static_cast<QObject*>(ButSavedHand),
                           static_cast<QObject*>(EOBTakeBack)})
    on(command, &TDeskTop::ButSavedHandClick);
  on(DeleteaSavedHand, &TDeskTop::DeleteaSavedHandClick);
  on(PrintHandMenu, &TDeskTop::PrintHandMenuClick);
  ApplyCommands();
  connect(Table, &TPanel::Clicked, this, [this] {
    if (ready_) TableClick();
  });
  connect(BidPad, &TBidBox::CallClicked, this, [this](const QString& name) {
    if (ready_) board::BidButClick(name.left(2).toStdString());
  });
  connect(BidPad, &TBidBox::MakeBidClicked, this, [this] {
    if (ready_) board::ButMakeBidClick();
  });
  connect(BidPad, &TBidBox::HelpClicked, this, [this] {
    if (ready_) board::ButHelpBidClick();
  });
  // A click on the board label closes the auction review.
  if (auto* boardLabel = DupBd->findChild<QLabel*>(QStringLiteral("DupBdLabel1")))
    boardLabel->installEventFilter(this);
  // Enter presses the command that has the focus.
  for (QPushButton* button : ThePlayPad->findChildren<QPushButton*>()) button->setAutoDefault(true);
  for (QPushButton* button : EndofBidding->findChildren<QPushButton*>()) button->setAutoDefault(true);
  for (QPushButton* button : EndofScoring->findChildren<QPushButton*>()) button->setAutoDefault(true);
}

void TDeskTop::FormCreate() {
  InstallAppHook([this](int message) { return AppHook(message); });
  board::SetBoardTable(this);
  testPlay_ = std::make_unique<TTestPlayWindow>(this);
  play::PlayTag.TestPlay = testPlay_.get();
  // Every key of the window reaches FormKeyDown before the control that
  // has the focus.
  QCoreApplication::instance()->installEventFilter(this);
}

bool TDeskTop::AppHook(int message) {
  if (message != WM_CARDCHOSEN) return false;
  SelectCard();
  return true;
}

QString TDeskTop::HiddenText(const char* name) const {
  const auto* label = desk_->findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QString();
}

void TDeskTop::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TDeskTop::FormShow() {
  // 1. Start of the showing; the splash stays until it is done.
  board::Board.HandsDealt = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Game.ShowTime = ProgramClock().Now();
  menuBar()->setEnabled(false);
  centralWidget()->setEnabled(false);
  if (splash_) splash_->raise();

  // 2.
  DeskTopTexts().Apply(this, Game.Options.Language);
  Game.BidDelay = 1.5;
  StopLight->hide();

  // 3. Seeds the generator, tests for the developer marker, reads the
  // settings and opens the bidding system; no board yet.
  StartupInit();

  // 4. The layout around the table.
  HandEast->move(Table->x() + Table->width() + 6, HandEast->y());
  HandWest->move(Table->x() - HandWest->width() - 3, HandWest->y());
  HandNorth->move(DupBd->x() + DupBd->width() + 1, HandNorth->y());
  BidPadLeft = std::min(DeskWidth - BidPad->width() - 10, HandEast->x() + HandEast->width() + 10);

  // 5. The four hands, North to West, each with its image.
  SetTablePanelRect(RectOf(Table));
  const std::array<TImage*, 4> images = {HandNorth, HandEast, HandSouth, HandWest};
  hands_ = std::make_unique<TTableHands>(desk_, images);
  for (TSeat seat = 0; seat < 4; ++seat) {
    SetHandImageRect(seat, RectOf(images[seat]));
    CreateHand(seat, RectOf(images[seat]));
  }

  // 6. Card faces and backs.
  SetCardFaceColours(Game.Options.LightFaces != 0);
  if (Game.Options.DeckBack >= 12) RecolourCardBack(Game.Options.DeckBackColor, Game.Options.DeckBack);

  // 7. South alone is the learner's and face up.
  Game.Options.SeatMask1 = SouthOnly;
  Game.Options.SeatMask2 = SouthOnly;
  Game.TableColour = Game.Options.ScreenColors[0];
  Game.HumanSeats = SouthOnly;
  Game.FaceUpSeats = SouthOnly;
  ApplyOptions();

  // 8.
  quintrel::ApplyCardBacks();
  CloseBidReviewClick();

  // 9. The three command panels share one place; the end-of-scoring panel
  // shows while no board is dealt.
  ThePlayPad->move(447, 310);
  EndofScoring->move(ThePlayPad->pos());
  EndofBidding->move(ThePlayPad->pos());
  ClosePanels();
  EndofScoring->show();

  // 10.
  BidPad->hide();
  PlayPanel->hide();
  PlayPanel->move(HandEast->x() + 20, 3);
  DupBd->hide();
  HCPPanel->hide();

  // 11.
  MakeTrickBitmaps();

  // 12. The commands that need a board are off; only South shows.
  EOSNewHand->setFocus();
  HideHandsClick();
  HandMenuButtons();

  // 13.
  Game.BoardNo = 0;
  ColourForm(this, true);

  // 14. The window's language.
  Game.UILanguage = Game.Options.Language;
  LanguageClick(this);

  // 15.
  SetupBidPad();
  PrintTopLine();
  BidSystemString();  // the chosen system's menu item carries the check mark

  // 16. Outside developer mode the splash stays until six seconds have
  // passed since the showing began; the window keeps painting meanwhile
  // but takes no input.
  if (Game.DevMode)
    FinishShow();
  else
    Pauser().After(Game.ShowTime, SplashSeconds, [this] { FinishShow(); });
}

void TDeskTop::FinishShow() {
  // 17. The prompt for a player's name takes its text from the window's
  // table when it is shown (the message NewPlayerName), in the language
  // of that moment.
  if (splash_) {
    splash_->hide();
    splash_->deleteLater();
    splash_ = nullptr;
  }
  menuBar()->setEnabled(true);
  centralWidget()->setEnabled(true);
  QApplication::restoreOverrideCursor();
  ready_ = true;
  ApplyCommands();
  activateWindow();
  raise();
}

void TDeskTop::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

void TDeskTop::FormClose() {
  // No computer call comes after the window has closed, and the help
  // window closes with it.
  board::CancelPause();
  if (help_) help_->close();
}

void TDeskTop::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  board::CancelPause();
  board::SetBoardTable(nullptr);
  if (play::PlayTag.TestPlay == testPlay_.get()) play::PlayTag.TestPlay = nullptr;
  RemoveAppHook();
  QCoreApplication::instance()->removeEventFilter(this);
  // The settings are written only over an existing file.
  if (shown_ && !LocateUserFile(OptionsFileName).ReadPath.empty()) {
    const TIoResult saved = SaveOptions();
    if (!saved) TableServices().ShowMessage(saved.Problem);
  }
  hands_.reset();
  if (splash_) {
    delete splash_;
    splash_ = nullptr;
  }
}

void TDeskTop::ExitMenuClick() {
  // The program ends at once: the window is destroyed (and writes the
  // settings) without being closed first.
  board::CancelPause();
  TableServices().EndProgram();
}

void TDeskTop::SetupOptions1Click() {
  TSetupOptions dialog(this);
  if (TableServices().RunModal(dialog) == QDialog::Accepted) {
    PrintTopLine();
    ApplyOptions();
    quintrel::ApplyCardBacks();
    MakeTrickBitmaps();
    ApplySeatMasks();
    if (DealLoaded()) RedrawAllHands();
    if (Game.GameState == PhasePlay) ExposeDummy();
    ColourForm(this, true);
  }
  if (hands_) hands_->RepaintAll();
  update();
}

void TDeskTop::MakeTrickBitmaps() {
  const int design = Game.Options.DeckBack < BackDesigns ? Game.Options.DeckBack : 0;
  const TPixmap& up = CardBitmaps().Cells[BackIndex(design)];
  TrickBitmapUp = ToImage(up);
  TrickBitmapSide = ToImage(TransposedPicture(up));
}

void TDeskTop::PrintTopLine() {
  setWindowTitle(TopLineText(FromCore(PlayerNameText(Game.Options))));
}

void TDeskTop::ClosePanels() {
  ThePlayPad->hide();
  EndofBidding->hide();
  EndofScoring->hide();
}


void TDeskTop::SetupBidPad() {
  BidPad->move(BidPadLeft, Table->y());
  BidPad->raise();
  BidPad->Setup();
  Game.NoRuffSuit = NoSuit;
}

void TDeskTop::CloseBidReviewClick() {
  BidReviewPanel->hide();
  CloseBidReview->hide();
  HideTableCards(false);
}

}  // namespace quintrel::table
