#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/datafile.h"
#include "app/core/startup.h"
#include "platform/ado/connection.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "tests/support/datafixture.h"
#include "tests/support/files.h"
#include "tests/support/folders.h"
#include "tests/support/scripted.h"

using ModfuncBasicas::conectarbd;
using ModfuncBasicas::dataFilePath;
using ModfuncBasicas::kDataFileName;

namespace {

QString password() { return config::databasePassword(); }

QStringList columnsOf(const QString& table) {
  QStringList columns;
  const ado::Recordset rs =
      ModfuncBasicas::conexao()->query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
  for (int i = 0; i < rs.recordCount(); ++i) columns << rs.textAt(i, QStringLiteral("name"));
  return columns;
}

QString storedSetting(const char* key) {
  return settings::GetSetting(config::kApplication, config::kSection, QString::fromLatin1(key),
                              QStringLiteral("<unset>"));
}

TEST(DataFile, NewFileHasEveryTableAndTheLoginFlagAndNoUser) {
  TestDataFile data;
  struct Table {
    const char* name;
    QStringList columns;
  } tables[] = {
      {"pagar",
       {"código", "id", "origem", "data", "descricao", "debito", "credito", "fornecedor", "estatus",
        "Valor"}},
      {"banco", {"banco", "saldo", "informacoes"}},
      {"login", {"codigo", "nome", "senha"}},
      {"login_inicia", {"exigirlogin"}},
      {"cliente",
       {"cliente", "cpf", "nascimento", "telefone", "cep", "estado", "cidade", "bairro", "endereco",
        "email", "site"}},
      {"fornecedor",
       {"fornecedor", "cpf", "cep", "telefone", "estado", "cidade", "bairro", "endereco", "email",
        "site", "informacoes"}},
      {"compromisso", {"data", "hora", "Titulo", "local", "descricao"}},
      {"receber", {"codigo", "data", "descricao", "Valor", "cliente", "estatus", "origem"}},
  };
  for (const Table& t : tables)
    EXPECT_EQ(columnsOf(QString::fromUtf8(t.name)), t.columns) << t.name;

  const ado::Recordset flag = data.rows(QStringLiteral("SELECT * FROM login_inicia"));
  ASSERT_EQ(flag.recordCount(), 1);
  EXPECT_EQ(flag.text(QStringLiteral("exigirlogin")), QStringLiteral("0"));
  EXPECT_EQ(data.rows(QStringLiteral("SELECT * FROM login")).recordCount(), 0);

  // The schema names no collation of the program, so any engine shell can open the file.
  const ado::Recordset schema = data.rows(QStringLiteral("SELECT sql FROM sqlite_master"));
  for (int i = 0; i < schema.recordCount(); ++i)
    EXPECT_FALSE(schema.textAt(i, QStringLiteral("sql")).contains(QStringLiteral("CASELESS")));

  // Encrypted: the file does not begin with the engine's plain header.
  QFile file(data.path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.read(16).startsWith("SQLite format 3"));
}

TEST(DataFile, TablesStoreTextAsWrittenAndNumberTheirRows) {
  TestDataFile data;
  const qint64 first = ModfuncBasicas::conexao()->insert(
      QStringLiteral("pagar"), {{QStringLiteral("data"), QStringLiteral("2024/05/07")},
                                {QStringLiteral("debito"), QStringLiteral("0012,50")},
                                {QStringLiteral("credito"), QStringLiteral("1e3")}});
  const qint64 second =
      ModfuncBasicas::conexao()->insert(QStringLiteral("pagar"), {{QStringLiteral("origem"), 5}});
  EXPECT_GT(second, first);
  const ado::Recordset rs = data.rows(QStringLiteral("SELECT * FROM pagar ORDER BY \"código\""));
  ASSERT_EQ(rs.recordCount(), 2);
  // The database assigns id, equal to the row's key and increasing with it.
  EXPECT_EQ(rs.valueAt(0, QStringLiteral("id")).toLongLong(), first);
  EXPECT_EQ(rs.valueAt(1, QStringLiteral("id")).toLongLong(), second);
  EXPECT_EQ(rs.textAt(0, QStringLiteral("debito")), QStringLiteral("0012,50"));
  EXPECT_EQ(rs.textAt(0, QStringLiteral("credito")), QStringLiteral("1e3"));
  EXPECT_EQ(rs.valueAt(1, QStringLiteral("origem")).typeId(), QMetaType::QString);

  // User names are unique whatever their letter case.
  ModfuncBasicas::conexao()->insert(QStringLiteral("login"),
                                    {{QStringLiteral("nome"), QStringLiteral("Ana")},
                                     {QStringLiteral("senha"), QStringLiteral("x")}});
  EXPECT_THROW(ModfuncBasicas::conexao()->insert(QStringLiteral("login"),
                                                 {{QStringLiteral("nome"), QStringLiteral("ANA")},
                                                  {QStringLiteral("senha"), QStringLiteral("y")}}),
               ado::Error);
}

TEST(DataFile, MakingNeverReplacesAFileAndLeavesNothingBehind) {
  TempProgramFolders folders;
  const QString path = datafile::localPath();
  ASSERT_TRUE(datafile::ensureLocalDataFile());
  ASSERT_TRUE(QFile::exists(path));
  {
    ado::Connection db;
    db.open(path, password());
    db.insert(QStringLiteral("banco"), {{QStringLiteral("banco"), QStringLiteral("Caixa")}});
  }
  EXPECT_TRUE(datafile::ensureLocalDataFile());
  QString error;
  EXPECT_FALSE(datafile::create(path, password(), &error));
  EXPECT_FALSE(error.isEmpty());
  ado::Connection db;
  db.open(path, password());
  EXPECT_EQ(db.query(QStringLiteral("SELECT * FROM banco")).text(QStringLiteral("banco")),
            QStringLiteral("Caixa"));
  EXPECT_EQ(
      QDir(folders.programFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
      QStringList{QStringLiteral("dados.tesmobd")});

  // The file is keyed with the database password: another key does not open it.
  ado::Connection wrong;
  EXPECT_THROW(wrong.open(path, QStringLiteral("outra senha")), ado::Error);
}

// A file that opens with the password but is no data file of the program (an empty file, or a
// database with none of the program's tables) fails to open like any unopenable file.
TEST(Conexao, AFileWithoutTheProgramsTablesIsNoDataFile) {
  TestDataFile data;
  ScriptedMessageBoxes boxes;
  const QString empty = data.folders().path(QStringLiteral("vazio.tesmobd"));
  QFile(empty).open(QIODevice::WriteOnly);
  const QString other = data.folders().path(QStringLiteral("outro.tesmobd"));
  {
    ado::Connection db;
    db.create(other, password());
    db.executeScript(QStringLiteral("CREATE TABLE contas (banco TEXT, saldo TEXT);"));
  }
  for (const QString& path : {empty, other}) {
    SCOPED_TRACE(path.toStdString());
    boxes.clear();
    config::save(config::EmRede, QStringLiteral("1"));
    config::save(config::RedeLocal, path);
    conectarbd(kDataFileName, password());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt,
              QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: o arquivo "
                             "não é um banco de dados do software o banco de dados foi definido "
                             "como local, reinicie o software."));
    EXPECT_FALSE(ModfuncBasicas::conexao()->isOpen());
    EXPECT_EQ(storedSetting("RedeLocal"), QStringLiteral("SemRede"));
  }
  EXPECT_EQ(QFileInfo(empty).size(), 0);
}

