// Removing entries and accounts from the main window's lists.
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>
#include <unistd.h>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/core/frmcarregando.h"
#include "platform/controls/button.h"
#include "platform/controls/progressbar.h"
#include "app/core/config.h"
#include "platform/ado/connection.h"
#include "tests/support/cashbookfixture.h"
#include "tests/support/childprocess.h"

namespace {

const QString kRemoveQuestion =
    "Tem certeza que deseja remover os itens selecionado do banco de dados?";
const QString kStaleRow =
    "O item selecionado não está mais no banco de dados como aparece na lista. A lista será "
    "atualizada.";

class RemovalTest : public CashBookTest {
 protected:
  // Ten entries of "Banco X" (opening balance 0,00), a debit of i,00 each for i = 1..10.
  QList<qint64> tenEntries() {
    addAccount("Banco X", "0,00", "Ag 1 ");
    QList<qint64> codes;
    for (int i = 1; i <= 10; ++i)
      codes << addEntry("Banco X", QString("2024/05/%1").arg(i, 2, 10, QChar('0')),
                          QString("Item %1").arg(i), QString("%1,00").arg(i), "");
    return codes;
  }
  QList<qint64> storedCodes() {
    QList<qint64> codes;
    const ado::Recordset rs = data.rows("SELECT \"código\" AS k FROM pagar ORDER BY 1");
    for (int i = 0; i < rs.recordCount(); ++i) codes << rs.valueAt(i, "k").toLongLong();
    return codes;
  }
};

TEST_F(RemovalTest, YesRemovesExactlyTheSelectedEntriesAndReloadsBothLists) {
  const QList<qint64> codes = tenEntries();
  mainWindow();
  selectRows(entriesList(), {2, 5, 9});

  // What the progress window shows while the rows go.
  QString title, text;
  double minimum = 0, maximum = 0;
  QTimer::singleShot(0, [&] {
    if (frmcarregando* progress = forms::loadedInstance<frmcarregando>()) {
      title = control<QLabel>(*progress, "lbltitulo")->text();
      text = control<QLabel>(*progress, "lbltexto")->text();
      minimum = control<controls::ProgressBar>(*progress, "progressobarra")->min();
      maximum = control<controls::ProgressBar>(*progress, "progressobarra")->max();
    }
  });
  boxes.answer(msgbox::vbYes);
  modgeral::removerpagar();

  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, kRemoveQuestion);
  EXPECT_EQ(boxes.last().buttons(), msgbox::vbYesNo);
  EXPECT_EQ(boxes.last().icon(), msgbox::vbQuestion);
  EXPECT_EQ(boxes.last().title, "Remover");
  EXPECT_EQ(title, "Removendo dados ...");
  EXPECT_EQ(text,
            "Por favor aguarde enquanto o software remove os arquivos selecionados, este "
            "processo pode demorar dependendo do tamanho do banco de dados.");
  EXPECT_EQ(minimum, 1);
  EXPECT_EQ(maximum, 10);
  EXPECT_EQ(forms::loadedInstance<frmcarregando>(), nullptr);

  QList<qint64> remaining = codes;
  for (int i : {9, 5, 2}) remaining.removeAt(i - 1);
  // (The removal once also left the key of the last removed entry where the entry window kept
  // the key of the entry it edits; the window keeps that key for itself now.)
  EXPECT_EQ(storedCodes(), remaining);
  EXPECT_EQ(entriesList()->count(), 7);
  EXPECT_EQ(cellsOf(entriesList(), 2).at(2), "Item 3");
  EXPECT_EQ(cellsOf(accountsList(), 1).at(1), "R$ -39,00");  // 55 - (2 + 5 + 9)
}

TEST_F(RemovalTest, NoChangesNothingAndYesWithoutSelectionOnlyReloads) {
  tenEntries();
  mainWindow();
  selectRows(entriesList(), {1});
  // Written behind the lists' back: a reload shows it.
  addEntry("Banco X", "2024/05/20", "Depois", "100,00", "");

  boxes.answer(msgbox::vbNo);
  modgeral::removerpagar();
  EXPECT_EQ(countRows("pagar"), 11);
  EXPECT_EQ(entriesList()->count(), 10);
  EXPECT_EQ(cellsOf(accountsList(), 1).at(1), "R$ -55,00");

  selectRows(entriesList(), {});
  boxes.answer(msgbox::vbYes);
  modgeral::removerpagar();
  EXPECT_EQ(boxes.count(), 2);
  EXPECT_EQ(countRows("pagar"), 11);
  EXPECT_EQ(entriesList()->count(), 11);
  EXPECT_EQ(cellsOf(accountsList(), 1).at(1), "R$ -155,00");
}

