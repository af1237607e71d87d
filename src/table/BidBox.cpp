#include "table/BidBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

#include "model/GameState.h"
#include "model/SymbolText.h"
#include "table/ColourValue.h"
#include "table/SymbolDraw.h"

namespace quintrel::table {

namespace {

constexpr const char* StrainLetters = "CDHSN";
constexpr std::int32_t White = 0xFFFFFF, Black = 0x000000, Grey = 0x808080;
constexpr std::int32_t PassGreen = 0x008000, DoubleRed = 0x0000FF, RedoubleBlue = 0xFF0000;
constexpr std::int32_t HighlightYellow = 0x00FFFF, HighlightNavy = 0x800000;
constexpr std::int32_t ButtonGreen = 0x021E3C0F;

// The colours of a call's panel, Help's highlight aside.
void PlainColours(TBidPanel* panel) {
  panel->SetColour(BidPanelColour(panel->Strain()));
  panel->SetFontColour(BidFontColour(panel->Strain()));
}

}  // namespace

std::int32_t BidPanelColour(int strain) {
  switch (strain) {
    case 0: return 0x02B2FF64;
    case 1: return 0x0264B2FF;
    case 2: return 0x02B2B2FF;
    case 3: return 0x02FFB264;
    case 4: return 0x02B2B2B2;
    default: return White;
  }
}

std::int32_t BidFontColour(int strain) {
  switch (strain) {
    case 0: return 0x008000;
    case 1: return 0x02004CFF;
    case 2: return 0x020000FF;
    case 3: return 0x02FF0000;
    case 4: return 0x02000000;
    default: return Black;
  }
}

TBidPanel::TBidPanel(QWidget* parent, const QString& name) : TPanel(parent, name, KeepColourTag) {
  if (name.size() == 2 && name[1] >= QLatin1Char('1') && name[1] <= QLatin1Char('7')) {
    const char* letter = std::strchr(StrainLetters, name[0].toLatin1());
    if (letter && *letter) {
      strain_ = int(letter - StrainLetters);
      level_ = name[1].digitValue();
    }
  }
}

void TBidPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SetOuterBevel(TBevel::Lowered);
  TPanel::mousePressEvent(event);
}

void TBidPanel::mouseReleaseEvent(QMouseEvent* event) {
  SetOuterBevel(TBevel::Raised);
  TPanel::mouseReleaseEvent(event);
}

void TBidPanel::DrawCaption(QPainter& painter) {
  if (level_ == 0) {
    TPanel::DrawCaption(painter);
    return;
  }
  // The level digit in the caption face, then the strain's symbol in the
  // card-symbol font the program chose, both in the panel's text colour.
  QFont plain(FontFamily(PlainTextFace));
  plain.setPointSize(LargeFonts() ? 9 : 11);
  plain.setBold(true);
  const QString digit = QString::number(level_);
  const std::string symbol = SuitSymbol(std::string(1, StrainLetters[strain_]));
  const char32_t unicode = SymbolUnicode(symbol.front(), Game.SymbolFontName);
  const QString suit = QString::fromUcs4(&unicode, 1);
  QFont symbolFont(FontFamily(Game.SymbolFontName));
  symbolFont.setPointSize(plain.pointSize());
  const QFontMetrics digitMetrics(plain), suitMetrics(symbolFont);
  const int width = digitMetrics.horizontalAdvance(digit) + 1 + suitMetrics.horizontalAdvance(suit);
  int x = (this->width() - width) / 2;
  const int baseline = (height() + digitMetrics.ascent() - digitMetrics.descent()) / 2;
  painter.setPen(ColourOf(FontColour()));
  painter.setFont(plain);
  painter.drawText(x, baseline, digit);
  x += digitMetrics.horizontalAdvance(digit) + 1;
  painter.setFont(symbolFont);
  painter.drawText(x, baseline, suit);
}

