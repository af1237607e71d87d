// The about box: the product's name, what it is, the course's subtitle,
// the program's version as the build gives it, and the makers' lines.
// Created for each showing, modal, in the settings' language.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quintrel::table {

class TPanel;

class TAboutBox final : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner);

  // Applies the settings' language, shows the version and centres the
  // labels that stand in the middle of the inner panel.
  void FormShow();

  TPanel* Panel1 = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Comments = nullptr;
  QLabel* Version = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;  // the program's version
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool shown_ = false;
};

// The program's version, as the build names it ("0.1.0"); the start of
// the program gives it to the application object.
QString ProgramVersion();

}  // namespace quintrel::table
