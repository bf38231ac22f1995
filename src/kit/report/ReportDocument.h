#pragma once

#include "kit/report/PageStore.h"
#include "kit/report/ReportFormat.h"

#include <QImage>
#include <QObject>
#include <memory>
#include <vector>

namespace kit {

// The pages of one report and what they need to be drawn: what the preview shows, prints and
// exports. Pages are added while the report is being generated (status Busy); whoever shows
// them follows pageAdded. A report file read back replaces everything at once.
class ReportDocument : public QObject
{
    Q_OBJECT
public:
    enum class Status { Ready, Busy, Finished };

    explicit ReportDocument(QObject* parent = nullptr);
    ~ReportDocument() override;

    const ReportFormat& format() const { return m_format; }
    // A new format starts an empty document.
    void setFormat(const ReportFormat& format);
    const QImage& image(int index) const;

    int pageCount() const { return m_store.count(); }
    std::shared_ptr<const ReportPage> page(int index) const { return m_store.page(index); }
    const PageStore& store() const { return m_store; }
    void addPage(const ReportPage& page);
    // A page as a report file carries it; refused (ReportError) when it does not decode.
    void addPackedPage(const QByteArray& packed);
    // Takes the pages and format of another document (a report file read back).
    void replaceWith(ReportDocument& other);

    Status status() const { return m_status; }
    void setStatus(Status status);
    bool isBusy() const { return m_status == Status::Busy; }

    // Whoever walks the pages (the generation, an export, a search) asks this between pages.
    void requestStop() { m_stopRequested = true; }
    bool stopRequested() const { return m_stopRequested; }
    void clearStop() { m_stopRequested = false; }

    void reportProgress(int percent);

signals:
    void pageAdded(int pageCount);
    void statusChanged(kit::ReportDocument::Status status);
    void progressChanged(int percent);
    void replaced();

private:
    void decodeImages();

    ReportFormat m_format;
    std::vector<QImage> m_images;
    PageStore m_store;
    Status m_status = Status::Ready;
    bool m_stopRequested = false;
};

} // namespace kit
