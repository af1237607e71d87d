#include "table/SavedHandChooser.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "table/MultiLang.h"
#include "table/QtText.h"
#include "table/SortGridView.h"
#include "table/SymbolDraw.h"
#include "table/Widgets.h"

namespace quintrel::table {

namespace {

constexpr std::int32_t Teal = 0x808000;

}  // namespace

const TMultiLang& ChooserTexts() {
  static const TMultiLang texts(
      {Row(FormKey, {"From file \"Saved Hands\"", "Fra filen \"Gem spil\"", "Fra filen \"Lagre spill\"",
                     "Récupérer une donne par le fichier", "Gespeicherte Hände",
                     "Från filen \"Sparade givar\"", "Dal file con smazzate conservate"}),
       Row("BitBtn1", {"&OK", "&O.k.", "&OK", "&OK", "&OK", "&OK", "&Ok"}),
       Row("BitBtn2", {"&Cancel", "&Fortryd ", "&Annuler", "&Annuler", "&Abbrechen", "&Avbryt", "&Annulla"}),
       EmptyRow("Label1"),
       Row("Label2", {"Click the hand you wish to play", "Klik på det spil du ønsker at spille",
                      "Klikk på det spillet du vil spille", "Marquer et cliquer OK pour jouer",
                      "Klicken Sie auf die Hand, die Sie spielen wollen", "Klicka på den giv du vill spela",
                      "Clicca per giocare smazzata desiderata"}),
       Row("Label3", {"Click the hand you wish to delete", "Klik på det spil du ønsker at slette",
                      "Klikk på det spillet du vil slette", "Marquer et cliquer OK pour supprimer",
                      "Klicken Sie auf die hand, die Sie löschen wollen", "Klicka på den giv du vill ta bort",
                      "Clicca per cancellare smazzata"}),
       Row("LabelBoard", {"Board", "Spil", "Spill", "Donne", "Board", "Bricka", "Mano"}),
       Row("LabelComment", {"Comment", "Kommentar", "Kommentar", "Commentaire", "Kommentar", "Kommentar",
                            "Commento"}),
       Row("LabelContract", {"Contract", "Kontrakt", "Kontrakt", "Contrat", "Kontrakt", "Slutbud", "Contratto"}),
       Row("LabelScore", {"Score", "Score", "Score", "Score", "Score", "Score", "Punteggio"}),
       Row("DeleteTitle", {"From file \"Saved Hands\"", "Fra filen \"Gem spil\"", "Fra filen \"Lagre spill\"",
                           "Supprimer une donne par le fichier", "Gespeicherte Hände",
                           "Från filen \"Sparade givar\"", "Dal file con smazzate conservate"})},
      {});
  return texts;
}

TGetSavedHandForm::TGetSavedHandForm(QWidget* owner, board::TIniFile& ini, bool playMode, int language)
    : QDialog(owner), ini_(ini), chooser_(playMode), language_(language) {
  setObjectName(QStringLiteral("GetSavedHandForm"));
  setFixedSize(469, 329);
  setFont(WindowFont());
  auto* panel = new TPanel(this, QStringLiteral("Panel1"), 99);
  panel->SetColour(Teal);
  panel->SetOuterBevel(TPanel::TBevel::Lowered);
  panel->setGeometry(0, 0, 469, 329);

  Label1 = new QLabel(panel);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(49, 15, 400, 18);
  QFont bold = WindowFont();
  bold.setBold(true);
  Label1->setFont(bold);
  Label1->setStyleSheet(QStringLiteral("color: white;"));

  SH = new TSortGridView(panel, chooser_.SH);
  SH->setObjectName(QStringLiteral("SH"));
  SH->setGeometry(20, 41, 417, 192);

  BitBtn1 = new QPushButton(panel);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(264, 254, 92, 24);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(panel);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(112, 254, 92, 24);
  for (QPushButton* button : {BitBtn1, BitBtn2}) button->setFont(bold);

  ChooserTexts().Apply(this, 0);
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    BitBtn1Click();
    accept();
  });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(SH, &TSortGridView::RowDoubleClicked, this, [this](int) {
    if (chooser_.ChoosesOnDoubleClick()) BitBtn1->click();
  });
}

TGetSavedHandForm::~TGetSavedHandForm() { delete SH; }

bool TGetSavedHandForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TGetSavedHandForm::FormActivate() {
  const TMultiLang& texts = ChooserTexts();
  texts.Apply(this, language_);
  auto word = [&](const char* key) { return ToCore(texts.Text(QString::fromLatin1(key), language_)); };
  Label1->setText(texts.Text(chooser_.PlayMode() ? QStringLiteral("Label2") : QStringLiteral("Label3"),
                             language_));
  if (!chooser_.PlayMode()) setWindowTitle(texts.Text(QStringLiteral("DeleteTitle"), language_));
  chooser_.FormActivate({word("LabelBoard"), word("LabelContract"), word("LabelScore"), word("LabelComment")},
                        ini_);
  SH->Refresh();
}

void TGetSavedHandForm::BitBtn1Click() { chooser_.BitBtn1Click(ini_); }

}  // namespace quintrel::table