// At start the program's folder gets its data file; when that cannot be made, the first
// connection says why instead of the engine's "unable to open database file".
TEST(DataFile, AFirstDataFileThatCannotBeMadeIsExplainedByTheConnection) {
  TempProgramFolders folders;
  ScriptedMessageBoxes boxes;
  const QString blocker = folders.path(QStringLiteral("arquivo"));
  QFile(blocker).open(QIODevice::WriteOnly);
  struct Case {
    const char* name;
    QString folder;
    QString reason;
  };
  std::vector<Case> cases = {
      {"a file in the folder's place", blocker,
       QStringLiteral("uma parte do caminho não é uma pasta")},
      {"a file on the way", blocker + QStringLiteral("/Tesmarin"),
       QStringLiteral("uma parte do caminho não é uma pasta")},
  };
  const QString readOnly = folders.path(QStringLiteral("somente-leitura"));
  QDir().mkpath(readOnly);
  QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (::geteuid() != 0)  // the superuser writes into any folder
    cases.push_back({"a read-only folder", readOnly, QStringLiteral("permissão negada")});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    paths::overrideFolders(c.folder, folders.configFolder());
    prepareDataFile();
    EXPECT_EQ(boxes.count(), 0);
    conectarbd(kDataFileName, password());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt,
              QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: não foi "
                             "possível criar o banco de dados \"%1\" (%2) o banco de dados foi "
                             "definido como local, reinicie o software.")
                  .arg(c.folder + QStringLiteral("/dados.tesmobd"), c.reason));
    EXPECT_FALSE(ModfuncBasicas::conexao()->isOpen());
  }
  QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
}

