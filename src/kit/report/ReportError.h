#pragma once

#include <QString>
#include <stdexcept>

namespace kit {

// A report could not be written or read: what went wrong, in words fit to show after the
// window's own message (an operating system's error text, or what is wrong with a file).
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString& detail) : std::runtime_error(detail.toStdString()), m_detail(detail)
    {
    }
    QString detail() const { return m_detail; }

private:
    QString m_detail;
};

} // namespace kit
