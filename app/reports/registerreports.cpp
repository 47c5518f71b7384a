/*
 * Lists every record of a register, customers or suppliers, in the report viewer. The two public
 * functions only describe their report, giving its table, texts and viewer list, and run does the
 * work for both: it reads all the records, stops on a failure or an empty table before touching
 * the viewer, then turns each record into a row of text cells and hands the rows over together.
 * Another register report would need only another description.
 */
#include "app/reports/registerreports.h"

#include <vector>

#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/loadprogress.h"
#include "app/reports/frmrelatorio.h"
#include "app/registers/registers.h"
#include "platform/controls/listview.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace reports {

namespace {

// What tells the two register reports apart.
struct RegisterReport {
  // Held by reference, so the table has to stay alive for the whole run; its columns are read
  // again while the rows are built.
  const registers::Table& table;
  QString emptyMessage;
  QString caption;
  QString kind;
  frmrelatorio::Report list;
  // The count goes between lead and tail: 12 customers read "Total de clientes cadastrados: 12
  // clientes cadastrados no banco de dados".
  QString countLead;
  QString countTail;
};

void run(const RegisterReport& report) {
  std::vector<registers::Row> records;
  try {
    // Reopening is guarded separately from the read: if it fails, the read is still tried, and a
    // failure of the read itself is what the user is told.
    skipOnError("reopen the data file for a register report", [] { database::reopen(); });
    records = registers::readAll(report.table);
  } catch (const std::exception& error) {
    showFailure(QStringLiteral("Ocorreu o seguinte erro: "), error);
    return;
  }
  const int count = static_cast<int>(records.size());
  if (count == 0) {
    msgbox::MsgBox(report.emptyMessage, msgbox::vbExclamation, QStringLiteral("Relatório"));
    return;
  }

  frmrelatorio& viewer = forms::shared<frmrelatorio>();
  forms::showModeless(&viewer);
  viewer.beginReport(report.list, report.caption, report.kind);

  LoadProgress progress(count, 0, std::nullopt, false);
  const QList<registers::Column>& columns = report.table.columns;
  std::vector<controls::ListRow> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    progress.rowDone(i + 1);
    const QVariantList& values = records[static_cast<size_t>(i)].values;
    // The first cell is the row's number, counted from 1, so column k of the table lands in cell k
    // + 1. Each record must hold its values in the order of the table's columns, because the two
    // are paired by index.
    QStringList cells{QString::number(i + 1)};
    for (qsizetype k = 0; k < columns.size(); ++k)
      cells << registers::shownValue(columns[k], values[k]);
    // A default-constructed QColor is invalid, so the row carries no colour of its own.
    rows.push_back(controls::ListRow{std::move(cells), QColor()});
  }
  viewer.setRows(report.list, std::move(rows));
  progress.close();
  viewer.setSummary(report.countLead + QString::number(count) + report.countTail);
  viewer.setSubtitle(QString(25, u'.'));
}

}  // namespace

void retcliente() {
  run({registers::customers(),
       QStringLiteral("Não há nenhum cliente cadastrado! para cadastrar um novo cliente clique no "
                      "menu Principal e depois em cadastrar cliente."),
       QStringLiteral("Relatório de clientes"), QStringLiteral("CLIENTES"),
       frmrelatorio::Report::Customers, QStringLiteral("Total de clientes cadastrados: "),
       QStringLiteral(" clientes cadastrados no banco de dados")});
}

void retfornecedor() {
  run({registers::suppliers(),
       QStringLiteral("Não há nenhum fornecedor cadastrado! para cadastrar um novo fornecedor "
                      "clique no menu Principal e depois em cadastrar fornecedor."),
       QStringLiteral("Relatório de fornecedores"), QStringLiteral("FORNECEDORES"),
       frmrelatorio::Report::Suppliers, QStringLiteral("Total de fornecedores cadastrados: "),
       QStringLiteral(" fornecedores cadastrados no banco de dados")});
}

}  // namespace reports
