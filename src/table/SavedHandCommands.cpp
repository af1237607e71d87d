// The main window's commands on saved boards and printing: save the
// finished board with a comment, replay a saved board, delete saved
// boards, print the board, and the enabling of the saved-hand commands.
#include <QAction>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "board/PrintPage.h"
#include "board/SavedHands.h"
#include "model/GameState.h"
#include "table/PrintUnit.h"
#include "table/QtText.h"
#include "table/SaveForm.h"
#include "table/SavedHandChooser.h"
#include "table/TableServices.h"
#include "table/TheTable.h"

namespace quintrel::table {

void TDeskTop::HandMenuButtons() {
  board::TSavedHandsFile& file = board::SavedHands().File;
  ApplyCommands();
  // A saved-hands file that could not be read is told of once, when the
  // window first shows.
  if (const TMessage notice = file.TakeReadNotice()) TableServices().ShowMessage(notice);
}

void TDeskTop::SaveHandMenuClick() {
  TSaveForm form(this, Game.Options.Language);
  if (TableServices().RunModal(form) != QDialog::Accepted) return;
  const board::TSaveResult saved =
      board::SaveBoard(board::SavedHands().File, board::BoardAtTable(), form.CommentText());
  if (!saved.Saved) {
    TableServices().ShowMessage(saved.Message);
    return;
  }
  HandMenuButtons();
  // The board stays in memory when the file cannot be written; the next
  // save or the end of the program tries again.
  if (!saved.Written) TableServices().ShowMessage(saved.Written.Problem);
}

void TDeskTop::ButSavedHandClick() {
  board::TSavedHandsState& saved = board::SavedHands();
  saved.SavedHandPlayMode = true;
  TGetSavedHandForm chooser(this, saved.File.Ini(), saved.SavedHandPlayMode,
                            Game.Options.Language);
  if (TableServices().RunModal(chooser) != QDialog::Accepted) return;
  const board::TReplayResult replay = board::ReadSavedBoard(saved.File.Ini(), chooser.ChosenSection());
  if (replay.Kind == board::TReplayResult::NoBoard) return;
  if (replay.Kind == board::TReplayResult::Damaged) {
    TableServices().ShowMessage(replay.Message);
    return;
  }
  board::StartSavedBoard(replay.Board);
  TableComment->setText(FromCore(replay.Board.Comment));
}

void TDeskTop::DeleteaSavedHandClick() {
  board::TSavedHandsState& saved = board::SavedHands();
  saved.SavedHandPlayMode = false;
  {
    TGetSavedHandForm chooser(this, saved.File.Ini(), saved.SavedHandPlayMode,
                              Game.Options.Language);
    TableServices().RunModal(chooser);
  }
  // The erased boards reach the disk with the next save or at the end.
  HandMenuButtons();
}

void TDeskTop::PrintHandMenuClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Quintrel %1").arg(Game.BoardNo));
  QPrintDialog dialog(&printer, this);
  if (TableServices().RunModal(dialog) != QDialog::Accepted) return;
  const TIoResult printed = PrintBoard(printer, board::BoardAtTable(), Game.Options.Language);
  if (!printed) TableServices().ShowMessage(printed.Problem);
}

void TDeskTop::CloseSavedHands() {
  const TIoResult written = board::SavedHands().File.Flush();
  if (!written) TableServices().ShowMessage(written.Problem);
}

}  // namespace quintrel::table
