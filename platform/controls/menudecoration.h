#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace controls {

// Pictures beside menu items. Given the names of menu items (a QAction's object name, or a
// QMenu's name for the item that opens it) and a picture for each, it sets each named item's
// picture and makes the menus of its window draw pictures `pictureSize` pixels square. Names
// that match no menu item of the window have no effect. The items of a menu bar itself keep
// their captions without a picture (a menu bar would show the picture in place of the caption).
//
// In a window definition it is a hidden widget of the window with the properties pictureSize
// and pictures, one entry per item written as "item name|picture file", e.g.
// "mnuclientes|:/icons/clientes.svg". In code:
//   new MenuDecoration(this, {{"mnuclientes", QIcon(":/icons/clientes.svg")}}, 24);
class MenuDecoration : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int pictureSize READ pictureSize WRITE setPictureSize)
  Q_PROPERTY(QStringList pictures READ pictures WRITE setPictures)

 public:
  explicit MenuDecoration(QWidget* parent = nullptr);
  MenuDecoration(QWidget* window, const QHash<QString, QIcon>& icons, int pictureSize);

  int pictureSize() const { return size_; }
  void setPictureSize(int pixels);
  QStringList pictures() const { return pictureEntries_; }
  void setPictures(const QStringList& entries);

  // Decorates the menus of the window now. It also runs by itself once the window definition
  // is in place and each time the window is shown, so menus made later are covered.
  void apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scheduleApply();

  int size_ = 16;
  QStringList pictureEntries_;
  QHash<QString, QIcon> icons_;
  bool scheduled_ = false;
  QWidget* watchedWindow_ = nullptr;
};

}  // namespace controls
