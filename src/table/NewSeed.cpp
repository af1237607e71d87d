#include "table/NewSeed.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "board/NewSeed.h"
#include "table/ColourForm.h"
#include "table/QtText.h"
#include "table/SymbolDraw.h"
#include "table/Widgets.h"

namespace quintrel::table {

TDlgNewSeed::TDlgNewSeed(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("DlgNewSeed"));
  setWindowTitle(QStringLiteral("Enter a New Random Seed"));
  setFixedSize(229, 179);
  QFont font(FontFamily("Arial"));
  font.setPointSize(9);
  font.setBold(true);
  setFont(font);
  auto* panel = new TPanel(this, QStringLiteral("Panel1"), 1);
  panel->setGeometry(0, 0, 229, 179);
  auto* label = new QLabel(QStringLiteral("Random Seed"), panel);
  label->setObjectName(QStringLiteral("Label1"));
  SetTag(label, 1);
  label->setToolTip(QStringLiteral("The starting random number generator"));
  label->setGeometry(24, 24, 181, 20);
  Seed = new QLineEdit(panel);
  Seed->setObjectName(QStringLiteral("Seed"));
  // An optional sign or digit, then up to eleven digits; blank places
  // show as "_".
  Seed->setInputMask(QStringLiteral("#00000000000;_"));
  Seed->setMaxLength(12);
  Seed->setGeometry(24, 50, 181, 26);
  OKBut = new QPushButton(QStringLiteral("OK"), panel);
  OKBut->setObjectName(QStringLiteral("OKBut"));
  OKBut->setGeometry(24, 120, 80, 32);
  OKBut->setDefault(true);
  BitBtn1 = new QPushButton(QStringLiteral("Cancel"), panel);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(125, 120, 80, 32);
  connect(OKBut, &QPushButton::clicked, this, [this] { OKButClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgNewSeed::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!activated_) {
    activated_ = true;
    FormActivate();
  }
}

void TDlgNewSeed::FormActivate() {
  ColourForm(this, true);
  Seed->clear();
  Seed->setFocus();
}

void TDlgNewSeed::OKButClick() {
  QString text = Seed->text();
  text.remove(QLatin1Char('_'));
  if (board::AcceptSeed(ToCore(text.trimmed()))) {
    OKBut->setFocus();
    accept();
    return;
  }
  // The dialog is active again once the message is closed.
  FormActivate();
}

}  // namespace quintrel::table
