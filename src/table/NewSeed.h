// The developer's seed dialog (F11 in developer mode): a seed of up to
// eleven digits with an optional sign. OK sets the generator to it, or
// refuses a seed of 0 and stays open; the table deals a new board however
// the dialog closes.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quintrel::table {

class TDlgNewSeed final : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgNewSeed(QWidget* owner);

  void FormActivate();
  void OKButClick();

  QLineEdit* Seed = nullptr;
  QPushButton* OKBut = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool activated_ = false;
};

}  // namespace quintrel::table
