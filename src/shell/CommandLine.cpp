/*
 * Finds the first pid switch among the arguments and reads its value. The value can be attached to
 * the name, with or without a colon, or it can be the following argument. It must be plain decimal
 * digits with an optional sign and must fit in 32 bits. Otherwise the result still reports the
 * switch as present but carries an error message naming both the value and the switch.
 */
#include "shell/CommandLine.h"

#include <limits>

namespace shell {
namespace {

const QString SwitchName = QStringLiteral("pid");

bool isSwitch(const QString& argument)
{
    return argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-'));
}

enum class Reading { Number, NotANumber, TooLarge };

// Plain decimal digits with an optional sign; toLongLong alone would also take blanks.
Reading readWholeNumber(const QString& text, qint64& value)
{
    QString digits = text;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return Reading::NotANumber;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Reading::NotANumber;
    }
    bool ok = false;
    value = text.toLongLong(&ok, 10);
    // Process ids are 32-bit: a larger number names no process, and is no typing slip of one.
    if (!ok || value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        return Reading::TooLarge;
    return Reading::Number;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The name is matched as a prefix after the switch sign, so "/PID:12", "-pid12" and
        // "/pidfoo" all count; "/pidfoo" then fails as not a number, with "foo" as its value.
        if (!isSwitch(argument) || !argument.mid(1).startsWith(SwitchName, Qt::CaseInsensitive))
            continue;
        QString value = argument.mid(1 + SwitchName.size());
        if (value.isEmpty()) {
            // A next argument that is itself a switch is not taken, so "/pid /x" leaves the value
            // empty, and an empty value is reported as not a whole number.
            if (i + 1 < arguments.size() && !isSwitch(arguments[i + 1]))
                value = arguments[i + 1];
        } else if (value.startsWith(QLatin1Char(':'))) {
            value.remove(0, 1);
        }
        result.m_hasPid = true;
        qint64 pid = 0;
        switch (readWholeNumber(value, pid)) {
        case Reading::Number:
            result.m_pid = pid;
            break;
        case Reading::NotANumber:
            result.m_error = QStringLiteral("The value \"%1\" of the switch \"%2\" is not a whole number: "
                                            "expected a process id, as in /pid:1234.")
                                 .arg(value, argument);
            break;
        case Reading::TooLarge:
            result.m_error =
                QStringLiteral("The value \"%1\" of the switch \"%2\" is too large for a process "
                               "id: process ids go up to %3.")
                    .arg(value, argument)
                    .arg(std::numeric_limits<qint32>::max());
            break;
        }
        // Only the first pid switch is read; any later one is ignored.
        return result;
    }
    return result;
}

} // namespace shell
