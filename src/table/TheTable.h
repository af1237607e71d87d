// The main window, the card table: it lives for the whole run. It lays the
// table out when it is first shown (the four hands around the table panel,
// the command panels, the board panel, the bid box), holds the main menu,
// receives the card-chosen message, and writes the settings when it goes.
// Which commands are offered the table's logic decides (board/Commands.h);
// the window enables its menu items and buttons from that record.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardTable.h"
#include "model/CardLogic.h"

class QAction;
class QKeyEvent;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;

namespace quintrel::table {

class TImage;
class TPanel;
class TShape;
class TBidBox;
class TBidReviewPanel;
class TBoardPanel;
class THelpWindow;
class TSplashScreen;
class TStringAlignGrid;
class TTableHands;
class TTestPlayWindow;

// The design size of the table's layout; the layout is centred in the
// maximised window.
inline constexpr int DeskWidth = 840, DeskHeight = 520;

// The window caption: "Quintrel 1 -  " and the player's name, at most 44
// characters.
QString TopLineText(const QString& playerName);
// The won-tricks back lying on its side: pixel (y, x) of the result is
// pixel (x, y) of the upright back (a mirror on the diagonal).
TPixmap TransposedPicture(const TPixmap& picture);

// The window shows the table's logic: it answers the board's requests
// (board/BoardTable.h) for the auction, the play and the end of the hand.
class TDeskTop final : public QMainWindow, public board::TBoardTable {
  Q_OBJECT

 public:
  // splash: the splash window the first showing frees when it is done.
  explicit TDeskTop(TSplashScreen* splash = nullptr);
  ~TDeskTop() override;

  // The window's operations, by the names of what they serve.
  void FormCreate();
  void FormShow();
  void FormClose();
  void FormDestroy();
  void ExitMenuClick();
  void SetupOptions1Click();
  bool AppHook(int message);
  // The card the mouse chose, from the card-chosen message.
  void SelectCard();
  void MakeTrickBitmaps();
  void PrintTopLine();
  void ClosePanels() override;
  void HideHandsClick();
  // Saved boards and printing (SavedHandCommands.cpp).
  void HandMenuButtons();
  void SaveHandMenuClick();
  void ButSavedHandClick();
  void DeleteaSavedHandClick();
  void PrintHandMenuClick();
  // Writes the erased boards still pending; at the end of the program.
  void CloseSavedHands();
  void SetupBidPad();
  void CloseBidReviewClick() override;

  // The auction (DeskAuction.cpp).
  void NewHandClick();
  void StartNewHand();
  void EOBRebidClick();
  void ReviewBiddingClick();
  void DupBoard();
  void ShowStopLight();
  // The auction grid drawn again from the auction's cells.
  void RefreshBidReview();
  QString TranslatedSeatName(TSeat seat) const;
  // The contract line drawn into the contract image.
  void FillBidBuf(TBidCode call);
  // The name of the chosen bidding system, as its menu item shows it.
  QString BidSystemString();
  void GetNewPlayer() override;
  void ShowHCPPoints() override;
  void HideHCPPoints() override;
  // The developer's seed dialog, then a new board (F11).
  void NewSeedClick();
  // A bidding system chosen from the menu: saved, opened, and a new board
  // when one was dealt before.
  void BidSysClick(QAction* item);

  // The Language, Help and Bidding System menus (LanguageMenus.cpp).
  // sender: a language item, or the window at its first showing.
  void LanguageClick(QObject* sender);
  void ChangeHelp();
  void Help1Click();
  void SystemSummary1Click();
  void AboutQuintrelClick();
  // The help window, made when help is first asked for.
  THelpWindow& Help();

  // The play (DeskPlay.cpp).
  void EOBStartClick();
  void TableClick();
  void EOSReplayClick();
  void ShowTheScore();
  void ShowTricksWon();
  void HideTableCards(bool hide);
  void ButHintClick();
  void ButPlayHintClick();
  void TPPBackupClick();
  void TPPClaimClick();
  void ShowHandsClick();
  // F12 in developer mode: the engine's test play of the seat to play.
  void TestPlayClick();