// The temporary file that a copy onto `target` leaves when the program dies before its rename
// on a file system without unnamed files: the name the program gives it, held by nobody.
QString leftOverOfACopy(const QString& target) {
  QString name;
  {
    const atomicfile::TemporaryFile copy(target);
    name = copy.path();
  }
  writeFile(name, "x");
  return name;
}

// The files that a making of the data file `path` leaves when the program dies in the middle
// of it (the disk refuses its first write): the names that appeared in its folder.
QStringList leftOversOfAnInterruptedMaking(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  const QStringList before = namesIn(folder);
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit full{1, 1};
    ::setrlimit(RLIMIT_FSIZE, &full);
    std::signal(SIGXFSZ, SIG_DFL);
    datafile::create(path, password());
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  QStringList appeared;
  for (const QString& name : namesIn(folder))
    if (!before.contains(name)) appeared << name;
  return appeared;
}

// What an interrupted first start, backup, restore or save left in the folder of the data file
// in use goes at the next start, with its journal, whatever file it was made for; those files
// carry a mark of the program's own. No other file goes: not a user's file of a like name (a
// backup saved as ".Comum.tesmobd.backup"), and nothing in another folder.
TEST(DataFile, StartRemovesLeftOverTemporaryCopiesBesideTheDataFileInUse) {
  TempProgramFolders folders;
  const QString shared = folders.path(QStringLiteral("rede"));
  QDir().mkpath(shared);
  const QString dataFile = shared + QStringLiteral("/Comum.tesmobd");
  const QStringList making = leftOversOfAnInterruptedMaking(dataFile);
  ASSERT_FALSE(making.isEmpty());
  ASSERT_TRUE(datafile::create(dataFile, password()));
  config::save(config::RedeLocal, dataFile);
  const QString restore = leftOverOfACopy(datafile::previousPath(dataFile));
  writeFile(restore + "-journal", "x");
  const QString backup = leftOverOfACopy(shared + "/.backup de sexta.tesmobd");
  writeFile(backup + "-journal", "x");
  const QString report = leftOverOfACopy(shared + "/relatório.txt");
  const QStringList kept = {"Comum.tesmobd",
                            "Comum.tesmobd-journal",
                            "Comum.tesmobd.anterior",
                            ".Comum.tesmobd.backup",
                            ".Comum.tesmobd.copia1",
                            ".Comum.tesmobd.a1B2c3",
                            ".Comum.tesmobd.a1B2c3-journal",
                            ".Comum.tesmobd.notas",
                            ".Comum.tesmobd~tesmarin-temp-abc",
                            "Comum.tesmobd~tesmarin-temp-Ab3dE9xQ",
                            "dados.tesmobd"};
  for (const QString& name : kept.mid(1)) writeFile(shared + QLatin1Char('/') + name, "x");
  QDir().mkpath(shared + QStringLiteral("/.Comum.tesmobd.pasta1"));
  const QString local = leftOverOfACopy(datafile::localPath());

  prepareDataFile();

  QStringList expected = kept;
  expected << ".Comum.tesmobd.pasta1";
  expected.sort();
  EXPECT_EQ(namesIn(shared), expected) << making.join(' ').toStdString();
  EXPECT_TRUE(QFile::exists(local));
  EXPECT_TRUE(QFile::exists(datafile::localPath()));
}

// A temporary copy that a running copy of the program is still making (a restore in another
// window, say) is kept at start, with its journal; one left by a copy that ended goes.
TEST(DataFile, StartKeepsTheTemporaryCopiesOfARunningCopy) {
  TempProgramFolders folders;
  ASSERT_TRUE(datafile::ensureLocalDataFile());
  const QString dataFile = datafile::localPath();
  const QString stale = leftOverOfACopy(dataFile);
  const atomicfile::TemporaryFile making(dataFile);
  const QString live = making.path();
  for (const QString& file : {live + "-journal", stale + "-journal"}) writeFile(file, "x");

  prepareDataFile();

  EXPECT_TRUE(QFile::exists(live));
  EXPECT_TRUE(QFile::exists(live + "-journal"));
  EXPECT_FALSE(QFile::exists(stale));
  EXPECT_FALSE(QFile::exists(stale + "-journal"));
}

