#include "table/HandView.h"

#include <QApplication>

#include "model/Clock.h"
#include "model/GameState.h"
#include "table/AppMessages.h"
#include "table/CardDeck.h"

namespace quintrel::table {

TMyCard::TMyCard(QWidget* owner, TSeat seat, int index)
    : TCard(owner), seat_(seat), index_(index) {
  setObjectName(QStringLiteral("Card%1_%2").arg(seat).arg(index));
}

void TMyCard::CardPressed(Qt::MouseButton button, int x, int y) {
  quintrel::CardMouseDown(Game.Hands[seat_], index_, ButtonOf(button), x, y,
                          ProgramClock().Now());
}

void TMyCard::CardMoved(int x, int y) { quintrel::CardMouseMove(Game.Hands[seat_], index_, x, y); }

void TMyCard::CardReleased(Qt::MouseButton button, int, int) {
  const double limit = ClickTimeLimit(QApplication::doubleClickInterval());
  if (quintrel::CardMouseUp(Game.Hands[seat_], index_, ButtonOf(button), ProgramClock().Now(),
                            limit) == TCardRelease::Chosen)
    SendToApplication(WM_CARDCHOSEN);
}

TTableHands::TTableHands(QWidget* owner, const std::array<TImage*, 4>& images)
    : images_(images) {
  for (TSeat seat = 0; seat < 4; ++seat)
    for (int index = 1; index <= 16; ++index) cards_[seat][index] = new TMyCard(owner, seat, index);
  SetHandDisplay(this);
}

TTableHands::~TTableHands() {
  if (&HandDisplay() == this) SetHandDisplay(nullptr);
}

void TTableHands::CardChanged(TSeat seat, int index, bool toFront) {
  if (index < 1 || index > 16) return;
  cards_[seat & 3][index]->Mirror(HandDisplayState.Seats[seat & 3].Cards[index], toFront);
}

void TTableHands::HandPictureChanged(TSeat seat, bool refresh) {
  TImage* image = images_[seat & 3];
  if (!image) return;
  image->SetPicture(ToImage(ComposeHandPicture(HandDisplayState.Seats[seat & 3].Picture,
                                               CardBitmaps().Cells)));
  if (refresh) image->repaint();
}

void TTableHands::DeckColoursChanged(bool lightFaces, std::int32_t backColour, int backDesign) {
  SetCardFaceColours(lightFaces);
  RecolourCardBack(backColour, backDesign);
  RepaintAll();
}

void TTableHands::RepaintAll() {
  for (TSeat seat = 0; seat < 4; ++seat) {
    for (int index = 1; index <= 16; ++index) cards_[seat][index]->update();
    HandPictureChanged(seat, false);
  }
}

void CreateHand(TSeat seat, const TRect& image) {
  const TRect& table = HandDisplayState.TablePanel;
  Game.Hands[seat & 3].Create(seat, true, table.Left, table.Top);
  THandCards& cards = HandDisplayState.Seats[seat & 3];
  cards.Image = image;
  for (int index = 1; index <= 16; ++index) {
    TCardState card;
    card.CornerColor = Game.TableColour;
    card.Left = image.Left;
    card.Top = image.Top;
    cards.Cards[index] = card;
    HandDisplay().CardChanged(seat, index, false);
  }
}

TRect RectOf(const QWidget* widget) {
  const QRect r = widget->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace quintrel::table