  // board::TBoardTable: the auction
  void AuctionStarts() override;
  void ShowBoard() override;
  void ShowAuction() override;
  void AuctionChanged() override;
  void SuggestionShown() override;
  void AuctionEnded() override;
  void TakingBackCall() override;
  void Pause(double start, double seconds, std::uint32_t token) override;
  void NewBoardLoaded() override;
  // board::TBoardTable: the play
  void ShowPlayPad() override;
  void PrintWonTricks() override;
  void TableCleaned() override;
  void BusyCursor(bool busy) override;
  void FocusMainWindow() override;
  void PlayButtonsChanged() override;
  void ReplayStarts() override;
  void HandsShown(bool all) override;
  void HandEnded() override;
  // A key as the core reads it: a letter's capital, a digit's character,
  // Backspace 8, Enter 13, the arrows 37..40, F11 122, F12 123; 0 for a
  // key the table does not read; OtherKey for any other printable key.
  static int CoreKey(int key, Qt::KeyboardModifiers modifiers);
  static constexpr int OtherKey = 255;
  // The keys: the window sees every key first. True when a key was handled.
  bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
  // A key during the play, as the core reads keys (see CoreKey).
  bool PlayKeyDown(int code);

  // True once the first showing is complete (the splash window is gone).
  bool Ready() const { return ready_; }
  TTableHands* TableHands() const { return hands_.get(); }
  // The area the table's layout is placed in (window coordinates of the
  // hands and of the table panel are relative to it).
  QWidget* Desk() const { return desk_; }
  // A hidden label's translated text (vul0, ByLabel, LabelHCP, ...).
  QString HiddenText(const char* name) const;

  // Areas of the window.
  TPanel* Table = nullptr;
  TImage* HandNorth = nullptr;
  TImage* HandEast = nullptr;
  TImage* HandSouth = nullptr;
  TImage* HandWest = nullptr;
  TPanel* ThePlayPad = nullptr;
  QPushButton* ButClearTable = nullptr;
  QPushButton* TPPFast = nullptr;
  QPushButton* ButHint = nullptr;
  QPushButton* ButPlayHint = nullptr;
  QPushButton* TPPBackup = nullptr;
  TPanel* EndofBidding = nullptr;
  QPushButton* EOBStart = nullptr;
  QPushButton* EOBRebid = nullptr;
  QPushButton* EOBNewHand = nullptr;
  QPushButton* EOBTakeBack = nullptr;
  TPanel* EndofScoring = nullptr;
  QPushButton* EOSNewHand = nullptr;
  QPushButton* ButReplayHand = nullptr;
  QPushButton* ButSavedHand = nullptr;
  TPanel* PlayPanel = nullptr;
  TImage* ContractImg = nullptr;
  QLabel* PlayPanelNSTrks = nullptr;
  QLabel* PlayPanelEWTrks = nullptr;
  TPanel* StopLight = nullptr;
  TShape* Shape1 = nullptr;
  TShape* Shape2 = nullptr;
  TShape* Shape3 = nullptr;
  TBoardPanel* DupBd = nullptr;
  TPanel* Dup = nullptr;
  TShape* NorthVul = nullptr;
  TShape* SouthVul = nullptr;
  TShape* WestVul = nullptr;
  TShape* EastVul = nullptr;
  QLabel* TheBoardNo = nullptr;
  QLabel* TheDealer = nullptr;
  QLabel* TheVul = nullptr;
  QLabel* HandSeed = nullptr;
  QLabel* BidSysLabel = nullptr;
  TPanel* HCPPanel = nullptr;
  QLabel* NHCP = nullptr;
  QLabel* SHCP = nullptr;
  TPanel* TricksWL = nullptr;
  std::array<TImage*, 13> TrickImages{};  // Image1 .. Image13
  TBidBox* BidPad = nullptr;
  TBidReviewPanel* BidReviewPanel = nullptr;
  TStringAlignGrid* BidReview = nullptr;
  TStringAlignGrid* ScorePad = nullptr;
  TPanel* BidTopPan = nullptr;
  QPushButton* CloseBidReview = nullptr;
  QLabel* TableComment = nullptr;
  TImage* Pointer = nullptr;
  TImage* QuestionMark = nullptr;
  std::array<TPanel*, 4> BPanels{};   // the auction's seat headers, North to West
  std::array<QLabel*, 4> VulLabels{};  // vul0 .. vul3