// Every start makes the program's own folders open to their owner only, whatever they were
// and whatever the umask; the files in them keep their permissions, a new data file is its
// owner's, and the folder of a network data file is left as it was.
TEST(DataFile, StartMakesTheProgramsOwnFoldersPrivate) {
  TempProgramFolders folders;
  const Umask open(0);
  const QString shared = folders.path(QStringLiteral("rede"));
  QDir().mkpath(shared);
  ASSERT_TRUE(datafile::create(shared + QStringLiteral("/Comum.tesmobd"), password()));
  config::save(config::RedeLocal, shared + QStringLiteral("/Comum.tesmobd"));
  const QString picture = folders.programFolder() + QStringLiteral("/fundo.gif");
  writeFile(picture, "GIF89a");
  ASSERT_EQ(::chmod(QFile::encodeName(picture).constData(), 0644), 0);
  for (const QString& folder : {folders.programFolder(), folders.configFolder(), shared})
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);

  prepareDataFile();

  EXPECT_EQ(modeOf(folders.programFolder()), 0700u);
  EXPECT_EQ(modeOf(folders.configFolder()), 0700u);
  EXPECT_EQ(modeOf(shared), 0777u);
  EXPECT_EQ(modeOf(picture), 0644u);
  EXPECT_EQ(modeOf(datafile::localPath()), 0600u);
}

// Only the start makes the folders private: a later lookup of a folder, each settings read
// and save among them, leaves the mode their owner gave them since.
TEST(DataFile, LaterLookupsLeaveTheFoldersModesAsTheyAre) {
  TempProgramFolders folders;
  prepareDataFile();
  for (const QString& folder : {folders.programFolder(), folders.configFolder()})
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0750), 0);

  paths::programFolder();
  paths::configFolder();
  config::save(config::Ordem, QStringLiteral("DESC"));
  EXPECT_EQ(config::read(config::Ordem), QStringLiteral("DESC"));
  EXPECT_EQ(dataFilePath(kDataFileName), datafile::localPath());

  EXPECT_EQ(modeOf(folders.programFolder()), 0750u);
  EXPECT_EQ(modeOf(folders.configFolder()), 0750u);
}

TEST(DataFile, OnlyTheLocalFileIsEverMade) {
  TempProgramFolders folders;
  const QString network = folders.path(QStringLiteral("rede/dados.tesmobd"));
  config::save(config::RedeLocal, network);
  EXPECT_TRUE(datafile::ensureLocalDataFile());
  EXPECT_TRUE(QFile::exists(datafile::localPath()));
  EXPECT_FALSE(QFile::exists(network));
}

TEST(Conexao, PathComesFromTheNetworkSetting) {
  TempProgramFolders folders;
  EXPECT_EQ(dataFilePath(kDataFileName),
            folders.programFolder() + QStringLiteral("/dados.tesmobd"));
  config::save(config::RedeLocal, QStringLiteral("/mnt/rede/Dados Comuns.tesmobd"));
  EXPECT_EQ(dataFilePath(kDataFileName), QStringLiteral("/mnt/rede/Dados Comuns.tesmobd"));
}

TEST(Conexao, EachCallReplacesTheConnectionWithANewOpenOne) {
  TestDataFile data;
  ScriptedMessageBoxes boxes;
  const auto before = ModfuncBasicas::conexao();
  conectarbd(kDataFileName, password());
  EXPECT_NE(ModfuncBasicas::conexao(), before);
  EXPECT_TRUE(ModfuncBasicas::conexao()->isOpen());
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(data.rows(QStringLiteral("SELECT * FROM login_inicia")).recordCount(), 1);
}

TEST(Conexao, FailureShowsTheEngineTextSwitchesToLocalAndTheNextCallOpensLocal) {
  TestDataFile data;
  ScriptedMessageBoxes boxes;
  const QString missing = data.folders().path(QStringLiteral("rede/dados.tesmobd"));
  config::save(config::EmRede, QStringLiteral("1"));
  config::save(config::RedeLocal, missing);
  config::save(config::BackupID, QStringLiteral("7"));

  conectarbd(kDataFileName, password());

  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: unable to "
                           "open database file o banco de dados foi definido como local, "
                           "reinicie o software."));
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, QStringLiteral("Erro"));
  EXPECT_EQ(storedSetting("EmRede"), QStringLiteral("0"));
  EXPECT_EQ(storedSetting("RedeLocal"), QStringLiteral("SemRede"));
  EXPECT_EQ(storedSetting("BackupID"), QStringLiteral("0"));
  EXPECT_FALSE(QFile::exists(missing));
  // The caller is left with an unopened connection, whose queries fail.
  ASSERT_TRUE(ModfuncBasicas::conexao());
  EXPECT_FALSE(ModfuncBasicas::conexao()->isOpen());
  EXPECT_THROW(ModfuncBasicas::conexao()->query(QStringLiteral("SELECT 1")), ado::Error);

  conectarbd(kDataFileName, password());
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_TRUE(ModfuncBasicas::conexao()->isOpen());
}

