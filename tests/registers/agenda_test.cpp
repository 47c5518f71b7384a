// The agenda and its appointment form: what the list shows, the date filter, adding, editing
// and removing appointments, and the form's failures and on-top state.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include "app/core/controlregistration.h"
#include "app/mainwindow/frmprincipal.h"
#include "app/registers/frmcadcompromisso.h"
#include "app/registers/frmcompromisso.h"
#include "platform/ado/error.h"
#include "platform/controls/datefield.h"
#include "tests/registers/agendafixture.h"
#include "tests/support/files.h"
#include "tests/support/pixels.h"

namespace {

// Drives the agenda window and its form with clicks, keys and toolbar commands, then compares the
// rows listed, the caption and the rows stored in the data file. Message boxes are recorded, and a
// test sets the answer to a question before the command that asks it. Expected day counts are
// measured from 7 May 2024. Several tests filter the list first, since a return to the caption
// below then shows that everything was listed again. Others change the data file behind the open
// windows to bring about stale rows and read failures.
const QString kTodos = "Exibindo todos os compromissos";

// The helpers work the real widgets through QTest instead of calling the windows' own slots, so
// focus handling, button wiring and field editing are tested along with the result.
class AgendaWindowTest : public AgendaTest {
 protected:
  // The agenda as the main window opens it: shown, listing every appointment.
  frmcompromisso& agenda() {
    openAgenda();
    frmcompromisso* window = forms::loadedInstance<frmcompromisso>();
    EXPECT_NE(window, nullptr);
    // Qt gives the keyboard focus to a widget of the active window, so the window is made active
    // before a test types into it.
    QApplication::setActiveWindow(window);
    return *window;
  }
  // Gives null when no form is loaded, which tests use to show that a command opened nothing. When
  // there is one, it is made active and pending events are run, so that focus and window flags
  // have settled before the checks.
  frmcadcompromisso* formulario() {
    frmcadcompromisso* form = forms::loadedInstance<frmcadcompromisso>();
    if (form) {
      QApplication::setActiveWindow(form);
      QCoreApplication::processEvents();
    }
    return form;
  }
  // Rows count from 1 here, while the list returned by rowsOf counts from 0: row 2 is
  // rowsOf(w)[1]. The click goes to the viewport because that is the widget of an item view that
  // receives the mouse.
  static void selectRows(QWidget& window, int row) {
    controls::ListView* list = lista(window);
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->rowRect(row).center());
  }
  static void doubleClick(QWidget& window, int row) {
    controls::ListView* list = lista(window);
    QTest::mouseDClick(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       list->rowRect(row).center());
  }
  // Takes digits alone, as day, month and year: "30042024" is 30/04/2024. The old content is
  // deleted first, so an empty text leaves the date blank and a short one such as "0105" leaves it
  // unfinished.
  static void digitarData(controls::DateField* field, const QString& digits) {
    field->setFocus(Qt::TabFocusReason);
    field->editor()->selectAll();
    QTest::keyClick(field->editor(), Qt::Key_Delete);
    QTest::keyClicks(field->editor(), digits);
  }
  static void typeKeys(QWidget* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, text);
  }
  // Fills both dates before pressing the button. It does not check that the filter was accepted,
  // so the caller looks at the rows, the caption or the boxes.
  void filtrar(frmcompromisso& w, const QString& first, const QString& second) {
    digitarData(control<controls::DateField>(w, "cbodata1"), first);
    digitarData(control<controls::DateField>(w, "cbodata2"), second);
    QTest::mouseClick(control<QPushButton>(w, "cmdfiltrar"), Qt::LeftButton);
  }
  static void confirm(QWidget& form) {
    QTest::mouseClick(control<QPushButton>(form, "cmdok"), Qt::LeftButton);
  }
  // Reads the window flag, which tells what the form asked for and does not depend on how a window
  // manager stacks it.
  static bool isOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  }
};

// The rows come in the order they were stored, not by date. The count is the date minus today: 6
// May gives -1 and 7 May 2025 gives 365. A date that is empty or not in the stored form shows as
// it is with no count, and a NULL hour shows as an empty cell.
TEST_F(AgendaWindowTest, ListsEveryAppointmentWithTheDaysStillToGo) {
  compromisso("2024/05/06", "Ontem", "09:00", "Sala 1");
  compromisso("2024/05/07", "Hoje", "10:00");
  compromisso("2025/05/07", "Ano que vem", QVariant(), "Centro");
  compromisso("", "Sem data");
  compromisso("7 de maio", "Data escrita", "manhã");
  compromisso("2024/05/08", "Amanhã");

  frmcompromisso& w = agenda();
  EXPECT_EQ(w.windowTitle(), "Lista de compromissos");
  EXPECT_EQ(lista(w)->columns(),
            QStringList({"Data|1440|left", "Hora|1440|left", "Título do compromisso|3340|left",
                         "Local do compromisso|3340|left", "Estatus|1440|left"}));
  EXPECT_EQ(rowsOf(w),
            QStringList({"06/05/2024|09:00|Ontem|Sala 1|-1 dias", "07/05/2024|10:00|Hoje||0 dias",
                         "07/05/2025||Ano que vem|Centro|365 dias", "||Sem data||",
                         "7 de maio|manhã|Data escrita||", "08/05/2024||Amanhã||1 dias"}));
  EXPECT_EQ(topo(w), kTodos);
}

