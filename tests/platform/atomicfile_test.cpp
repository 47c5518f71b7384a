// Files replaced whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomicfile.h"
#include "tests/support/childprocess.h"
#include "tests/support/files.h"
#include "tests/support/printers.h"

namespace {

using atomicfile::Kind;

// What a save of a document to `target` said: the refusal, or "gravado".
QString outcome(const QString& target, Kind kind = Kind::Document) {
  try {
    atomicfile::writeReplacing(target, "o relatório", kind);
    return QStringLiteral("gravado");
  } catch (const atomicfile::FileError& error) {
    return error.description();
  }
}

class AtomicFileTest : public ::testing::Test {
 protected:
  // No protected files here: the program's protection reads its settings, and these files lie
  // beside no data file.
  void SetUp() override { programsProtection = atomicfile::protect({}); }
  void TearDown() override { atomicfile::protect(programsProtection); }

  QString path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
  atomicfile::Protection programsProtection;
};

// A new document gets what the umask gives, as in any desktop program; a new backup, data
// file or program file is its owner's; a replaced file keeps its permissions, except that a
// program file is made its owner's again.
TEST_F(AtomicFileTest, NewFilesTakeTheirKindsPermissionsAndReplacedOnesKeepTheirOwn) {
  const Umask umask(027);
  QByteArray large;
  for (int i = 0; i < 50000; ++i) large += QByteArray::number(i) + "\r\n";
  struct Case {
    const char* name;
    Kind kind;
    mode_t before;  // 0: no file yet
    mode_t after;
  } cases[] = {
      {"relatorio novo", Kind::Document, 0, 0640},
      {"backup novo", Kind::PrivateDocument, 0, 0600},
      {"banco de dados novo", Kind::DataFile, 0, 0600},
      {"arquivo do programa novo", Kind::ProgramFile, 0, 0600},
      {"relatorio antigo", Kind::Document, 0604, 0604},
      {"backup antigo", Kind::PrivateDocument, 0644, 0644},
      {"banco de dados compartilhado", Kind::DataFile, 0660, 0660},
      {"arquivo do programa antigo", Kind::ProgramFile, 0664, 0600},
  };
  QStringList names;
  for (const Case& c : cases) {
    if (c.before) {
      writeFile(path(c.name), "conteúdo antigo e mais longo");
      ASSERT_EQ(::chmod(QFile::encodeName(path(c.name)).constData(), c.before), 0);
    }
    atomicfile::writeReplacing(path(c.name), large, c.kind);
    EXPECT_EQ(contents(path(c.name)), large) << c.name;
    EXPECT_EQ(modeOf(path(c.name)), c.after) << c.name;
    names << c.name;
  }
  names.sort();
  EXPECT_EQ(namesIn(dir.path()), names);
}

// A file the user may not write is refused like any failed save and kept as it was, even
// though its folder would let the rename replace it.
TEST_F(AtomicFileTest, AFileTheUserMayNotWriteIsRefusedAndKept) {
  const QString target = path("somente leitura.txt");
  writeFile(target, "antigo");
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);

  const ChildRun run = inChild(
      [&] {
        atomicfile::writeReplacing(target, "novo");
        return QByteArray("gravado");
      },
      true);
  EXPECT_EQ(QString::fromUtf8(run.said),
            QStringLiteral("não foi possível gravar \"%1\" (permissão negada).").arg(target));
  EXPECT_EQ(contents(target), "antigo");
  EXPECT_EQ(modeOf(target), 0444u);
  EXPECT_EQ(namesIn(dir.path()), QStringList{"somente leitura.txt"});
}

// A data file that is replaced keeps its owner and group as far as the system lets the user:
// the superuser gives both back; a user who may not give the owner gives the group when a
// member of it; one who may give neither leaves the new file as the folder makes it, and the
// file is replaced all the same. The folder is a shared one whose new files take its group.
TEST_F(AtomicFileTest, AReplacedDataFileKeepsItsOwnerAndGroupWhereAllowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "files are given to other users only by the superuser";
  constexpr gid_t kShared = 4321;
  const QByteArray folder = QFile::encodeName(dir.path());
  ASSERT_EQ(::chown(folder.constData(), 0, kShared), 0);
  ASSERT_EQ(::chmod(folder.constData(), 02777), 0);
  struct Case {
    const char* name;
    bool byNobody;  // replaced by the user "nobody" (group "nogroup"); else by the superuser
    uid_t owner;
    gid_t group;
    mode_t mode;
    const char* after;  // owner and group afterwards
  } cases[] = {
      {"dados de nobody", false, 65534, 65534, 0660, "65534:65534"},
      {"dados do grupo nogroup", true, 0, 65534, 0660, "65534:65534"},
      {"dados de root", true, 0, 0, 0666, "65534:4321"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString target = path(c.name);
    writeFile(target, "antigo");
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.mode), 0);
    const auto replace = [&] {
      atomicfile::writeReplacing(target, "novo", Kind::DataFile);
      return QByteArray("gravado");
    };
    if (c.byNobody)
      EXPECT_EQ(inChild(replace, true).said, "gravado");
    else
      replace();
    EXPECT_EQ(contents(target), "novo");
    EXPECT_EQ(ownerOf(target), c.after);
    EXPECT_EQ(modeOf(target), c.mode);
  }
}

