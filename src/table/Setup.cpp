#include "table/Setup.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include "model/CardLogic.h"
#include "model/GameState.h"
#include "model/Options.h"
#include "table/Card.h"
#include "table/CardDeck.h"
#include "table/ColourForm.h"
#include "table/ColourValue.h"
#include "table/QtText.h"
#include "table/TableServices.h"
#include "table/Widgets.h"
#include "table/WindowTexts.h"

namespace quintrel::table {

namespace {

constexpr int CardBackItems = 14;  // designs 0..13; design 14 has no item
constexpr std::int32_t StandardWindowColour = 0xC0C0C0;

template <typename T>
T* Place(T* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, int left, int top, int width, int height) {
  return Place(new QPushButton(parent), name, left, top, width, height);
}

QLabel* Label(QWidget* parent, const char* name, int left, int top, int width, int height,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  QLabel* label = Place(new QLabel(parent), name, left, top, width, height);
  label->setAlignment(alignment);
  return label;
}

}  // namespace

TSetupOptions::TSetupOptions(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("SetupOptions"));
  setFixedSize(533, 323);
  panel_ = new TPanel(this, QStringLiteral("Panel1"), 1);
  panel_->setGeometry(0, 0, 533, 323);

  playerNameBox_ = Box("PlayerNameBox", 17, 16, 153, 108);
  NewPlayer = Place(new QLineEdit(playerNameBox_), "NewPlayer", 12, 46, 129, 24);

  QGroupBox* thinking = Box("ThinkingTimeBox", 184, 16, 155, 107);
  SkillSlide = Place(new QScrollBar(Qt::Horizontal, thinking), "SkillSlide", 12, 30, 131, 17);
  SkillSlide->setRange(1, 10);
  SkillSlide->setPageStep(1);
  // The arrow keys set the time too, the right arrow towards "Long".
  SkillSlide->setFocusPolicy(Qt::StrongFocus);
  SkillSlide->setInvertedControls(false);
  SkillBar = Place(new QProgressBar(thinking), "SkillBar", 12, 54, 131, 14);
  SkillBar->setRange(0, 10);
  SkillBar->setTextVisible(false);
  Label(thinking, "Label2", 12, 76, 45, 18);
  SkillLevel = Label(thinking, "SkillLevel", 57, 76, 41, 18, Qt::AlignCenter);
  Label(thinking, "Label1", 98, 76, 45, 18, Qt::AlignRight | Qt::AlignVCenter);

  screenColoursBox_ = Box("SCB", 349, 16, 163, 107);
  StdColorButton = Button(screenColoursBox_, "StdColorButton", 12, 40, 66, 30);
  DarkButton = Button(screenColoursBox_, "DarkButton", 85, 40, 66, 30);

  QGroupBox* faces = Box("CardFaceBox", 17, 144, 154, 108);
  LightCard = Button(faces, "LightCard", 12, 42, 62, 30);
  DarkCard = Button(faces, "DarkCard", 80, 42, 62, 30);

  cardBackBox_ = Box("CBB", 184, 144, 155, 109);
  Label(cardBackBox_, "Label3", 12, 20, 131, 18);
  CardBack = Place(new QComboBox(cardBackBox_), "CardBack", 12, 39, 131, 24);
  for (int i = 0; i < CardBackItems; ++i) CardBack->addItem(QString());
  NewColorButton = Button(cardBackBox_, "NewColorButton", 12, 71, 131, 28);

  CancelBtn = Button(panel_, "CancelBtn", 121, 270, 105, 33);
  OKBtn = Button(panel_, "OKBtn", 309, 270, 105, 33);
  OKBtn->setDefault(true);

  // The texts of the layout are the English column.
  SetupTexts().Apply(this, 0);

