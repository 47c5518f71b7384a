// Pictures read from files that the user may put in place: a picture cut short is none.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "platform/picture.h"
#include "tests/support/files.h"

namespace {

// Encodes a 64 by 64 picture of one colour in memory. The buffer must be open for writing before
// the image is saved into it.
QByteArray png(const QColor& colour) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

TEST(Pictures, APictureIsReadOnlyWhenItsFileHoldsItWhole) {
  const QByteArray gif = gifPicture(Qt::blue, 64);
  // The last byte of a GIF is only its trailer, so losing it still leaves a whole picture. Losing
  // two also takes the terminator of the picture's data, and the file no longer counts.
  const struct {
    const char* what;
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {"a GIF", gif, true},
      {"a GIF without its last byte", gif.chopped(1), true},
      {"a GIF cut in its screen descriptor", gif.left(10), false},
      {"a GIF cut in its extension", gif.left(24), false},
      {"a GIF cut at the start of its picture's data", gif.left(40), false},
      {"a GIF cut in its picture's data", gif.left(gif.size() / 2), false},
      {"a GIF cut before the end of its picture's data", gif.chopped(2), false},
      {"a PNG", png(Qt::blue), true},
      {"a PNG cut short", png(Qt::blue).left(60), false},
      {"no picture", "GIF89a, mas não é uma imagem", false},
  };
  QTemporaryDir folder;
  // Each case overwrites this file, PNG data included, so the extension cannot decide the format.
  const QString path = folder.filePath("fundo.gif");
  for (const auto& c : cases) {
    writeFile(path, c.bytes);
    const QImage image = picture::readWhole(path);
    EXPECT_EQ(!image.isNull(), c.whole) << c.what;
    if (c.whole) {
      // The bottom right pixel of 64 by 64 shows that decoding reached the end.
      EXPECT_EQ(image.pixelColor(63, 63), QColor(Qt::blue)) << c.what;
    }
  }
  // A missing file gives a null image too.
  EXPECT_TRUE(picture::readWhole(folder.filePath("nenhum.gif")).isNull());
}

}  // namespace