// A shared file that another copy of the program holds for writing longer than the program
// waits is a failure of the moment, not a file that cannot be opened: the message says so, the
// network setting stays, and the next call opens the same file once the other copy is done.
TEST(Conexao, ABusySharedFileKeepsNetworkModeAndOpensOnceItIsFree) {
  TestDataFile data;
  ScriptedMessageBoxes boxes;
  const QString shared = data.folders().path(QStringLiteral("rede/Comum.tesmobd"));
  QDir().mkpath(QFileInfo(shared).path());
  ASSERT_TRUE(datafile::create(shared, password()));
  config::save(config::EmRede, QStringLiteral("1"));
  config::save(config::RedeLocal, shared);
  config::save(config::BackupID, QStringLiteral("7"));
  ado::Connection other;
  other.open(shared, password());
  other.execute(QStringLiteral("PRAGMA cache_size=5"));
  other.execute(QStringLiteral("BEGIN IMMEDIATE"));
  for (int i = 0; i < 3000; ++i)
    other.execute(QStringLiteral("INSERT INTO cliente (cliente) VALUES (?)"),
                  {QStringLiteral("Cliente %1").arg(i)});

  conectarbd(kDataFileName, password());

  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: outra cópia "
                           "do programa está gravando no banco de dados \"%1\"; tente de novo em "
                           "instantes.")
                .arg(shared));
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_EQ(boxes.last().title, QStringLiteral("Erro"));
  EXPECT_EQ(storedSetting("EmRede"), QStringLiteral("1"));
  EXPECT_EQ(storedSetting("RedeLocal"), shared);
  EXPECT_EQ(storedSetting("BackupID"), QStringLiteral("7"));
  EXPECT_FALSE(ModfuncBasicas::conexao()->isOpen());

  other.execute(QStringLiteral("COMMIT"));
  conectarbd(kDataFileName, password());
  EXPECT_EQ(boxes.count(), 1);
  ASSERT_TRUE(ModfuncBasicas::conexao()->isOpen());
  EXPECT_EQ(ModfuncBasicas::conexao()
                ->query(QStringLiteral("SELECT count(*) FROM cliente"))
                .valueAt(0, 0)
                .toInt(),
            3000);
  EXPECT_EQ(ModfuncBasicas::openedDataFiles().last(), shared);
}

TEST(Conexao, AWrongPasswordFailsTheSameWayEvenOnTheLocalFileAndIsNeverShown) {
  TestDataFile data;
  ScriptedMessageBoxes boxes;
  const QString wrong = QStringLiteral("senha-errada-123");
  conectarbd(kDataFileName, wrong);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(
      boxes.last().prompt.contains(QStringLiteral("file is encrypted or is not a database")));
  EXPECT_FALSE(boxes.last().prompt.contains(wrong));
  EXPECT_FALSE(boxes.last().prompt.contains(password()));
  EXPECT_EQ(storedSetting("RedeLocal"), QStringLiteral("SemRede"));
  EXPECT_FALSE(ModfuncBasicas::conexao()->isOpen());
}

// The key of a file opened before is kept for the next connection; once the file's password
// changes, opening it with the old one fails just as a wrong password does.
TEST(Conexao, AReopenAfterTheFilesPasswordChangedFailsWithTheConnectionsMessage) {
  TestDataFile data;
  ScriptedMessageBoxes boxes;
  conectarbd(kDataFileName, password());
  ASSERT_TRUE(ModfuncBasicas::conexao()->isOpen());
  const QString changed = QStringLiteral("outra-senha-9");
  {
    ado::Connection other;
    other.open(data.path(), password());
    other.executeScript(QStringLiteral("PRAGMA rekey = '%1';").arg(changed));
  }

  conectarbd(kDataFileName, password());
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().prompt,
            QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: file is "
                           "encrypted or is not a database o banco de dados foi definido como "
                           "local, reinicie o software."));
  EXPECT_EQ(boxes.last().icon(), msgbox::vbCritical);
  EXPECT_FALSE(ModfuncBasicas::conexao()->isOpen());
  EXPECT_THROW(ModfuncBasicas::conexao()->query(QStringLiteral("SELECT 1")), ado::Error);

  // With the database password set to the new one, the file opens again.
  settings::SaveSetting(config::kApplication, QStringLiteral("BancoDeDados"),
                        QStringLiteral("Senha"), changed);
  conectarbd(kDataFileName, config::databasePassword());
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_TRUE(ModfuncBasicas::conexao()->isOpen());
}

}  // namespace
