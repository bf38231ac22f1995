#pragma once

#include "kit/report/ReportPacing.h"

#include <QByteArray>
#include <QString>

namespace kit {

class ReportDocument;

// The engine's own report file: the generated pages with what they need to be drawn, so that
// the preview can open the report again. A small versioned container:
//   magic (8 bytes), version (u16), paper width and height (u32, hundredths of a millimetre),
//   orientation (u8), title, preview settings, fonts, images (PNG), then the pages, each packed
//   as the preview keeps it; counts and lengths are variable-length integers.
// Reading trusts nothing: every count, length and value is checked before it is used, so a
// damaged, cut short or hostile file is refused with the reason, never half read.
class ReportFile
{
public:
    static constexpr quint16 Version = 1;
    // Larger files are refused before they are read into memory.
    static constexpr qint64 MaxFileBytes = qint64(1) << 30;

    // False when stopped (the old file is kept). Throws ReportError.
    static bool save(const ReportDocument& document, const QString& path, const ReportPacing& pacing = {});
    // Fills `document` (which should be empty) from the file. False when stopped. Throws
    // ReportError naming what is wrong.
    static bool load(ReportDocument& document, const QString& path, const ReportPacing& pacing = {});
    // The same from bytes already read (what the fuzzer feeds).
    static bool read(ReportDocument& document, const QByteArray& bytes, const ReportPacing& pacing = {});
};

} // namespace kit