// A symbolic link is followed, however it is written: the file it leads to is replaced (or
// made) in its own folder, and the link stays a link.
TEST_F(AtomicFileTest, ALinkIsFollowedAndTheFileItLeadsToIsReplaced) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("pasta"));
  writeFile(path("pasta/real.txt"), "antigo");
  struct Case {
    const char* link;
    const char* leadsTo;
    const char* file;
  } cases[] = {
      {"relativo.txt", "pasta/real.txt", "pasta/real.txt"},
      {"absoluto.txt", nullptr, "pasta/real.txt"},
      {"de link em link.txt", "relativo.txt", "pasta/real.txt"},
      {"para um novo.txt", "pasta/novo.txt", "pasta/novo.txt"},
  };
  for (const Case& c : cases) {
    const QString leadsTo = c.leadsTo ? QString(c.leadsTo) : path("pasta/real.txt");
    ASSERT_EQ(::symlink(QFile::encodeName(leadsTo).constData(),
                        QFile::encodeName(path(c.link)).constData()),
              0);
    atomicfile::writeReplacing(path(c.link), QByteArray("por ") + c.link);
    EXPECT_TRUE(QFileInfo(path(c.link)).isSymLink()) << c.link;
    EXPECT_EQ(contents(path(c.file)), QByteArray("por ") + c.link) << c.link;
  }
  EXPECT_EQ(namesIn(path("pasta")), (QStringList{"novo.txt", "real.txt"}));
  EXPECT_EQ(namesIn(dir.path()), (QStringList{"absoluto.txt", "de link em link.txt",
                                              "para um novo.txt", "pasta", "relativo.txt"}));
}

// A protected file is known by what it is, not by the text of its path: a hard link to it, in
// its own folder or another, is refused to a report and a backup alike, and to a data file it
// is not. The protected file stays as it was.
TEST_F(AtomicFileTest, AHardLinkToAProtectedFileIsRefused) {
  const QString guarded = path("dados.bin");
  writeFile(guarded, "dados do programa");
  ASSERT_TRUE(QDir(dir.path()).mkdir("pasta"));
  for (const char* link : {"copia.bin", "pasta/dados.bin"})
    ASSERT_EQ(::link(QFile::encodeName(guarded).constData(),
                     QFile::encodeName(path(link)).constData()),
              0);
  atomicfile::protect(atomicfile::Protection::ofFiles([&] { return QStringList{guarded}; },
                                                      "o arquivo é protegido."));

  for (const char* link : {"copia.bin", "pasta/dados.bin"}) {
    for (const Kind kind : {Kind::Document, Kind::PrivateDocument})
      EXPECT_EQ(outcome(path(link), kind), "o arquivo é protegido.") << link;
    EXPECT_EQ(contents(guarded), "dados do programa") << link;
  }
  EXPECT_EQ(outcome(path("copia.bin"), Kind::DataFile), "gravado");
  EXPECT_EQ(contents(guarded), "dados do programa");
}

// A folder mounted a second time (a share mounted at two places) leads to the same files: a
// protected file reached through the second mount is refused, whether it exists now or not,
// and nothing is written beside it.
TEST_F(AtomicFileTest, AProtectedFileReachedThroughASecondMountIsRefused) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("dados"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("segunda"));
  const QString guarded = path("dados/dados.bin");
  writeFile(guarded, "dados do programa");
  atomicfile::protect(atomicfile::Protection::ofFiles(
      [&] {
        return QStringList{guarded, guarded + "-journal"};
      },
      "o arquivo é protegido."));

  const ChildRun run = inChild([&] {
    if (!mountedAgain(path("dados"), path("segunda"))) return QByteArray("sem montagem");
    QStringList said;
    for (const char* name : {"segunda/dados.bin", "segunda/dados.bin-journal"})
      said << outcome(path(name));
    return said.join('\n').toUtf8();
  });
  if (run.said == "sem montagem") GTEST_SKIP() << "this system lets no test mount a folder";
  EXPECT_EQ(QString::fromUtf8(run.said), "o arquivo é protegido.\no arquivo é protegido.");
  EXPECT_EQ(contents(guarded), "dados do programa");
  EXPECT_EQ(namesIn(path("dados")), QStringList{"dados.bin"});
}

