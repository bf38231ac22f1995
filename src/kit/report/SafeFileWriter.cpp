#include "kit/report/SafeFileWriter.h"

#include "kit/report/ReportError.h"

namespace kit {

SafeFileWriter::SafeFileWriter(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        fail();
}

void SafeFileWriter::fail()
{
    const QString reason = m_file.errorString();
    m_file.cancelWriting();
    throw ReportError(reason);
}

void SafeFileWriter::write(const QByteArray& bytes)
{
    write(bytes.constData(), bytes.size());
}

void SafeFileWriter::write(const char* bytes, qint64 size)
{
    if (m_file.write(bytes, size) != size)
        fail();
}

void SafeFileWriter::commit()
{
    // QSaveFile::commit ignores a failure of the last buffered write (a full disk met there would
    // leave a cut-off file in place of the old one): flush and check first. A device that failed
    // while someone else wrote to it (a PDF writer) says so here too.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError || !m_file.commit())
        fail();
}

} // namespace kit