// "fundo.gif" in the program's folder, when it holds a picture, is the agenda's background in
// place of the one it carries.
TEST_F(AgendaWindowTest, APictureNamedFundoInTheProgramsFolderIsItsBackground) {
  // The callback is run for each background to be compared. It unloads an agenda left open by the
  // run before, so the pixel comes from a window built with the picture as it is now.
  expectBackgroundFromFundo(data.folders().programFolder(), [&] {
    if (frmcompromisso* open = forms::loadedInstance<frmcompromisso>()) forms::unload(open);
    return agenda().grab().toImage().pixelColor(1, 1);
  });
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AgendaWindowTest, FiltersBetweenTwoDatesBothIncludedAcrossAMonthEnd) {
  compromisso("2024/04/29", "A");
  compromisso("2024/05/01", "C");
  compromisso("2024/04/30", "B");
  compromisso("2024/05/02", "D");
  compromisso("", "Sem data");
  frmcompromisso& w = agenda();

  // The range spans two months, so comparing the day numbers alone would fail: 30 is greater than
  // 1. Rows B and C sit on the two ends and both stay; the row without a date drops out.
  filtrar(w, "30042024", "01052024");
  EXPECT_EQ(rowsOf(w), QStringList({"01/05/2024||C||-6 dias", "30/04/2024||B||-7 dias"}));
  EXPECT_EQ(topo(w), "Filtrando dados entre as datas de 30/04/2024 e 01/05/2024 - 1 dias");

  // The same day at both ends is a range of one day, which the caption counts as 0 days because it
  // shows the difference.
  filtrar(w, "02052024", "02052024");
  EXPECT_EQ(rowsOf(w), QStringList({"02/05/2024||D||-5 dias"}));
  EXPECT_EQ(topo(w), "Filtrando dados entre as datas de 02/05/2024 e 02/05/2024 - 0 dias");

  // Reversed dates: the caption counts backwards (which rows a reversed range selects is the
  // engine's comparison).
  filtrar(w, "01052024", "29042024");
  EXPECT_EQ(topo(w), "Filtrando dados entre as datas de 01/05/2024 e 29/04/2024 - -2 dias");

  QTest::mouseClick(control<QPushButton>(w, "cmdtudo"), Qt::LeftButton);
  EXPECT_EQ(rowsOf(w).size(), 5);
  EXPECT_EQ(topo(w), kTodos);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AgendaWindowTest, AFilterWithoutBothDatesWarnsAndKeepsTheList) {
  compromisso("2024/05/01", "A");
  compromisso("2024/06/01", "B");
  frmcompromisso& w = agenda();
  // A range that leaves out B is set first. If a refused filter listed everything again or emptied
  // the list, the rows or the caption kept here would no longer match.
  filtrar(w, "01052024", "31052024");
  const QStringList shown = rowsOf(w);
  const QString caption = topo(w);

  // The four cases are a missing first date, a missing second one, a date typed halfway and a day
  // that does not exist. All count as not filled in and get the same warning.
  for (const auto& [first, second] : {std::pair<QString, QString>{"", "01052024"},
                                      {"01052024", ""},
                                      {"0105", "31052024"},
                                      {"31022024", "31052024"}}) {
    SCOPED_TRACE((first + " " + second).toStdString());
    boxes.clear();
    filtrar(w, first, second);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, "As datas devem ser preenchidas!");
    EXPECT_EQ(boxes.last().icon(), msgbox::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_EQ(rowsOf(w), shown);
    EXPECT_EQ(topo(w), caption);
  }
}