TBidBox::TBidBox(QWidget* parent) : TPanel(parent, QStringLiteral("BidPad"), 1) {
  setGeometry(646, 104, 183, 305);
  BidTopPanel = new TPanel(this, QStringLiteral("BidTopPanel"));
  BidTopPanel->setGeometry(0, 0, 183, 23);
  auto make = [this](const QString& name, int left, int top, int width) {
    auto* panel = new TBidPanel(this, name);
    panel->setGeometry(left, top, width, 30);
    return panel;
  };
  for (int strain = 0; strain < 5; ++strain)
    for (int level = 1; level <= 7; ++level) {
      TBidPanel* panel = make(QString(QLatin1Char(StrainLetters[strain])) + QString::number(level),
                              5 + 25 * (7 - level), 27 + 32 * strain, 25);
      calls_[strain][level] = panel;
      connect(panel, &TPanel::Clicked, this, [this, panel] { emit CallClicked(panel->objectName()); });
    }
  PassBut = make(QStringLiteral("PassBut"), 5, 193, 174);
  XButDbl = make(QStringLiteral("XButDbl"), 5, 231, 74);
  XButRedbl = make(QStringLiteral("XButRedbl"), 83, 231, 96);
  ButMakeBid = make(QStringLiteral("ButMakeBid"), 5, 269, 117);
  ButHintBid = make(QStringLiteral("ButHintBid"), 126, 269, 53);
  for (TBidPanel* panel : {PassBut, XButDbl, XButRedbl})
    connect(panel, &TPanel::Clicked, this, [this, panel] { emit CallClicked(panel->objectName()); });
  connect(ButMakeBid, &TPanel::Clicked, this, &TBidBox::MakeBidClicked);
  connect(ButHintBid, &TPanel::Clicked, this, &TBidBox::HelpClicked);
  // The Pass panel takes the keyboard focus at every call; keys reach the
  // window's key handling first, so a panel never acts on a key itself.
  PassBut->setFocusPolicy(Qt::StrongFocus);
}

TBidPanel* TBidBox::PanelNamed(const QString& name) const {
  return findChild<TBidPanel*>(name, Qt::FindDirectChildrenOnly);
}

TBidPanel* TBidBox::Panel(TBidCode call) const {
  if (IsContractBid(call)) return calls_[BidStrain(call)][BidLevel(call)];
  if (call == CallPass) return PassBut;
  if (call == CallDouble) return XButDbl;
  if (call == CallRedouble) return XButRedbl;
  return nullptr;
}

void TBidBox::Setup() {
  for (TBidPanel* button : {ButMakeBid, ButHintBid}) {
    button->SetColour(ButtonGreen);
    button->SetFontColour(White);
  }
  for (int strain = 0; strain < 5; ++strain)
    for (int level = 1; level <= 7; ++level) {
      PlainColours(calls_[strain][level]);
      calls_[strain][level]->update();
    }
}

void TBidBox::Show(const board::TBidPadState& pad) {
  for (int strain = 0; strain < 5; ++strain)
    for (int level = 1; level <= 7; ++level) {
      TBidPanel* panel = calls_[strain][level];
      PlainColours(panel);
      panel->setVisible(pad.Shown[strain][level]);
    }
  PassBut->SetColour(PassGreen);
  PassBut->SetFontColour(White);
  XButDbl->setEnabled(pad.DoubleEnabled);
  XButDbl->SetColour(pad.DoubleEnabled ? DoubleRed : Grey);
  XButRedbl->setEnabled(pad.RedoubleEnabled);
  XButRedbl->SetColour(pad.RedoubleEnabled ? RedoubleBlue : Grey);
  for (TBidPanel* panel : {XButDbl, XButRedbl}) panel->SetFontColour(White);
  if (TBidPanel* suggested = Panel(pad.Suggested)) {
    suggested->SetColour(HighlightYellow);
    suggested->SetFontColour(HighlightNavy);
  }
}

}  // namespace quintrel::table
