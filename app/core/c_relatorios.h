#pragma once

#include <QPointer>
#include <QString>
#include <QVector>

namespace controls {
class ListView;
}  // namespace controls
class OutputFile;
namespace controls {
class ProgressBar;
}  // namespace controls
class QObject;

// The list exporter: writes the rows of a list view as a column-aligned text table or as an
// HTML table into a file that the calling save has open (its OutputFile; the exports never
// open, name or close a file). Every column is written, hidden ones included, in list order.
// Each report window keeps one exporter (`exportador`) from its load to its unload, with its
// own progress bar attached.
class c_relatorios {
 public:
  c_relatorios() = default;
  // An exporter that advances `progressBar` (see Progresbar).
  explicit c_relatorios(QObject* progressBar) { Progresbar(progressBar); }

  // The text table. `ArquivoTemp` is not used. With `Encabezado` a header line and an
  // underline line come first. Each cell is padded with blanks to its column's width and
  // followed by two blanks, the last one too. A column is as wide as its header and its
  // longest text, except that a first-column text of 35 characters or more makes that column
  // 35 wide (longer texts are cut to 35), and a text of another column as long as the sub-item
  // cap makes its column the cap's width (longer texts are cut to it). Widths and cuts count
  // characters (code points), so a character outside the Basic Multilingual Plane is one and is
  // never cut in half. In the table and in the HTML table alike, every cell and header is one
  // line: a line break (U+2028 and U+2029 included) or tab in it is written as one blank, any
  // other control character as U+FFFD. Returns false, having written nothing, when the list has no
  // rows. A failing write throws (atomicfile::FileError) and ends the table where it happened.
  bool Exportar_listaparaTXT(OutputFile& saida, const QString& ArquivoTemp,
                             const controls::ListView& ListView, bool Encabezado);

  // The HTML table: one header cell per column and one row per list row, every header and cell
  // text on one line as in the text table, and HTML-escaped. `TempFile`, `Title` and `HojaCSS`
  // are not used. Returns false, having written nothing, when the list has no rows.
  bool Exportar_listaparaHTML(OutputFile& saida, const controls::ListView& ListView,
                              const QString& TempFile, const QString& Title,
                              const QString& HojaCSS);

  // The sub-item cap of the text table (9999 unless set).
  void Max_LetraForFields(qint16 vnewval) { subItemCap_ = vnewval; }
  // The underline character: the first character (code point) of the value ("*" unless set);
  // an empty value underlines with blanks.
  void mLetraTXT(const QString& vnewval);
  // Kept for a separated-values export that no window offers.
  void FieldEncloseCSV(const QString& vnewval) { enclose_ = vnewval.left(1); }
  void FieldSeparatorCSV(const QString& vnewval) { separator_ = vnewval.left(1); }
  // Attaches the progress bar that the exports advance (percent of rows written). Anything that
  // is not a ProgressBar leaves the exporter without a bar.
  void Progresbar(QObject* control);

 private:
  void medir(const QString& texto, int coluna, int limite);
  void advance(double value);

  QVector<int> widths_;
  QPointer<controls::ProgressBar> bar_;
  QString underline_ = QStringLiteral("*");
  QString enclose_;
  QString separator_ = QStringLiteral(";");
  qint16 subItemCap_ = 9999;
};
