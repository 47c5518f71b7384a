#include "app/core/modregistro.h"

#include <QCoreApplication>

#include "app/core/config.h"
#include "platform/autostart.h"
#include "platform/msgbox.h"
#include "platform/registry.h"

namespace modregistro {
namespace {

constexpr quint32 kHkeyCurrentUser = 0x80000001u;
constexpr quint32 kHkeyLocalMachine = 0x80000002u;

// The Run key below its root, where the programs that start with the session are named.
const QString kRunPath = QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");

// Whether the key exists in the store: only the Run key under the machine's or the user's
// root does. Any other key is never created, so a write to it does nothing.
bool keyExists(quint32 raiz, const QString& caminho) {
  return (raiz == kHkeyLocalMachine || raiz == kHkeyCurrentUser) &&
         caminho.compare(kRunPath, Qt::CaseInsensitive) == 0;
}

}  // namespace

quint32 chaveraiz(const QString& nomeraiz) {
  static const struct {
    const char* nome;
    quint32 handle;
  } raizes[] = {
      {"HKEY_CLASSES_ROOT", 0x80000000u},     {"HKEY_CURRENT_USER", kHkeyCurrentUser},
      {"HKEY_LOCAL_MACHINE", kHkeyLocalMachine}, {"HKEY_USERS", 0x80000003u},
      {"HKEY_PERFORMANCE_DATA", 0x80000004u}, {"HKEY_CURRENT_CONFIG", 0x80000005u},
      {"HKEY_DYN_DATA", 0x80000006u},
  };
  for (const auto& raiz : raizes)
    if (nomeraiz == QLatin1String(raiz.nome)) return raiz.handle;
  return 0;
}

void separarchave(QString& caminho, quint32& raiz) {
  raiz = 0;
  if (!caminho.startsWith(QStringLiteral("HKEY_")) || caminho.endsWith(QLatin1Char('\\'))) {
    msgbox::MsgBox(QStringLiteral("Incorrect Format:") + QStringLiteral("\n\n") + caminho,
                   msgbox::vbOKOnly);
    return;
  }
  const qsizetype barra = caminho.indexOf(QLatin1Char('\\'));
  if (barra >= 0) {
    raiz = chaveraiz(caminho.left(barra));
    caminho = caminho.mid(barra + 1);
  } else {
    raiz = chaveraiz(caminho);
    caminho.clear();
  }
}

void gravarregistro(const QString& chave, const QString& nomevalor, const QString& dados) {
  QString caminho = chave;
  quint32 raiz = 0;
  separarchave(caminho, raiz);
  if (raiz == 0 || !keyExists(raiz, caminho)) return;

  registry::Store store;
  store.write(chave, nomevalor, dados);
  store.save();
  autostart::writeEntry(nomevalor, msgbox::applicationTitle(), dados);
}

void setStartWithSession(bool on) {
  gravarregistro(kRunKey, kRunValueName, on ? QCoreApplication::applicationFilePath() : QString());
  config::save(config::Iniciar, on ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace modregistro
