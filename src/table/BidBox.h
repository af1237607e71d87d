// The bid box: one row of call panels per strain (level 7 at the left),
// the Pass, double and redouble panels, and the Make Bid and Help buttons.
// It shows the bid box state the auction keeps (board/BoardState.h) and
// reports clicks; the auction decides what a click does.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "board/BoardState.h"
#include "table/Widgets.h"

namespace quintrel::table {

// Background and text colours of a strain's call panels ($00BBGGRR, with
// the palette-relative mark of the layout); any other strain white on black.
std::int32_t BidPanelColour(int strain);
std::int32_t BidFontColour(int strain);

// A panel of the bid box: pressed in while the mouse button is down. A call
// panel ("C1" .. "N7") draws its level digit and its strain's symbol.
class TBidPanel final : public TPanel {
  Q_OBJECT

 public:
  TBidPanel(QWidget* parent, const QString& name);
  // 0 for the panels that are no call panels.
  int Level() const { return level_; }
  int Strain() const { return strain_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void DrawCaption(QPainter& painter) override;

 private:
  int level_ = 0;
  int strain_ = 5;
};

class TBidBox final : public TPanel {
  Q_OBJECT

 public:
  explicit TBidBox(QWidget* parent);

  TBidPanel* CallPanel(int strain, int level) const { return calls_[strain][level]; }
  // The panel of a call's name ("C1" .. "N7", "PassBut", "XButDbl", ...).
  TBidPanel* PanelNamed(const QString& name) const;
  TBidPanel* Panel(TBidCode call) const;

  // The colours and fonts the bid box always has.
  void Setup();
  // The bid box as the auction state says: the bids above the last one,
  // the double panels, and Help's highlight.
  void Show(const board::TBidPadState& pad);

  TPanel* BidTopPanel = nullptr;
  TBidPanel* PassBut = nullptr;
  TBidPanel* XButDbl = nullptr;
  TBidPanel* XButRedbl = nullptr;
  TBidPanel* ButMakeBid = nullptr;
  TBidPanel* ButHintBid = nullptr;

 signals:
  // A call panel, Pass, or a double panel was clicked: its name.
  void CallClicked(const QString& name);
  void MakeBidClicked();
  void HelpClicked();

 private:
  std::array<std::array<TBidPanel*, 8>, 5> calls_{};
};

}  // namespace quintrel::table
