/*
 * Holds the format, its decoded images and the packed pages. setFormat resets everything, pages
 * then arrive one by one with pageAdded, and replaceWith takes in another document's contents all
 * at once.
 */
#include "kit/report/ReportDocument.h"

namespace kit {

ReportDocument::ReportDocument(QObject* parent) : QObject(parent)
{
}

ReportDocument::~ReportDocument() = default;

void ReportDocument::setFormat(const ReportFormat& format)
{
    m_format = format;
    // The pages kept so far were checked against the old fonts and images, so they are dropped
    // before the new limits are set.
    m_store.clear();
    m_store.setLimits({int(m_format.fonts.size()), int(m_format.images.size())});
    decodeImages();
}

void ReportDocument::decodeImages()
{
    m_images.clear();
    for (const QByteArray& png : m_format.images)
        m_images.push_back(QImage::fromData(png, "PNG"));
}

const QImage& ReportDocument::image(int index) const
{
    static const QImage none;
    return index >= 0 && index < int(m_images.size()) ? m_images[size_t(index)] : none;
}

void ReportDocument::addPage(const ReportPage& page)
{
    m_store.add(page);
    emit pageAdded(pageCount());
}

void ReportDocument::addPackedPage(const QByteArray& packed)
{
    m_store.addPacked(packed);
    emit pageAdded(pageCount());
}

void ReportDocument::replaceWith(ReportDocument& other)
{
    m_format = std::move(other.m_format);
    m_images = std::move(other.m_images);
    m_store = std::move(other.m_store);
    other.m_store.clear();
    m_status = Status::Finished;
    m_stopRequested = false;
    emit replaced();
}

void ReportDocument::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}

void ReportDocument::reportProgress(int percent)
{
    emit progressChanged(percent);
}

} // namespace kit