TEST_F(AgendaWindowTest, AddStoresEveryFieldInItsFormAndListsEverythingAgain) {
  compromisso("2024/05/01", "Antigo");
  frmcompromisso& w = agenda();
  // The range holds no appointment, so the list is empty before the new one is saved. Both rows
  // showing afterwards proves that the save dropped the filter.
  filtrar(w, "02052024", "03052024");
  ASSERT_TRUE(rowsOf(w).isEmpty());

  clicarBotao(w, "novo");
  frmcadcompromisso* form = formulario();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Cadastrar novo compromisso");
  EXPECT_EQ(control<QPushButton>(*form, "cmdok")->text(), "Adicionar compromisso");
  digitarData(control<controls::DateField>(*form, "cbodata"), "20052024");
  // Outer blanks are trimmed from the hour, the title and the place, while the description keeps
  // its own. The quotes, the percent sign and the underscore in the title must arrive as typed,
  // since they have a meaning in SQL.
  typeKeys(control<QLineEdit>(*form, "txthora"), "  14h30 ");
  typeKeys(control<QLineEdit>(*form, "txttitulo"), " Consulta 'A' 50% _x ");
  // A tab pasted into a box is not a blank, and stays.
  control<QLineEdit>(*form, "txtlocal")->setText("\tSala 3  ");
  // Enter in the description starts a new line; the text is kept exactly.
  auto* descricao = control<QPlainTextEdit>(*form, "txtdescricao");
  typeKeys(descricao, "  Levar:");
  QTest::keyClick(descricao, Qt::Key_Return);
  QTest::keyClicks(descricao, "contrato ");
  confirm(*form);

  // The place loses its two trailing blanks but keeps the tab in front, and the description keeps
  // its leading and trailing blanks and the line break.
  EXPECT_EQ(armazenados(), QStringList({"2024/05/01||Antigo||",
                                        "2024/05/20|14h30|Consulta 'A' 50% _x|\tSala 3|"
                                        "  Levar:\ncontrato "}));
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), nullptr);
  EXPECT_EQ(rowsOf(w), QStringList({"01/05/2024||Antigo||-6 dias",
                                    "20/05/2024|14h30|Consulta 'A' 50% _x|\tSala 3|13 dias"}));
  EXPECT_EQ(topo(w), kTodos);
  EXPECT_EQ(boxes.count(), 0);

  // Nothing is required: an empty form stores empty texts, not nulls.
  clicarBotao(w, "novo");
  form = formulario();
  ASSERT_NE(form, nullptr);
  // A form opened after the earlier one was closed starts with its title box enabled, ready for a
  // new entry.
  EXPECT_TRUE(control<QLineEdit>(*form, "txttitulo")->isEnabled());
  confirm(*form);
  // In SQL a NULL is not equal to '', so a field stored as NULL would drop the row from this
  // count.
  EXPECT_EQ(data.rows("SELECT count(*) AS n FROM compromisso WHERE data = '' AND hora = '' "
                      "AND Titulo = '' AND local = '' AND descricao = ''")
                .value("n")
                .toInt(),
            1);
}

TEST_F(AgendaWindowTest, AnImpossibleDateIsRefusedAndNothingIsStored) {
  frmcompromisso& w = agenda();
  clicarBotao(w, "novo");
  frmcadcompromisso* form = formulario();
  ASSERT_NE(form, nullptr);
  digitarData(control<controls::DateField>(*form, "cbodata"), "31022024");
  typeKeys(control<QLineEdit>(*form, "txttitulo"), "Consulta");
  // Starts as true so that the test also fails if no box is shown and the callback does not run.
  bool onTopDuringTheBox = true;
  boxes.onShow = [&](const msgbox::MessageBoxRequest&) { onTopDuringTheBox = isOnTop(*form); };
  confirm(*form);
  // The callback refers to locals of this test, so it is removed before they go out of scope.
  boxes.onShow = nullptr;

  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            "Ocorreu o seguinte erro ao tentar cadastrar os dados: Data inválida: 31/02/2024");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  // The form gives up its on-top state while the message is open and takes it back afterwards. It
  // stays loaded, so the user can correct the date.
  EXPECT_FALSE(onTopDuringTheBox);
  EXPECT_TRUE(isOnTop(*form));
  EXPECT_TRUE(armazenados().isEmpty());
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), form);
}

