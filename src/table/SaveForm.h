// The comment dialog of a save: "Save this hand" with one line for an
// optional comment. When it first becomes active it takes the settings'
// language and starts with one blank in the comment, so a comment left
// untouched is saved as that blank. The comment holds at most the 247
// characters the saved-hands file keeps.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quintrel::table {

class TPanel;
class TMultiLang;

const TMultiLang& SaveFormTexts();

class TSaveForm final : public QDialog {
  Q_OBJECT

 public:
  // language: the settings' language (0 English .. 6 Italian).
  TSaveForm(QWidget* owner, int language);

  void FormActivate();
  // The comment as the file holds it (Windows-1252; characters it has no
  // place for become "?").
  std::string CommentText() const;

  QLabel* Label1 = nullptr;
  QLineEdit* Comment = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 protected:
  bool event(QEvent* event) override;

 private:
  int language_;
  bool activated_ = false;
};

}  // namespace quintrel::table
