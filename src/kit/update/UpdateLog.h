#pragma once

#include <QString>

namespace kit {

struct UpdateSettings;

// The component's log in the program folder: one stamped line for each step of a check or an
// update, so that a failed update can be followed afterwards. Writes nothing when logging is off.
class UpdateLog
{
public:
    // Past this size the oldest half goes: the log follows recent updates, not every start.
    static constexpr qint64 MaxBytes = 256 * 1024;

    explicit UpdateLog(const UpdateSettings& settings);

    void write(const QString& line) const;
    QString path() const;

private:
    void trim() const;

    const UpdateSettings& m_settings;
};

} // namespace kit
