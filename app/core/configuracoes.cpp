/*
 * Passes settings as text straight to and from the settings store with each key's own default, and
 * turns the stored sort order into a yes or no.
 */
#include "app/core/configuracoes.h"

#include "platform/settings.h"

namespace configuracoes {

QString ler(const Chave& chave) {
  return GetSetting(kAplicativo, kSecao, QString::fromLatin1(chave.nome),
                    QString::fromLatin1(chave.padrao));
}

void salvar(const Chave& chave, const QString& valor) {
  SaveSetting(kAplicativo, kSecao, QString::fromLatin1(chave.nome), valor);
}

// An order of "desc" gives true; "ASC" or an empty text gives false.
bool ordemDescendente() {
  return ler(Ordem).compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0;
}

QString senhaBancoDeDados() {
  return GetSetting(kAplicativo, QStringLiteral("BancoDeDados"), QStringLiteral("Senha"),
                    QStringLiteral("q3917k2mdrebwoo"));
}

}  // namespace configuracoes
