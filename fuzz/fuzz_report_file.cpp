// Feeds the report-file reader: any bytes must be read or refused with a ReportError, never
// crash, hang or allocate without bound. Every page read is decoded again, as the preview would.
#include "kit/report/ReportDocument.h"
#include "kit/report/ReportError.h"
#include "kit/report/ReportFile.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto handler = qInstallMessageHandler(quiet);
    Q_UNUSED(handler);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    kit::ReportDocument document;
    try {
        kit::ReportFile::read(document, bytes);
        for (int page = 0; page < document.pageCount(); ++page)
            document.page(page);
    } catch (const kit::ReportError&) {
    }
    return 0;
}
