#include "app/core/c_relatorios.h"

#include <QStringBuilder>

#include "app/core/outputfile.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"

namespace {

// The widest a first-column text may make its column in the text table.
constexpr int kFirstColumnCap = 35;

bool pairAt(QStringView text, qsizetype i) {
  return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

// The characters of `text` (code points: a surrogate pair is one), as the table counts them.
qsizetype characters(QStringView text) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); i += pairAt(text, i) ? 2 : 1) ++count;
  return count;
}

// The first `count` characters of `text`, never half of a surrogate pair.
QStringView firstCharacters(QStringView text, qsizetype count) {
  qsizetype end = 0;
  for (; end < text.size() && count > 0; --count) end += pairAt(text, end) ? 2 : 1;
  return text.left(end);
}

void appendPadded(QString& line, QStringView text, int width) {
  line += text;
  line.resize(line.size() + std::max<qsizetype>(width - characters(text), 0) + 2,
              QLatin1Char(' '));
}

// Whether a cell writes the character as it is: no control character (C0, DEL, C1), and neither
// of the line and paragraph separators U+2028 and U+2029, which a reader that knows Unicode
// takes for line breaks.
bool writtenAsItIs(char16_t c) {
  if (char16_t(c - 0x20) < 0x5F) return true;  // printable ASCII, the usual case
  return c >= 0xA0 && (c | 1) != 0x2029;
}

// The text of one cell as the files hold it, on one line: a line break (CR LF, LF, CR, or a
// separator) or a tab becomes one blank and any other control character U+FFFD. A text
// without them is returned as it is, without a copy.
QString oneLine(const QString& text) {
  const qsizetype size = text.size();
  const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
  qsizetype first = 0;
  while (first < size && writtenAsItIs(chars[first])) ++first;
  if (first == size) return text;
  QString cell = text.left(first);
  cell.reserve(size);
  for (qsizetype i = first; i < size; ++i) {
    const char16_t c = chars[i];
    if (writtenAsItIs(c)) {
      cell += QChar(c);
    } else if (c == u'\r' || c == u'\n' || c == u'\t' || c >= 0xA0) {
      cell += QLatin1Char(' ');  // a line break, a tab or a separator
      if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n') ++i;
    } else {
      cell += QChar(QChar::ReplacementCharacter);
    }
  }
  return cell;
}

// The text with the characters that HTML reads as markup written as entities; a text without
// them is returned as it is, without a copy.
QString escaped(const QString& text) {
  for (const QChar c : text)
    if (c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
        c == QLatin1Char('"'))
      return text.toHtmlEscaped();
  return text;
}

// A cell of the HTML table: on one line, escaped.
QString htmlCell(const QString& text) { return escaped(oneLine(text)); }

}  // namespace

void c_relatorios::mLetraTXT(const QString& vnewval) {
  underline_ = vnewval.isEmpty() ? QStringLiteral(" ") : firstCharacters(vnewval, 1).toString();
}

void c_relatorios::Progresbar(QObject* control) {
  bar_ = qobject_cast<controls::ProgressBar*>(control);
}

void c_relatorios::advance(double value) {
  if (bar_) bar_->setValue(value);
}

void c_relatorios::medir(const QString& texto, int coluna, int limite) {
  const int length = static_cast<int>(characters(texto));
  int& width = widths_[coluna];
  if (length >= limite)
    width = limite;
  else if (length > width)
    width = length;
}

bool c_relatorios::Exportar_listaparaTXT(OutputFile& saida, const QString& /*ArquivoTemp*/,
                                         const controls::ListView& ListView, bool Encabezado) {
  const int rows = ListView.count();
  if (rows == 0) return false;
  const int columns = ListView.columnCount();

  widths_ = QVector<int>(columns + 1, 0);
  for (int c = 1; c <= columns; ++c)
    widths_[c] = static_cast<int>(characters(oneLine(ListView.columnText(c))));
  for (int i = 1; i <= rows; ++i) {
    const controls::ListItem item = ListView.item(i);
    medir(oneLine(item.text()), 1, kFirstColumnCap);
    for (int j = 1; j < columns; ++j) medir(oneLine(item.subItem(j)), j + 1, subItemCap_);
  }

  QString line;
  if (Encabezado) {
    for (int c = 1; c <= columns; ++c)
      appendPadded(line, oneLine(ListView.columnText(c)), widths_[c]);
    saida.printLine(line);
    line.clear();
    for (int c = 1; c <= columns; ++c)
      appendPadded(line, underline_.repeated(qMax(widths_[c], 1)), 0);
    saida.printLine(line);
  }

  for (int i = 1; i <= rows; ++i) {
    const controls::ListItem item = ListView.item(i);
    line.clear();
    const QString text = oneLine(item.text());
    appendPadded(line, firstCharacters(text, kFirstColumnCap), widths_[1]);
    for (int j = 1; j < columns; ++j) {
      const QString sub = oneLine(item.subItem(j));
      if (characters(sub) >= subItemCap_)
        appendPadded(line, firstCharacters(sub, qMax<int>(subItemCap_, 0)), 0);
      else
        appendPadded(line, sub, widths_[j + 1]);
    }
    saida.printLine(line);
    advance(static_cast<double>(i) / rows * 100);
  }
  advance(0.001);
  return true;
}

bool c_relatorios::Exportar_listaparaHTML(OutputFile& saida, const controls::ListView& ListView,
                                          const QString& /*TempFile*/, const QString& /*Title*/,
                                          const QString& /*HojaCSS*/) {
  const int rows = ListView.count();
  if (rows == 0) return false;
  const int columns = ListView.columnCount();

  saida.printLine(QStringLiteral("<table border='2' align='center'>"));
  saida.printLine();
  saida.printLine(QStringLiteral("<tr>"));
  for (int c = 1; c <= columns; ++c)
    saida.printLine(QStringLiteral("<TH nowrap bgcolor='#FFFFCC'>") %
                    htmlCell(ListView.columnText(c)) % QStringLiteral("</th>"));
  saida.printLine(QStringLiteral("</tr>"));

  const QString cellStart = QStringLiteral("<td nowrap>");
  const QString cellEnd = QStringLiteral("&nbsp;</td>");
  for (int i = 1; i <= rows; ++i) {
    const controls::ListItem item = ListView.item(i);
    saida.printLine(QStringLiteral("<tr>"));
    saida.printLine(cellStart % htmlCell(item.text()) % cellEnd);
    for (int j = 1; j < columns; ++j)
      saida.printLine(cellStart % htmlCell(item.subItem(j)) % cellEnd);
    saida.printLine(QStringLiteral("</tr>"));
    advance(static_cast<double>(i) / rows * 100);
  }
  saida.printLine(QStringLiteral("</table>"));
  advance(1);
  return true;
}