TEST_F(RemovalTest, AnEntryThatCannotBeDeletedStaysAndTheOthersGoSilently) {
  const QList<qint64> codes = tenEntries();
  data.exec(
      "CREATE TRIGGER keep_item_5 BEFORE DELETE ON pagar WHEN OLD.descricao = 'Item 5' "
      "BEGIN SELECT RAISE(ABORT, 'kept'); END");
  mainWindow();
  selectRows(entriesList(), {4, 5, 6});
  boxes.answer(msgbox::vbYes);
  modgeral::removerpagar();
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_EQ(countRows("pagar"), 8);
  EXPECT_EQ(
      data.rows("SELECT descricao FROM pagar WHERE \"código\" = ?", {codes[4]}).text("descricao"),
      "Item 5");
  EXPECT_EQ(entriesList()->count(), 8);
}

// Another copy of the program changed some of the selected entries after the list read them,
// or restored a backup in which their keys name other movements: those stay as stored, the
// others go, the stale-row box is shown once after the question, and both lists reload.
TEST_F(RemovalTest, EntriesChangedElsewhereSinceTheListReadThemStay) {
  const struct {
    const char* what;
    QStringList statements;  // run by the other copy on the entries of rows 2 and 4
  } cases[] = {
      {"description and debit changed",
       {"UPDATE pagar SET descricao = 'Outro', debito = '99,00' WHERE descricao = 'Item 2'",
        "UPDATE pagar SET debito = '4,01' WHERE descricao = 'Item 4'"}},
      {"date changed, and a debit written otherwise with the same amount",
       {"UPDATE pagar SET data = '2024/06/02' WHERE descricao = 'Item 2'",
        "UPDATE pagar SET credito = '0,00' WHERE descricao = 'Item 4'"}},
      {"keys naming other movements after a restore",
       {"UPDATE pagar SET origem = 'Caixa', data = '2023/01/01', descricao = 'Aluguel', "
        "debito = '', credito = '500,00' WHERE descricao IN ('Item 2', 'Item 4')"}},
      {"gone", {"DELETE FROM pagar WHERE descricao IN ('Item 2', 'Item 4')"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    data.exec("DELETE FROM pagar");
    data.exec("DELETE FROM banco");
    const QList<qint64> codes = tenEntries();
    mainWindow();
    modgeral::carregarpagar();
    selectRows(entriesList(), {1, 2, 3, 4});
    // A debit written otherwise that reads as the same amount is the entry the list shows.
    data.execElsewhere({"UPDATE pagar SET debito = '3,0' WHERE descricao = 'Item 3'"});
    data.execElsewhere(c.statements);
    const QStringList changed = shownEntries().mid(1, 1) + shownEntries().mid(3, 1);

    boxes.clear();
    boxes.answer(msgbox::vbYes);
    modgeral::removerpagar();

    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].prompt, kRemoveQuestion);
    EXPECT_EQ(boxes.shown()[1].prompt, kStaleRow);
    EXPECT_EQ(boxes.shown()[1].icon(), msgbox::vbInformation);
    QList<qint64> left = codes.mid(4);
    if (QString(c.what) != "gone") left = QList<qint64>{codes[1], codes[3]} + left;
    EXPECT_EQ(storedCodes(), left);
    EXPECT_EQ(entriesList()->count(), left.size());
    for (const QString& row : changed) EXPECT_FALSE(shownEntries().contains(row)) << row.toStdString();
    closeAllWindows();
  }
}

// Another copy of the program restored a backup, whose entries have the keys of the entries
// listed here: a removal of the rows listed leaves the restored movements alone, and says so;
// the lists, and an account's removal, then work on the restored file.
TEST_F(RemovalTest, AfterAnotherCopyRestoredABackupTheCommandsUseTheRestoredFile) {
  tenEntries();
  mainWindow();
  QTemporaryDir elsewhere;
  const QString backup = elsewhere.filePath("backup.tesmobd");
  TestDataFile::makeOther(
      backup, {"INSERT INTO banco (banco, saldo, informacoes) VALUES ('Caixa', '50,00', ' ')",
               "INSERT INTO pagar (origem, data, descricao, debito, credito) VALUES "
               "('Caixa', '2024/05/02', 'Venda', '', '77,00')",
               "INSERT INTO pagar (origem, data, descricao, debito, credito) VALUES "
               "('Caixa', '2024/05/03', 'Troco', '', '0,00')"});
  data.replaceElsewhere(backup);

  selectRows(entriesList(), {1, 2});
  boxes.answer(msgbox::vbYes);
  modgeral::removerpagar();
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().prompt, kStaleRow);
  EXPECT_EQ(countRows("pagar"), 2);
  EXPECT_EQ(shownEntries(), (QStringList{"02/05/2024|Venda||77,00|77,00 C",
                                         "03/05/2024|Troco||0,00|77,00 C"}));
  EXPECT_EQ(rowsOf(accountsList()), QStringList{"Caixa|R$ 127,00| |R$ 50,00"});

  boxes.clear();
  boxes.answer(msgbox::vbYes);
  modgeral::removercaixabanco();
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_EQ(countRows("banco"), 0);
  EXPECT_EQ(accountsList()->count(), 0);
}