// Two appointments share a title in different case: the one the user chose is the one edited
// and removed.
TEST_F(AgendaWindowTest, EditRewritesTheChosenAppointmentAndNeverItsTitle) {
  compromisso("2024/05/10", "Dentista", "08:00", "Centro", "primeiro");
  compromisso("2024/06/10", "DENTISTA", "09:00", "Bairro", "linha 1\nlinha 2");
  frmcompromisso& w = agenda();

  // The second row is chosen because a lookup by title that ignores case could find the first one
  // instead.
  doubleClick(w, 2);
  frmcadcompromisso* form = formulario();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Editar compromisso");
  EXPECT_EQ(control<QPushButton>(*form, "cmdok")->text(), "Editar compromisso");
  EXPECT_EQ(control<controls::DateField>(*form, "cbodata")->value(), "2024/06/10");
  EXPECT_EQ(control<QLineEdit>(*form, "txthora")->text(), "09:00");
  EXPECT_EQ(control<QLineEdit>(*form, "txttitulo")->text(), "DENTISTA");
  EXPECT_FALSE(control<QLineEdit>(*form, "txttitulo")->isEnabled());
  EXPECT_EQ(control<QLineEdit>(*form, "txtlocal")->text(), "Bairro");
  EXPECT_EQ(control<QPlainTextEdit>(*form, "txtdescricao")->toPlainText(), "linha 1\nlinha 2");

  // The box is disabled for the user but still takes a text from code. The stored title stays
  // DENTISTA, so the save does not take the title from the box.
  control<QLineEdit>(*form, "txttitulo")->setText("Outro título");
  // An emptied date is a legal edit: it is stored as an empty text and the row then shows no day
  // count.
  digitarData(control<controls::DateField>(*form, "cbodata"), "");
  control<QLineEdit>(*form, "txthora")->setText(" 10:30 ");
  control<QLineEdit>(*form, "txtlocal")->setText("Clínica");
  confirm(*form);

  EXPECT_EQ(armazenados(), QStringList({"2024/05/10|08:00|Dentista|Centro|primeiro",
                                        "|10:30|DENTISTA|Clínica|linha 1\nlinha 2"}));
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), nullptr);
  EXPECT_EQ(rowsOf(w),
            QStringList({"10/05/2024|08:00|Dentista|Centro|3 dias", "|10:30|DENTISTA|Clínica|"}));
}

TEST_F(AgendaWindowTest, RemoveAsksAndRemovesOnlyTheChosenAppointment) {
  compromisso("2024/05/10", "Dentista");
  compromisso("2024/06/10", "dentista");
  frmcompromisso& w = agenda();
  selectRows(w, 1);

  // No answer was set, so the question does not get a Yes and both rows must still be stored.
  clicarBotao(w, "remover");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            "Tem certeza que deseja remover o item selecionado do banco de dados?");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbQuestion);
  EXPECT_EQ(boxes.last().buttons(), msgbox::vbYesNo);
  EXPECT_EQ(boxes.last().title, "Remover");
  EXPECT_EQ(armazenados().size(), 2);

  // The filter leaves Dentista as the one row listed. Once it is removed the agenda lists
  // everything, so the June appointment comes into view, 34 days away.
  filtrar(w, "01052024", "31052024");
  selectRows(w, 1);
  boxes.answer(msgbox::vbYes);
  clicarBotao(w, "remover");
  EXPECT_EQ(armazenados(), QStringList({"2024/06/10||dentista||"}));
  EXPECT_EQ(rowsOf(w), QStringList({"10/06/2024||dentista||34 dias"}));
  EXPECT_EQ(topo(w), kTodos);
}

// Covers two ways of having no selection: an empty list, and a filled one in which no row was
// clicked. Both commands then do nothing, without a message or a question.
TEST_F(AgendaWindowTest, EditAndRemoveNeedASelectedRow) {
  frmcompromisso& w = agenda();
  clicarBotao(w, "editar");
  clicarBotao(w, "remover");
  compromisso("2024/05/10", "Dentista");
  w.Carregartudo();
  clicarBotao(w, "editar");
  clicarBotao(w, "remover");
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), nullptr);
}

