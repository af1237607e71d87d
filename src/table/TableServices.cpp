#include "table/TableServices.h"

#include <QApplication>
#include <QDialog>

#include "model/GameState.h"
#include "table/MessageTexts.h"

namespace quintrel::table {

void TTableServices::Beep(TBeep kind) {
  ++beepCounts_[std::size_t(kind)];
  if (!Silent) QApplication::beep();
}

void TTableServices::ShowMessage(const TMessage& message) {
  Prompt(MessageText(message, Game.Options.Language), QMessageBox::Ok, QMessageBox::Information);
}

QMessageBox::StandardButton TTableServices::Prompt(const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::Icon icon) {
  Prompts.push_back(text);
  if (Responder) return Responder(text, buttons);
  QMessageBox box(icon, Title, text, buttons, Parent);
  // In front of everything, the splash window at start-up included.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  return QMessageBox::StandardButton(box.exec());
}

int TTableServices::RunModal(QDialog& dialog) {
  if (DialogRunner) return DialogRunner(dialog);
  return dialog.exec();
}

TTableServices& TableServices() {
  static TTableServices services = [] {
    TTableServices made;
    made.EndProgram = [] { QCoreApplication::exit(0); };
    return made;
  }();
  return services;
}

void InstallTableServices() { SetServices(&TableServices()); }

}  // namespace quintrel::table
