// Removing entries and accounts from the main window's lists.
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/core/frmcarregando.h"
#include "platform/controls/button.h"
#include "platform/controls/progressbar.h"
#include "tests/support/cashbookfixture.h"

namespace {

const QString kRemoveQuestion =
    "Tem certeza que deseja remover os itens selecionado do banco de dados?";

class RemovalTest : public CashBookTest {
 protected:
  // Ten entries of "Banco X" (opening balance 0,00), a debit of i,00 each for i = 1..10.
  QList<qint64> dezEntradas() {
    addAccount("Banco X", "0,00", "Ag 1 ");
    QList<qint64> codigos;
    for (int i = 1; i <= 10; ++i)
      codigos << addEntry("Banco X", QString("2024/05/%1").arg(i, 2, 10, QChar('0')),
                          QString("Item %1").arg(i), QString("%1,00").arg(i), "");
    return codigos;
  }
  QList<qint64> armazenadas() {
    QList<qint64> codigos;
    const ado::Recordset rs = data.rows("SELECT \"código\" AS k FROM pagar ORDER BY 1");
    for (int i = 0; i < rs.recordCount(); ++i) codigos << rs.valueAt(i, "k").toLongLong();
    return codigos;
  }
};

TEST_F(RemovalTest, YesRemovesExactlyTheSelectedEntriesAndReloadsBothLists) {
  const QList<qint64> codigos = dezEntradas();
  frmprincipal& main = mainWindow();
  selectRows(main.lstpagar, {2, 5, 9});

  // What the progress window shows while the rows go.
  QString titulo, texto;
  double minimo = 0, maximo = 0;
  QTimer::singleShot(0, [&] {
    if (frmcarregando* progresso = forms::loadedInstance<frmcarregando>()) {
      titulo = progresso->lbltitulo->text();
      texto = progresso->lbltexto->text();
      minimo = progresso->progressobarra->min();
      maximo = progresso->progressobarra->max();
    }
  });
  boxes.answer(msgbox::vbYes);
  modgeral::removerpagar();

  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kRemoveQuestion);
  EXPECT_EQ(boxes.last().buttons(), msgbox::vbYesNo);
  EXPECT_EQ(boxes.last().icon(), msgbox::vbQuestion);
  EXPECT_EQ(boxes.last().title, "Remover");
  EXPECT_EQ(titulo, "Removendo dados ...");
  EXPECT_EQ(texto,
            "Por favor aguarde enquanto o software remove os arquivos selecionados, este "
            "processo pode demorar dependendo do tamanho do banco de dados.");
  EXPECT_EQ(minimo, 1);
  EXPECT_EQ(maximo, 10);
  EXPECT_EQ(forms::loadedInstance<frmcarregando>(), nullptr);

  QList<qint64> restantes = codigos;
  for (int i : {9, 5, 2}) restantes.removeAt(i - 1);
  EXPECT_EQ(armazenadas(), restantes);
  EXPECT_EQ(modgeral::codigoeditado, codigos[8]);
  EXPECT_EQ(main.lstpagar->count(), 7);
  EXPECT_EQ(cellsOf(main.lstpagar, 2).at(2), "Item 3");
  EXPECT_EQ(cellsOf(main.lstcaixabanco, 1).at(1), "R$ -39,00");  // 55 - (2 + 5 + 9)
}

TEST_F(RemovalTest, NoChangesNothingAndYesWithoutSelectionOnlyReloads) {
  dezEntradas();
  frmprincipal& main = mainWindow();
  selectRows(main.lstpagar, {1});
  // Written behind the lists' back: a reload shows it.
  addEntry("Banco X", "2024/05/20", "Depois", "100,00", "");

  boxes.answer(msgbox::vbNo);
  modgeral::removerpagar();
  EXPECT_EQ(countRows("pagar"), 11);
  EXPECT_EQ(main.lstpagar->count(), 10);
  EXPECT_EQ(cellsOf(main.lstcaixabanco, 1).at(1), "R$ -55,00");

  selectRows(main.lstpagar, {});
  boxes.answer(msgbox::vbYes);
  modgeral::removerpagar();
  EXPECT_EQ(boxes.count(), 2);
  EXPECT_EQ(countRows("pagar"), 11);
  EXPECT_EQ(main.lstpagar->count(), 11);
  EXPECT_EQ(cellsOf(main.lstcaixabanco, 1).at(1), "R$ -155,00");
}

