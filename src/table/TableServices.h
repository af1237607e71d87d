// The sounds and message boxes of the window, as one service the core
// reaches through TServices (model/Services.h). Tests count the beeps of
// each kind and answer the message boxes through Responder, so no box
// ever waits for a click in a test.
#pragma once

#include <QMessageBox>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/Services.h"

class QDialog;
class QWidget;

namespace quintrel::table {

class TTableServices final : public TServices {
 public:
  // The system sound of the kind (Qt offers one beep for all of them).
  void Beep(TBeep kind) override;
  // The message in a box with an OK button, in the window's language (the
  // settings' language): every box of the program shows one of the
  // messages of the message table, and nothing else.
  void ShowMessage(const TMessage& message) override;

  // The window boxes are shown over (the main window once it exists).
  QWidget* Parent = nullptr;
  // The title of every box.
  QString Title = QStringLiteral("Quintrel");

  // The beeps of a kind, or of every kind, since the count was reset.
  int BeepCount(TBeep kind) const { return beepCounts_[std::size_t(kind)]; }
  int BeepCount() const { return beepCounts_[0] + beepCounts_[1] + beepCounts_[2]; }
  void ResetBeepCount() { beepCounts_ = {}; }
  // What the boxes said, oldest first.
  std::vector<QString> Prompts;
  // When set, answers the boxes instead of the learner.
  std::function<QMessageBox::StandardButton(const QString&, QMessageBox::StandardButtons)>
      Responder;
  // When set, no sound is made (tests); beeps are still counted.
  bool Silent = false;
  // Ends the program's event loop (Exit). Tests replace it: ending the
  // loop of a test program would make every later dialog return at once.
  std::function<void()> EndProgram;

  // Runs a modal dialog and gives its result (DialogRunner's answer when
  // one is installed, so that tests can fill the dialog and close it).
  int RunModal(QDialog& dialog);
  std::function<int(QDialog&)> DialogRunner;

 private:
  // A message box; the answer is the button pressed (Responder's answer
  // when one is installed).
  QMessageBox::StandardButton Prompt(const QString& text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::Icon icon);

  std::array<int, 3> beepCounts_{};  // by kind: info, warning, question
};

// The window's one service object; InstallTableServices hands it to the core.
TTableServices& TableServices();
void InstallTableServices();

}  // namespace quintrel::table
