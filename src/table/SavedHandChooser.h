// The saved-hands chooser: a modal dialog listing the saved boards
// (board, contract, score, comment) in the sortable grid, to pick one to
// replay or to mark boards to delete. In delete mode OK erases the marked
// boards from the file object it was given; in play mode it only reports
// the chosen board. Each time the dialog becomes active it refills the
// grid from the file and sorts it by board number.
#pragma once

#include <QDialog>
#include <string>

#include "board/IniFile.h"
#include "board/SavedHandChooser.h"

class QLabel;
class QPushButton;

namespace quintrel::table {

class TMultiLang;
class TSortGridView;

const TMultiLang& ChooserTexts();

class TGetSavedHandForm final : public QDialog {
  Q_OBJECT

 public:
  // ini: the saved hands in memory; language: the settings' language.
  TGetSavedHandForm(QWidget* owner, board::TIniFile& ini, bool playMode, int language);
  // The grid's view goes before the grid's model it shows.
  ~TGetSavedHandForm() override;

  void FormActivate();
  void BitBtn1Click();
  // The board of the row selected last; empty when none.
  const std::string& ChosenSection() const { return chooser_.ChosenSection(); }
  board::TSavedHandChooser& Chooser() { return chooser_; }

  QLabel* Label1 = nullptr;
  TSortGridView* SH = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 protected:
  bool event(QEvent* event) override;

 private:
  board::TIniFile& ini_;
  board::TSavedHandChooser chooser_;
  int language_;
};

}  // namespace quintrel::table