  PickColour = [this](std::int32_t current) -> std::optional<std::int32_t> {
    const QColor start = current < 0 ? ColourOf(std::int32_t(BackKeyColour(BackPreview->BackDesign())))
                                     : ColourOf(current);
    // The colour dialog belongs to the preferences: it stands over them,
    // and they stay in view behind it, never behind the main window. Qt's
    // own dialog, so that every desktop stacks it with its owner.
    QColorDialog dialog(start, this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (TableServices().RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return std::nullopt;
    return ValueOf(chosen);
  };

  connect(NewPlayer, &QLineEdit::textChanged, this, [this] { NewPlayerClick(); });
  connect(SkillSlide, &QScrollBar::valueChanged, this, [this] { SkillSlideChange(); });
  connect(CardBack, &QComboBox::activated, this, [this] { CardBackChange(); });
  connect(NewColorButton, &QPushButton::clicked, this, [this] { NewColorButtonClick(); });
  connect(StdColorButton, &QPushButton::clicked, this, [this] { StdColorButtonClick(); });
  connect(DarkButton, &QPushButton::clicked, this, [this] { DarkButtonClick(); });
  connect(LightCard, &QPushButton::clicked, this, [this] { CardsClick(LightCard); });
  connect(DarkCard, &QPushButton::clicked, this, [this] { CardsClick(DarkCard); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

TSetupOptions::~TSetupOptions() = default;

QGroupBox* TSetupOptions::Box(const char* name, int left, int top, int width, int height) {
  return Place(new QGroupBox(panel_), name, left, top, width, height);
}

void TSetupOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog is set up once, when it first shows: showing it again after
  // a colour dialog or a message box must not undo what was chosen.
  if (!activated_) {
    activated_ = true;
    FormActivate();
  }
}

void TSetupOptions::FormActivate() {
  const TOptionsRec& options = Game.Options;
  savedOptions_ = options;
  savedTableColour_ = Game.TableColour;
  for (int design = 0; design < BackDesigns; ++design) savedBackKeys_[design] = BackKeyColour(design);

  SetupTexts().Apply(this, options.Language);
  BackChanged = false;
  CardBack->setCurrentIndex(options.DeckBack < CardBackItems ? options.DeckBack : -1);
  SetUpCards();
  NewPlayer->setText(FromCore(PlayerNameText(options)));
  // The slider keeps within 1..10: a stored time outside shows as the
  // nearer end.
  SkillSlide->setValue(options.ThinkTime);
  SkillSlideChange();
  HueButtons();
  ColourForm(this, true);
}

void TSetupOptions::SetUpCards() {
  const std::int32_t corner = Game.Options.ScreenColors[1];
  const int top = cardBackBox_->y() + (cardBackBox_->height() - CardHeight) / 2;

  BackPreview = new TCard(this);
  BackPreview->setObjectName(QStringLiteral("BackPreview"));
  BackPreview->SetHoldPaint(true);
  BackPreview->SetSuit(Hearts);
  BackPreview->SetRank(11);
  BackPreview->move(screenColoursBox_->x(), top);
  BackPreview->SetShowBack(true);
  BackPreview->SetBackDesign(Game.Options.DeckBack);
  BackPreview->SetBackColor(Game.Options.DeckBackColor);
  BackPreview->SetCornerColor(corner);
  BackPreview->show();
  BackPreview->raise();
  BackPreview->SetHoldPaint(false);

  FacePreview = new TCard(this);
  FacePreview->setObjectName(QStringLiteral("FacePreview"));
  FacePreview->SetHoldPaint(true);
  FacePreview->SetSuit(Hearts);
  FacePreview->SetRank(11);
  FacePreview->move(screenColoursBox_->x() + screenColoursBox_->width() - CardWidth, top);
  FacePreview->SetShowBack(false);
  FacePreview->SetCornerColor(corner);
  FacePreview->show();
  FacePreview->raise();
  FacePreview->SetHoldPaint(false);
}

void TSetupOptions::SkillSlideChange() {
  SkillBar->setValue(SkillSlide->value());
  SkillLevel->setText(QString::number(SkillSlide->value()));
}

void TSetupOptions::CardBackChange() {
  const int index = CardBack->currentIndex();
  if (index < 0 || !BackPreview) return;
  BackPreview->SetBackDesign(TRank(index));
  BackPreview->SetBackColor(NoColour);
  BackChanged = true;
  BackPreview->Paint();
  BackPreview->repaint();
}

void TSetupOptions::NewColorButtonClick() {
  if (!BackPreview || !PickColour) return;
  const std::optional<std::int32_t> colour = PickColour(BackPreview->BackColor());
  if (!colour) return;
  BackPreview->SetBackColor(*colour);
  RecolourCardBack(*colour, BackPreview->BackDesign());
  BackChanged = true;
  BackPreview->Paint();
  BackPreview->repaint();
}

void TSetupOptions::StdColorButtonClick() {
  DefaultColours();
  HueButtons();
  ColourForm(this, true);
}

void TSetupOptions::DarkButtonClick() {
  Game.Options.ScreenColors = DarkScreenColours;
  HueButtons();
  ColourForm(this, true);
}

void TSetupOptions::CardsClick(QPushButton* sender) {
  Game.Options.LightFaces = sender && sender->objectName() == QLatin1String("DarkCard") ? 0 : 1;
  SetCardFaceColours(Game.Options.LightFaces != 0);
  HueButtons();
  if (FacePreview) {
    FacePreview->SetSuit(Spades);
    FacePreview->SetSuit(Hearts);
    FacePreview->repaint();
  }
}

void TSetupOptions::HueButtons() {
  DarkCard->setEnabled(Game.Options.LightFaces != 0);
  LightCard->setEnabled(!DarkCard->isEnabled());
  const bool standard = Game.Options.ScreenColors[0] == StandardWindowColour;
  StdColorButton->setEnabled(!standard);
  DarkButton->setEnabled(standard);
}

void TSetupOptions::NewPlayerClick() {
  SetPlayerName(Game.Options, ToCore(NewPlayer->text().left(PlayerNameMax)));
}

void TSetupOptions::OKBtnClick() {
  TOptionsRec& options = Game.Options;
  if (PlayerNameText(options).empty()) {
    TableServices().ShowMessage(MakeMessage(TMsg::NewPlayerName));
    return;
  }
  options.ThinkTime = std::uint8_t(SkillBar->value());
  // Design 14 has no item: with no item chosen the stored design stays.
  if (CardBack->currentIndex() >= 0) options.DeckBack = std::uint8_t(CardBack->currentIndex());
  options.DeckBackColor = BackPreview->BackColor();
  const TIoResult saved = SaveOptions();
  if (!saved) TableServices().ShowMessage(saved.Problem);
  accept();
}

void TSetupOptions::done(int result) {
  if (!closed_) {
    closed_ = true;
    setResult(result);
    FormClose();
  }
  QDialog::done(result);
}

void TSetupOptions::FormClose() {
  if (result() != QDialog::Accepted && activated_) {
    // Cancel: everything the dialog changed goes back as it was.
    Game.Options = savedOptions_;
    Game.TableColour = savedTableColour_;
    SetCardFaceColours(savedOptions_.LightFaces != 0);
    for (int design = 0; design < BackDesigns; ++design)
      if (BackKeyColour(design) != savedBackKeys_[design])
        RecolourCardBack(std::int32_t(savedBackKeys_[design]), design);
  }
  delete BackPreview;
  delete FacePreview;
  BackPreview = FacePreview = nullptr;
}

}  // namespace quintrel::table
