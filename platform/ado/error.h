#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace ado {

// A failed database operation. The description is the engine's own text (or, for a misuse of
// a connection or recordset, the program's fixed text); it never carries the database key.
class Error : public std::exception {
 public:
  Error(int code, const QString& description)
      : code_(code), description_(description), what_(description.toUtf8()) {}

  // A row that an update or a read expected is not there (the description says so).
  static Error rowNotFound();

  // The engine's result code (SQLite's, possibly extended), or SQLITE_MISUSE for a misuse of
  // a connection or recordset.
  int code() const { return code_; }
  // A constraint of the data file refused the write (a unique name taken, a value too long).
  bool isConstraint() const;
  // The row that an update or a read expected is not there.
  bool isRowNotFound() const;
  // Another connection held the file past the wait (the engine's busy or locked codes).
  bool isBusy() const;
  // The file was replaced (renamed over, or removed) while the connection had it open: the
  // engine refuses to write into a file that has lost its name.
  bool isFileMoved() const;
  QString description() const { return description_; }
  const char* what() const noexcept override { return what_.constData(); }

 private:
  int code_;
  QString description_;
  QByteArray what_;
};

// Fixed descriptions of the errors that the layer raises itself.
namespace descriptions {
inline QString objectClosed() {
  return QStringLiteral("A operação não é permitida quando o objeto está fechado.");
}
inline QString noCurrentRecord() {
  return QStringLiteral(
      "BOF ou EOF é True ou o registro atual foi excluído. A operação solicitada requer um "
      "registro atual.");
}
inline QString fieldNotFound() {
  return QStringLiteral(
      "O item não pode ser encontrado na coleção correspondente ao nome ou ao ordinal "
      "solicitado.");
}
inline QString emptyKey() { return QStringLiteral("A senha do banco de dados está vazia."); }
inline QString rowNotFoundForUpdate() {
  return QStringLiteral(
      "Não foi possível localizar a linha para atualização. Alguns valores podem ter sido "
      "alterados desde a última leitura.");
}
}  // namespace descriptions

}  // namespace ado
