/*
 * Keeps two sequences in step, the rows on screen and the stored rows they came from, and uses the
 * second whenever a selection is edited or removed. Loading the window fills both through
 * carregar. Adding and editing hand over to the record form, whose save calls carregar again,
 * while a removal writes here and then refills. List rows count from 1 and rows_ from 0, so each
 * lookup subtracts one.
 */
#include "app/registers/registerlist.h"

#include "app/core/appearance.h"
#include "app/core/database.h"
#include "app/core/listfailures.h"
#include "app/registers/recordform.h"
#include "app/registers/registers.h"
#include "platform/controls/button.h"
#include "platform/controls/listview.h"
#include "platform/msgbox.h"

RegisterList::RegisterList(const registers::Table& table, QString kind, FormWindow form)
    : table_(table), kind_(std::move(kind)), form_(form) {}

RegisterList::~RegisterList() = default;

void RegisterList::setUpControls(controls::ListView* list, controls::Button* add,
                                 controls::Button* edit, controls::Button* remove,
                                 controls::Button* close) {
  list_ = list;
  // Columns are added in table order, which the cells built by carregar and the fields filled by
  // openForEdit both follow.
  for (const registers::Column& column : table_.columns)
    list->addColumn(column.heading, column.listWidth);
  connect(add, &QPushButton::clicked, this, &RegisterList::adicionar);
  connect(edit, &QPushButton::clicked, this, &RegisterList::editar);
  connect(list, &controls::ListView::doubleClicked, this, &RegisterList::editar);
  connect(remove, &QPushButton::clicked, this, &RegisterList::remover);
  connect(close, &QPushButton::clicked, this, [this] { forms::unload(this); });
  forms::centerOnScreen(this);
}

void RegisterList::paintEvent(QPaintEvent*) { appearance::paintListWindowBackground(this); }

void RegisterList::formLoad() { carregar(); }

void RegisterList::carregar() {
  // Both sequences are emptied before the read, so a failed read cannot leave shown rows without
  // stored ones behind them.
  list_->clear();
  rows_.clear();
  database::reopen();
  std::vector<registers::Row> rows;
  try {
    rows = registers::readAll(table_);
  } catch (const std::exception& error) {
    showListFailure(error);
    return;
  }
  std::vector<controls::ListRow> listRows;
  listRows.reserve(rows.size());
  for (const registers::Row& row : rows) {
    controls::ListRow listRow;
    for (qsizetype k = 0; k < row.values.size(); ++k) {
      const registers::Column& column = table_.columns[k];
      const QVariant& stored = row.values[k];
      listRow.cells << registers::shownValue(column, stored);
      // A typed "SP" is stored as "SP " and shown with two blanks; openForEdit trims it back to
      // "SP". Names, dates and null values get no blank here.
      if (column.kind == registers::ColumnKind::Text && stored.isValid())
        listRow.cells.last() += u' ';
    }
    listRows.push_back(std::move(listRow));
  }
  // Moved only now, because the loop above still reads the rows to build the cells.
  rows_ = std::move(rows);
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
  // The first column comes from text() and the others from subItem, so eleven columns take k from
  // 1 to 10.
  QStringList cells{selected.text()};
  for (int k = 1; k < list_->columnCount(); ++k) cells << selected.subItem(k);
  RecordForm& form = form_();
  form.openForEdit(rows_.at(selected.index() - 1), cells);
  // Comes after the cells are put in: refilling a combo box keeps its current text, so the edited
  // values survive.
  form.carregar();
}

void RegisterList::remover() {
  if (list_->count() == 0) return;
  const QList<int> selected = list_->selectedRows();
  if (selected.isEmpty()) return;
  QStringList names;
  std::vector<registers::Row> rows;
  // Names for the question and rows for the removal are gathered in one pass; suppliers A and B
  // are asked about as "o fornecedor A, B".
  for (int row : selected) {
    names << list_->item(row).text();
    rows.push_back(rows_.at(row - 1));
  }
  if (msgbox::MsgBox(QStringLiteral("Tem certeza que deseja remover ") + kind_ +
                         names.join(QStringLiteral(", ")) + QStringLiteral(" do banco de dados?"),
                     msgbox::vbYesNo + msgbox::vbQuestion,
                     QStringLiteral("Confirmar")) != msgbox::vbYes)
    return;
  try {
    database::reopen();
    registers::remove(table_, rows);
  } catch (const std::exception& error) {
    if (!isStaleRow(error)) {
      // The list stays as it was.
      showListFailure(error);
      return;
    }
    showStaleRow(windowTitle());
  }
  // Reached after a removal and after a stale row alike, so the list shows what is stored now.
  carregar();
}
