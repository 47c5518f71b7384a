#include "app/core/outputfile.h"

OutputFile::OutputFile(const QString& path, Start start) : file_(path) {
  if (start == Start::ByteOrderMark) file_.write("\xEF\xBB\xBF", 3);
}

void OutputFile::printLine(const QString& text) {
  line_.clear();
  const qsizetype size = text.size();
  qsizetype from = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    line_ += QStringView(text).mid(from, i - from).toUtf8();
    line_ += "\r\n";
    if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n')) ++i;
    from = i + 1;
  }
  line_ += QStringView(text).mid(from).toUtf8();
  line_ += "\r\n";
  file_.write(line_);
}

void OutputFile::close() { file_.commit(); }
