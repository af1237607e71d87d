// The translation table of a window: rows of a component's name and its
// text in each of the seven languages (English, Danish, Norwegian, French,
// German, Swedish, Italian), and one font per language. Applying a
// language gives every row's text of that language to its component:
// caption, hint or list item. An empty text empties the caption; boxes the
// learner types into are left alone, and so are rows whose component the
// window does not have.
#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

class QObject;
class QWidget;

namespace quintrel::table {

inline constexpr int LanguageColumns = 7;
using TTexts = std::array<QString, LanguageColumns>;

// The key of the row that gives the window's own caption.
inline constexpr const char* FormKey = "%Form%";

enum class TRowKind { Caption, Hint, Item };

struct TTextRow {
  QString Key;  // a component's name, or FormKey
  TRowKind Kind = TRowKind::Caption;
  TTexts Texts;
};

struct TLanguageFont {
  QString Face;     // the face name as the layout gives it
  int Charset = 0;  // kept with the face; Qt's fonts are Unicode throughout
};

// A row with its seven texts, in column order.
TTextRow Row(const char* key, std::initializer_list<const char*> texts,
             TRowKind kind = TRowKind::Caption);
// A row known so far in English only: the English text stands in every
// column until the translations are added.
TTextRow EnglishRow(const char* key, const char* english, TRowKind kind = TRowKind::Caption);
// A row whose text is empty in every language.
TTextRow EmptyRow(const char* key);

class TMultiLang {
 public:
  TMultiLang() = default;
  TMultiLang(std::vector<TTextRow> rows, std::array<TLanguageFont, LanguageColumns> fonts);

  // Gives the window the texts and font of language (0..6; any other
  // value is taken as English).
  void Apply(QWidget* form, int language) const;

  // The text of a component's row (its caption row unless kind says
  // otherwise); empty when the table has no such row.
  QString Text(const QString& key, int language, TRowKind kind = TRowKind::Caption) const;
  const std::vector<TTextRow>& Rows() const { return rows_; }
  const TLanguageFont& Font(int language) const;

 private:
  std::vector<TTextRow> rows_;
  std::array<TLanguageFont, LanguageColumns> fonts_{};
};

// Sets the caption, hint or list items of one component; false when the
// component takes no such text.
bool SetComponentCaption(QObject* component, const QString& text);
bool SetComponentHint(QObject* component, const QString& text);
bool SetComponentItems(QObject* component, const std::vector<QString>& items);
// The caption a component shows now (empty for one without a caption).
QString ComponentCaption(const QObject* component);

}  // namespace quintrel::table
