// The developer's test-play window: after each candidate's play-out in the
// look-ahead at the position F12 asked about, the whole recorded play by
// trick and seat, the candidate's card in yellow, each trick's winning card
// marked, and the three counters. OK lets the search go on; Close tries no
// further candidate. Its texts are English only.
#pragma once

#include <QDialog>

#include "play/PlayTag.h"

class QLabel;
class QPushButton;

namespace quintrel::table {

class TStringAlignGrid;

class TDebugger final : public QDialog {
  Q_OBJECT

 public:
  // The modal result of Close: no further candidate.
  static constexpr int StopResult = 3;

  explicit TDebugger(QWidget* owner);

  void FormActivate();
  void DisplayCells();
  void StopClick();

  TStringAlignGrid* Grid = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* OK = nullptr;
  QPushButton* Stop = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Shows the window for the engine after each play-out; a window closed by
// the window manager counts as OK.
class TTestPlayWindow final : public play::TTestPlayObserver {
 public:
  explicit TTestPlayWindow(QWidget* owner) : owner_(owner) {}
  bool ShowPlayOut() override;

 private:
  QWidget* owner_;
};

}  // namespace quintrel::table
