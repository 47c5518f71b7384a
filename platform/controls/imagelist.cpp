/*
 * Holds icons that callers number from 1 and the list from 0, and emits changed() after each add,
 * clear or reload.
 */
#include "platform/controls/imagelist.h"

namespace controls {

ImageList::ImageList(QWidget* parent) : QWidget(parent) {
  setVisible(false);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Leaves files_ alone, so images() does not list this picture.
int ImageList::add(const QIcon& icon) {
  icons_.append(icon);
  emit changed();
  return count();
}

QIcon ImageList::icon(int index) const {
  if (index < 1 || index > count()) return QIcon();
  return icons_[index - 1];
}

void ImageList::clear() {
  icons_.clear();
  files_.clear();
  emit changed();
}

void ImageList::setImages(const QStringList& files) {
  files_ = files;
  icons_.clear();
  for (const QString& file : files) icons_.append(QIcon(file));
  emit changed();
}

}  // namespace controls
