// Files replaced whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/atomicfile.h"
#include "tests/support/files.h"
#include "tests/support/printers.h"

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  atomicfile::writeReplacing(path("novo.txt"), "primeiro");
  EXPECT_EQ(contents(path("novo.txt")), "primeiro");
  EXPECT_EQ(QFile::permissions(path("novo.txt")) & 0x0077, 0) << "readable by the user only";

  writeFile(path("velho.txt"), "conteúdo antigo e mais longo");
  QFile::setPermissions(path("velho.txt"), QFile::ReadOwner | QFile::WriteOwner |
                                               QFile::ReadGroup | QFile::ReadOther);
  QByteArray large;
  for (int i = 0; i < 50000; ++i) large += QByteArray::number(i) + "\r\n";
  atomicfile::writeReplacing(path("velho.txt"), large);
  EXPECT_EQ(contents(path("velho.txt")), large);
  EXPECT_TRUE(QFile::permissions(path("velho.txt")) & QFile::ReadOther);
  EXPECT_EQ(namesIn(dir.path()), (QStringList{"novo.txt", "velho.txt"}));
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

TEST_F(AtomicFileTest, NothingReplacesTheTargetWithoutCommit) {
  writeFile(path("dados"), "antigo");
  QString temporary;
  {
    atomicfile::ReplacingFile file(path("dados"));
    file.write("novo");
    file.finish();
    temporary = file.temporaryPath();
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), QFileInfo(path("dados")).absolutePath());
    EXPECT_EQ(contents(temporary), "novo") << "the finished copy can be checked in place";
  }
  EXPECT_EQ(contents(path("dados")), "antigo");
  EXPECT_FALSE(QFile::exists(temporary));
}

}  // namespace
