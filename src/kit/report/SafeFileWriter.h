#pragma once

#include <QSaveFile>
#include <QString>

namespace kit {

// Writes a file so that the user's old file survives anything short of complete success: the
// bytes go to a new file beside it that replaces the old one only when every write worked
// (a full disk, a stopped export and an error leave the old file as it was). Every failure
// throws ReportError with the system's reason.
class SafeFileWriter
{
public:
    explicit SafeFileWriter(const QString& path);
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    QIODevice& device() { return m_file; }
    void write(const QByteArray& bytes);
    void write(const char* bytes, qint64 size);
    // Replaces the old file. Without it the new bytes are thrown away.
    void commit();

private:
    [[noreturn]] void fail();

    QSaveFile m_file;
};

} // namespace kit
