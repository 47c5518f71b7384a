/*
 * Turns an errno value into a short Portuguese phrase, with one phrase for codes that come to the
 * same for the user, such as a full disk and a used-up quota.
 */
#include "platform/systemerrors.h"

#include <cerrno>
#include <cstring>

namespace systemerrors {

QString describe(int error) {
  switch (error) {
    case ENOENT: return QStringLiteral("o arquivo ou a pasta não existe");
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("não há espaço livre no disco");
    case EROFS: return QStringLiteral("o disco é somente leitura");
    case EISDIR: return QStringLiteral("o nome é de uma pasta, não de um arquivo");
    case ENOTDIR: return QStringLiteral("uma parte do caminho não é uma pasta");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("o arquivo está em uso");
    case ENAMETOOLONG: return QStringLiteral("o nome do arquivo é longo demais");
    case EIO: return QStringLiteral("erro de leitura ou gravação no disco");
    // strerror may reuse its buffer on a later call, so the text is copied into a QString at once,
    // decoded from the locale's encoding.
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

}  // namespace systemerrors
