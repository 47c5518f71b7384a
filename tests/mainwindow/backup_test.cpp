// "Realizar Backup" and "Restaurar Backup" on the data file in use.
#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sqlcipher/sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/datafile.h"
#include "app/core/frmrede.h"
#include "app/mainwindow/backup.h"
#include "app/registers/frmclientes.h"
#include "app/registers/frmcompromisso.h"
#include "app/registers/frmfornecedores.h"
#include "platform/ado/connection.h"
#include "platform/forms.h"
#include "tests/support/cashbookfixture.h"
#include "tests/support/childprocess.h"
#include "tests/support/files.h"

namespace {

// The descriptions of the entries of a data file, read on a connection of its own.
QStringList descriptionsIn(const QString& path) {
  ado::Connection connection;
  connection.open(path, config::databasePassword());
  QStringList descriptions;
  ado::Recordset rows = connection.query("SELECT descricao FROM pagar ORDER BY rowid");
  for (; !rows.eof(); rows.moveNext()) descriptions << rows.text("descricao");
  return descriptions;
}

// What a backup of a data file holding `customers` committed customers must be: a file that
// opens with the password, passes the engine's whole check and holds those customers, no
// fewer and none that another copy had not committed.
void expectWholeBackup(const QString& backup, int customers) {
  ado::Connection copy;
  ASSERT_NO_THROW(copy.open(backup, config::databasePassword()));
  EXPECT_EQ(copy.query("PRAGMA integrity_check").textAt(0, 0), "ok");
  EXPECT_EQ(copy.query("SELECT count(*) FROM cliente").valueAt(0, 0).toInt(), customers);
}

class BackupTest : public CashBookTest {
 protected:
  void SetUp() override {
    CashBookTest::SetUp();
    addAccount("Banco X", "0,00");
    addEntry("Banco X", "2024/05/01", "Luz", "80,00", "");
  }

  // A data file of its own at `path` holding one entry `descricao` on account "Banco X".
  static void makeDataFile(const QString& path, const QString& descricao,
                           const QString& key = config::databasePassword()) {
    ASSERT_TRUE(datafile::create(path, key));
    ado::Connection connection;
    connection.open(path, key);
    connection.execute(
        "INSERT INTO banco (banco, saldo, informacoes) VALUES ('Banco X', '0,00', ' ')");
    connection.execute(
        "INSERT INTO pagar (origem, data, descricao, debito, credito) "
        "VALUES ('Banco X', '2024/05/02', ?, '', '10,00')",
        {descricao});
  }

  // Damages the data file at `path` so that its list of tables stays sound but its entries do
  // not: most of its pages are given entries, and a page in the middle is overwritten.
  static void damage(const QString& path) {
    {
      ado::Connection connection;
      connection.open(path, config::databasePassword());
      ado::Transaction transaction(connection);
      for (int i = 0; i < 400; ++i)
        connection.execute(
            "INSERT INTO pagar (origem, data, descricao, debito, credito) "
            "VALUES ('Banco X', '2024/05/03', 'Lançamento de teste', '1,00', '')");
      transaction.commit();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 2);
    file.write(QByteArray(64, '\x55'));
  }

  // Stores `count` customers ("Cliente 0", ...) at `address`, in one transaction of a
  // connection of its own.
  void addCustomers(int count, const QString& address = " ") {
    ado::Connection connection;
    connection.open(data.path(), config::databasePassword());
    ado::Transaction transaction(connection);
    for (int i = 0; i < count; ++i)
      connection.execute("INSERT INTO cliente (cliente, endereco) VALUES (?, ?)",
                         {QString("Cliente %1").arg(i), address});
    transaction.commit();
  }

  // "Realizar Backup" and "Restaurar Backup" of the main window's menu.
  void backup() { control<QAction>(mainWindow(), "mnurealizarbak")->trigger(); }
  void restore() { control<QAction>(mainWindow(), "mnurestbak")->trigger(); }

  // Runs `command` (backup or restore) on the file `chosen` in the dialog while `other`, another
  // copy of the program, is in the middle of a transaction; the other copy ends it (rolls back)
  // once this copy has said how the command went.
  void whileAnotherCopyHoldsItsWork(ado::Connection& other, const QString& chosen,
                                    const std::function<void()>& command) {
    boxes.clear();
    boxes.onShow = [&](const msgbox::MessageBoxRequest&) {
      if (other.isOpen()) other.execute("ROLLBACK");
    };
    dialogs.choose(chosen);
    command();
    boxes.onShow = nullptr;
  }

  // Restores `chosen`, which must succeed and put its content in place.
  void restoreSuccessfully(const QString& chosen) {
    ASSERT_NO_FATAL_FAILURE(restoreSayingSuccess(chosen));
    EXPECT_EQ(contents(data.path()), contents(chosen));
  }

  // Restores `chosen`, which must say it succeeded (another copy may be changing `chosen`).
  void restoreSayingSuccess(const QString& chosen) {
    boxes.clear();
    dialogs.choose(chosen);
    restore();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, "Backup restaurado com sucesso!");
  }

  QTemporaryDir elsewhere;
};

TEST_F(BackupTest, BackupCopiesTheDataFileUnderTheNameAsTypedAndReconnects) {
  mainWindow();
  const QString target = elsewhere.filePath("copia de segurança");
  dialogs.choose(target);
  backup();

  ASSERT_EQ(dialogs.requests().size(), 1u);
  const controls::FileDialogRequest& asked = dialogs.requests().front();
  EXPECT_EQ(asked.kind, controls::FileDialogRequest::Save);
  EXPECT_EQ(asked.title, "Realizar backup do banco de dados");
  EXPECT_EQ(asked.filter, "Arquivo de banco de dados(*.tesmobd)|*.tesmobd");
  EXPECT_EQ(asked.fileName, "");
  EXPECT_FALSE(asked.confirmOverwrite);

  EXPECT_EQ(namesIn(elsewhere.path()), QStringList{"copia de segurança"});
  EXPECT_EQ(contents(target), contents(data.path()));
  EXPECT_EQ(descriptionsIn(target), QStringList{"Luz"});
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "Backup realizado com sucesso!");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
  EXPECT_EQ(boxes.last().title, "Backup");
  ASSERT_TRUE(ModfuncBasicas::conexao() && ModfuncBasicas::conexao()->isOpen());
  EXPECT_EQ(countRows("pagar"), 1);
}

