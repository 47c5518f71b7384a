#pragma once

// Whole files and folders as tests look at them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>
#include <initializer_list>
#include <sys/resource.h>
#include <sys/stat.h>

// The bytes of a file; empty when it cannot be read.
inline QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// A picture of one colour, 64 pixels square (in PNG form, whatever the name says: a picture is
// read by what it holds).
inline void writePicture(const QString& path, const QColor& colour) {
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(colour);
  ASSERT_TRUE(picture.save(path, "PNG")) << path.toStdString();
}

// A whole GIF of one colour, `side` pixels square, with a graphic control extension before its
// picture. Its data are coded without compression: a clear code before every two pixels keeps
// the codes three bits wide.
inline QByteArray gifPicture(const QColor& colour, int side) {
  constexpr int kClear = 4, kEnd = 5, kBits = 3;
  QByteArray codes;  // the coded data, least significant bit first
  quint32 pending = 0;
  int pendingBits = 0;
  const auto put = [&](int code) {
    pending |= static_cast<quint32>(code) << pendingBits;
    for (pendingBits += kBits; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
      codes.append(static_cast<char>(pending & 0xFF));
  };
  for (int pixel = 0; pixel < side * side; ++pixel) {
    if (pixel % 2 == 0) put(kClear);
    put(0);
  }
  put(kEnd);
  if (pendingBits > 0) codes.append(static_cast<char>(pending & 0xFF));

  const auto bytes = [](std::initializer_list<int> values) {
    QByteArray result;
    for (const int value : values) result.append(static_cast<char>(value));
    return result;
  };
  const int low = side & 0xFF, high = side >> 8;
  QByteArray gif("GIF89a");
  gif += bytes({low, high, low, high, 0x80, 0, 0});  // one table of two colours
  gif += bytes({colour.red(), colour.green(), colour.blue(), 0, 0, 0});
  gif += bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0});
  gif += bytes({0x2C, 0, 0, 0, 0, low, high, low, high, 0, 2});
  for (qsizetype at = 0; at < codes.size(); at += 255) {
    const QByteArray block = codes.mid(at, 255);
    gif += static_cast<char>(block.size()) + block;
  }
  gif += bytes({0, 0x3B});
  return gif;
}

// Checks that a window takes its background from "fundo.gif" in `programFolder` when that file
// holds a picture: `cornerOfNewWindow()` opens the window afresh and gives the colour of its
// top-left corner. Without the file, with a file that is no picture, and with a GIF cut short
// (its first 40 bytes, which its decoder would take for a black picture), the window shows the
// picture it carries.
inline void expectBackgroundFromFundo(const QString& programFolder,
                                      const std::function<QColor()>& cornerOfNewWindow) {
  const QColor carried = cornerOfNewWindow();
  EXPECT_NE(carried, QColor(Qt::red));
  const QString fundo = QDir(programFolder).filePath("fundo.gif");
  writePicture(fundo, Qt::red);
  EXPECT_EQ(cornerOfNewWindow(), QColor(Qt::red)) << "a picture";
  writeFile(fundo, "GIF89a, mas não é uma imagem");
  EXPECT_EQ(cornerOfNewWindow(), carried) << "no picture";
  const QByteArray gif = gifPicture(Qt::blue, 64);
  writeFile(fundo, gif);
  EXPECT_EQ(cornerOfNewWindow(), QColor(Qt::blue)) << "a GIF";
  writeFile(fundo, gif.left(40));
  EXPECT_EQ(cornerOfNewWindow(), carried) << "a GIF cut short";
}

// The lines as a saved report holds them: UTF-8, each ended by CR LF, after the given start
// (a byte-order mark, for instance).
inline QByteArray crlf(const QStringList& lines, const QByteArray& start = QByteArray()) {
  QByteArray bytes = start;
  for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
  return bytes;
}

// The names in a folder, hidden ones included, in name order.
inline QStringList namesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDir::Name);
}

// The permission bits of a file or folder (links followed); 0 when it is missing.
inline mode_t modeOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// The owner and group of a file (links followed) as "uid:gid"; empty when it is missing.
inline QString ownerOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return QString();
  return QStringLiteral("%1:%2").arg(info.st_uid).arg(info.st_gid);
}

// Sets the process's umask for the lifetime of the object.
class Umask {
 public:
  explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
  ~Umask() { ::umask(previous_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t previous_;
};

// Limits the size of any file this process writes, as a full disk would; a write past the
// limit fails (EFBIG) instead of raising its signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};