// Another copy of the program on the same data file removed a listed appointment and stored a
// new one, which took its rowid. Through the list as it stands nothing is removed, opened or
// rewritten: the agenda says so and lists what is stored now; an open form keeps what was typed.
TEST_F(AgendaWindowTest, AStaleListNeitherRemovesOpensNorRewritesAndReloads) {
  const QString stale =
      "O item selecionado não está mais no banco de dados como aparece na lista. A lista será "
      "atualizada.";
  compromisso("2024/05/10", "Dentista", QVariant(), QVariant());  // no hour and no place: NULL
  compromisso("2024/05/11", "Reunião", "09:00");
  // SQLite gives a new row the largest rowid in use plus one. With row 2 deleted that is 2 again,
  // so the replacement cannot be told from the old row by its rowid; the listed values have to be
  // compared as well.
  const auto replaceSecond = [&](const QString& hora) {
    data.execElsewhere({"DELETE FROM compromisso WHERE rowid = 2",
                        "INSERT INTO compromisso (data, hora, Titulo, local, descricao) "
                        "VALUES ('2024/05/12', '" +
                            hora + "', 'Prova', '', '')"});
  };
  frmcompromisso& w = agenda();
  // With the filter set, the return to the caption for everything shows that each refusal really
  // listed the table again.
  filtrar(w, "01052024", "31052024");

  replaceSecond("10:00");
  selectRows(w, 2);
  boxes.answer(msgbox::vbYes);
  clicarBotao(w, "remover");
  // The first box is the question, answered with Yes; the second says that the row is stale. The
  // replacement must survive that Yes, since the user agreed to remove a different appointment.
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().prompt, stale);
  EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
  EXPECT_EQ(boxes.last().title, "Lista de compromissos");
  EXPECT_EQ(armazenados(), QStringList({"2024/05/10||Dentista||", "2024/05/12|10:00|Prova||"}));
  EXPECT_EQ(rowsOf(w),
            QStringList({"10/05/2024||Dentista||3 dias", "12/05/2024|10:00|Prova||5 dias"}));
  EXPECT_EQ(topo(w), kTodos);

  boxes.clear();
  // Only the hour changes this time, so one differing column is enough to make the row stale.
  replaceSecond("10:30");
  doubleClick(w, 2);
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), nullptr);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, stale);
  EXPECT_EQ(boxes.last().title, "Lista de compromissos");
  EXPECT_EQ(rowsOf(w)[1], "12/05/2024|10:30|Prova||5 dias");

  // The reload has brought the list up to date, so the same double click now opens the form.
  doubleClick(w, 2);
  frmcadcompromisso* form = formulario();
  ASSERT_NE(form, nullptr);
  // The row changes after the form has loaded it, so the check has to be made at the moment of
  // saving and not just on opening.
  replaceSecond("11:00");
  control<QLineEdit>(*form, "txtlocal")->setText("Sala 2");
  boxes.clear();
  bool onTopDuringTheBox = true;
  boxes.onShow = [&](const msgbox::MessageBoxRequest&) { onTopDuringTheBox = isOnTop(*form); };
  confirm(*form);
  boxes.onShow = nullptr;

  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, stale);
  EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
  EXPECT_EQ(boxes.last().title, "Editar compromisso");
  EXPECT_FALSE(onTopDuringTheBox);
  EXPECT_TRUE(isOnTop(*form));
  // The form stays open with the new place in its box, so the user does not lose what was typed,
  // while the agenda behind it already shows the stored row.
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), form);
  EXPECT_EQ(control<QLineEdit>(*form, "txtlocal")->text(), "Sala 2");
  EXPECT_EQ(armazenados(), QStringList({"2024/05/10||Dentista||", "2024/05/12|11:00|Prova||"}));
  EXPECT_EQ(rowsOf(w)[1], "12/05/2024|11:00|Prova||5 dias");

  // A row as listed goes, NULLs and all.
  boxes.clear();
  // This row has NULL for the hour and the place. A plain SQL comparison with NULL is not true, so
  // a check written with = alone would take the row for stale; the single box proves that only the
  // question came.
  selectRows(w, 1);
  boxes.answer(msgbox::vbYes);
  clicarBotao(w, "remover");
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_EQ(armazenados(), QStringList({"2024/05/12|11:00|Prova||"}));
}

// Another copy changed the description, which the list does not show but the form loaded: the
// edit writes nothing, says so, and the agenda lists what is stored now; the form keeps what was
// typed.
TEST_F(AgendaWindowTest, AnEditWritesNothingOverADescriptionChangedSinceTheFormLoadedIt) {
  compromisso("2024/05/10", "Dentista", "08:00", "Centro", "d2");
  frmcompromisso& w = agenda();
  filtrar(w, "01052024", "31052024");
  doubleClick(w, 1);
  frmcadcompromisso* form = formulario();
  ASSERT_NE(form, nullptr);
  // The columns in the list are still the same, so comparing those alone would let the save
  // through and overwrite the new description with d2.
  data.execElsewhere({"UPDATE compromisso SET descricao = 'MUDADO FORA'"});
  control<QLineEdit>(*form, "txthora")->setText("09:30");
  confirm(*form);

  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            "O item selecionado não está mais no banco de dados como aparece na lista. A lista "
            "será atualizada.");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
  EXPECT_EQ(boxes.last().title, "Editar compromisso");
  EXPECT_EQ(armazenados(), QStringList({"2024/05/10|08:00|Dentista|Centro|MUDADO FORA"}));
  EXPECT_EQ(topo(w), kTodos);
  // The form is not reloaded: it keeps both the typed hour and the description it first read.
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), form);
  EXPECT_EQ(control<QLineEdit>(*form, "txthora")->text(), "09:30");
  EXPECT_EQ(control<QPlainTextEdit>(*form, "txtdescricao")->toPlainText(), "d2");
}