TEST_F(BackupTest, BackupReplacesAnExistingFileWithoutAQuestion) {
  mainWindow();
  const QString target = elsewhere.filePath("antigo.tesmobd");
  writeFile(target, "an older backup");
  dialogs.choose(target);
  backup();

  EXPECT_EQ(contents(target), contents(data.path()));
  EXPECT_EQ(namesIn(elsewhere.path()), QStringList{"antigo.tesmobd"});
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "Backup realizado com sucesso!");
}

TEST_F(BackupTest, CancellingEitherDialogClosesNothingAndShowsNothing) {
  mainWindow();
  const ado::Connection* before = ModfuncBasicas::conexao().get();
  dialogs.cancel();
  backup();
  dialogs.cancel();
  restore();

  EXPECT_EQ(dialogs.requests().size(), 2u);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(ModfuncBasicas::conexao().get(), before);
  EXPECT_TRUE(ModfuncBasicas::conexao()->isOpen());
}

// The copy fails before it replaces anything: the error is shown instead of the success, an
// older file of that name stays as it was, no temporary file is left, and the connection is
// opened again.
TEST_F(BackupTest, AFailedBackupReportsTheErrorAndLeavesTheDestinationAlone) {
  mainWindow();
  const QString folderAsTarget = elsewhere.filePath("pasta.tesmobd");
  ASSERT_TRUE(QDir(elsewhere.path()).mkdir("pasta.tesmobd"));
  const QString targets[] = {elsewhere.filePath("não existe/copia.tesmobd"), folderAsTarget};
  for (const QString& target : targets) {
    boxes.clear();
    dialogs.choose(target);
    backup();
    ASSERT_EQ(boxes.count(), 1) << target.toStdString();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Ocorreu o seguinte erro: "))
        << target.toStdString();
    EXPECT_TRUE(boxes.last().prompt.contains(QDir::toNativeSeparators(target)))
        << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_EQ(namesIn(elsewhere.path()), QStringList{"pasta.tesmobd"});
    EXPECT_TRUE(namesIn(folderAsTarget).isEmpty());
    ASSERT_TRUE(ModfuncBasicas::conexao() && ModfuncBasicas::conexao()->isOpen());
  }
}

// A backup named as the data file in use or the copy a restore kept, by any path, is refused:
// both stay as they were and the connection is opened again.
TEST_F(BackupTest, ABackupOntoTheDataFileIsRefused) {
  mainWindow();
  const QString previous = datafile::previousPath(data.path());
  writeFile(previous, "o banco de dados que a restauração guardou");
  const QByteArray before = contents(data.path());
  const QStringList targets = data.pathsLeadingHere(elsewhere.path()) << previous;
  for (const QString& target : targets) {
    boxes.clear();
    dialogs.choose(target);
    backup();
    ASSERT_EQ(boxes.count(), 1) << target.toStdString();
    EXPECT_EQ(boxes.last().prompt,
              "Ocorreu o seguinte erro: o arquivo escolhido é o banco de dados do software.");
    EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
    ASSERT_TRUE(ModfuncBasicas::conexao() && ModfuncBasicas::conexao()->isOpen());
  }
  EXPECT_EQ(contents(data.path()), before);
  EXPECT_EQ(contents(previous), "o banco de dados que a restauração guardou");
  EXPECT_EQ(namesIn(data.folders().programFolder()),
            (QStringList{"dados.tesmobd", "dados.tesmobd.anterior"}));
  EXPECT_EQ(countRows("pagar"), 1);
}

// A backup never replaces a data file the program knows, even after the network setting
// changed without a restart: the file open, every file opened earlier in the run (a shared
// file left for the local one, whose backup reopened the connection on it), the local file
// and the file the setting names, nor the ".anterior" copy of any of them.
TEST_F(BackupTest, ABackupRefusesEveryDataFileTheProgramKnows) {
  mainWindow();
  const QString network = elsewhere.filePath("rede.tesmobd");
  makeDataFile(network, "Compartilhado");
  const QList<QPair<QString, QByteArray>> before = dataFilesAndCopies(network);

  for (const KnownDataFileCase& known : kKnownDataFileCases) {
    for (const bool previous : {false, true}) {
      const QString refused = enterKnownDataFileCase(known, network);
      const QString target = previous ? datafile::previousPath(refused) : refused;
      boxes.clear();
      dialogs.choose(target);
      backup();
      ASSERT_EQ(boxes.count(), 1) << known.what << " " << target.toStdString();
      EXPECT_EQ(boxes.last().prompt,
                "Ocorreu o seguinte erro: o arquivo escolhido é o banco de dados do software.")
          << known.what << " " << target.toStdString();
    }
  }
  for (const auto& [file, bytes] : before) EXPECT_EQ(contents(file), bytes) << file.toStdString();
}

