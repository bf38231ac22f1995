#pragma once

#include "kit/report/ReportPage.h"

#include <QByteArray>

namespace kit {

// A page as bytes, compressed: how pages are kept while a report is shown and how a report
// file carries them. Decoding checks every value against the page's document, so a damaged
// or hostile page is refused whole (ReportError) rather than drawn wrong.
class PageCodec
{
public:
    struct Limits
    {
        int fonts = 0;  // the document's fonts: a text's font index lies below
        int images = 0; // the document's images
    };

    // The largest page we agree to unpack (a full A4 page of text is far below it).
    static constexpr int MaxPageBytes = 16 * 1024 * 1024;

    static QByteArray encode(const ReportPage& page);
    static ReportPage decode(const QByteArray& compressed, const Limits& limits);

private:
    static QByteArray unpack(const QByteArray& compressed);
};

} // namespace kit