TEST_F(AgendaWindowTest, APasteWithNothingOnTheClipboardKeepsWhatWasTyped) {
  frmcompromisso& w = agenda();
  clicarBotao(w, "novo");
  frmcadcompromisso* form = formulario();
  ASSERT_NE(form, nullptr);
  auto* descricao = control<QPlainTextEdit>(*form, "txtdescricao");
  typeKeys(descricao, "Levar contrato");

  // What an X11 desktop hands over when no program owns the clipboard: data with no formats.
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The clipboard takes ownership of the QMimeData, so the test does not delete it.
  clipboard->setMimeData(new QMimeData);
  // Ctrl+V and Shift+Insert are both paste keys, and each has to cope with data that has no
  // formats.
  QTest::keyClick(descricao, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(descricao, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(descricao->toPlainText(), "Levar contrato");

  // Data with no text in it pastes nothing either; text pastes as before.
  auto* picture = new QMimeData;
  picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
  clipboard->setMimeData(picture);
  QTest::keyClick(descricao, Qt::Key_V, Qt::ControlModifier);
  clipboard->setText(" e recibo");
  QTest::keyClick(descricao, Qt::Key_V, Qt::ControlModifier);
  clipboard->clear();
  EXPECT_EQ(descricao->toPlainText(), "Levar contrato e recibo");

  // The fields left alone are stored empty, so the whole row is four separators and the
  // description.
  confirm(*form);
  EXPECT_EQ(armazenados(), QStringList({"||||Levar contrato e recibo"}));
}

TEST_F(AgendaWindowTest, AddWhileEditingKeepsTheFieldsAndAddsASecondAppointment) {
  compromisso("2024/05/10", "Dentista", "08:00", "Centro", "retorno");
  frmcompromisso& w = agenda();
  doubleClick(w, 1);
  ASSERT_NE(formulario(), nullptr);

  // Pressing the add button while an edit is open switches the form to adding without clearing it.
  // The title box stays disabled but its text is used for the new row.
  clicarBotao(w, "novo");
  frmcadcompromisso* form = formulario();
  EXPECT_EQ(form->windowTitle(), "Cadastrar novo compromisso");
  EXPECT_EQ(control<QLineEdit>(*form, "txthora")->text(), "08:00");
  EXPECT_FALSE(control<QLineEdit>(*form, "txttitulo")->isEnabled());
  confirm(*form);

  // The save inserts and leaves the original alone. Two identical rows are allowed; nothing
  // demands a unique title.
  EXPECT_EQ(armazenados(), QStringList({"2024/05/10|08:00|Dentista|Centro|retorno",
                                        "2024/05/10|08:00|Dentista|Centro|retorno"}));
}

TEST_F(AgendaWindowTest, TheFormStepsDownFromOnTopOnlyWhileItsDateHasTheFocus) {
  frmcompromisso& w = agenda();
  clicarBotao(w, "novo");
  frmcadcompromisso* form = formulario();
  ASSERT_NE(form, nullptr);
  // The date is first in the tab order, so it has the focus as the form opens.
  EXPECT_TRUE(control<controls::DateField>(*form, "cbodata")->editor()->hasFocus());
  EXPECT_FALSE(isOnTop(*form));

  auto* hora = control<QLineEdit>(*form, "txthora");
  // The key goes to whichever widget holds the focus, the editor inside the date field, so the
  // normal tab order carries it to the hour.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(hora->hasFocus());
  EXPECT_TRUE(isOnTop(*form));
  // Enter in a box saves nothing.
  QTest::keyClick(hora, Qt::Key_Return);
  EXPECT_TRUE(armazenados().isEmpty());
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), form);

  // Leaving by this button closes the form without writing anything.
  QTest::mouseClick(control<QPushButton>(*form, "cmdsair"), Qt::LeftButton);
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), nullptr);
  EXPECT_TRUE(armazenados().isEmpty());
}

// The form paints its captions, white letters over a dark edge, on a background that goes from
// white at the top to deep blue at the bottom. The agenda's popup menu is in small Tahoma.
TEST_F(AgendaWindowTest, TheFormPaintsItsCaptionsOnItsGradientAndTheMenuIsSmallTahoma) {
  frmcompromisso& w = agenda();
  const QFont menu = control<QMenu>(w, "mnupopup")->font();
  EXPECT_EQ(menu.family(), "Tahoma");
  EXPECT_DOUBLE_EQ(menu.pointSizeF(), 8.25);

  clicarBotao(w, "novo");
  frmcadcompromisso* form = formulario();
  ASSERT_NE(form, nullptr);
  const QImage picture = form->grab().toImage();
  // The first and last lines of pixels are the two ends of the gradient. Column 1 is taken so that
  // no field or caption is hit.
  EXPECT_TRUE(nearColour(picture.pixelColor(1, 0), Qt::white, 2));
  EXPECT_TRUE(nearColour(picture.pixelColor(1, picture.height() - 1), QColor(0x1c, 0x4f, 0x9c), 4));
  // Near the top the edge stands out, near the bottom the letters do.
  for (const char* field : {"cbodata", "txtdescricao"}) {
    const QRect below = control<QWidget>(*form, field)->geometry();
    // The captions are painted and not widgets, so there is no label to ask. The strip of 20
    // pixels right above each field is searched for the colours of the letters and the edge.
    const QRect caption(below.left(), below.top() - 20, below.width(), 20);
    EXPECT_TRUE(showsColour(picture, caption, Qt::white, 8)) << field;
    EXPECT_TRUE(showsColour(picture, caption, QColor(0x1c, 0x3a, 0x66), 8)) << field;
  }
}

