#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include "platform/atomicfile.h"

// The file that one save writes, line by line: UTF-8 text (the system's encoding), every line
// ended with CR LF, as the saved reports have always been written. Each save opens its own;
// the lines go to a temporary file beside the chosen one, which takes the chosen name only
// when close() succeeds, so a failed save never leaves a half-written file in place of an
// older one. An object destroyed without close() leaves nothing behind.
class OutputFile {
 public:
  enum class Start { Plain, ByteOrderMark };

  // Throws atomicfile::FileError when the file cannot be created. With ByteOrderMark the file
  // begins with the UTF-8 byte-order mark (an HTML file, so that a browser reads its accents).
  explicit OutputFile(const QString& path, Start start = Start::Plain);

  // Writes `text` and ends the line. A line break inside the text (CR LF, LF or CR) is written
  // as CR LF, so a caption of two lines spans two lines of the file. Throws
  // atomicfile::FileError when the disk refuses the bytes.
  void printLine(const QString& text = QString());

  // Puts the complete file in place. Throws atomicfile::FileError.
  void close();

 private:
  void append(QStringView text);

  atomicfile::ReplacingFile file_;
  QStringEncoder utf8_{QStringEncoder::Utf8};
  QByteArray pending_;  // encoded lines not yet handed to the file
};
