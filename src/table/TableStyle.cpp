#include "table/TableStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace quintrel::table {

namespace {
constexpr int IconGap = 4;
}

TTableStyle::TTableStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TTableStyle::drawControl(ControlElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element != CE_MenuBarItem || !item || item->icon.isNull()) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The item's background and caption as usual, then the bitmap before
  // the caption.
  QStyleOptionMenuItem plain(*item);
  plain.icon = QIcon();
  const int iconSize = pixelMetric(PM_SmallIconSize, option, widget);
  plain.rect.setLeft(item->rect.left() + iconSize + IconGap);
  QStyleOptionMenuItem background(*item);
  background.icon = QIcon();
  background.text.clear();
  QProxyStyle::drawControl(element, &background, painter, widget);
  QProxyStyle::drawControl(element, &plain, painter, widget);
  const QPixmap pixmap = item->icon.pixmap(iconSize, iconSize);
  const int top = item->rect.top() + (item->rect.height() - pixmap.height()) / 2;
  painter->drawPixmap(item->rect.left() + IconGap, top, pixmap);
}

QSize TTableStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& size, const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (type == CT_MenuBarItem && item && !item->icon.isNull()) {
    // The menu bar measured only the bitmap: make room for the caption.
    QString text = item->text;
    text.remove(QLatin1Char('&'));
    result.rwidth() += item->fontMetrics.horizontalAdvance(text) + 2 * IconGap;
  }
  return result;
}

int TTableStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return HintPause;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void InstallTableStyle() {
  if (!dynamic_cast<TTableStyle*>(QApplication::style())) QApplication::setStyle(new TTableStyle);
}

}  // namespace quintrel::table