// Another copy of the program writes a large change into the data file, with a page cache
// so small that its pages reach the file before it commits; or it stopped in the middle of
// that write, leaving the file half-written beside its journal. The backup copies the data as
// committed, or, while the other copy still holds the file, is refused as a failed copy is:
// never a half-written copy called a success.
TEST_F(BackupTest, ABackupWhileAnotherCopyWritesIsWholeOrRefused) {
  const struct Case {
    const char* what;
    bool stopped;  // the other copy stopped while writing
  } cases[] = {{"another copy writing", false}, {"another copy stopped while writing", true}};
  const QString journal = data.path() + "-journal";
  const QString target = elsewhere.filePath("backup.tesmobd");
  const QString insertCustomer = "INSERT INTO cliente (cliente, cidade) VALUES (?, 'Niterói')";
  {
    ado::Connection connection;
    connection.open(data.path(), config::databasePassword());
    ado::Transaction transaction(connection);
    for (int i = 0; i < 500; ++i)
      connection.execute(insertCustomer, {QString("Cliente %1").arg(i)});
    transaction.commit();
  }
  mainWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(target, "an older backup");
    ado::Connection other;
    other.open(data.path(), config::databasePassword());
    other.execute("PRAGMA cache_size=5");
    other.execute("BEGIN IMMEDIATE");
    for (int i = 0; i < 3000; ++i) other.execute(insertCustomer, {QString("Novo %1").arg(i)});
    ASSERT_TRUE(QFile::exists(journal));
    if (c.stopped) {
      // The data file and its journal as the stopped copy left them, held by nobody.
      const QByteArray halfWritten = contents(data.path());
      const QByteArray itsJournal = contents(journal);
      other.execute("ROLLBACK");
      other.close();
      writeFile(data.path(), halfWritten);
      writeFile(journal, itsJournal);
    }
    whileAnotherCopyHoldsItsWork(other, target, [this] { backup(); });

    ASSERT_EQ(boxes.count(), 1);
    if (boxes.last().prompt == "Backup realizado com sucesso!") {
      expectWholeBackup(target, 500);
    } else {
      EXPECT_FALSE(c.stopped) << "nobody holds the file";
      EXPECT_EQ(boxes.last().prompt,
                "Ocorreu o seguinte erro: não foi possível copiar \"" +
                    QDir::toNativeSeparators(data.path()) +
                    "\" (outra cópia do programa está gravando nele; tente de novo em "
                    "instantes).");
      EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
      EXPECT_EQ(boxes.last().title, "Erro");
      EXPECT_EQ(contents(target), "an older backup");
    }
    EXPECT_EQ(namesIn(elsewhere.path()), QStringList{"backup.tesmobd"});
    ASSERT_TRUE(ModfuncBasicas::conexao() && ModfuncBasicas::conexao()->isOpen());
    EXPECT_EQ(countRows("cliente"), 500);
  }
}

// A data file that cannot be copied whole is never backed up as a success: one that is gone
// is named as unreadable, and a copy that does not read back whole (here because a page of the
// data file itself is damaged) is removed. A file of the chosen name stays as it was.
TEST_F(BackupTest, ABackupThatDoesNotReadBackWholeIsDiscarded) {
  mainWindow();
  ModfuncBasicas::conexao()->close();
  const QString dataFile = QDir::toNativeSeparators(data.path());
  const QString target = elsewhere.filePath("backup.tesmobd");
  const QString aside = data.path() + ".fora";
  const struct Case {
    const char* what;
    std::function<void()> spoil;
    std::function<void()> mend;
    QString reason;
  } cases[] = {
      {"the data file is gone", [&] { QFile::rename(data.path(), aside); },
       [&] { QFile::rename(aside, data.path()); },
       "não foi possível ler \"" + dataFile + "\" (o arquivo ou a pasta não existe)."},
      {"a page of the data file is damaged", [&] { damage(data.path()); }, [] {},
       "a cópia de \"" + dataFile + "\" para \"" + QDir::toNativeSeparators(target) +
           "\" está danificada: parte dos dados não pode ser lida. A cópia foi descartada."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(target, "an older backup");
    c.spoil();
    boxes.clear();
    dialogs.choose(target);
    backup();
    c.mend();

    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.shown().front().prompt, "Ocorreu o seguinte erro: " + c.reason);
    EXPECT_EQ(boxes.shown().front().icon(), msgbox::vbCritical);
    EXPECT_EQ(boxes.shown().front().title, "Erro");
    EXPECT_EQ(contents(target), "an older backup");
    EXPECT_EQ(namesIn(elsewhere.path()), QStringList{"backup.tesmobd"});
  }
}

TEST_F(BackupTest, RestorePutsTheBackupInPlaceKeepsTheReplacedFileAndReloadsTheLists) {
  mainWindow();
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Aluguel");
  const QByteArray chosenBytes = contents(chosen);
  const QByteArray replacedBytes = contents(data.path());

  dialogs.choose(chosen);
  restore();

  ASSERT_EQ(dialogs.requests().size(), 1u);
  EXPECT_EQ(dialogs.requests().front().kind, controls::FileDialogRequest::Open);
  EXPECT_EQ(dialogs.requests().front().title, "Restaurar backup do banco de dados");
  EXPECT_EQ(dialogs.requests().front().filter, "Arquivo de banco de dados(*.tesmobd)|*.tesmobd");
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "Backup restaurado com sucesso!");
  EXPECT_EQ(boxes.last().icon(), msgbox::vbInformation);
  EXPECT_EQ(boxes.last().title, "Backup");

  EXPECT_EQ(contents(data.path()), chosenBytes);
  EXPECT_EQ(contents(chosen), chosenBytes);
  const QString previous = data.path() + ".anterior";
  EXPECT_EQ(contents(previous), replacedBytes);
  EXPECT_EQ(namesIn(QFileInfo(data.path()).path()),
            (QStringList{"dados.tesmobd", "dados.tesmobd.anterior"}));

  ASSERT_TRUE(ModfuncBasicas::conexao() && ModfuncBasicas::conexao()->isOpen());
  EXPECT_EQ(data.rows("SELECT descricao FROM pagar").text("descricao"), "Aluguel");
  ASSERT_EQ(entriesList()->count(), 1);
  EXPECT_EQ(entriesList()->item(1).subItem(2), "Aluguel");
  ASSERT_EQ(accountsList()->count(), 1);
  EXPECT_EQ(accountsList()->item(1).subItem(1), "R$ 10,00");
}