TEST_F(AgendaWindowTest, TheListsPopupOpensAsTheRightButtonGoesDownAndRunsItsCommands) {
  compromisso("2024/05/10", "Dentista");
  frmcompromisso& w = agenda();
  auto* popup = control<QMenu>(w, "mnupopup");
  controls::ListView* list = lista(w);

  // The button is pressed and not released, so a popup that waited for the release would still be
  // hidden at the next check.
  QTest::mousePress(list->view()->viewport(), Qt::RightButton, Qt::NoModifier,
                    list->rowRect(1).center());
  EXPECT_TRUE(popup->isVisible());
  QStringList items;
  for (QAction* item : popup->actions()) items << (item->isSeparator() ? "-" : item->text());
  EXPECT_EQ(items,
            QStringList({"Adicionar compromisso", "Editar compromisso", "Remover compromisso", "-",
                         "Imprimir lista", "Salvar em HTML", "Salvar em TXT"}));
  // An open popup takes the mouse for itself, so it has to be closed before the row is clicked.
  popup->close();

  selectRows(w, 1);
  control<QAction>(w, "mnueditar")->trigger();
  ASSERT_NE(formulario(), nullptr);
  EXPECT_EQ(formulario()->windowTitle(), "Editar compromisso");
  // The edit form is still open here, and adding switches that one over, as its title shows.
  control<QAction>(w, "mnuadicionar")->trigger();
  EXPECT_EQ(formulario()->windowTitle(), "Cadastrar novo compromisso");
  boxes.answer(msgbox::vbYes);
  // The removal works on the row still selected in the agenda, even with the form open.
  control<QAction>(w, "mnuremover")->trigger();
  EXPECT_TRUE(armazenados().isEmpty());
}

TEST_F(AgendaWindowTest, ToolbarKeysMatchExactlyAndFecharClosesTheAgenda) {
  frmcompromisso& w = agenda();
  auto* bar = control<controls::Toolbar>(w, "tbrbarra");
  // Differences in case, a trailing blank and an empty key must all be ignored. "Fechar" is the
  // riskiest: if case were disregarded it would close the window that the next checks use.
  for (const char* key : {"Novo", "NOVO", "fechar ", "Fechar", ""}) emit bar->buttonClicked(key);
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), nullptr);
  EXPECT_EQ(forms::loadedInstance<frmcompromisso>(), &w);

  clicarBotao(w, "fechar");
  EXPECT_EQ(forms::loadedInstance<frmcompromisso>(), nullptr);
}

// The data file cannot be opened: the connection's own message, the list's, and an empty list
// with its caption.
TEST_F(AgendaWindowTest, ListingAllCarriesOnPastAFileThatCannotBeOpened) {
  compromisso("2024/05/10", "Dentista");
  frmcompromisso& w = agenda();
  ASSERT_EQ(rowsOf(w).size(), 1);
  // The file goes away after the first listing, so the failure falls on a fresh load while rows
  // are on screen, and the list has to be emptied instead of showing old data.
  QFile::remove(data.path());

  w.Carregartudo();
  // The failed opening is reported first. The listing then goes on with a connection that is not
  // open and reports that too, so two boxes are expected, in this order.
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_TRUE(boxes.shown()[0].prompt.startsWith(
      "Ocorreu o seguinte erro ao tentar abrir o banco de dados: "));
  EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: " + ado::descriptions::objectClosed());
  EXPECT_TRUE(rowsOf(w).isEmpty());
  EXPECT_EQ(topo(w), kTodos);
}

// The appointments cannot be read: each fill says why and leaves the list empty under its
// caption; the window goes on working, and a save through the form is still a save.
TEST_F(AgendaWindowTest, AListThatCannotBeReadSaysWhyAndTheAgendaStaysUsable) {
  compromisso("2024/05/10", "Dentista");
  // Renaming the table leaves the file readable but makes the query fail, so only the list's own
  // message appears.
  data.exec("ALTER TABLE compromisso RENAME TO guardado");
  const QString failure = "Ocorreu o seguinte erro: no such table: compromisso";
  frmcompromisso& w = agenda();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, failure);
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, "Erro");
  EXPECT_TRUE(rowsOf(w).isEmpty());
  EXPECT_EQ(topo(w), kTodos);

  filtrar(w, "01052024", "31052024");
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().prompt, failure);
  // The caption changes to the new range even though its rows could not be read, so it tells what
  // was asked for.
  EXPECT_TRUE(topo(w).startsWith("Filtrando dados entre as datas de "));

  data.exec("ALTER TABLE guardado RENAME TO compromisso");
  clicarBotao(w, "novo");
  frmcadcompromisso* form = formulario();
  ASSERT_NE(form, nullptr);
  typeKeys(control<QLineEdit>(*form, "txttitulo"), "Consulta");
  confirm(*form);
  // The count is still 2: with the table back under its name, saving and listing raise no further
  // message.
  EXPECT_EQ(boxes.count(), 2);
  EXPECT_EQ(forms::loadedInstance<frmcadcompromisso>(), nullptr);
  EXPECT_EQ(rowsOf(w).size(), 2);
}

