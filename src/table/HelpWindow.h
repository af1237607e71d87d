// The help window: shows a help file or a system summary of the data
// folder, an HTML file that opens at its "Contents" anchor, in a text
// browser with Back, Forward and Contents. One window serves the whole
// run; each opening takes the settings' language for its own captions.
#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace quintrel::table {

// The anchor every help file and summary opens at.
inline constexpr const char* ContentsAnchor = "Contents";

class THelpWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* owner);

  // Shows the file at path at its "Contents" anchor and brings the window
  // to the front; false, and nothing shown, when there is no such file.
  bool Open(const QString& path);
  // Back to the "Contents" anchor of the file shown now.
  void ContentsClick();

  QTextBrowser* Browser = nullptr;
  QPushButton* BackButton = nullptr;
  QPushButton* ForwardButton = nullptr;
  QPushButton* ContentsButton = nullptr;

 private:
  QUrl file_;  // the file shown, without its anchor
};

}  // namespace quintrel::table
