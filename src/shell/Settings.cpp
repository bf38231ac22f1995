/*
 * Keeps the main window's position and size and the active language in section WALLET of an INI
 * file, going through SettingsTarget so that no window class is involved. LoadSettings parses each
 * key with ParseSettingsInteger and applies only the values that parse. When the file is missing,
 * it applies the defaults and writes them at once. SaveSettings reads the existing file first, so
 * keys it does not set survive, and then writes all five.
 */
#include "shell/Settings.h"

#include "shell/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace shell {
namespace {

const QString Section = QStringLiteral("WALLET");
constexpr int DefaultLeft = 20;
constexpr int DefaultTop = 20;
constexpr int DefaultLanguage = 1;

std::optional<int> readInteger(const IniFile& ini, const QString& key)
{
    const auto text = ini.value(Section, key);
    return text ? ParseSettingsInteger(*text) : std::nullopt;
}

// Reads the current geometry, changes one part of it and sets it back, so each key sees what the
// earlier keys left. The apply argument is a plain function pointer, which the capture-less
// lambdas in LoadSettings convert to.
void applyWindowValue(SettingsTarget& target, const IniFile& ini, const QString& key,
                      void (*apply)(QRect&, int))
{
    if (const auto value = readInteger(ini, key)) {
        QRect geometry = target.windowGeometry();
        apply(geometry, *value);
        target.setWindowGeometry(geometry);
    }
}

} // namespace

QString SettingsPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Data/wallet.dat"));
}

std::optional<int> ParseSettingsInteger(const QString& text)
{
    QString digits = text.trimmed();
    bool negative = false;
    // The sign comes before any hex prefix. "-0x10" parses as -16, while "0x-10" fails the digit
    // check below, because '-' is no hex digit.
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.startsWith(QLatin1Char('-'));
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    } else if (digits.startsWith(QLatin1Char('$'))) {
        base = 16;
        digits.remove(0, 1);
    }
    // toLongLong would accept blanks and a second sign inside; only plain digits count.
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        // Decimal digits must also be ASCII, since isDigit alone accepts the digits of other
        // scripts.
        const bool ok = base == 10 ? c.isDigit() && c.unicode() < 0x80
                                   : QStringLiteral("0123456789abcdefABCDEF").contains(c);
        if (!ok)
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong magnitude = digits.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    const qlonglong value = negative ? -magnitude : magnitude;
    // The range is checked on the signed value, so "-2147483648" fits while "2147483648" does not,
    // and neither does "$80000000", which is the same number. A magnitude beyond qlonglong already
    // fails in toLongLong.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

void LoadSettings(const QString& path, SettingsTarget& target)
{
    if (!QFileInfo(path).isFile()) {
        SetDefaultSettings(target);
        SaveSettings(path, target);
        return;
    }
    const IniFile ini = IniFile::read(path);
    // The order does not change the result: setHeight and setWidth keep the top-left corner, while
    // moveLeft and moveTop keep the size.
    applyWindowValue(target, ini, QStringLiteral("Height"), [](QRect& r, int v) { r.setHeight(v); });
    applyWindowValue(target, ini, QStringLiteral("Left"), [](QRect& r, int v) { r.moveLeft(v); });
    applyWindowValue(target, ini, QStringLiteral("Top"), [](QRect& r, int v) { r.moveTop(v); });
    applyWindowValue(target, ini, QStringLiteral("Width"), [](QRect& r, int v) { r.setWidth(v); });
    if (const auto language = readInteger(ini, QStringLiteral("AL")))
        target.setActiveLanguage(*language);
}

void SaveSettings(const QString& path, const SettingsTarget& target)
{
    IniFile ini = IniFile::read(path);
    const QRect geometry = target.windowGeometry();
    ini.setValue(Section, QStringLiteral("Height"), QString::number(geometry.height()));
    ini.setValue(Section, QStringLiteral("Left"), QString::number(geometry.left()));
    ini.setValue(Section, QStringLiteral("Top"), QString::number(geometry.top()));
    ini.setValue(Section, QStringLiteral("Width"), QString::number(geometry.width()));
    ini.setValue(Section, QStringLiteral("AL"), QString::number(target.activeLanguage()));
    if (!ini.write(path))
        throw SettingsError(
            QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path)).toStdString());
}

void SetDefaultSettings(SettingsTarget& target)
{
    QRect geometry = target.windowGeometry();
    geometry.moveTopLeft(QPoint(DefaultLeft, DefaultTop));
    target.setWindowGeometry(geometry);
    target.setActiveLanguage(DefaultLanguage);
}

} // namespace shell
