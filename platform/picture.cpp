#include "platform/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace picture {

namespace {

// Whether GIF data hold every block they begin: the colour tables, and the data of each
// extension and each picture up to the empty block that ends them. Data that end where a next
// block would begin are whole, the last byte (the trailer) left out or not.
bool gifIsWhole(const QByteArray& data) {
  const auto byte = [&](qsizetype at) { return static_cast<uchar>(data[at]); };
  const auto colourTable = [](uchar flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
  constexpr qsizetype kScreenDescriptorEnd = 13;
  if (data.size() < kScreenDescriptorEnd) return false;
  qsizetype at = kScreenDescriptorEnd + colourTable(byte(10));
  // Steps over sub-blocks (a size byte, then that many bytes) up to the empty one.
  const auto subBlocks = [&] {
    while (at < data.size()) {
      const uchar size = byte(at++);
      if (size == 0) return true;
      at += size;
    }
    return false;
  };
  bool picture = false;
  while (at < data.size()) {
    switch (byte(at++)) {
      case 0x3B: return picture;  // the trailer
      case 0x21:                  // an extension: its label, then its sub-blocks
        if (++at > data.size() || !subBlocks()) return false;
        break;
      case 0x2C:  // a picture: its descriptor, its own colour table, its code size, its data
        if (at + 9 > data.size()) return false;
        at += 9 + colourTable(byte(at + 8)) + 1;
        if (at > data.size() || !subBlocks()) return false;
        picture = true;
        break;
      default: return picture;  // what follows is no block
    }
  }
  return picture;
}

}  // namespace

QImage readWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  QByteArray data = file.readAll();
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QByteArray format = reader.format();  // known before the read, forgotten after it
  QImage image;
  if (!reader.read(&image)) return QImage();
  if (format == "gif" && !gifIsWhole(data)) return QImage();
  return image;
}

}  // namespace picture
