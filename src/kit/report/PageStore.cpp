/*
 * Keeps every page as PageCodec bytes, in order, plus a short list of decoded pages ordered by
 * last use. page() serves a page from that list or decodes it again and puts it at the front, and
 * the oldest entry drops once the list passes CacheSize.
 */
#include "kit/report/PageStore.h"

namespace kit {

void PageStore::add(const ReportPage& page)
{
    m_pages.push_back(PageCodec::encode(page));
    m_bytes += m_pages.back().size();
}

void PageStore::addPacked(const QByteArray& packed)
{
    // Decoding happens before anything changes, so a page that throws leaves the store as it was.
    auto decoded = std::make_shared<const ReportPage>(PageCodec::decode(packed, m_limits));
    m_pages.push_back(packed);
    m_bytes += packed.size();
    m_cache.emplace_front(count() - 1, std::move(decoded));
    if (m_cache.size() > CacheSize)
        m_cache.pop_back();
}

void PageStore::clear()
{
    m_pages.clear();
    m_cache.clear();
    m_bytes = 0;
}

std::shared_ptr<const ReportPage> PageStore::page(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->first == index) {
            // Splice moves the hit to the front without copying it, so the list stays in order of
            // last use.
            m_cache.splice(m_cache.begin(), m_cache, it);
            return m_cache.front().second;
        }
    }
    auto decoded = std::make_shared<const ReportPage>(PageCodec::decode(m_pages[size_t(index)], m_limits));
    m_cache.emplace_front(index, decoded);
    if (m_cache.size() > CacheSize)
        m_cache.pop_back();
    return decoded;
}

} // namespace kit
