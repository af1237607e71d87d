// The hands on the table window: every seat's sixteen card controls and
// its hand image. The core lays the hands out and keeps the state of every
// control (model/HandDisplay.h); TTableHands is the window's side of that:
// it mirrors each control's state into its widget, shows each hand's
// picture, and passes the mouse on a card back to the core.
#pragma once

#include <array>

#include "model/HandDisplay.h"
#include "table/Card.h"
#include "table/Widgets.h"

namespace quintrel::table {

// A card of a hand: control `Index` (1..16) of the hand of `Seat`.
class TMyCard final : public TCard {
  Q_OBJECT

 public:
  TMyCard(QWidget* owner, TSeat seat, int index);
  TSeat Seat() const { return seat_; }
  int Index() const { return index_; }

 protected:
  void CardPressed(Qt::MouseButton button, int x, int y) override;
  void CardMoved(int x, int y) override;
  void CardReleased(Qt::MouseButton button, int x, int y) override;

 private:
  TSeat seat_;
  int index_;
};

class TTableHands final : public THandDisplay {
 public:
  // Creates the four hands' card controls on owner and installs itself as
  // the core's hand display; images are the hand areas North to West.
  TTableHands(QWidget* owner, const std::array<TImage*, 4>& images);
  ~TTableHands() override;
  TTableHands(const TTableHands&) = delete;
  TTableHands& operator=(const TTableHands&) = delete;

  void CardChanged(TSeat seat, int index, bool toFront) override;
  void HandPictureChanged(TSeat seat, bool refresh) override;
  void DeckColoursChanged(bool lightFaces, std::int32_t backColour, int backDesign) override;

  TMyCard* Card(TSeat seat, int index) const { return cards_[seat & 3][index]; }
  TImage* Image(TSeat seat) const { return images_[seat & 3]; }
  // Every card and hand picture drawn again from the card pictures.
  void RepaintAll();

 private:
  std::array<TImage*, 4> images_;
  std::array<std::array<TMyCard*, 17>, 4> cards_{};
};

// The hand object of a seat as the window creates it: seats around it, its
// name and side, no card held, and the place where its played card lies,
// from the table panel's rectangle. Its sixteen controls start hidden at
// the image's top-left corner.
void CreateHand(TSeat seat, const TRect& image);

// The window rectangle of a widget, relative to the window that holds the
// hands (the parent of the card controls).
TRect RectOf(const QWidget* widget);

}  // namespace quintrel::table
