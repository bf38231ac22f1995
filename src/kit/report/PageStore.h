#pragma once

#include "kit/report/PageCodec.h"
#include "kit/report/ReportPage.h"

#include <QByteArray>
#include <list>
#include <memory>
#include <vector>

namespace kit {

// The finished pages of a report, each kept packed (a page of forty movements takes a couple
// of kilobytes), with the few pages last asked for kept unpacked for the preview to draw.
class PageStore
{
public:
    void setLimits(const PageCodec::Limits& limits) { m_limits = limits; }
    const PageCodec::Limits& limits() const { return m_limits; }

    void add(const ReportPage& page);
    // A page already packed (a report file's); decoded once here, so that a damaged page is
    // refused before it is kept. Throws ReportError.
    void addPacked(const QByteArray& packed);
    void clear();

    int count() const { return int(m_pages.size()); }
    // Page `index` from 0; null outside the pages made so far.
    std::shared_ptr<const ReportPage> page(int index) const;
    const QByteArray& packed(int index) const { return m_pages[size_t(index)]; }
    qint64 packedBytes() const { return m_bytes; }

private:
    static constexpr size_t CacheSize = 24;

    PageCodec::Limits m_limits;
    std::vector<QByteArray> m_pages;
    qint64 m_bytes = 0;
    mutable std::list<std::pair<int, std::shared_ptr<const ReportPage>>> m_cache;
};

} // namespace kit
