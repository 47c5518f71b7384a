#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QToolBar>

#include "platform/controls/imagelist.h"

class QToolButton;

namespace controls {

// The toolbar of a window: buttons with a caption under a picture from an image list, each
// with a key; separators; drop-down buttons whose menu items each have a caption and a key.
//
// A click on a button raises buttonClicked(key); a click on an item of a drop-down menu raises
// buttonMenuClicked(key). Keys are passed exactly as given. A button or item without a key
// raises nothing, and a drop-down button only opens its menu.
//
// In a window definition the "buttons" property lists the buttons in order, one entry each:
// "caption|key|picture number" for a button (key and number may be left out), "-" for a
// separator, and ">caption|key" for an item of the drop-down menu of the button before it;
// "imageListName" names the window's ImageList.
class Toolbar : public QToolBar {
  Q_OBJECT
  Q_PROPERTY(QStringList buttons READ buttons WRITE setButtons)
  Q_PROPERTY(QString imageListName READ imageListName WRITE setImageListName)

 public:
  explicit Toolbar(QWidget* parent = nullptr);

  void setImageList(ImageList* images);
  ImageList* imageList() const { return images_; }
  QString imageListName() const { return imageListName_; }
  void setImageListName(const QString& name);

  // `image` counts from 1 in the image list; 0 is no picture.
  QAction* addButton(const QString& caption, const QString& key = QString(), int image = 0);
  // Adds an item to a drop-down button's menu (a plain button becomes a drop-down button).
  QAction* addDropDownItem(QAction* button, const QString& caption, const QString& key);
  void clearButtons();

  QStringList buttons() const { return entries_; }
  void setButtons(const QStringList& entries);

  static QString keyOf(const QAction* action);
  // The button with this key, or nullptr.
  QAction* buttonByKey(const QString& key) const;
  QToolButton* buttonWidget(QAction* button) const;

 signals:
  void buttonClicked(const QString& key);
  void buttonMenuClicked(const QString& key);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void applyImages();
  void resolveImageList();

  QPointer<ImageList> images_;
  QString imageListName_;
  QStringList entries_;
};

}  // namespace controls