// Another copy of the program restored a backup while a removal here waited for the data file:
// the removal meets the replaced file and fails; once the command ends, the program opens the
// restored file, reads the lists again and says so, once, with no text of the engine.
TEST_F(RemovalTest, AWriteThatMeetsAFileRestoredMeanwhileIsToldOnceAndTheListsReadAgain) {
  addAccount("Banco X", "0,00", "Ag 1 ");
  mainWindow();
  QTemporaryDir elsewhere;
  const QString backup = elsewhere.filePath("backup.tesmobd");
  TestDataFile::makeOther(
      backup, {"INSERT INTO banco (banco, saldo, informacoes) VALUES ('Caixa', '50,00', ' ')"});
  {
    // The other copy holds the file while it puts the backup in its place, as a restore does.
    ado::Connection restoring;
    std::optional<ado::Transaction> held;
    const AnotherProcess other(
        [&] {
          restoring.open(data.path(), config::databasePassword());
          held.emplace(restoring, ado::Transaction::Mode::Exclusive);
        },
        [&] {
          ::usleep(300000);
          data.replaceElsewhere(backup);
          ::_exit(0);
        });
    ASSERT_TRUE(other.started());
    boxes.answer(msgbox::vbYes);
    modgeral::removercaixabanco();
  }
  EXPECT_EQ(boxes.count(), 1);
  endCommand();
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().prompt,
            "Outra cópia do programa restaurou um backup do banco de dados, e o que estava "
            "sendo gravado não foi gravado. O banco de dados foi aberto de novo e as listas "
            "foram lidas de novo.");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
  EXPECT_EQ(rowsOf(accountsList()), QStringList{"Caixa|R$ 50,00| |R$ 50,00"});
  EXPECT_EQ(countRows("banco"), 1);
}

TEST_F(RemovalTest, AnEmptyListAsksNothing) {
  mainWindow();
  modgeral::removerpagar();
  modgeral::removercaixabanco();
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RemovalTest, AnOpenEditorOfARemovedEntryWritesNothing) {
  tenEntries();
  mainWindow();
  selectRows(entriesList(), {3});
  modgeral::editarpagar();
  frmadicionar* editor = forms::loadedInstance<frmadicionar>();
  ASSERT_NE(editor, nullptr);

  selectRows(entriesList(), {3, 4});
  boxes.answer(msgbox::vbYes);
  modgeral::removerpagar();
  control<QComboBox>(*editor, "txtdescricao")->setEditText("Outro");
  QTest::mouseClick(control<controls::Button>(*editor, "cmdinserir"), Qt::LeftButton);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().prompt, kStaleRow);
  EXPECT_EQ(countRows("pagar"), 8);
  EXPECT_EQ(
      data.rows("SELECT count(*) AS n FROM pagar WHERE descricao = 'Outro'").value("n").toInt(), 0);
  EXPECT_EQ(control<QComboBox>(*editor, "txtdescricao")->currentText(), "Outro");
}

