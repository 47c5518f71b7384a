#include "platform/report/textmetrics.h"

#include <QFontMetricsF>
#include <algorithm>

namespace report {

QFont twipsFont(const QFont& font) {
  QFont twips(font);
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
  twips.setPixelSize(qMax(1, qRound(points * 20)));
  return twips;
}

double lineHeight(const QFont& font) { return QFontMetricsF(twipsFont(font)).lineSpacing(); }

double textWidth(const QFont& font, const QString& text) {
  return QFontMetricsF(twipsFont(font)).horizontalAdvance(text);
}

QString layoutText(const QString& text) {
  if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
  QString laid = text;
  laid.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
  laid.replace(QLatin1Char('\r'), QChar::LineSeparator);
  laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return laid;
}

QTextOption textOption(Qt::Alignment alignment) {
  QTextOption option((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  option.setWrapMode(QTextOption::NoWrap);
  return option;
}

namespace {

// A blank where a line may break: any space but the ones meant to hold their neighbours
// together.
bool isBreakBlank(QChar c) {
  return c.isSpace() && c != QChar::Nbsp && c.unicode() != 0x2007 && c.unicode() != 0x202F;
}

// Calls `word(start, end)` for each word of `line`, in order.
template <class WordFn>
void forEachWord(const QString& line, WordFn word) {
  const qsizetype n = line.size();
  qsizetype i = 0;
  for (;;) {
    while (i < n && isBreakBlank(line[i])) ++i;
    if (i == n) return;
    const qsizetype start = i;
    while (i < n && !isBreakBlank(line[i])) ++i;
    word(start, i);
  }
}

double widestWord(const QFontMetricsF& metrics, const QStringList& lines) {
  double widest = 0;
  for (const QString& line : lines)
    forEachWord(line, [&](qsizetype start, qsizetype end) {
      widest = std::max(widest, metrics.horizontalAdvance(line.mid(start, end - start)));
    });
  return widest;
}

// One line of text broken between words into lines no wider than `width`, except a first word
// that alone is wider.
QStringList wrapped(const QFontMetricsF& metrics, const QString& line, double width) {
  if (metrics.horizontalAdvance(line) <= width) return {line};
  QStringList lines;
  qsizetype start = 0;  // where the current line begins
  qsizetype end = -1;   // where its last word ends; -1 while it has none
  forEachWord(line, [&](qsizetype wordStart, qsizetype wordEnd) {
    if (end >= 0 && metrics.horizontalAdvance(line.mid(start, wordEnd - start)) > width) {
      lines << line.mid(start, end - start);
      start = wordStart;
    }
    end = wordEnd;
  });
  lines << line.mid(start, (end < 0 ? line.size() : end) - start);
  return lines;
}

}  // namespace

BrokenText breakLines(const QFont& font, const QString& text, double width, bool wrap) {
  BrokenText broken{font, layoutText(text).split(QChar::LineSeparator)};
  if (!wrap || width <= 0) return broken;
  const QFontMetricsF metrics(twipsFont(font));
  const bool fits = std::all_of(broken.lines.cbegin(), broken.lines.cend(), [&](const QString& l) {
    return metrics.horizontalAdvance(l) <= width;
  });
  if (fits) return broken;

  double widest = widestWord(metrics, broken.lines);
  if (widest > width) {
    double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    // Sizes are kept in whole twentieths of a point, so a size is tried again a little smaller
    // until the word fits.
    points *= width / widest;
    for (int tries = 0; tries < 100 && points > 0.05; ++tries) {
      broken.font.setPointSizeF(points);
      widest = widestWord(QFontMetricsF(twipsFont(broken.font)), broken.lines);
      if (widest <= width) break;
      points *= 0.98;
    }
  }
  const QFontMetricsF fitted(twipsFont(broken.font));
  QStringList lines;
  for (const QString& line : broken.lines) lines << wrapped(fitted, line, width);
  broken.lines = lines;
  return broken;
}

}  // namespace report
