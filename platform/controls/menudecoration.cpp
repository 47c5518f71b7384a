/*
 * Finds a window's menu items by object name, gives them their pictures and puts a shared style on
 * the window's menus that fixes the picture size. Names and pictures collect in icons_, and the
 * setters only queue a pass, so several properties set in a row cost one. apply() starts from
 * icons_ each time, so repeated passes do not build on their own results. It also hooks the
 * window's Show event, which brings the next pass.
 */
#include "platform/controls/menudecoration.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

namespace controls {

namespace {

// Menus draw their pictures at the small-icon size of their style.
class MenuPictureStyle : public QProxyStyle {
 public:
  explicit MenuPictureStyle(int size) : size_(size) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_SmallIconSize) return size_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  int size_;
};

// One style per picture size for the whole program; menus of many windows share it, and it
// lives as long as the application.
QStyle* menuStyle(int size) {
  static QHash<int, QPointer<QStyle>> styles;
  // The QPointer turns null once its style is destroyed, so a dead style is not handed out.
  // QWidget::setStyle takes no ownership, hence the application as parent.
  QPointer<QStyle>& style = styles[size];
  if (!style) {
    style = new MenuPictureStyle(size);
    style->setParent(qApp);
  }
  return style;
}

bool inMenuBar(const QAction* action) {
  for (const QObject* user : action->associatedObjects())
    if (qobject_cast<const QMenuBar*>(user)) return true;
  return false;
}

}  // namespace

MenuDecoration::MenuDecoration(QWidget* parent) : QWidget(parent) {
  // Hidden explicitly, since Qt would otherwise show this child together with its window.
  setVisible(false);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  scheduleApply();
}

MenuDecoration::MenuDecoration(QWidget* window, const QHash<QString, QIcon>& icons,
                               int pictureSize)
    : MenuDecoration(window) {
  icons_ = icons;
  size_ = pictureSize > 0 ? pictureSize : size_;
  // The delegated constructor has already queued a pass. This one decorates at once what the
  // window holds now; the queued one picks up menus added before the event loop runs again.
  apply();
}

void MenuDecoration::setPictureSize(int pixels) {
  if (pixels <= 0) return;
  size_ = pixels;
  scheduleApply();
}

void MenuDecoration::setPictures(const QStringList& entries) {
  pictureEntries_ = entries;
  for (const QString& entry : entries) {
    // In "mnuclientes|:/icons/clientes.svg" the bar is at 11, so the first 11 characters are the
    // name and the rest is the file. An entry without a bar (-1) or with nothing before it (0) is
    // skipped.
    const int bar = entry.indexOf(QLatin1Char('|'));
    if (bar <= 0) continue;
    icons_.insert(entry.left(bar).trimmed(), QIcon(entry.mid(bar + 1).trimmed()));
  }
  scheduleApply();
}

void MenuDecoration::scheduleApply() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    scheduled_ = false;
    apply();
  });
}

namespace {

// The picture of an item with a check mark: the style draws a checked item with a picture as a
// faint frame around the picture, so the checked state carries a tick of its own over the
// picture's corner.
QIcon withCheckMark(const QIcon& icon, int size) {
  const QPixmap plain = icon.pixmap(size, size);
  QPixmap checked = plain.copy();
  {
    QPainter painter(&checked);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter works in logical units, so pixels are divided by the ratio. At 16 pixels and
    // ratio 1 the badge starts at 7.2 and is 8.8 wide, with a tick 1.6 thick.
    const qreal w = checked.width() / checked.devicePixelRatio();
    const qreal h = checked.height() / checked.devicePixelRatio();
    const QRectF badge(w * 0.45, h * 0.45, w * 0.55, h * 0.55);
    painter.setPen(QPen(Qt::white, qMax(1.0, w / 16)));
    painter.setBrush(QColor(0x1e, 0x8c, 0x3a));
    painter.drawEllipse(badge.adjusted(1, 1, -1, -1));
    QPen tick(Qt::white, qMax(1.5, w / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(tick);
    const QPointF a(badge.left() + badge.width() * 0.27, badge.top() + badge.height() * 0.52);
    const QPointF b(badge.left() + badge.width() * 0.45, badge.top() + badge.height() * 0.70);
    const QPointF c(badge.left() + badge.width() * 0.75, badge.top() + badge.height() * 0.32);
    painter.drawPolyline(QVector<QPointF>{a, b, c});
  }
  QIcon result;
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
    result.addPixmap(plain, mode, QIcon::Off);
    result.addPixmap(checked, mode, QIcon::On);
  }
  // Both states take the same greyed picture, so a disabled item shows no tick even when checked.
  result.addPixmap(icon.pixmap(size, size, QIcon::Disabled), QIcon::Disabled, QIcon::Off);
  result.addPixmap(icon.pixmap(size, size, QIcon::Disabled), QIcon::Disabled, QIcon::On);
  return result;
}

}  // namespace

void MenuDecoration::apply() {
  QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
  if (!window) return;
  if (watchedWindow_ != window) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    window->installEventFilter(this);
  }

  for (auto it = icons_.cbegin(); it != icons_.cend(); ++it) {
    if (it.key().isEmpty()) continue;
    QList<QAction*> actions = window->findChildren<QAction*>(it.key());
    // An item that opens a submenu is reached through the QMenu's name, because its action belongs
    // to the menu.
    for (QMenu* menu : window->findChildren<QMenu*>(it.key())) actions.append(menu->menuAction());
    for (QAction* action : actions)
      if (!inMenuBar(action))
        action->setIcon(action->isCheckable() ? withCheckMark(it.value(), size_) : it.value());
  }

  QStyle* style = menuStyle(size_);
  for (QMenu* menu : window->findChildren<QMenu*>())
    if (menu->style() != style) menu->setStyle(style);
}

bool MenuDecoration::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::Show) apply();
  return QWidget::eventFilter(watched, event);
}

}  // namespace controls