// A restore changes no file's permissions: the restored data file takes those of the file it
// replaces, so that a data file shared with others stays open to them, and the ".anterior"
// copy keeps its own; a new ".anterior" copy takes those of the file whose content it keeps.
TEST_F(BackupTest, RestoreKeepsThePermissionsOfTheFilesItReplaces) {
  mainWindow();
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Aluguel");
  const QString previous = datafile::previousPath(data.path());
  struct Case {
    mode_t dataFile;
    mode_t previous;  // 0: no copy yet
    mode_t previousAfter;
  } cases[] = {{0640, 0, 0640}, {0600, 0640, 0640}, {0640, 0600, 0600}};
  const Umask umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << c.dataFile << " " << c.previous);
    QFile::remove(previous);
    if (c.previous) {
      writeFile(previous, "a cópia que a restauração guardou");
      ASSERT_EQ(::chmod(QFile::encodeName(previous).constData(), c.previous), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(data.path()).constData(), c.dataFile), 0);
    ASSERT_NO_FATAL_FAILURE(restoreSuccessfully(chosen));
    EXPECT_EQ(modeOf(data.path()), c.dataFile);
    EXPECT_EQ(modeOf(previous), c.previousAfter);
  }
}

// A restore gives the data file and its ".anterior" copy to whom the files they replace
// belonged, so that a data file shared with a group stays the group's; a new ".anterior" copy
// belongs to whom the data file whose content it keeps belonged.
TEST_F(BackupTest, RestoreKeepsTheOwnerAndGroupOfTheFilesItReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "files are given to other users only by the superuser";
  mainWindow();
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Aluguel");
  const QString previous = datafile::previousPath(data.path());
  const QByteArray dataFile = QFile::encodeName(data.path());
  ASSERT_EQ(::chown(dataFile.constData(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(dataFile.constData(), 0660), 0);
  struct Case {
    bool previousExists;  // a copy of another owner, 1234:4321
    const char* previousAfter;
  } cases[] = {{false, "65534:65534"}, {true, "1234:4321"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previousExists);
    QFile::remove(previous);
    if (c.previousExists) {
      writeFile(previous, "a cópia que a restauração guardou");
      ASSERT_EQ(::chown(QFile::encodeName(previous).constData(), 1234, 4321), 0);
    }
    ASSERT_NO_FATAL_FAILURE(restoreSuccessfully(chosen));
    EXPECT_EQ(ownerOf(data.path()), "65534:65534");
    EXPECT_EQ(modeOf(data.path()), 0660u);
    EXPECT_EQ(ownerOf(previous), c.previousAfter);
  }
}

// The open windows that list stored rows show the rows of the restored file, so that none of
// them acts on a row of the replaced one; a window that was not open stays closed.
TEST_F(BackupTest, RestoreReloadsTheOpenAgendaAndRegisterLists) {
  mainWindow();
  const QString appointment =
      "INSERT INTO compromisso (data, hora, Titulo, local, descricao) VALUES ('2024/05/10', "
      "'09:00', ?, '', '')";
  data.exec(appointment, {"Reunião"});
  data.exec("INSERT INTO cliente (cliente) VALUES ('Fábio')");
  openAgenda();
  frmclientes& clientes = forms::shared<frmclientes>();
  forms::showModeless(&clientes);
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Aluguel");
  {
    ado::Connection connection;
    connection.open(chosen, config::databasePassword());
    connection.execute(appointment, {"Prova"});
    connection.execute("INSERT INTO cliente (cliente) VALUES ('Ana Maria')");
  }

  dialogs.choose(chosen);
  restore();

  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "Backup restaurado com sucesso!");
  frmcompromisso* agenda = forms::loadedInstance<frmcompromisso>();
  ASSERT_NE(agenda, nullptr);
  const controls::ListView* appointments = control<controls::ListView>(*agenda, "lstcompromisso");
  ASSERT_EQ(appointments->count(), 1);
  EXPECT_EQ(appointments->item(1).subItem(2), "Prova");
  const controls::ListView* customers = control<controls::ListView>(clientes, "lstrelatorio");
  ASSERT_EQ(customers->count(), 1);
  EXPECT_EQ(customers->item(1).text(), "Ana Maria");
  EXPECT_EQ(forms::loadedInstance<frmfornecedores>(), nullptr);
}

TEST_F(BackupTest, RestoringTheDataFileOntoItselfLeavesItUnchanged) {
  mainWindow();
  const QByteArray before = contents(data.path());
  dialogs.choose(data.path());
  restore();

  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt, "Backup restaurado com sucesso!");
  EXPECT_EQ(contents(data.path()), before);
  EXPECT_EQ(countRows("pagar"), 1);
}