// Another copy of the program removed or renamed the row before the user chose to edit it: the
// stale-row box, the lists show what is stored now, and no editor opens.
TEST_F(RemovalTest, NoEditorOpensOnARowGoneElsewhere) {
  const struct {
    const char* what;
    QString statement;  // run by the other copy
    void (*edit)();
    bool (*opened)();
    QStringList entries, accounts;  // the lists afterwards
  } cases[] = {
      {"entry removed", "DELETE FROM pagar", modgeral::editarpagar,
       [] { return forms::loadedInstance<frmadicionar>() != nullptr; }, {},
       {"Banco X|R$ 0,00|Ag 1 |R$ 0,00"}},
      {"account removed", "DELETE FROM banco", modgeral::editarcaixabanco,
       [] { return forms::loadedInstance<frmeditarbanco>() != nullptr; },
       {"01/05/2024|Luz|80,00||-80,00 D"}, {}},
      {"account renamed", "UPDATE banco SET banco = 'Banco Y'", modgeral::editarcaixabanco,
       [] { return forms::loadedInstance<frmeditarbanco>() != nullptr; },
       {"01/05/2024|Luz|80,00||-80,00 D"}, {"Banco Y|R$ 0,00|Ag 1 |R$ 0,00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    data.exec("DELETE FROM pagar");
    data.exec("DELETE FROM banco");
    addAccount("Banco X", "0,00", "Ag 1 ");
    addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
    frmprincipal& main = mainWindow();
    modgeral::carregarpagar();
    modgeral::carregarcaixabanco();
    data.execElsewhere({c.statement});
    boxes.clear();
    c.edit();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, kStaleRow);
    EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
    EXPECT_EQ(boxes.last().title, main.windowTitle());
    EXPECT_FALSE(c.opened());
    EXPECT_EQ(shownEntries(), c.entries);
    EXPECT_EQ(rowsOf(accountsList()), c.accounts);
  }
}

TEST_F(RemovalTest, AnAccountGoesWithItsNamesakesAndLeavesItsEntries) {
  addAccount("B_nco X", "0,00", "Ag 1 ");
  addAccount("Banco X", "0,00");  // "_" is no wildcard
  addAccount("b_nco x", "0,00");
  addAccount("Caixa", "0,00");
  addEntry("B_nco X", "2024/05/01", "Luz", "80,00", "");
  frmprincipal& main = mainWindow();
  ASSERT_EQ(control<QComboBox>(main, "cbobanco")->findText("B_nco X"), 0);
  selectRows(accountsList(), {1});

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
  EXPECT_EQ(rowsOf(accountsList(), 0),
            QStringList({"Banco X|R$ 0,00| |R$ 0,00", "Caixa|R$ 0,00| |R$ 0,00"}));
  EXPECT_EQ(countRows("pagar"), 1);
  EXPECT_EQ(entriesList()->count(), 1);
  // The account box keeps the name until its tab is chosen again.
  EXPECT_NE(control<QComboBox>(main, "cbobanco")->findText("B_nco X"), -1);
}

// The list shows "Novo 5,00 / conta antiga" and its namesake "NOVO"; another copy of the program
// changes the accounts of the name before "Remover", "Sim" on "Novo". Each account the list
// showed goes only while it is stored as the list read it, an account of the name that the list
// never showed stays, and then the stale-row box says so once and the lists show what is stored.
TEST_F(RemovalTest, AccountsChangedElsewhereSinceTheListReadThemStay) {
  const struct {
    const char* what;
    QStringList statements;  // run by the other copy
    QStringList left;        // the accounts stored afterwards: name|opening balance|notes
  } cases[] = {
      {"unchanged: both go", {}, {"Caixa|0,00| "}},
      {"its opening balance and notes changed",
       {"UPDATE banco SET saldo = '9,00', informacoes = 'conta nova' WHERE banco = 'Novo'"},
       {"Novo|9,00|conta nova", "Caixa|0,00| "}},
      {"its namesake's notes changed",
       {"UPDATE banco SET informacoes = 'outra' WHERE banco = 'NOVO'"},
       {"NOVO|1,00|outra", "Caixa|0,00| "}},
      {"replaced by two accounts the list never showed",
       {"DELETE FROM banco WHERE banco IN ('Novo', 'NOVO')",
        "INSERT INTO banco (banco, saldo, informacoes) VALUES ('NOVO', '5,00', 'conta antiga')",
        "INSERT INTO banco (banco, saldo, informacoes) VALUES ('novo', '5,00', 'conta antiga')"},
       {"Caixa|0,00| ", "NOVO|5,00|conta antiga", "novo|5,00|conta antiga"}},
      {"an account of the name added",
       {"INSERT INTO banco (banco, saldo) VALUES ('nOvo', '0,00')"},
       {"Caixa|0,00| ", "nOvo|0,00|"}},
      {"gone", {"DELETE FROM banco WHERE banco = 'Novo'"}, {"Caixa|0,00| "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    data.exec("DELETE FROM banco");
    addAccount("Novo", "5,00", "conta antiga");
    addAccount("NOVO", "1,00");
    addAccount("Caixa", "0,00");
    mainWindow();
    modgeral::carregarcaixabanco();
    selectRows(accountsList(), {1});
    if (!c.statements.isEmpty()) data.execElsewhere(c.statements);

    boxes.clear();
    boxes.answer(msgbox::vbYes);
    modgeral::removercaixabanco();

    const bool stale = !c.statements.isEmpty();
    ASSERT_EQ(boxes.count(), stale ? 2 : 1);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "Tem certeza que deseja remover Novo(conta antiga) do banco de dados?");
    if (stale) {
      EXPECT_EQ(boxes.last().prompt, kStaleRow);
    }
    QStringList left;
    const ado::Recordset stored =
        data.rows("SELECT banco, saldo, coalesce(informacoes, '') FROM banco ORDER BY rowid");
    for (int i = 0; i < stored.recordCount(); ++i)
      left << QStringList{stored.textAt(i, 0), stored.textAt(i, 1), stored.textAt(i, 2)}.join('|');
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(accountsList()->count(), c.left.size());
  }
}

TEST_F(RemovalTest, AnAccountWithoutASelectedRowIsNotAskedFor) {
  addAccount("Banco X", "0,00");
  mainWindow();
  selectRows(accountsList(), {});
  modgeral::removercaixabanco();
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(countRows("banco"), 1);
}

}  // namespace
