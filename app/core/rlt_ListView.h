#pragma once

#include <QPointer>
#include <QString>

namespace controls {
class ListView;
}  // namespace controls

namespace report {
class Error;
}

// The list print: lays a list view out as a paged report and runs it through the report
// engine (a print preview whose print command asks for the printer). A caller makes a new one
// for every print, sets the list, the title and the two label texts, and calls Executar.
//
// Every page carries the heading (the title in a bordered band, the text of `lblfiltro`, one
// bold header cell per printed column) and the footer (a rule, "Emitido em " with the long date,
// " às " and the time, and "Página atual: N de M" at its right). The rows follow in list order,
// one detail line each; after the last comes the closing section: the text of `lblestatus`
// and the maker's closing lines. Columns are placed left to right, 60 twips apart, in the
// list's font (headers in bold) and alignment. A hidden column (width 0) prints nothing and
// takes no room. No column holding data is ever left off, and no text of the list is printed
// smaller than 6 points. A column is as wide as in the list, or as its widest word or number
// (a date, an amount with its D/C mark, a CPF/CNPJ, a phone number) needs, on an A4 page in
// portrait when they fit it and else in landscape; numbers apart in a free text are numbers of
// their own. When they do not fit that either, the columns share the page's width in the
// list's proportions, none narrower than its widest word or number; when
// those do not fit, the list's texts (headings and rows) are drawn smaller until they do, down
// to 6 points, and below that the columns with the widest words are cut down and the rows grow
// taller. A cell that does not fit wraps between words, and an e-mail or web address also
// after its "/", ".", "@" and "-"; a line break in a text starts a new line, and a tab or any
// other control character prints as one blank (report::printedText). A word is split only when
// it is wider than its column at 6 points, a number only when the numbers alone do not fit the
// page at that size. A row that does not fit the rest of a page starts the next one; a row
// taller than a whole page starts where it is and goes on, on the next pages, under the
// repeated heading, its cells cut between lines and going on side by side.
class rlt_ListView {
 public:
  rlt_ListView();

  QString Titulo() const { return titulo_; }
  void setTitulo(const QString& valor) { titulo_ = valor; }

  // The gap between printed columns, in twips; 0 means 60.
  qint16 GapColunas() const { return gapColunas_; }
  void setGapColunas(qint16 valor) { gapColunas_ = valor; }

  // The list to print (not owned; a list destroyed meanwhile prints nothing).
  void setGrid(const controls::ListView* Value);

  // The captions of the two labels: the period text under the title, and the totals line of
  // the closing section. Both read " Estatus: Exibindo todos os dados" until set.
  QString lblfiltro() const { return lblfiltro_; }
  void setLblfiltro(const QString& caption) { lblfiltro_ = caption; }
  QString lblestatus() const { return lblestatus_; }
  void setLblestatus(const QString& caption) { lblestatus_ = caption; }

  // Builds the report from the list and runs it; without a list nothing happens. The engine's
  // own failures are shown here, in boxes titled "Impressão", and a print to a file that could
  // not be saved in the box of any failed save; any other failure is thrown to the caller.
  void Executar();

 private:
  static void erroRelatorio(const report::Error& erro);

  QString titulo_;
  qint16 gapColunas_ = 0;
  QPointer<controls::ListView> grid_;
  QString lblfiltro_;
  QString lblestatus_;
};