// Whatever the chosen file is, unless it opens with the database password as a whole data file
// and reads back whole, nothing is replaced: the data file, its folder and the chosen file stay
// as they were.
TEST_F(BackupTest, AFileThatIsNoDataFileIsRefusedAndNothingChanges) {
  mainWindow();
  const QString text = elsewhere.filePath("texto.tesmobd");
  writeFile(text, "isto não é um banco de dados");
  const QString empty = elsewhere.filePath("vazio.tesmobd");
  writeFile(empty, "");
  const QString otherKey = elsewhere.filePath("outra senha.tesmobd");
  makeDataFile(otherKey, "Aluguel", "outra senha");
  const QString plain = elsewhere.filePath("sem tabelas.tesmobd");
  {
    ado::Connection connection;
    connection.create(plain, config::databasePassword());
    connection.execute("CREATE TABLE outra (x TEXT)");
  }
  const QString missing = elsewhere.filePath("sumiu.tesmobd");
  const QString partial = elsewhere.filePath("sem agenda.tesmobd");
  makeDataFile(partial, "Aluguel");
  {
    ado::Connection connection;
    connection.open(partial, config::databasePassword());
    connection.execute("DROP TABLE compromisso");
  }
  const QString damaged = elsewhere.filePath("danificado.tesmobd");
  makeDataFile(damaged, "Aluguel");
  damage(damaged);

  const QString folder = QFileInfo(data.path()).path();
  const QStringList namesBefore = namesIn(folder);
  for (const QString& chosen : {text, empty, otherKey, plain, missing, partial, damaged}) {
    boxes.clear();
    const QByteArray dataBefore = contents(data.path());
    const QByteArray chosenBefore = contents(chosen);
    dialogs.choose(chosen);
    restore();

    ASSERT_EQ(boxes.count(), 1) << chosen.toStdString();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Ocorreu o seguinte erro: "));
    EXPECT_TRUE(boxes.last().prompt.contains(QDir::toNativeSeparators(chosen)))
        << boxes.last().prompt.toStdString();
    if (chosen == damaged) {
      EXPECT_EQ(boxes.last().prompt,
                "Ocorreu o seguinte erro: o arquivo \"" + QDir::toNativeSeparators(damaged) +
                    "\" está danificado: parte dos dados não pode ser lida.");
    }
    EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
    EXPECT_EQ(boxes.last().title, "Erro");
    EXPECT_EQ(contents(data.path()), dataBefore) << chosen.toStdString();
    EXPECT_EQ(contents(chosen), chosenBefore);
    EXPECT_EQ(namesIn(folder), namesBefore) << chosen.toStdString();
    ASSERT_TRUE(ModfuncBasicas::conexao() && ModfuncBasicas::conexao()->isOpen());
    EXPECT_EQ(entriesList()->count(), 1);
  }
  EXPECT_FALSE(boxes.last().prompt.contains(config::databasePassword()));
}

// A data file that is not one of the program's (an empty file, a database of other tables) is
// never backed up as a success: the backup is refused as the open refuses the file, and no file
// of the chosen name is made or changed.
TEST_F(BackupTest, ABackupOfAFileThatHoldsNoBooksIsRefused) {
  mainWindow();
  ModfuncBasicas::conexao()->close();
  const QString older = elsewhere.filePath("antigo.tesmobd");
  writeFile(older, "an older backup");
  const struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"an empty file", [&] { writeFile(data.path(), ""); }},
      {"a database of other tables",
       [&] {
         QFile::remove(data.path());
         ado::Connection connection;
         connection.create(data.path(), config::databasePassword());
         connection.execute("CREATE TABLE outra (x TEXT)");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const QByteArray dataBefore = contents(data.path());
    for (const QString& target : {older, elsewhere.filePath("novo.tesmobd")}) {
      boxes.clear();
      dialogs.choose(target);
      backup();
      ASSERT_GE(boxes.count(), 1);
      EXPECT_EQ(boxes.shown().front().prompt,
                "Ocorreu o seguinte erro: não foi possível copiar \"" +
                    QDir::toNativeSeparators(data.path()) +
                    "\" (o arquivo não é um banco de dados do software).");
      EXPECT_EQ(boxes.shown().front().icon(), msgbox::vbCritical);
      EXPECT_EQ(contents(older), "an older backup");
      EXPECT_EQ(namesIn(elsewhere.path()), QStringList{"antigo.tesmobd"});
    }
    EXPECT_EQ(contents(data.path()), dataBefore);
  }
}

// Stores `count` customers of the city `city` in the data file at `path`, in one transaction.
void addCustomersTo(const QString& path, int count, const QString& city,
                    const QString& address = " ") {
  ado::Connection connection;
  connection.open(path, config::databasePassword());
  ado::Transaction transaction(connection);
  for (int i = 0; i < count; ++i)
    connection.execute("INSERT INTO cliente (cliente, cidade, endereco) VALUES (?, ?, ?)",
                       {QString("Cliente %1").arg(i), city, address});
  transaction.commit();
}

