#include "table/MultiLang.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include "table/SymbolDraw.h"
#include "table/Widgets.h"

namespace quintrel::table {

namespace {

int Column(int language) { return language >= 0 && language < LanguageColumns ? language : 0; }

QObject* FindComponent(QWidget* form, const QString& name) {
  if (form->objectName() == name) return form;
  return form->findChild<QObject*>(name);
}

}  // namespace

TTextRow Row(const char* key, std::initializer_list<const char*> texts, TRowKind kind) {
  TTextRow row{QString::fromUtf8(key), kind, {}};
  int column = 0;
  for (const char* text : texts)
    if (column < LanguageColumns) row.Texts[column++] = QString::fromUtf8(text);
  return row;
}

TTextRow EnglishRow(const char* key, const char* english, TRowKind kind) {
  TTextRow row{QString::fromUtf8(key), kind, {}};
  row.Texts.fill(QString::fromUtf8(english));
  return row;
}

TTextRow EmptyRow(const char* key) { return TTextRow{QString::fromUtf8(key), TRowKind::Caption, {}}; }

TMultiLang::TMultiLang(std::vector<TTextRow> rows,
                       std::array<TLanguageFont, LanguageColumns> fonts)
    : rows_(std::move(rows)), fonts_(std::move(fonts)) {}

const TLanguageFont& TMultiLang::Font(int language) const { return fonts_[Column(language)]; }

QString TMultiLang::Text(const QString& key, int language, TRowKind kind) const {
  for (const TTextRow& row : rows_)
    if (row.Key == key && row.Kind == kind) return row.Texts[Column(language)];
  return {};
}

bool SetComponentCaption(QObject* component, const QString& text) {
  if (qobject_cast<QLineEdit*>(component)) return false;  // the learner types there
  if (auto* action = qobject_cast<QAction*>(component)) {
    // A menu line's caption "-" is what makes it a line: a line shows no
    // text, which the style would draw beside it.
    if (!action->isSeparator()) action->setText(text);
  } else if (auto* menu = qobject_cast<QMenu*>(component)) {
    menu->setTitle(text);
  } else if (auto* box = qobject_cast<QGroupBox*>(component)) {
    box->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(component)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(component)) {
    label->setText(text);
  } else if (auto* panel = qobject_cast<TPanel*>(component)) {
    panel->SetCaption(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(component)) {
    if (combo->isEditable()) return false;
    if (combo->count() == 0)
      combo->addItem(text);
    else
      combo->setItemText(0, text);
  } else if (auto* widget = qobject_cast<QWidget*>(component); widget && widget->isWindow()) {
    widget->setWindowTitle(text);
  } else {
    return false;
  }
  return true;
}

QString ComponentCaption(const QObject* component) {
  if (auto* action = qobject_cast<const QAction*>(component)) return action->text();
  if (auto* menu = qobject_cast<const QMenu*>(component)) return menu->title();
  if (auto* box = qobject_cast<const QGroupBox*>(component)) return box->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(component)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(component)) return label->text();
  if (auto* panel = qobject_cast<const TPanel*>(component)) return panel->Caption();
  if (auto* edit = qobject_cast<const QLineEdit*>(component)) return edit->text();
  if (auto* widget = qobject_cast<const QWidget*>(component); widget && widget->isWindow())
    return widget->windowTitle();
  return {};
}

bool SetComponentHint(QObject* component, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(component)) {
    action->setToolTip(text);
    action->setStatusTip(text);
    return true;
  }
  if (auto* widget = qobject_cast<QWidget*>(component)) {
    widget->setToolTip(text);
    return true;
  }
  return false;
}

bool SetComponentItems(QObject* component, const std::vector<QString>& items) {
  auto* combo = qobject_cast<QComboBox*>(component);
  if (!combo || combo->isEditable()) return false;
  const int current = combo->currentIndex();
  const bool blocked = combo->blockSignals(true);
  for (int i = 0; i < int(items.size()); ++i) {
    if (i < combo->count())
      combo->setItemText(i, items[i]);
    else
      combo->addItem(items[i]);
  }
  combo->setCurrentIndex(current);
  combo->blockSignals(blocked);
  return true;
}

void TMultiLang::Apply(QWidget* form, int language) const {
  const int column = Column(language);
  QFont font = WindowFont();
  font.setFamily(FontFamily(fonts_[column].Face.toStdString()));
  form->setFont(font);

  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const TTextRow& row = rows_[i];
    const QString name = row.Key == QLatin1String(FormKey) ? form->objectName() : row.Key;
    QObject* component = row.Key == QLatin1String(FormKey) ? form : FindComponent(form, name);
    if (!component) continue;
    switch (row.Kind) {
      case TRowKind::Caption: {
        // A caption row followed by item rows gives the list of a list
        // component: its own text is the first item.
        std::vector<QString> items{row.Texts[column]};
        std::size_t next = i + 1;
        while (next < rows_.size() && rows_[next].Kind == TRowKind::Item &&
               rows_[next].Key == row.Key)
          items.push_back(rows_[next++].Texts[column]);
        if (items.size() > 1 && SetComponentItems(component, items)) break;
        if (row.Key == QLatin1String(FormKey))
          form->setWindowTitle(row.Texts[column]);
        else
          SetComponentCaption(component, row.Texts[column]);
        break;
      }
      case TRowKind::Hint:
        SetComponentHint(component, row.Texts[column]);
        break;
      case TRowKind::Item:
        break;  // taken with the caption row above
    }
  }
}

}  // namespace quintrel::table
