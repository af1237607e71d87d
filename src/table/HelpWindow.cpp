#include "table/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "model/GameState.h"
#include "table/WindowTexts.h"

namespace quintrel::table {

namespace {

QPushButton* Button(QWidget* parent, QHBoxLayout* row, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

QUrl AtContents(QUrl file) {
  file.setFragment(QString::fromLatin1(ContentsAnchor));
  return file;
}

}  // namespace

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  resize(640, 720);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  BackButton = Button(this, row, "BackButton");
  ForwardButton = Button(this, row, "ForwardButton");
  ContentsButton = Button(this, row, "ContentsButton");
  row->addStretch(1);
  layout->addLayout(row);
  Browser = new QTextBrowser(this);
  Browser->setObjectName(QStringLiteral("Browser"));
  Browser->setOpenExternalLinks(false);
  layout->addWidget(Browser, 1);

  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);
  connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QWidget::setEnabled);
  connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(ForwardButton, &QPushButton::clicked, Browser, &QTextBrowser::forward);
  connect(ContentsButton, &QPushButton::clicked, this, [this] { ContentsClick(); });
  // A link into another file makes that file the one Contents leads to.
  connect(Browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& source) {
    file_ = source.adjusted(QUrl::RemoveFragment);
  });
  HelpTexts().Apply(this, 0);
}

bool THelpWindow::Open(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) return false;
  HelpTexts().Apply(this, Game.Options.Language);
  file_ = QUrl::fromLocalFile(info.absoluteFilePath());
  Browser->setSource(AtContents(file_));
  show();
  raise();
  activateWindow();
  return true;
}

void THelpWindow::ContentsClick() {
  if (!file_.isEmpty()) Browser->setSource(AtContents(file_));
}

}  // namespace quintrel::table