// A backup that a copy of the program was changing when it was killed (a process of its own,
// killed with its change half-written: its journal beside the backup, most of the changed pages
// in it) restores as it was last committed: the journal is played back into it first, as at any
// open of a data file. Where it cannot be played back (the backup on a disk that is read only)
// the restore is refused and says why.
TEST_F(BackupTest, ARestoreOfABackupLeftHalfChangedRestoresWhatWasCommitted) {
  mainWindow();
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Aluguel");
  addCustomersTo(chosen, 3000, "Recife");
  const QByteArray committed = contents(chosen);
  // Each row keeps its length, so that every page keeps its place and the half-changed file
  // passes the engine's whole check.
  const ChildRun killed = inChild([&] {
    ado::Connection writer;
    writer.open(chosen, config::databasePassword());
    writer.execute("PRAGMA cache_size=5");
    writer.execute("BEGIN IMMEDIATE");
    writer.execute("UPDATE cliente SET cidade = 'Olinda'");
    ::kill(::getpid(), SIGKILL);
    return QByteArray();
  });
  ASSERT_TRUE(WIFSIGNALED(killed.status));
  ASSERT_TRUE(QFile::exists(chosen + "-journal"));
  ASSERT_NE(contents(chosen), committed);
  const QByteArray dataBefore = contents(data.path());

  ASSERT_TRUE(QDir(elsewhere.path()).mkdir("somente leitura"));
  const QString readOnly = elsewhere.filePath("somente leitura");
  const ChildRun onAReadOnlyDisk = inChild([&] {
    if (!mountedAgain(elsewhere.path(), readOnly) ||
        ::mount(nullptr, QFile::encodeName(readOnly).constData(), nullptr,
                MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
      return QByteArray("sem montagem");
    backup::replaceDataFile(readOnly + "/backup.tesmobd", data.path(), config::databasePassword());
    return QByteArray("restaurado");
  });
  if (onAReadOnlyDisk.said != "sem montagem") {
    EXPECT_EQ(QString::fromUtf8(onAReadOnlyDisk.said),
              "não foi possível ler \"" + readOnly +
                  "/backup.tesmobd\" (o arquivo tem uma gravação interrompida, que só pode ser "
                  "desfeita onde o arquivo e a sua pasta podem ser gravados).");
    EXPECT_EQ(contents(data.path()), dataBefore);
    EXPECT_TRUE(QFile::exists(chosen + "-journal"));
  }

  ASSERT_NO_FATAL_FAILURE(restoreSuccessfully(chosen));
  EXPECT_FALSE(QFile::exists(chosen + "-journal"));
  EXPECT_EQ(countRows("cliente"), 3000);
  EXPECT_EQ(
      data.rows("SELECT count(*) AS n FROM cliente WHERE cidade = 'Recife'").value("n").toInt(),
      3000);
  EXPECT_EQ(data.rows("PRAGMA integrity_check").textAt(0, 0), "ok");
}

// Another copy of the program (a process of its own) commits a change to the chosen backup
// every few milliseconds: three customers, far apart in the file, given one new city together.
// Every restore puts the backup in place as one of those commits left it, the three agreeing.
TEST_F(BackupTest, ARestoreOfABackupAnotherCopyCommitsToTakesOneCommittedState) {
  mainWindow();
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Aluguel");
  addCustomersTo(chosen, 20000, "000000000000", QString(200, u'a'));
  const QString together =
      "SELECT count(DISTINCT cidade) AS n FROM cliente WHERE rowid IN (1, 10000, 20000)";
  ado::Connection writer;
  int commits = 0;
  const AnotherProcess other([&] { writer.open(chosen, config::databasePassword()); },
                             [&] {
                               try {
                                 writer.execute(
                                     "UPDATE cliente SET cidade = ? "
                                     "WHERE rowid IN (1, 10000, 20000)",
                                     {QString::number(++commits).rightJustified(12, u'0')});
                               } catch (const ado::Error&) {
                               }
                               ::usleep(2000);
                             });
  ASSERT_TRUE(other.started());
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NO_FATAL_FAILURE(restoreSayingSuccess(chosen));
    EXPECT_EQ(data.rows(together).value("n").toInt(), 1);
  }
}

// What a copy of the program that stopped in the middle of writing `rows` customers into the
// data file at `path` leaves: the file half-written (its page cache so small that the pages
// reached the file) beside the journal that undoes them, held by nobody.
void leaveAStoppedWrite(const QString& path, int rows) {
  QByteArray halfWritten, itsJournal;
  {
    ado::Connection other;
    other.open(path, config::databasePassword());
    other.execute("PRAGMA cache_size=5");
    other.execute("BEGIN IMMEDIATE");
    for (int i = 0; i < rows; ++i)
      other.execute("INSERT INTO cliente (cliente, cidade) VALUES (?, 'Niterói')",
                    {QString("Não gravado %1").arg(i)});
    halfWritten = contents(path);
    itsJournal = contents(path + "-journal");
    ASSERT_FALSE(itsJournal.isEmpty());
    other.execute("ROLLBACK");
  }
  writeFile(path, halfWritten);
  writeFile(path + "-journal", itsJournal);
}

// The ".anterior" copy a restore keeps is a whole data file by itself, which restores: a
// journal that a copy which stopped while writing left beside the data file is played back
// into it first, never moved, and a journal left beside an earlier ".anterior" copy goes. A
// data file that does not open (here, not a database at all) is replaced as it is, and no
// journal of its stays beside the restored file to be played back into it.
TEST_F(BackupTest, TheCopyARestoreKeepsIsWholeByItself) {
  mainWindow();
  addCustomers(300);
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Aluguel");
  const QString journal = data.path() + "-journal";
  const QString previous = datafile::previousPath(data.path());
  writeFile(previous + "-journal", "a journal of an earlier restore");
  ModfuncBasicas::conexao()->close();
  ASSERT_NO_FATAL_FAILURE(leaveAStoppedWrite(data.path(), 3000));

  ASSERT_NO_FATAL_FAILURE(restoreSuccessfully(chosen));
  EXPECT_FALSE(QFile::exists(journal));
  EXPECT_FALSE(QFile::exists(previous + "-journal"));
  {
    ado::Connection kept;
    ASSERT_NO_THROW(kept.open(previous, config::databasePassword()));
    EXPECT_EQ(kept.query("PRAGMA integrity_check").textAt(0, 0), "ok");
    EXPECT_EQ(kept.query("SELECT count(*) FROM cliente").valueAt(0, 0).toInt(), 300);
  }
  const QString keptElsewhere = elsewhere.filePath("anterior.tesmobd");
  ASSERT_TRUE(QFile::copy(previous, keptElsewhere));
  ASSERT_NO_FATAL_FAILURE(restoreSuccessfully(keptElsewhere));
  EXPECT_EQ(countRows("cliente"), 300);

  // A data file that does not open.
  ModfuncBasicas::conexao()->close();
  writeFile(data.path(), "isto não é um banco de dados");
  writeFile(journal, "journal of the replaced file");
  ASSERT_NO_FATAL_FAILURE(restoreSuccessfully(chosen));
  EXPECT_FALSE(QFile::exists(journal));
  EXPECT_EQ(contents(previous), "isto não é um banco de dados");
  EXPECT_EQ(data.rows("SELECT descricao FROM pagar").text("descricao"), "Aluguel");
  EXPECT_EQ(data.rows("PRAGMA integrity_check").textAt(0, 0), "ok");
}

// A restore holds the data file against every other copy of the program from the copy of the
// replaced file to the restored one's taking its name: a copy that holds the file past the wait
// has the restore refused, saying that it is writing the file where it is (the file cannot even
// be read), and otherwise that it is using it; and nothing changes: not the data file, not the
// earlier ".anterior" copy, nothing left in the folder.
TEST_F(BackupTest, ARestoreWhileAnotherCopyHoldsTheFileIsRefusedAndChangesNothing) {
  mainWindow();
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Aluguel");
  const QString previous = datafile::previousPath(data.path());
  writeFile(previous, "a copy an earlier restore kept");
  const QString folder = QFileInfo(data.path()).path();
  for (const bool writing : {true, false}) {
    SCOPED_TRACE(writing ? "writing" : "reading");
    const QString reason = writing ? "outra cópia do programa está gravando nele"
                                   : "outra cópia do programa está usando este arquivo";
    ado::Connection other;
    other.open(data.path(), config::databasePassword());
    if (writing) {
      other.execute("PRAGMA cache_size=5");
      other.execute("BEGIN IMMEDIATE");
      for (int i = 0; i < 3000; ++i)
        other.execute("INSERT INTO cliente (cliente) VALUES (?)", {QString("Novo %1").arg(i)});
    } else {
      other.execute("BEGIN");
      other.query("SELECT count(*) FROM cliente");
    }
    whileAnotherCopyHoldsItsWork(other, chosen, [this] { restore(); });

    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, "Ocorreu o seguinte erro: não foi possível substituir \"" +
                                       QDir::toNativeSeparators(data.path()) + "\" (" + reason +
                                       "; tente de novo em instantes).");
    EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
    EXPECT_EQ(contents(previous), "a copy an earlier restore kept");
    EXPECT_EQ(namesIn(folder), (QStringList{"dados.tesmobd", "dados.tesmobd.anterior"}));
    EXPECT_EQ(data.rows("SELECT descricao FROM pagar").text("descricao"), "Luz");
    EXPECT_EQ(countRows("cliente"), 0);
  }
}