// The new content has no name until it takes the target's: a save killed in the middle of its
// writing, or once it is complete and being checked (a backup's copy read back), leaves the
// older file and nothing beside it.
TEST_F(AtomicFileTest, ASaveKilledBeforeItsRenameLeavesNothingBehind) {
  // Only a file system that keeps unnamed files can promise this; on others the save falls
  // back to a named temporary file.
  const int unnamed = ::open(QFile::encodeName(dir.path()).constData(), O_TMPFILE | O_WRONLY, 0600);
  if (unnamed < 0) GTEST_SKIP() << "the test folder's file system keeps no unnamed files";
  ::close(unnamed);
  const QString target = path("relatorio.html");
  writeFile(target, "o relatório de ontem");
  for (const bool finished : {false, true}) {
    SCOPED_TRACE(finished ? "killed while checked" : "killed while writing");
    const ChildRun run = inChild([&] {
      atomicfile::ReplacingFile file(target);
      for (int i = 0; i < 200; ++i) file.write(QByteArray(100000, 'a'));
      if (finished) {
        file.finish();
        QFile check(file.contentPath());
        if (!check.open(QIODevice::ReadOnly) || check.size() != 200 * 100000)
          return QByteArray("não se lê");
      }
      ::kill(::getpid(), SIGKILL);
      return QByteArray("vivo");
    });
    EXPECT_TRUE(WIFSIGNALED(run.status)) << run.said.toStdString();
    EXPECT_EQ(contents(target), "o relatório de ontem");
    EXPECT_EQ(namesIn(dir.path()), QStringList{"relatorio.html"});
  }
}

TEST_F(AtomicFileTest, CopiesAFileOverAnother) {
  writeFile(path("origem"), QByteArray(200000, 'x'));
  writeFile(path("destino"), "antigo");
  atomicfile::copyReplacing(path("origem"), path("destino"));
  EXPECT_EQ(contents(path("destino")), QByteArray(200000, 'x'));
  EXPECT_EQ(namesIn(dir.path()), (QStringList{"destino", "origem"}));
}

// A failure names the file and the reason, leaves an older file as it was and no temporary
// file behind.
TEST_F(AtomicFileTest, AFailureLeavesTheTargetAndNoTemporaryFile) {
  writeFile(path("velho.txt"), "antigo");
  ASSERT_TRUE(QDir(dir.path()).mkdir("pasta"));
  writeFile(path("arquivo"), "um arquivo");
  struct Case {
    QString target;
    const char* reason;
  } cases[] = {
      {path("não existe/x.txt"), "(o arquivo ou a pasta não existe)."},
      {path("pasta"), "(o nome é de uma pasta, não de um arquivo)."},
      {path("arquivo/x.txt"), "(uma parte do caminho não é uma pasta)."},
  };
  for (const Case& c : cases) {
    try {
      atomicfile::writeReplacing(c.target, "novo");
      ADD_FAILURE() << "no error for " << c.target.toStdString();
    } catch (const atomicfile::FileError& error) {
      EXPECT_EQ(error.description(),
                QStringLiteral("não foi possível gravar \"%1\" ").arg(c.target) + c.reason);
    }
  }
  try {
    atomicfile::copyReplacing(path("sumiu"), path("velho.txt"));
    ADD_FAILURE() << "no error for a missing source";
  } catch (const atomicfile::FileError& error) {
    EXPECT_EQ(error.description(), QStringLiteral("não foi possível ler \"%1\" "
                                                  "(o arquivo ou a pasta não existe).")
                                       .arg(path("sumiu")));
  }
  EXPECT_EQ(contents(path("velho.txt")), "antigo");
  EXPECT_EQ(namesIn(dir.path()), (QStringList{"arquivo", "pasta", "velho.txt"}));
  EXPECT_TRUE(namesIn(path("pasta")).isEmpty());
}

