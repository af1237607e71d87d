// The preferences dialog: the player's name, the thinking time, the screen
// colours, light or dark card faces and the card back's design and colour,
// with a card back and a card face as live previews. OK saves the settings
// file; Cancel undoes everything the dialog changed (the settings record,
// the card pictures and the table colour), so nothing it showed lingers.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "model/OptionsRec.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace quintrel::table {

class TCard;
class TPanel;

// The dark set of screen colours (palette-relative values).
inline constexpr std::array<std::int32_t, 4> DarkScreenColours = {0x02A4A4A4, 0x02808040,
                                                                  0x02C0C0C0, 0x02804000};

class TSetupOptions final : public QDialog {
  Q_OBJECT

 public:
  // OK with no name asks for one (the message NewPlayerName).
  explicit TSetupOptions(QWidget* owner);
  ~TSetupOptions() override;

  // Asks the learner for a colour; nothing when the choice is cancelled.
  // Replaceable so that tests can answer.
  std::function<std::optional<std::int32_t>(std::int32_t current)> PickColour;

  // The dialog's handlers, by the names of what they serve.
  void FormActivate();
  void SetUpCards();
  void SkillSlideChange();
  void CardBackChange();
  void NewColorButtonClick();
  void StdColorButtonClick();
  void DarkButtonClick();
  void CardsClick(QPushButton* sender);
  void HueButtons();
  void NewPlayerClick();
  void OKBtnClick();
  void FormClose();

  // Components, for the window that opens the dialog and for tests.
  QLineEdit* NewPlayer = nullptr;
  QScrollBar* SkillSlide = nullptr;
  QProgressBar* SkillBar = nullptr;
  QLabel* SkillLevel = nullptr;
  QPushButton* StdColorButton = nullptr;
  QPushButton* DarkButton = nullptr;
  QPushButton* LightCard = nullptr;
  QPushButton* DarkCard = nullptr;
  QComboBox* CardBack = nullptr;
  QPushButton* NewColorButton = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  TCard* BackPreview = nullptr;
  TCard* FacePreview = nullptr;
  bool BackChanged = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QGroupBox* Box(const char* name, int left, int top, int width, int height);

  TPanel* panel_ = nullptr;
  QGroupBox* playerNameBox_ = nullptr;
  QGroupBox* screenColoursBox_ = nullptr;
  QGroupBox* cardBackBox_ = nullptr;
  bool activated_ = false;
  bool closed_ = false;

  // What the dialog may change before OK, as it was when it opened.
  TOptionsRec savedOptions_;
  std::int32_t savedTableColour_ = 0;
  std::array<std::uint32_t, 15> savedBackKeys_{};
};

}  // namespace quintrel::table
