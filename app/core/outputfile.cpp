/*
 * Turns text into UTF-8 in a memory buffer and hands it to the replacing file in blocks of about
 * 64 KB; close() must come last, since it flushes the remainder before committing.
 */
#include "app/core/outputfile.h"

namespace {

constexpr qsizetype kBlock = 1 << 16;

}  // namespace

OutputFile::OutputFile(const QString& path, Start start) : file_(path) {
  pending_.reserve(kBlock);
  if (start == Start::ByteOrderMark) pending_.append("\xEF\xBB\xBF", 3);
}

void OutputFile::append(QStringView text) {
  const qsizetype needed = utf8_.requiredSpace(text.size());
  if (pending_.size() + needed > kBlock) {
    file_.write(pending_);
    pending_.clear();
  }
  // requiredSpace gives an upper bound, so the buffer grows by that much and is then cut back to
  // the bytes really encoded.
  const qsizetype used = pending_.size();
  pending_.resize(used + needed);
  char* end = utf8_.appendToBuffer(pending_.data() + used, text);
  pending_.resize(end - pending_.constData());
}

void OutputFile::printLine(const QString& text) {
  const qsizetype size = text.size();
  qsizetype from = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    append(QStringView(text).mid(from, i - from));
    append(u"\r\n");
    // Skips the LF of a CR LF pair, which would otherwise add an empty line.
    if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n')) ++i;
    from = i + 1;
  }
  append(QStringView(text).mid(from));
  append(u"\r\n");
}

void OutputFile::close() {
  file_.write(pending_);
  pending_.clear();
  file_.commit();
}