// A name that leads to anything but a regular file (a device, a pipe, a socket, by a link or
// not) is refused by every save, which says what the name is: nothing is written and the name
// keeps its kind. Nor is such a file read as the source of a copy; a pipe is never waited on.
TEST_F(AtomicFileTest, ANameThatIsNoRegularFileIsNeitherReplacedNorRead) {
  struct Case {
    QString target;
    mode_t type;
    const char* reason;
  };
  QList<Case> cases;
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("fila")).constData(), 0600), 0);
  cases.append({path("fila"), S_IFIFO, "o nome é de um pipe (FIFO), não de um arquivo"});
  ASSERT_EQ(::symlink("fila", QFile::encodeName(path("link para a fila")).constData()), 0);
  cases.append(
      {path("link para a fila"), S_IFIFO, "o nome é de um pipe (FIFO), não de um arquivo"});
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketName = QFile::encodeName(path("tomada"));
  ASSERT_LT(socketName.size(), qsizetype(sizeof address.sun_path));
  std::memcpy(address.sun_path, socketName.constData(), socketName.size());
  ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  cases.append({path("tomada"), S_IFSOCK, "o nome é de um socket, não de um arquivo"});
  // Only the superuser makes a device node; the system's own "/dev/null" is no test's to risk.
  if (::mknod(QFile::encodeName(path("nulo")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    cases.append({path("nulo"), S_IFCHR, "o nome é de um dispositivo, não de um arquivo"});
  writeFile(path("velho.txt"), "antigo");

  for (const Case& c : cases) {
    for (const Kind kind : {Kind::Document, Kind::PrivateDocument, Kind::DataFile})
      EXPECT_EQ(outcome(c.target, kind),
                QStringLiteral("não foi possível gravar \"%1\" (%2).").arg(c.target, c.reason));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(c.target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, c.type) << c.target.toStdString();
    try {
      atomicfile::copyReplacing(c.target, path("velho.txt"));
      ADD_FAILURE() << "a copy of " << c.target.toStdString();
    } catch (const atomicfile::FileError& error) {
      // A socket cannot even be opened to be read.
      if (c.type != S_IFSOCK) {
        EXPECT_EQ(error.description(),
                  QStringLiteral("não foi possível ler \"%1\" (%2).").arg(c.target, c.reason));
      }
    }
  }
  ::close(socket);
  EXPECT_EQ(contents(path("velho.txt")), "antigo");
}

TEST_F(AtomicFileTest, AFullDiskInTheMiddleOfTheWritingLeavesTheOlderFile) {
  writeFile(path("relatorio.txt"), "o relatório de ontem");
  {
    FileSizeLimit limit(100000);
    atomicfile::ReplacingFile file(path("relatorio.txt"));
    EXPECT_THROW(
        {
          for (int i = 0; i < 10000; ++i) file.write(QByteArray(100, 'a'));
          file.commit();
        },
        atomicfile::FileError);
  }
  EXPECT_EQ(contents(path("relatorio.txt")), "o relatório de ontem");
  EXPECT_EQ(namesIn(dir.path()), QStringList{"relatorio.txt"});
}

// A name as long as the file system takes is saved, whatever its letters: the temporary name
// beside it is shortened to fit, never in the middle of a letter.
TEST_F(AtomicFileTest, ANameAsLongAsTheSystemTakesIsSaved) {
  const QString names[] = {QString(251, u'r') + ".txt", QString(125, u'ç') + "a.txt",
                           "a" + QString(125, u'ç') + ".txt"};
  for (const QString& name : names) {
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    {
      atomicfile::ReplacingFile file(path(name));
      file.write("o relatório");
      file.commit();
    }
    EXPECT_EQ(contents(path(name)), "o relatório") << name.toStdString();
  }
  EXPECT_EQ(namesIn(dir.path()).size(), 3);
}

// The finished content can be read and checked before it replaces anything, and until then it
// has no name.
TEST_F(AtomicFileTest, NothingReplacesTheTargetWithoutCommitAndNothingIsNamedBeforeIt) {
  writeFile(path("dados"), "antigo");
  {
    atomicfile::ReplacingFile file(path("dados"));
    file.write("novo");
    file.finish();
    EXPECT_EQ(contents(file.contentPath()), "novo") << "the finished copy can be checked";
    EXPECT_EQ(namesIn(dir.path()), QStringList{"dados"});
  }
  EXPECT_EQ(contents(path("dados")), "antigo");
  EXPECT_EQ(namesIn(dir.path()), QStringList{"dados"});
}

}  // namespace
