#pragma once

#include <QString>
#include <string_view>

// The key texts of the three storage files. Every storage file ever written depends on them:
// changing one character in the hashed part makes existing files unreadable. Only the first
// L bytes of each text's UTF-16LE form feed the cipher (L = its length in characters).
namespace shell::StorageKeys {

inline constexpr std::u16string_view Settings = u"Definições·Carteira/7#Ωλ3!x";
inline constexpr std::u16string_view Account = u"Movimentos:Receita+Despesa=Saldo;K9-2Q7!p4Zw";
inline constexpr std::u16string_view Catalogue =
    u"Catálogo*Categorias&Rubricas|Ordem-1..57/13~Índice€Chave#Zé5ñ!q@8b";

static_assert(Settings.size() == 27);
static_assert(Account.size() == 44);
static_assert(Catalogue.size() == 66);

inline QString text(std::u16string_view key)
{
    return QString::fromUtf16(key.data(), static_cast<qsizetype>(key.size()));
}

inline QString settingsKey()
{
    return text(Settings);
} // wallet.ini
inline QString accountKey()
{
    return text(Account);
} // cc.dll
inline QString catalogueKey()
{
    return text(Catalogue);
} // classes.dll

} // namespace shell::StorageKeys
