#include "platform/report/textmetrics.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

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

namespace {

// A character that printedText() changes.
bool isChanged(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == QChar::ParagraphSeparator;
}

bool isLineBreak(char16_t c) {
  return (c >= u'\n' && c <= u'\r') || c == 0x85 || c == QChar::ParagraphSeparator;
}

}  // namespace

QString printedText(const QString& text) {
  const qsizetype size = text.size();
  qsizetype first = 0;
  while (first < size && !isChanged(text[first].unicode())) ++first;
  if (first == size) return text;
  QString printed = text;
  QChar* out = printed.data() + first;
  for (qsizetype i = first; i < size; ++i) {
    const char16_t c = text[i].unicode();
    if (!isChanged(c)) {
      *out++ = QChar(c);
    } else if (isLineBreak(c)) {
      *out++ = QChar::LineSeparator;
      if (c == u'\r' && i + 1 < size && text[i + 1] == QLatin1Char('\n')) ++i;
    } else {
      *out++ = QLatin1Char(' ');
    }
  }
  printed.truncate(out - printed.constData());
  return printed;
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

bool hasDigit(QStringView text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

bool isAddress(QStringView word) {
  return word.contains(QLatin1Char('@')) || word.contains(QLatin1String("://")) ||
         word.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

bool isAddressBreak(QChar c) {
  return c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('@') ||
         c == QLatin1Char('-');
}

// The length of the run of digits at `from`.
qsizetype digitsAt(QStringView text, qsizetype from) {
  qsizetype end = from;
  while (end < text.size() && text[end].isDigit()) ++end;
  return end - from;
}

// "(85)", "(085)" or "85": a phone's area code.
bool isAreaCode(QStringView text) {
  if (text.size() == 2) return digitsAt(text, 0) == 2;
  return text.size() >= 4 && text.front() == u'(' && text.back() == u')' &&
         digitsAt(text, 1) == text.size() - 2 && text.size() <= 5;
}

// "3333-4444", "93333-4444" or "33334444": a phone number without its area code.
bool isPhoneNumber(QStringView text) {
  const qsizetype head = digitsAt(text, 0);
  if (head < 4) return false;
  if (head == text.size()) return head == 8 || head == 9;
  return (head == 4 || head == 5) && text[head] == u'-' && text.size() == head + 5 &&
         digitsAt(text, head + 1) == 4;
}

// "1.234.567,89", "-80,00" or "1234,56": an amount with its cents.
bool isAmount(QStringView text) {
  if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) text = text.mid(1);
  const qsizetype comma = text.size() - 3;
  if (comma < 1 || text[comma] != u',' || digitsAt(text, comma + 1) != 2) return false;
  const QStringView whole = text.first(comma);
  const qsizetype lead = digitsAt(whole, 0);
  if (lead == whole.size()) return true;
  if (lead > 3) return false;
  for (qsizetype i = lead; i < whole.size(); i += 4)
    if (whole[i] != u'.' || digitsAt(whole, i + 1) != 3) return false;
  return lead > 0;
}

// Whether `word`, one blank after `before`, belongs to it as one number: the number of a phone
// after its area code, "(85) 3333-4444", or the D/C mark after an amount, "1.234,56 C".
bool holdsToNumberBefore(QStringView before, QStringView word) {
  if (word == u"D" || word == u"C") return isAmount(before);
  return isPhoneNumber(word) && isAreaCode(before);
}

// A part of a line that is never broken: a word, a number, or a part of an address up to and
// including a run of its separators. A line may end after any part.
struct Part {
  qsizetype start;
  qsizetype end;
  bool number;
};

QList<Part> partsOf(const QString& line) {
  QList<Part> parts;
  const qsizetype n = line.size();
  qsizetype i = 0;
  for (;;) {
    while (i < n && isBreakBlank(line[i])) ++i;
    if (i == n) return parts;
    const qsizetype start = i;
    while (i < n && !isBreakBlank(line[i])) ++i;
    const QStringView word = QStringView(line).mid(start, i - start);
    if (isAddress(word)) {
      qsizetype from = start;
      for (qsizetype k = start; k < i; ++k) {
        const bool runEnds = isAddressBreak(line[k]) && k + 1 < i && !isAddressBreak(line[k + 1]);
        if (!runEnds) continue;
        parts.append({from, k + 1, false});
        from = k + 1;
      }
      parts.append({from, i, false});
    } else if (!parts.isEmpty() && parts.last().end == start - 1 &&
               holdsToNumberBefore(QStringView(line).mid(parts.last().start,
                                                         parts.last().end - parts.last().start),
                                   word)) {
      parts.last().end = i;  // "(85) 3333-4444" and "1.234,56 C" are one number each
    } else {
      parts.append({start, i, hasDigit(word)});
    }
  }
}

// The first grapheme boundary after `from` up to which `text` fits `width`; at least one
// letter goes, even when it alone is wider.
qsizetype fittingCut(const QFontMetricsF& metrics, const QString& text, qsizetype from,
                     qsizetype to, double width) {
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
  letters.setPosition(from);
  qsizetype cut = letters.toNextBoundary();
  for (qsizetype next = letters.toNextBoundary(); next > 0 && next < to;
       next = letters.toNextBoundary()) {
    if (metrics.horizontalAdvance(text.mid(from, next - from)) > width) break;
    cut = next;
  }
  return std::min(cut, to);
}

// One line of text broken into lines no wider than `width`, the first no wider than `first`,
// each taking as many parts as fit; a part wider alone than a whole line is split between its
// letters. When not even the first part fits `first` (narrower than `width`: the rest of a line
// already begun), the first line is empty.
QStringList wrapped(const QFontMetricsF& metrics, const QString& line, double first,
                    double width) {
  if (metrics.horizontalAdvance(line) <= first) return {line};
  const auto widthOf = [&](qsizetype from, qsizetype to) {
    return metrics.horizontalAdvance(line.mid(from, to - from));
  };
  QStringList lines;
  double room = first;
  qsizetype start = 0;  // where the current line begins
  qsizetype end = -1;   // where its last part ends; -1 while it has none
  for (const Part& part : partsOf(line)) {
    double taken = widthOf(start, part.end);
    if (taken > room && (end >= 0 || room < width)) {
      lines << line.mid(start, std::max<qsizetype>(end - start, 0));
      start = part.start;
      room = width;
      taken = widthOf(start, part.end);
    }
    end = part.end;
    while (taken > room) {
      const qsizetype cut = fittingCut(metrics, line, start, end, room);
      if (cut >= end) break;  // a letter wider than the field stands alone
      lines << line.mid(start, cut - start);
      start = cut;
      room = width;
      taken = widthOf(start, end);
    }
  }
  lines << line.mid(start, (end < 0 ? line.size() : end) - start);
  return lines;
}

}  // namespace

QStringList breakLines(const QFont& font, const QString& text, double width, bool wrap) {
  const QStringList lines = printedText(text).split(QChar::LineSeparator);
  if (!wrap || width <= 0) return lines;
  const QFontMetricsF metrics(twipsFont(font));
  QStringList broken;
  for (const QString& line : lines) broken << wrapped(metrics, line, width, width);
  return broken;
}

QStringList breakLine(const QFont& font, const QString& line, double first, double width) {
  return wrapped(QFontMetricsF(twipsFont(font)), line, std::min(first, width), width);
}

UnbreakableWidths::UnbreakableWidths(const QFont& font) : metrics_(twipsFont(font)) {}

void UnbreakableWidths::add(const QString& text) {
  for (const QString& line : printedText(text).split(QChar::LineSeparator))
    for (const Part& part : partsOf(line)) {
      // The words of a list come back again and again: each is measured once.
      const QString piece = line.mid(part.start, part.end - part.start);
      auto known = widths_.constFind(piece);
      if (known == widths_.cend()) known = widths_.insert(piece, metrics_.horizontalAdvance(piece));
      widest_ = std::max(widest_, *known);
      if (part.number) widestNumber_ = std::max(widestNumber_, *known);
    }
}

}  // namespace report
