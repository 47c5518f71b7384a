#include "app/registers/recordform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "app/core/appearance.h"
#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/listfailures.h"
#include "app/registers/registerlist.h"
#include "app/registers/registers.h"
#include "platform/ado/error.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace {

const QString kSaved = QStringLiteral("Dados salvos com sucesso!");
const QString kSaveFailed =
    QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ");

QString fieldText(const QWidget* field) {
  if (auto* box = qobject_cast<const QLineEdit*>(field)) return box->text();
  if (auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
  return QString();
}

void setFieldText(QWidget* field, const QString& text) {
  if (auto* box = qobject_cast<QLineEdit*>(field)) box->setText(text);
  if (auto* combo = qobject_cast<QComboBox*>(field)) combo->setEditText(text);
}

}  // namespace

RecordForm::RecordForm(const registers::Table& table, Texts texts, ListWindow listWindow)
    : table_(table), texts_(std::move(texts)), listWindow_(listWindow) {}

RecordForm::~RecordForm() = default;

void RecordForm::setUpFields(controls::Button* confirm, controls::Button* cancel) {
  // A form whose definition lacks a column's field, or gives a date column no date field,
  // could only store a wrong row.
  for (const registers::Column& column : table_.columns) {
    QWidget* field = findChild<QWidget*>(column.field);
    const bool isDate = qobject_cast<controls::DateField*>(field) != nullptr;
    if (!field || isDate != (column.kind == registers::ColumnKind::Date))
      qFatal("the form of %s has no fitting field %s", qPrintable(table_.name),
             qPrintable(column.field));
    fields_ << field;
  }
  confirm_ = confirm;
  forms::setFixedBorder(this, false);
  forms::centerOnScreen(this);

  for (controls::Button* button : {confirm, cancel})
    button->setFont(appearance::recordButtonFont());
  // The captions beside the fields.
  for (QLabel* caption : findChildren<QLabel*>()) caption->setFont(appearance::formFont(true));

  for (QWidget* field : fields_) {
    field->setFont(appearance::formFont(false));
    if (auto* date = qobject_cast<controls::DateField*>(field)) {
      connect(date, &controls::DateField::focusGained, this,
              [date] { date->setBackColor(appearance::fieldFocusColour()); });
      connect(date, &controls::DateField::focusLost, this,
              [date] { date->setBackColor(appearance::windowColour()); });
      // Enter moves on to the next field and still reaches the date field.
      connect(date, &controls::DateField::keyPressed, this, [this](int& key) {
        if (key == 13) focusNextChild();
      });
      continue;
    }
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
      // The user types freely or picks a stored value; Enter never adds to the list, and
      // nothing completes what is typed.
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setCompleter(nullptr);
    }
    appearance::dataField(field);
    forms::setFieldBackground(field, appearance::fieldColour());
  }

  connect(confirm, &QPushButton::clicked, this, &RecordForm::confirm);
  connect(cancel, &QPushButton::clicked, this, [this] { forms::unload(this); });
}

void RecordForm::paintEvent(QPaintEvent*) { appearance::paintBackground(this); }

void RecordForm::setMode(const QString& caption) {
  setWindowTitle(caption);
  confirm_->setCaption(caption);
}

void RecordForm::openForAdd() {
  forms::showModeless(this);
  setMode(texts_.addCaption);
}

void RecordForm::openForEdit(const registers::Row& row, const QStringList& cells) {
  forms::showModeless(this);
  setMode(texts_.editCaption);
  editedRow_ = row;
  for (int i = 0; i < fields_.size() && i < cells.size(); ++i) {
    if (auto* date = qobject_cast<controls::DateField*>(fields_[i]))
      date->setValue(cells[i]);
    else
      setFieldText(fields_[i], registers::trimBlanks(cells[i]));
  }
}

void RecordForm::carregar() {
  skipOnError("reopen the data file for the register's lists", [] { database::reopen(); });
  for (qsizetype i = 0; i < fields_.size(); ++i) {
    auto* box = qobject_cast<QComboBox*>(fields_[i]);
    if (!box) continue;
    skipOnError("fill a list of stored values", [&] {
      const QStringList values = registers::distinctValues(table_, table_.columns[i].name);
      // Clearing a box, or adding to an empty one, changes its text; the text stays as typed.
      const QString typed = box->currentText();
      box->clear();
      box->addItems(values);
      box->setEditText(typed);
    });
  }
}

bool RecordForm::isAddMode() const {
  return confirm_->caption().compare(texts_.addCaption, Qt::CaseInsensitive) == 0;
}

bool RecordForm::nameIsEmpty() const {
  if (!fieldText(fields_.first()).isEmpty()) return false;
  msgbox::MsgBox(texts_.emptyName, msgbox::vbExclamation, texts_.emptyNameTitle);
  return true;
}

void RecordForm::confirm() {
  for (QWidget* field : fields_) {
    auto* date = qobject_cast<controls::DateField*>(field);
    if (!date || date->date().isValid()) continue;
    // A whole day that does not exist is named; an empty or partly typed one is still missing.
    const QString typed = date->value();
    static const QRegularExpression wholeDay(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"));
    msgbox::MsgBox(wholeDay.match(typed).hasMatch()
                       ? QStringLiteral("Data inválida: ") + typed
                       : QStringLiteral("A data de nascimento deve ser preenchida!"),
                   msgbox::vbExclamation, QStringLiteral("Erro"));
    return;
  }
  if (isAddMode())
    addSave();
  else
    editSave();
}

QStringList RecordForm::storedValues() const {
  QStringList values;
  for (qsizetype i = 0; i < fields_.size(); ++i) {
    switch (table_.columns[i].kind) {
      case registers::ColumnKind::Name: values << fieldText(fields_[i]); break;
      case registers::ColumnKind::Date:
        values << format::storedDate(qobject_cast<const controls::DateField*>(fields_[i])->date());
        break;
      case registers::ColumnKind::Text:
        values << registers::storedText(fieldText(fields_[i]));
        break;
    }
  }
  return values;
}

template <class Write>
void RecordForm::save(Write&& write, const QString& message, const QString& title,
                      bool onlyWhenShown) {
  try {
    database::reopen();
    write(storedValues());
  } catch (const std::exception& error) {
    if (!isStaleRow(error)) {
      showFailure(kSaveFailed, error, msgbox::vbExclamation);
      return;
    }
    // The row edited is gone or was changed meanwhile: the list shows what is stored now, and
    // the form keeps what was typed.
    showStaleRow(windowTitle());
    if (RegisterList* list = listWindow_()) list->carregar();
    return;
  }
  // The row is stored: the form closes whatever happens to the list, so that a second confirm
  // cannot store it twice. A list that cannot be read says so.
  msgbox::MsgBox(message, msgbox::vbInformation, title);
  if (RegisterList* list = listWindow_(); list && (!onlyWhenShown || list->isVisible()))
    list->carregar();
  forms::unload(this);
}

void RecordForm::addSave() {
  if (nameIsEmpty()) return;
  save([this](const QStringList& values) { registers::add(table_, values); }, kSaved,
       QStringLiteral("Salvar"), true);
}

void RecordForm::editSave() {
  if (nameIsEmpty()) return;
  save(
      [this](const QStringList& values) {
        if (!editedRow_) throw ado::Error(0, ado::descriptions::rowNotFoundForUpdate());
        registers::rewrite(table_, *editedRow_, values);
      },
      texts_.edited, texts_.editedTitle, false);
}
