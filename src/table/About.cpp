#include "table/About.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "model/GameState.h"
#include "table/ColourForm.h"
#include "table/Widgets.h"
#include "table/WindowTexts.h"

#ifndef QUINTREL_VERSION
#define QUINTREL_VERSION ""
#endif

namespace quintrel::table {

namespace {

QLabel* Label(QWidget* parent, const char* name, int top, int height, int points = 8,
              bool bold = false) {
  QLabel* label = FontLabel(parent, name, points, bold);
  label->setGeometry(8, top, 277, height);
  return label;
}

}  // namespace

QString ProgramVersion() { return QStringLiteral(QUINTREL_VERSION); }

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("AboutBox"));
  setFixedSize(321, 269);
  auto* background = new TPanel(this, QStringLiteral("Panel2"), 1);
  background->setGeometry(0, 0, 321, 269);
  background->SetOuterBevel(TPanel::TBevel::None);
  Panel1 = new TPanel(background, QStringLiteral("Panel1"));
  Panel1->setGeometry(12, 18, 293, 201);

  ProductName = Label(Panel1, "ProductName", 10, 30, 18, true);
  Comments = Label(Panel1, "Comments", 42, 18, 10);
  Version = Label(Panel1, "Version", 62, 18);
  Label3 = Label(Panel1, "Label3", 82, 18);
  Label1 = Label(Panel1, "Label1", 110, 18);
  Label5 = Label(Panel1, "Label5", 128, 18);
  // The two contact lines keep their places at the panel's left.
  Label2 = Label(Panel1, "Label2", 156, 18);
  Label4 = Label(Panel1, "Label4", 174, 18);

  OKButton = new QPushButton(background);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(123, 230, 75, 28);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  // The layout's texts are the English column.
  AboutTexts().Apply(this, 0);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TAboutBox::FormShow() {
  AboutTexts().Apply(this, Game.Options.Language);
  Label3->setText(QCoreApplication::applicationVersion());
  for (QLabel* label : {ProductName, Comments, Label1, Label3, Version, Label5}) {
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 1;
    label->setGeometry((Panel1->width() - width) / 2, label->y(), width, label->height());
  }
  ColourForm(this, true);
}

}  // namespace quintrel::table
