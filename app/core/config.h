#pragma once

#include <QString>

// The program's settings: section "Configurações" of the application "Tesmarin" in the
// per-user settings store, and the keys the program reads and writes. Every reader passes the
// default that belongs to the key; nothing is cached.
namespace config {

inline const QString kApplication = QStringLiteral("Tesmarin");
inline const QString kSection = QStringLiteral("Configurações");

// Keys and their defaults.
struct Key {
  const char* name;
  const char* defaultValue;
};
inline constexpr Key RedeLocal{"RedeLocal", "SemRede"};
inline constexpr Key EmRede{"EmRede", "0"};
inline constexpr Key Iniciar{"Iniciar", "0"};
inline constexpr Key Fontenome{"Fontenome", "Arial"};
inline constexpr Key TamanhoFonte{"TamanhoFonte", "11"};
inline constexpr Key Corfonte{"Corfonte", "0"};
inline constexpr Key Corescolhidafonte{"Corescolhidafonte", "9"};
inline constexpr Key CorFundo1{"CorFundo1", "&HFFFFFF"};
inline constexpr Key Corescolhida{"Corescolhida", "0"};
inline constexpr Key CorFundo2{"CorFundo2", "&HC0C0FF"};
inline constexpr Key Corescolhida2{"Corescolhida2", "4"};
inline constexpr Key Ordem{"Ordem", "ASC"};
inline constexpr Key FiltroP{"FiltroP", "Todos os dados"};
inline constexpr Key BancoP{"BancoP", "Todos"};
inline constexpr Key BackupID{"BackupID", "0"};

// The maker's web site (scheme and host) that the help items open, each with its own path;
// only an http or https address is ever opened.
inline constexpr Key SiteAddress{"SiteAddress", "https://www.tesmarin.example"};
// The desktop programs that "Bloco de notas" and "Calculadora" start: a program name or path,
// optionally followed by its arguments. Empty: the first one of a short list found on PATH.
inline constexpr Key TextEditor{"TextEditor", ""};
inline constexpr Key Calculator{"Calculator", ""};

// The stored text of the key, or its default.
QString read(const Key& key);
void save(const Key& key, const QString& value);

// The password of the data file: one value for every caller, kept in its own section of the
// settings file, never shown, logged or put into a message.
QString databasePassword();

}  // namespace config
