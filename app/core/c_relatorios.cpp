#include "app/core/c_relatorios.h"

#include <QStringBuilder>

#include "app/core/outputfile.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"

namespace {

// The widest a first-column text may make its column in the text table.
constexpr int kFirstColumnCap = 35;

void appendPadded(QString& line, QStringView text, int width) {
  line += text;
  line.resize(line.size() + std::max<qsizetype>(width - text.size(), 0) + 2, QLatin1Char(' '));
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

}  // namespace

void c_relatorios::mLetraTXT(const QString& vnewval) {
  underline_ = vnewval.isEmpty() ? QLatin1Char(' ') : vnewval.at(0);
}

void c_relatorios::Progresbar(QObject* control) { bar_ = qobject_cast<ProgressBar*>(control); }

void c_relatorios::advance(double value) {
  if (bar_) bar_->setValue(value);
}

void c_relatorios::medir(const QString& texto, int coluna, int limite) {
  const int length = static_cast<int>(texto.size());
  int& width = widths_[coluna];
  if (length >= limite)
    width = limite;
  else if (length > width)
    width = length;
}

bool c_relatorios::Exportar_listaparaTXT(OutputFile& saida, const QString& /*ArquivoTemp*/,
                                         const ListView& ListView, bool Encabezado) {
  const int rows = ListView.count();
  if (rows == 0) return false;
  const int columns = ListView.columnCount();

  widths_ = QVector<int>(columns + 1, 0);
  for (int c = 1; c <= columns; ++c) widths_[c] = static_cast<int>(ListView.columnText(c).size());
  for (int i = 1; i <= rows; ++i) {
    const ListItem item = ListView.item(i);
    medir(item.text(), 1, kFirstColumnCap);
    for (int j = 1; j < columns; ++j) medir(item.subItem(j), j + 1, subItemCap_);
  }

  QString line;
  if (Encabezado) {
    for (int c = 1; c <= columns; ++c) appendPadded(line, ListView.columnText(c), widths_[c]);
    saida.printLine(line);
    line.clear();
    for (int c = 1; c <= columns; ++c)
      appendPadded(line, QString(qMax(widths_[c], 1), underline_), 0);
    saida.printLine(line);
  }

  for (int i = 1; i <= rows; ++i) {
    const ListItem item = ListView.item(i);
    line.clear();
    const QString text = item.text();
    appendPadded(line, QStringView(text).left(kFirstColumnCap), widths_[1]);
    for (int j = 1; j < columns; ++j) {
      const QString sub = item.subItem(j);
      if (sub.size() >= subItemCap_)
        appendPadded(line, QStringView(sub).left(qMax<int>(subItemCap_, 0)), 0);
      else
        appendPadded(line, sub, widths_[j + 1]);
    }
    saida.printLine(line);
    advance(static_cast<double>(i) / rows * 100);
  }
  advance(0.001);
  return true;
}

bool c_relatorios::Exportar_listaparaHTML(OutputFile& saida, const ListView& ListView,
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
                    escaped(ListView.columnText(c)) % QStringLiteral("</th>"));
  saida.printLine(QStringLiteral("</tr>"));

  const QString cellStart = QStringLiteral("<td nowrap>");
  const QString cellEnd = QStringLiteral("&nbsp;</td>");
  for (int i = 1; i <= rows; ++i) {
    const ListItem item = ListView.item(i);
    saida.printLine(QStringLiteral("<tr>"));
    saida.printLine(cellStart % escaped(item.text()) % cellEnd);
    for (int j = 1; j < columns; ++j) saida.printLine(cellStart % escaped(item.subItem(j)) % cellEnd);
    saida.printLine(QStringLiteral("</tr>"));
    advance(static_cast<double>(i) / rows * 100);
  }
  saida.printLine(QStringLiteral("</table>"));
  advance(1);
  return true;
}