// Another copy of the program that had the replaced file open learns of the restore at its
// next write: the write fails, and its rows are in no file, neither the restored one nor the
// kept copy; opened again, it works on the restored file.
TEST_F(BackupTest, AnotherCopysWriteAfterARestoreFails) {
  mainWindow();
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Aluguel");
  ado::Connection other;
  other.open(data.path(), config::databasePassword());
  EXPECT_EQ(other.query("SELECT count(*) FROM pagar").valueAt(0, 0).toInt(), 1);

  ASSERT_NO_FATAL_FAILURE(restoreSuccessfully(chosen));
  EXPECT_THROW(other.execute("INSERT INTO cliente (cliente) VALUES ('Perdido')"), ado::Error);
  EXPECT_EQ(countRows("cliente"), 0);
  {
    ado::Connection kept;
    kept.open(datafile::previousPath(data.path()), config::databasePassword());
    EXPECT_EQ(kept.query("SELECT count(*) FROM cliente").valueAt(0, 0).toInt(), 0);
  }
  other.open(data.path(), config::databasePassword());
  other.execute("INSERT INTO cliente (cliente) VALUES ('Gravado')");
  EXPECT_EQ(countRows("cliente"), 1);
}

// Another copy of the program (a process of its own) commits a change every few milliseconds
// (the cities of 200 customers chosen at random: pages all over the file), opening the file
// again whenever a write fails, while this one restores a backup again and again. Every kept
// ".anterior" copy is whole by itself, no journal of the other copy's is ever moved beside it, and
// the other copy's writes fail only as writes into a replaced file fail, never with a lost journal.
TEST_F(BackupTest, RestoresBesideACopyCommittingEveryFewMillisecondsKeepWholeCopies) {
  mainWindow();
  addCustomers(20000, QString(200, u'a'));
  const QString chosen = elsewhere.filePath("backup.tesmobd");
  ASSERT_TRUE(QFile::copy(data.path(), chosen));
  const QByteArray file = QFile::encodeName(data.path());
  const QByteArray key = config::databasePassword().toUtf8();
  int failures[2];
  ASSERT_EQ(::pipe(failures), 0);
  const pid_t writer = ::fork();
  if (writer == 0) {
    ::close(failures[0]);
    sqlite3* db = nullptr;
    for (;;) {
      if (!db) {
        sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
        sqlite3_busy_timeout(db, 5000);
      }
      if (sqlite3_exec(db,
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < 200) UPDATE cliente SET cidade = hex(randomblob(6)) "
                       "WHERE rowid IN (SELECT abs(random()) % 20000 + 1 FROM n)",
                       nullptr, nullptr, nullptr) != SQLITE_OK) {
        // A file replaced under an open connection refuses writes ("readonly"); anything else
        // is a failure of the other copy's own.
        const int code = sqlite3_extended_errcode(db);
        if (code != SQLITE_READONLY_DBMOVED && (code & 0xff) != SQLITE_BUSY) {
          const QByteArray said = QByteArray(sqlite3_errmsg(db)) + '\n';
          if (::write(failures[1], said.constData(), said.size()) < 0) ::_exit(1);
        }
        sqlite3_close(db);
        db = nullptr;
      }
      ::usleep(2000);
    }
  }
  ::close(failures[1]);
  const QString previous = datafile::previousPath(data.path());
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NO_FATAL_FAILURE(restoreSayingSuccess(chosen));
    EXPECT_FALSE(QFile::exists(previous + "-journal"));
    ado::Connection kept;
    ASSERT_NO_THROW(kept.open(previous, config::databasePassword()));
    EXPECT_EQ(kept.query("PRAGMA integrity_check").textAt(0, 0), "ok");
    EXPECT_EQ(kept.query("SELECT count(*) FROM cliente").valueAt(0, 0).toInt(), 20000);
    // The other copy opens the restored file and writes into it before the next restore.
    ::usleep(100000);
  }
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  QByteArray said;
  char block[256];
  for (ssize_t got; (got = ::read(failures[0], block, sizeof block)) > 0;) said.append(block, got);
  ::close(failures[0]);
  EXPECT_EQ(said.toStdString(), "");
}

