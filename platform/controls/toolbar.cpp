/*
 * Builds tool buttons and their drop-down menus from text entries and reports clicks by key. Each
 * action carries its key as data and its picture number as a property, so pictures can be set
 * again whenever the image list changes or is replaced. The list can be given directly or by name;
 * a name is looked up when set and again when the toolbar is shown.
 */
#include "platform/controls/toolbar.h"

#include <QMenu>
#include <QToolButton>

namespace controls {

namespace {

const char kImageProperty[] = "toolbarImage";

}  // namespace

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setMovable(false);
  setFloatable(false);
}

void Toolbar::setImageList(ImageList* images) {
  // Without this, a replaced list would go on triggering applyImages().
  if (images_) disconnect(images_, nullptr, this, nullptr);
  images_ = images;
  if (images_) connect(images_, &ImageList::changed, this, &Toolbar::applyImages);
  applyImages();
}

void Toolbar::setImageListName(const QString& name) {
  imageListName_ = name;
  resolveImageList();
}

void Toolbar::resolveImageList() {
  if (imageListName_.isEmpty() || (images_ && images_->objectName() == imageListName_)) return;
  if (ImageList* found = window()->findChild<ImageList*>(imageListName_)) setImageList(found);
}

void Toolbar::showEvent(QShowEvent* event) {
  resolveImageList();
  QToolBar::showEvent(event);
}

void Toolbar::applyImages() {
  for (QAction* action : actions()) {
    const int image = action->property(kImageProperty).toInt();
    // A button with number 0 keeps whatever icon it has; numbered ones lose theirs when there is
    // no list.
    if (image > 0) action->setIcon(images_ ? images_->icon(image) : QIcon());
  }
}

QString Toolbar::keyOf(const QAction* action) {
  return action ? action->data().toString() : QString();
}

QAction* Toolbar::addButton(const QString& caption, const QString& key, int image) {
  auto* action = new QAction(caption, this);
  action->setData(key);
  action->setProperty(kImageProperty, image);
  if (image > 0 && images_) action->setIcon(images_->icon(image));
  connect(action, &QAction::triggered, this, [this, action] {
    const QString key = keyOf(action);
    // A button with a menu stays silent here, as its items report through buttonMenuClicked
    // instead.
    if (!key.isEmpty() && !action->menu()) emit buttonClicked(key);
  });
  addAction(action);
  return action;
}

QAction* Toolbar::addDropDownItem(QAction* button, const QString& caption, const QString& key) {
  if (!button || !actions().contains(button)) return nullptr;
  if (!button->menu()) {
    button->setMenu(new QMenu(this));
    if (QToolButton* widget = buttonWidget(button))
      widget->setPopupMode(QToolButton::InstantPopup);
  }
  QAction* item = button->menu()->addAction(caption);
  item->setData(key);
  connect(item, &QAction::triggered, this, [this, item] {
    const QString key = keyOf(item);
    if (!key.isEmpty()) emit buttonMenuClicked(key);
  });
  return item;
}

void Toolbar::clearButtons() {
  // Copied before clear(), which takes the actions off the bar without deleting them. Deletion is
  // deferred, so a click handler may rebuild the bar while its own action is still signalling.
  const QList<QAction*> old = actions();
  clear();
  for (QAction* action : old) {
    if (action->menu() && action->menu()->parent() == this) action->menu()->deleteLater();
    if (action->parent() == this) action->deleteLater();
  }
  entries_.clear();
}

void Toolbar::setButtons(const QStringList& entries) {
  clearButtons();
  QAction* last = nullptr;
  for (const QString& entry : entries) {
    if (entry.trimmed() == QLatin1String("-")) {
      addSeparator();
      // A ">" entry straight after a separator has no button to join, and addDropDownItem()
      // ignores it.
      last = nullptr;
      continue;
    }
    if (entry.startsWith(QLatin1Char('>'))) {
      const QStringList parts = entry.mid(1).split(QLatin1Char('|'));
      addDropDownItem(last, parts.value(0), parts.value(1));
      continue;
    }
    const QStringList parts = entry.split(QLatin1Char('|'));
    // Missing parts read as empty, so "Save|save" gets number 0 and no picture.
    last = addButton(parts.value(0), parts.value(1), parts.value(2).trimmed().toInt());
  }
  // Stored last because clearButtons() empties entries_.
  entries_ = entries;
}

QAction* Toolbar::buttonByKey(const QString& key) const {
  for (QAction* action : actions())
    if (!action->isSeparator() && keyOf(action) == key) return action;
  return nullptr;
}

QToolButton* Toolbar::buttonWidget(QAction* button) const {
  return qobject_cast<QToolButton*>(widgetForAction(button));
}

}  // namespace controls
