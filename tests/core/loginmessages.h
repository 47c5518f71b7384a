#pragma once

// The login and lock windows' messages, as their tests expect them.
#include <QString>

inline const QString kNoUsers =
    "Não há nenhum usuário cadastrado, o software será iniciado para adicionar um usuário "
    "clique no menu principal, gerenciador de login e depois em configurar usuários.";
inline const QString kOpenFailed = "Ocorreu o seguinte erro ao tentar abrir o banco de dados: ";
inline const QString kEmptyBoxes = "Digite o nome de usuário e ou a senha!";
inline const QString kInvalidLogin =
    "Usuário e ou senha inválido, por favor verifique os dados digitados!";

// Digests are cheap in tests; the iteration count travels in the stored form.
inline constexpr int kFewIterations = 1000;
