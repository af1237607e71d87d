#include "table/SaveForm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "board/SavedHands.h"
#include "table/MultiLang.h"
#include "table/QtText.h"
#include "table/SymbolDraw.h"
#include "table/Widgets.h"

namespace quintrel::table {

namespace {

constexpr std::int32_t Teal = 0x808000;

}  // namespace

const TMultiLang& SaveFormTexts() {
  static const TMultiLang texts(
      {Row(FormKey, {"Save this hand", "Gem dette spil", "Lagre dette spillet", "Enregistrer cette donne",
                     "Diese Hand speichern", "Spara denna giv", "Conserva questa smazzata"}),
       Row("BitBtn1", {"&OK", "&O.k.", "&OK", "&OK", "&OK", "&OK", "&Okay"}),
       Row("BitBtn2", {"&Cancel", "&Fortryd ", "&Angre", "&Annuler", "&Abbrechen", "&Avbryt", "&Annulla"}),
       Row("Label1", {"Save an optional comment with this hand record", "Gem en valgfri kommentar til spillet",
                      "Lagre en valgfri kommentar til spillet", "Pour un commentaire éventuel de la donne",
                      "Sie können einen Kommentar speichern", "Spara en valfri kommentar till denna giv",
                      "Conserva un commento con questa smazzata"})},
      {});
  return texts;
}

TSaveForm::TSaveForm(QWidget* owner, int language) : QDialog(owner), language_(language) {
  setObjectName(QStringLiteral("SaveForm"));
  setFixedSize(401, 145);
  setFont(WindowFont());
  auto* panel = new TPanel(this, QStringLiteral("Panel1"), 99);
  panel->SetColour(Teal);
  panel->setGeometry(0, 0, 401, 145);

  Label1 = new QLabel(panel);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(16, 14, 370, 20);
  QFont labelFont(FontFamily("Arial"));
  labelFont.setPointSize(9);
  Label1->setFont(labelFont);
  Label1->setStyleSheet(QStringLiteral("color: white;"));

  Comment = new QLineEdit(panel);
  Comment->setObjectName(QStringLiteral("Comment"));
  Comment->setGeometry(16, 44, 369, 24);
  Comment->setMaxLength(int(board::CommentLimit));

  BitBtn1 = new QPushButton(panel);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(232, 94, 92, 28);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(panel);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(76, 94, 92, 28);
  for (QPushButton* button : {BitBtn1, BitBtn2}) {
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
  }
  SaveFormTexts().Apply(this, 0);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TSaveForm::event(QEvent* event) {
  // Only the first activation starts the comment afresh: coming back to
  // the dialog from another window keeps what the learner typed.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    FormActivate();
  }
  return QDialog::event(event);
}

void TSaveForm::FormActivate() {
  SaveFormTexts().Apply(this, language_);
  Comment->setText(QStringLiteral(" "));
  Comment->setFocus();
}

std::string TSaveForm::CommentText() const { return ToCore(Comment->text()); }

}  // namespace quintrel::table
