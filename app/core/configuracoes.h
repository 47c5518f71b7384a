#pragma once

#include <QString>

// The program's settings: section "Configurações" of the application "Tesmarin" in the
// per-user settings store, and the keys the program reads and writes. Every reader passes the
// default that belongs to the key; nothing is cached.
namespace configuracoes {

inline const QString kAplicativo = QStringLiteral("Tesmarin");
inline const QString kSecao = QStringLiteral("Configurações");

// Keys and their defaults.
struct Chave {
  const char* nome;
  const char* padrao;
};
inline constexpr Chave RedeLocal{"RedeLocal", "SemRede"};
inline constexpr Chave EmRede{"EmRede", "0"};
inline constexpr Chave Iniciar{"Iniciar", "0"};
inline constexpr Chave Fontenome{"Fontenome", "Arial"};
inline constexpr Chave TamanhoFonte{"TamanhoFonte", "11"};
inline constexpr Chave Corfonte{"Corfonte", "0"};
inline constexpr Chave Corescolhidafonte{"Corescolhidafonte", "9"};
inline constexpr Chave CorFundo1{"CorFundo1", "&HFFFFFF"};
inline constexpr Chave Corescolhida{"Corescolhida", "0"};
inline constexpr Chave CorFundo2{"CorFundo2", "&HC0C0FF"};
inline constexpr Chave Corescolhida2{"Corescolhida2", "4"};
inline constexpr Chave Ordem{"Ordem", "ASC"};
inline constexpr Chave FiltroP{"FiltroP", "Todos os dados"};
inline constexpr Chave BancoP{"BancoP", "Todos"};
inline constexpr Chave BackupID{"BackupID", "0"};

// The maker's web site (scheme and host) that the help items open, each with its own path;
// only an http or https address is ever opened.
inline constexpr Chave SiteAddress{"SiteAddress", "https://www.tesmarin.example"};
// The desktop programs that "Bloco de notas" and "Calculadora" start: a program name or path,
// optionally followed by its arguments. Empty: the first one of a short list found on PATH.
inline constexpr Chave TextEditor{"TextEditor", ""};
inline constexpr Chave Calculator{"Calculator", ""};

// The stored text of the key, or its default.
QString ler(const Chave& chave);
void salvar(const Chave& chave, const QString& valor);

// "DESC" in any letter case sorts descending; anything else ascending. Only these two fixed
// words ever reach a query.
bool ordemDescendente();

// The password of the data file: one value for every caller, kept in its own section of the
// settings file, never shown, logged or put into a message.
QString senhaBancoDeDados();

}  // namespace configuracoes