TEST_F(RemovalTest, AnEntryThatCannotBeDeletedStaysAndTheOthersGoSilently) {
  const QList<qint64> codigos = dezEntradas();
  data.exec(
      "CREATE TRIGGER keep_item_5 BEFORE DELETE ON pagar WHEN OLD.descricao = 'Item 5' "
      "BEGIN SELECT RAISE(ABORT, 'kept'); END");
  frmprincipal& main = mainWindow();
  selectRows(main.lstpagar, {4, 5, 6});
  boxes.answer(msgbox::vbYes);
  modgeral::removerpagar();
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_EQ(countRows("pagar"), 8);
  EXPECT_EQ(
      data.rows("SELECT descricao FROM pagar WHERE \"código\" = ?", {codigos[4]}).text("descricao"),
      "Item 5");
  EXPECT_EQ(main.lstpagar->count(), 8);
}

TEST_F(RemovalTest, AnEmptyListAsksNothing) {
  mainWindow();
  modgeral::removerpagar();
  modgeral::removercaixabanco();
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RemovalTest, AnOpenEditorOfARemovedEntryFailsItsSave) {
  dezEntradas();
  frmprincipal& main = mainWindow();
  selectRows(main.lstpagar, {3});
  modgeral::editarpagar();
  frmadicionar* editor = forms::loadedInstance<frmadicionar>();
  ASSERT_NE(editor, nullptr);

  selectRows(main.lstpagar, {3, 4});
  boxes.answer(msgbox::vbYes);
  modgeral::removerpagar();
  editor->txtdescricao->setEditText("Outro");
  QTest::mouseClick(editor->cmdinserir, Qt::LeftButton);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_TRUE(
      boxes.last().prompt.startsWith("Ocorreu o seguinte erro ao tentar cadastrar os dados: "));
  EXPECT_EQ(countRows("pagar"), 8);
  EXPECT_EQ(
      data.rows("SELECT count(*) AS n FROM pagar WHERE descricao = 'Outro'").value("n").toInt(), 0);
}

TEST_F(RemovalTest, AnAccountGoesWithItsNamesakesAndLeavesItsEntries) {
  addAccount("B_nco X", "0,00", "Ag 1 ");
  addAccount("Banco X", "0,00");  // "_" is no wildcard
  addAccount("b_nco x", "0,00");
  addAccount("Caixa", "0,00");
  addEntry("B_nco X", "2024/05/01", "Luz", "80,00", "");
  frmprincipal& main = mainWindow();
  ASSERT_EQ(main.cbobanco->findText("B_nco X"), 0);
  selectRows(main.lstcaixabanco, {1});

  boxes.answer(msgbox::vbNo);
  modgeral::removercaixabanco();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            "Tem certeza que deseja remover B_nco X(Ag 1 ) do banco de dados?");
  EXPECT_EQ(boxes.last().buttons(), msgbox::vbYesNo);
  EXPECT_EQ(boxes.last().icon(), msgbox::vbQuestion);
  EXPECT_EQ(boxes.last().title, "Remover");
  EXPECT_EQ(countRows("banco"), 4);

  boxes.answer(msgbox::vbYes);
  modgeral::removercaixabanco();
  EXPECT_EQ(boxes.count(), 2);
  EXPECT_EQ(rowsOf(main.lstcaixabanco, 0),
            QStringList({"Banco X|R$ 0,00| |R$ 0,00", "Caixa|R$ 0,00| |R$ 0,00"}));
  EXPECT_EQ(countRows("pagar"), 1);
  EXPECT_EQ(main.lstpagar->count(), 1);
  EXPECT_NE(main.cbobanco->findText("B_nco X"), -1);  // until its tab is chosen again
}

TEST_F(RemovalTest, AnAccountWithoutASelectedRowIsNotAskedFor) {
  addAccount("Banco X", "0,00");
  frmprincipal& main = mainWindow();
  selectRows(main.lstcaixabanco, {});
  modgeral::removercaixabanco();
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(countRows("banco"), 1);
}

}  // namespace
