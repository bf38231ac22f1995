// Feeds arbitrary bytes to the readers of outside text that need no database: the settings
// file with its whole numbers, and the amount reading of the new-movement dialog. Nothing may
// crash, and what is read must survive a write and a second read unchanged.
#include "kit/money/Currency.h"
#include "shell/IniFile.h"
#include "shell/Settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const shell::IniFile ini = shell::IniFile::fromBytes(bytes);
    for (const char* key : {"Height", "Left", "Top", "Width", "AL"}) {
        const auto value = ini.value(QStringLiteral("WALLET"), QString::fromLatin1(key));
        if (value)
            shell::ParseSettingsInteger(*value);
    }
    const shell::IniFile again = shell::IniFile::fromBytes(ini.toBytes());
    if (again.value(QStringLiteral("WALLET"), QStringLiteral("AL")) !=
        ini.value(QStringLiteral("WALLET"), QStringLiteral("AL")))
        std::abort();

    const QString text = QString::fromUtf8(bytes);
    if (const auto amount = kit::ParseAmount(text)) {
        // A parsed amount prints and reads back to the same value (four decimals at most).
        if (kit::ParseAmount(amount->toPlainString()) != amount)
            std::abort();
        amount->format(QLocale(QLocale::Portuguese, QLocale::Portugal));
    }
    return 0;
}