  // The main menu.
  QMenu* File1 = nullptr;
  QMenu* PlayOptions = nullptr;
  QMenu* BiddingSystem1 = nullptr;
  QMenu* Language1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Preferences1 = nullptr;
  QAction* NewHandMenu = nullptr;
  QAction* SaveHandMenu = nullptr;
  QAction* PlaySavedHand = nullptr;
  QAction* DeleteaSavedHand = nullptr;
  QAction* PrintHandMenu = nullptr;
  QAction* ExitMenu = nullptr;
  QAction* ReplayHand = nullptr;
  QAction* RebidHand2 = nullptr;
  QAction* ShowHands = nullptr;
  QAction* HideHands = nullptr;
  QAction* ReviewBidding = nullptr;
  std::vector<QAction*> SystemItems;    // Line5, Line1, Line2, Line3, Line4, line7
  std::vector<QAction*> LanguageItems;  // Danish, English, French, German, Italian1, Norwegian, Swedish
  QAction* Contents1 = nullptr;
  QAction* SystemSummary1 = nullptr;
  QAction* AboutQuintrel = nullptr;

  // Program-wide values of the window.
  int BidPadLeft = 0;
  QImage TrickBitmapUp;    // the back upright: tricks won by North-South
  QImage TrickBitmapSide;  // the back on its side: tricks won by East-West
  std::vector<std::string> PointsLines;
  // The help file of the window's language, a name in the data folder.
  QString HelpFileName;

 signals:
  // SelectCard: the learner's card (ChosenCard) is to be played.
  void CardSelected();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateComponents();
  // Every menu item and button enabled as the table's state offers it.
  void ApplyCommands();
  void CreateMenu();
  void ConnectCommands();
  void ConnectLanguageMenus();
  // The words of the calls in the window's language, for the auction's texts.
  void TakeCallWords();
  // A pause of the auction ends; while a dialog is open it waits for it.
  void ResumeWhenFree(std::uint32_t token);
  void FinishShow();
  // The pointer to the Language menu, at the menu's left.
  void PlacePointer();
  // A key as it reaches one of the window's controls: read by FormKeyDown
  // when it first arrives. True when the key was handled.
  bool PreviewKey(QWidget* receiver, QKeyEvent* key);
  // The points panel's texts in the window's language, with the counts
  // ShowHCPPoints last chose to show.
  void WriteHCPPoints();

  TSplashScreen* splash_ = nullptr;
  QWidget* desk_ = nullptr;
  std::unique_ptr<TTableHands> hands_;
  std::unique_ptr<TTestPlayWindow> testPlay_;
  std::unique_ptr<THelpWindow> help_;
  bool shown_ = false;
  bool ready_ = false;
  bool busy_ = false;  // the program is choosing its cards
  // What ShowHCPPoints last showed: North's count, and the counts as
  // during the auction (high-card points only).
  bool northPointsShown_ = false;
  bool pointsInAuction_ = false;
  // The key the window read last, and the control it has reached since.
  const QKeyEvent* previewed_ = nullptr;
  QPointer<QWidget> previewedAt_;
  bool destroyed_ = false;
};

}  // namespace quintrel::table
