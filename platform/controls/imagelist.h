#pragma once

#include <QIcon>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace controls {

// The pictures a toolbar refers to by number, counted from 1 (0 is no picture). It is never
// shown. In a window definition its "images" property lists the picture files in order.
class ImageList : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QStringList images READ images WRITE setImages)

 public:
  explicit ImageList(QWidget* parent = nullptr);

  // Adds a picture at the end and returns its number.
  int add(const QIcon& icon);
  int count() const { return static_cast<int>(icons_.size()); }
  // The picture numbered `index`; a null icon outside 1..count().
  QIcon icon(int index) const;
  void clear();

  QStringList images() const { return files_; }
  void setImages(const QStringList& files);

 signals:
  void changed();

 private:
  QList<QIcon> icons_;
  QStringList files_;
};

}  // namespace controls