// A command that reads the appointment it acts on says why it cannot, once, as the list does:
// an edit opens no form; a removal that fails lists every appointment again.
TEST_F(AgendaWindowTest, EditAndRemoveSayWhyTheyCannotReadTheAppointment) {
  const QString question = "Tem certeza que deseja remover o item selecionado do banco de dados?";
  // Each case breaks the data after the list was filled, runs one toolbar command and then repairs
  // the data. The list does not read the description, so the failed edit keeps its row. Without
  // the place column the list cannot be filled either, so the failed removal ends with no rows,
  // yet the reason is given just once.
  const struct {
    const char* what;
    std::function<void()> breakIt, mendIt;
    QString key;
    QStringList prompts;
    int listed;  // rows afterwards
  } cases[] = {
      {"edit, no description", [this] { data.dropColumn("compromisso", "descricao"); },
       [this] { data.restoreTable("compromisso"); }, "editar",
       {"Ocorreu o seguinte erro: no such column: descricao"}, 1},
      {"remove, refused",
       [this] {
         data.exec("CREATE TRIGGER guarda BEFORE DELETE ON compromisso "
                   "BEGIN SELECT RAISE(ABORT, 'guardado'); END");
       },
       [this] { data.exec("DROP TRIGGER guarda"); }, "remover",
       {question, "Ocorreu o seguinte erro: guardado"}, 1},
      {"remove, no place", [this] { data.dropColumn("compromisso", "local"); },
       [this] { data.restoreTable("compromisso"); }, "remover",
       {question, "Ocorreu o seguinte erro: no such column: local"}, 0},
  };
  compromisso("2024/05/10", "Dentista", "09:00", "Centro", "Levar exames");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frmcompromisso& w = agenda();
    selectRows(w, 1);
    c.breakIt();
    boxes.clear();
    // The answer is set just for the cases that ask. The edit shows no question that could use it.
    if (c.key == "remover") boxes.answer(msgbox::vbYes);
    clicarBotao(w, c.key);
    QStringList prompts;
    for (const msgbox::MessageBoxRequest& box : boxes.shown()) prompts << box.prompt;
    ASSERT_EQ(prompts, c.prompts);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_EQ(formulario(), nullptr);
    EXPECT_EQ(rowsOf(w).size(), c.listed);
    EXPECT_EQ(topo(w), kTodos);
    c.mendIt();
    // Closing the windows makes the next case start from an agenda filled from the repaired table.
    closeAllWindows();
  }
  // None of the failed commands may have touched the appointment: after three rounds every field,
  // the description included, is as first stored.
  EXPECT_EQ(armazenados(), QStringList("2024/05/10|09:00|Dentista|Centro|Levar exames"));
}

// The main window's "Agenda de compromissos" and its toolbar button always list everything
// again, also over a shown range.
TEST_F(AgendaWindowTest, TheMainWindowOpensTheAgendaListingEverything) {
  // The main window and its toolbar are used here directly, so the controls have to be registered
  // before it is built.
  ensureControlsRegistered();
  compromisso("2024/05/01", "A");
  compromisso("2024/06/01", "B");
  frmprincipal& main = forms::shared<frmprincipal>();
  forms::showModeless(&main);

  const std::function<void()> commands[] = {
      [&] { control<QAction>(main, "mnucompromissos")->trigger(); },
      [&] { emit control<controls::Toolbar>(main, "tbrbarra")->buttonClicked("compromissos"); },
  };
  // The order matters: each round ends with a filter that leaves one row, so the toolbar button in
  // the second round starts from a narrowed list and has to bring back both.
  for (const auto& command : commands) {
    command();
    frmcompromisso* w = forms::loadedInstance<frmcompromisso>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(rowsOf(*w).size(), 2);
    EXPECT_EQ(topo(*w), kTodos);
    filtrar(*w, "01052024", "02052024");
    ASSERT_EQ(rowsOf(*w).size(), 1);
  }
}

}  // namespace
