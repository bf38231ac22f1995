#include "shell/CommandLine.h"

namespace shell {
namespace {

const QString SwitchName = QStringLiteral("pid");

bool isSwitch(const QString& argument)
{
    return argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-'));
}

std::optional<qint64> wholeNumber(const QString& text)
{
    // Plain decimal digits with an optional sign; toLongLong alone would also take blanks.
    QString digits = text;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!isSwitch(argument) || !argument.mid(1).startsWith(SwitchName, Qt::CaseInsensitive))
            continue;
        QString value = argument.mid(1 + SwitchName.size());
        if (value.isEmpty()) {
            if (i + 1 < arguments.size() && !isSwitch(arguments[i + 1]))
                value = arguments[i + 1];
        } else if (value.startsWith(QLatin1Char(':'))) {
            value.remove(0, 1);
        }
        result.m_hasPid = true;
        result.m_pid = wholeNumber(value);
        if (!result.m_pid) {
            result.m_error = QStringLiteral("The value \"%1\" of the switch \"%2\" is not a whole number: "
                                            "expected a process id, as in /pid:1234.")
                                 .arg(value, argument);
        }
        return result;
    }
    return result;
}

} // namespace shell