// A backup onto a name that is no regular file (a pipe or a socket of the user's, a device) is
// refused and says what the name is, and so is a restore of one; the name keeps its kind and
// nothing else changes.
TEST_F(BackupTest, ABackupOrRestoreOfANameThatIsNoFileSaysWhatItIs) {
  mainWindow();
  const QString pipe = elsewhere.filePath("fila.tesmobd");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString socket = elsewhere.filePath("soquete.tesmobd");
  {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socket);
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(listening);
  }
  const QByteArray before = contents(data.path());
  const struct Case {
    QString name;
    QString what;
  } cases[] = {{pipe, "o nome é de um pipe (FIFO), não de um arquivo"},
               {socket, "o nome é de um socket, não de um arquivo"},
               {"/dev/null", "o nome é de um dispositivo, não de um arquivo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    boxes.clear();
    dialogs.choose(c.name);
    backup();
    dialogs.choose(c.name);
    restore();
    ASSERT_EQ(boxes.count(), 2);
    const QString named = "\"" + QDir::toNativeSeparators(c.name) + "\" (" + c.what + ").";
    EXPECT_EQ(boxes.shown()[0].prompt, "Ocorreu o seguinte erro: não foi possível gravar " + named);
    EXPECT_EQ(boxes.shown()[1].prompt, "Ocorreu o seguinte erro: não foi possível ler " + named);
  }
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(::stat(QFile::encodeName(socket).constData(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(contents(data.path()), before);
  EXPECT_EQ(QDir(elsewhere.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"fila.tesmobd", "soquete.tesmobd"}));
}

// A data file stays known by what it is after its name no longer leads to it: the network path
// is a link pointed elsewhere after the open, or the shared folder was renamed while the
// program ran. And a file the network window's test opened is known as one the program opened.
// A backup onto any of them is refused, and the file stays as it was.
TEST_F(BackupTest, ABackupRefusesADataFileKnownByWhatItIs) {
  ASSERT_TRUE(QDir(elsewhere.path()).mkpath("rede"));
  const QString shared = elsewhere.filePath("rede/Comum.tesmobd");
  makeDataFile(shared, "Compartilhado");
  const QString other = elsewhere.filePath("outro.tesmobd");
  makeDataFile(other, "Outro");
  const QString link = elsewhere.filePath("atalho.tesmobd");
  ASSERT_TRUE(QFile::link(shared, link));
  config::save(config::RedeLocal, link);
  config::save(config::EmRede, "1");
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  ASSERT_TRUE(ModfuncBasicas::conexao()->isOpen());
  mainWindow();
  const QByteArray sharedBefore = contents(shared);

  const auto expectRefused = [&](const QString& target, const char* what) {
    boxes.clear();
    dialogs.choose(target);
    backup();
    ASSERT_GE(boxes.count(), 1) << what;
    EXPECT_EQ(boxes.shown().front().prompt,
              "Ocorreu o seguinte erro: o arquivo escolhido é o banco de dados do software.")
        << what;
  };
  // The link now leads to another file; the program stays on the settings' path.
  ASSERT_TRUE(QFile::remove(link));
  ASSERT_TRUE(QFile::link(other, link));
  expectRefused(shared, "the link leads elsewhere");
  EXPECT_EQ(contents(shared), sharedBefore);

  // The shared folder renamed.
  ASSERT_TRUE(QDir(elsewhere.path()).rename("rede", "rede antiga"));
  expectRefused(elsewhere.filePath("rede antiga/Comum.tesmobd"), "the folder renamed");
  ASSERT_TRUE(QDir(elsewhere.path()).rename("rede antiga", "rede"));

  // A file only the network window's test opened.
  const QString tested = elsewhere.filePath("testado.tesmobd");
  makeDataFile(tested, "Testado");
  const QByteArray testedBefore = contents(tested);
  auto& rede = forms::shared<frmrede>();
  rede.show();
  control<QCheckBox>(rede, "chkrede")->click();  // off: the local file
  control<QCheckBox>(rede, "chkrede")->click();  // on again
  dialogs.choose(tested);
  control<QPushButton>(rede, "cmdlocal")->click();
  boxes.clear();
  control<QPushButton>(rede, "cmdtestabd")->click();
  ASSERT_EQ(boxes.count(), 1);
  ASSERT_EQ(boxes.last().prompt, "Teste relizado com sucesso!");
  control<QCheckBox>(rede, "chkrede")->click();
  rede.close();
  ASSERT_EQ(config::read(config::RedeLocal), "SemRede");
  expectRefused(tested, "the network window's tested file");
  EXPECT_EQ(contents(tested), testedBefore);
}

// In network mode both commands work on the shared file in use; the local file is untouched.
TEST_F(BackupTest, NetworkModeBacksUpAndRestoresTheSharedFile) {
  const QString shared = elsewhere.filePath("rede/Dados Comuns.tesmobd");
  ASSERT_TRUE(QDir(elsewhere.path()).mkdir("rede"));
  makeDataFile(shared, "Compartilhado");
  config::save(config::RedeLocal, shared);
  config::save(config::EmRede, "1");
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  mainWindow();
  const QByteArray local = contents(data.path());

  const QString copy = elsewhere.filePath("copia.tesmobd");
  dialogs.choose(copy);
  backup();
  EXPECT_EQ(descriptionsIn(copy), QStringList{"Compartilhado"});

  const QString chosen = elsewhere.filePath("backup.tesmobd");
  makeDataFile(chosen, "Restaurado");
  dialogs.choose(chosen);
  restore();

  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().prompt, "Backup restaurado com sucesso!");
  EXPECT_EQ(descriptionsIn(shared), QStringList{"Restaurado"});
  EXPECT_EQ(descriptionsIn(shared + ".anterior"), QStringList{"Compartilhado"});
  EXPECT_EQ(contents(data.path()), local);
  EXPECT_FALSE(QFile::exists(data.path() + ".anterior"));
  EXPECT_EQ(data.rows("SELECT descricao FROM pagar").text("descricao"), "Restaurado");
}

}  // namespace
