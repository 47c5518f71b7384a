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
  void (*read)(const QStringList& columns, const std::function<void(const QStringList&)>&);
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
  std::vector<QStringList> records;
  try {
    skipOnError("reopen the data file for a register report", [] { database::reopen(); });
    report.read(report.columns, [&records](const QStringList& texts) { records.push_back(texts); });
  } catch (const std::exception& error) {
    msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + errorDescription(error),
                   msgbox::vbCritical, QStringLiteral("Erro"));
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
  const qsizetype birthDate = report.columns.indexOf(QStringLiteral("nascimento"));
  std::vector<controls::ListRow> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    progress.rowDone(i + 1);
    QStringList& cells = records[static_cast<size_t>(i)];
    if (birthDate >= 0) cells[birthDate] = format::showStoredDate(cells[birthDate]);
    cells.prepend(QString::number(i + 1));
    rows.push_back(controls::ListRow{std::move(cells), QColor()});
  }
  viewer.setRows(report.list, std::move(rows));
  progress.close();
  viewer.setSummary(report.countLead + QString::number(count) + report.countTail);
  viewer.setSubtitle(QString(25, u'.'));
}

}  // namespace

void retcliente() {
  run({reportsource::readCustomers,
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
  run({reportsource::readSuppliers,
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
