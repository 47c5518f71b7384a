#include "app/reports/registerreports.h"

#include <functional>
#include <vector>

#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/loadprogress.h"
#include "app/reports/frmrelatorio.h"
#include "app/reports/reportsource.h"
#include "platform/controls/listview.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace reports {

namespace {

// What tells the two register reports apart.
struct RegisterReport {
  std::function<ado::Recordset()> read;
  QString emptyMessage;
  QString caption;
  QString kind;
  frmrelatorio::Report list;
  // The columns shown after the row number, in order; `nascimento` is a stored date.
  QStringList columns;
  QString countLead;
  QString countTail;
};

void run(const RegisterReport& report) {
  ado::Recordset records;
  try {
    skipOnError("reopen the data file for a register report", [] { database::reopen(); });
    records = report.read();
  } catch (const std::exception& error) {
    msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + errorDescription(error),
                   msgbox::vbCritical, QStringLiteral("Erro"));
    return;
  }
  const int count = records.recordCount();
  if (count == 0) {
    msgbox::MsgBox(report.emptyMessage, msgbox::vbExclamation, QStringLiteral("Relatório"));
    return;
  }

  frmrelatorio& viewer = forms::shared<frmrelatorio>();
  forms::showModeless(&viewer);
  viewer.beginReport(report.list, report.caption, report.kind);

  LoadProgress progress(count, 0, std::nullopt, false);
  std::vector<int> fields;
  for (const QString& column : report.columns) fields.push_back(records.fieldIndex(column));
  const int birthDate = records.fieldIndex(QStringLiteral("nascimento"));
  std::vector<controls::ListRow> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    progress.rowDone(i + 1);
    QStringList cells{QString::number(i + 1)};
    for (const int field : fields) {
      // A column the table does not have leaves its cell empty, as a null value does.
      const QString text = field < 0 ? QString() : records.textAt(i, field);
      cells << (field >= 0 && field == birthDate ? format::showStoredDate(text) : text);
    }
    rows.push_back(controls::ListRow{cells, QColor()});
  }
  viewer.setRows(report.list, std::move(rows));
  progress.close();
  viewer.setSummary(report.countLead + QString::number(count) + report.countTail);
  viewer.setSubtitle(QString(25, u'.'));
}

}  // namespace

void retcliente() {
  run({reportsource::customers,
       QStringLiteral("Não há nenhum cliente cadastrado! para cadastrar um novo cliente clique no "
                      "menu Principal e depois em cadastrar cliente."),
       QStringLiteral("Relatório de clientes"), QStringLiteral("CLIENTES"),
       frmrelatorio::Report::Customers,
       QStringList{"cliente", "cpf", "nascimento", "telefone", "cep", "estado", "cidade", "bairro",
                   "endereco", "email", "site"},
       QStringLiteral("Total de clientes cadastrados: "),
       QStringLiteral(" clientes cadastrados no banco de dados")});
}

void retfornecedor() {
  run({reportsource::suppliers,
       QStringLiteral("Não há nenhum fornecedor cadastrado! para cadastrar um novo fornecedor "
                      "clique no menu Principal e depois em cadastrar fornecedor."),
       QStringLiteral("Relatório de fornecedores"), QStringLiteral("FORNECEDORES"),
       frmrelatorio::Report::Suppliers,
       QStringList{"fornecedor", "cpf", "cep", "telefone", "estado", "cidade", "bairro", "endereco",
                   "email", "site", "informacoes"},
       QStringLiteral("Total de fornecedores cadastrados: "),
       QStringLiteral(" fornecedores cadastrados no banco de dados")});
}

}  // namespace reports
