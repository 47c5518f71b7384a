#include "app/registers/registerlist.h"

#include "app/core/appearance.h"
#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/registers/recordform.h"
#include "app/registers/registers.h"
#include "platform/controls/button.h"
#include "platform/controls/listview.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

RegisterList::RegisterList(const registers::Table& table, QString kind, FormWindow form)
    : table_(table), kind_(std::move(kind)), form_(form) {}

RegisterList::~RegisterList() = default;

void RegisterList::setUpControls(controls::ListView* list, controls::Button* add,
                                 controls::Button* edit, controls::Button* remove,
                                 controls::Button* close) {
  list_ = list;
  connect(add, &QPushButton::clicked, this, &RegisterList::adicionar);
  connect(edit, &QPushButton::clicked, this, &RegisterList::editar);
  connect(list, &controls::ListView::doubleClicked, this, &RegisterList::editar);
  connect(remove, &QPushButton::clicked, this, &RegisterList::remover);
  connect(close, &QPushButton::clicked, this, [this] { forms::unload(this); });
  forms::centerOnScreen(this);
}

void RegisterList::paintEvent(QPaintEvent*) { appearance::paintListWindowBackground(this); }

void RegisterList::formLoad() {
  skipOnError("fill the register list", [this] { carregar(); });
}

void RegisterList::carregar() {
  list_->clear();
  rowids_.clear();
  database::reopen();
  const std::vector<registers::Row> rows = registers::readAll(table_);
  const qsizetype dateColumn =
      table_.dateColumn.isEmpty() ? -1 : table_.columns.indexOf(table_.dateColumn);
  std::vector<controls::ListRow> listRows;
  listRows.reserve(rows.size());
  rowids_.reserve(rows.size());
  for (const registers::Row& row : rows) {
    controls::ListRow listRow;
    for (qsizetype k = 0; k < row.values.size(); ++k) {
      const QString& value = row.values[k];
      if (k == 0 || value.isNull())
        listRow.cells << value;
      else if (k == dateColumn)
        listRow.cells << format::showStoredDate(value);
      else
        listRow.cells << value + u' ';
    }
    listRows.push_back(std::move(listRow));
    rowids_.push_back(row.rowid);
  }
  list_->setRows(std::move(listRows));
}

void RegisterList::adicionar() {
  RecordForm& form = form_();
  form.openForAdd();
  form.carregar();
}

void RegisterList::editar() {
  if (list_->count() == 0) return;
  const controls::ListItem selected = list_->selectedItem();
  if (!selected) return;
  QStringList cells{selected.text()};
  for (int k = 1; k < list_->columnCount(); ++k) cells << selected.subItem(k);
  RecordForm& form = form_();
  form.openForEdit(rowids_.at(selected.index() - 1), cells);
  form.carregar();
}

void RegisterList::remover() {
  if (list_->count() == 0) return;
  const QList<int> selected = list_->selectedRows();
  if (selected.isEmpty()) return;
  QStringList names;
  QList<qint64> rowids;
  for (int row : selected) {
    names << list_->item(row).text();
    rowids << rowids_.at(row - 1);
  }
  if (msgbox::MsgBox(QStringLiteral("Tem certeza que deseja remover ") + kind_ +
                         names.join(QStringLiteral(", ")) + QStringLiteral(" do banco de dados?"),
                     msgbox::vbYesNo + msgbox::vbQuestion,
                     QStringLiteral("Confirmar")) != msgbox::vbYes)
    return;
  try {
    database::reopen();
    registers::remove(table_, rowids);
    carregar();
  } catch (const std::exception& error) {
    msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + errorDescription(error),
                   msgbox::vbCritical, QStringLiteral("Erro"));
  }
}
