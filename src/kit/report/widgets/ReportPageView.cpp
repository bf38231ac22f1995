/*
 * Shows one report page as an image rendered at the screen's dpi times the zoom, centred on a grey
 * viewport with a shadow. setDocument builds a renderer and listens for pages being added or the
 * document being replaced. setPage, the zoom setters and resizes all end in render, which redraws
 * the image and then sizes the scroll ranges to it. m_imagePage records which page the current
 * image shows, 0 when none, so a page asked for before it exists is drawn once pageAdded reports
 * it. Keys and wheel turns are passed on to the owner rather than handled here.
 */
#include "kit/report/widgets/ReportPageView.h"

#include "kit/report/ReportDocument.h"
#include "kit/report/ReportRenderer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace kit {

ReportPageView::ReportPageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("QRPreview"));
    viewport()->setAutoFillBackground(true);
    QPalette grey = viewport()->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    viewport()->setPalette(grey);
    viewport()->setStyleSheet(QStringLiteral("background-color: #808080;"));
    verticalScrollBar()->setSingleStep(ScrollStep);
    horizontalScrollBar()->setSingleStep(ScrollStep);
    setFocusPolicy(Qt::StrongFocus);
}

ReportPageView::~ReportPageView() = default;

void ReportPageView::setDocument(ReportDocument* document)
{
    // Drops every connection from the previous document to this view, so its signals can no longer
    // re-render a page from a document that is not shown.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    m_renderer = document ? std::make_unique<ReportRenderer>(*document) : nullptr;
    m_imagePage = 0;
    if (document) {
        connect(document, &ReportDocument::pageAdded, this, [this](int count) {
            // pageAdded carries the new page count; when it equals the page asked for, that page
            // has just become available and is drawn.
            if (count == m_page)
                render();
        });
        connect(document, &ReportDocument::replaced, this, [this] {
            // Forgets the drawn page, so a later setPage for the same number re-renders instead of
            // returning early.
            m_imagePage = 0;
            applyZoom();
        });
    }
    applyZoom();
}

void ReportPageView::setPage(int pageNumber)
{
    // Returns early only when the page is unchanged and its image is already drawn; a page that
    // was missing (m_imagePage 0) is tried again.
    if (pageNumber == m_page && m_imagePage == pageNumber)
        return;
    m_page = std::max(1, pageNumber);
    render();
}

qreal ReportPageView::screenDpi() const
{
    return logicalDpiY();
}

QSize ReportPageView::paperPixels() const
{
    if (!m_document)
        return QSize(1, 1);
    const QSize paper = m_document->format().paper;
    // The paper size is in hundredths of a millimetre (ReportPrinting divides it by 100 for
    // millimetres), so 2540 units make an inch: a width of 21000 at 96 dpi gives 21000 * 96 / 2540
    // = 793.7, rounded to 794 pixels.
    const qreal scale = screenDpi() / 2540.0;
    // Each side is at least 1 pixel, which keeps the divisions in fittedZoom from dividing by
    // zero.
    return QSize(std::max(1, qRound(paper.width() * scale)), std::max(1, qRound(paper.height() * scale)));
}

int ReportPageView::fittedZoom() const
{
    const QSize paper = paperPixels();
    // Example: a 1000 by 700 viewport leaves 976 by 676 after a Gap on each side; for a 794 by
    // 1123 paper, byHeight is 60.2 and byWidth 122.9, so FitPage gives 60 and FitWidth gives 122.
    const QSize room = viewport()->size() - QSize(2 * Gap, 2 * Gap);
    const qreal byHeight = 100.0 * room.height() / paper.height();
    const qreal byWidth = 100.0 * room.width() / paper.width();
    const qreal fitted = m_mode == ZoomMode::FitWidth ? byWidth : std::min(byHeight, byWidth);
    // Truncates, then keeps the zoom within 5..800, even when the viewport is smaller than the
    // gaps and room is negative.
    return std::clamp(int(fitted), MinZoom, MaxZoom);
}

void ReportPageView::zoomToFit()
{
    m_mode = ZoomMode::FitPage;
    applyZoom();
}

void ReportPageView::zoomToWidth()
{
    m_mode = ZoomMode::FitWidth;
    applyZoom();
}

void ReportPageView::setZoom(int percent)
{
    m_mode = ZoomMode::Percent;
    m_zoom = std::clamp(percent, MinZoom, MaxZoom);
    applyZoom();
}

void ReportPageView::applyZoom()
{
    if (m_mode != ZoomMode::Percent)
        m_zoom = fittedZoom();
    render();
}

void ReportPageView::render()
{
    // The old image is cleared first, so a missing or out-of-range page shows only grey and leaves
    // m_imagePage at 0.
    m_image = QImage();
    m_imagePage = 0;
    if (m_renderer && m_page <= m_document->pageCount()) {
        if (const auto page = m_document->page(m_page - 1)) {
            m_image = m_renderer->image(*page, dpi());
            m_imagePage = m_page;
        }
    }
    updateScrollBars();
    viewport()->update();
}

void ReportPageView::updateScrollBars()
{
    const QSize paper = m_image.isNull() ? QSize(0, 0) : m_image.size();
    const QSize room = viewport()->size();
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setPageStep(room.width());
    // The range is the image plus two gaps minus the visible size, never below 0: a 1123-pixel
    // image in a 700-pixel viewport scrolls from 0 to 447.
    verticalScrollBar()->setRange(0, std::max(0, paper.height() + 2 * Gap - room.height()));
    horizontalScrollBar()->setRange(0, std::max(0, paper.width() + 2 * Gap - room.width()));
}

int ReportPageView::scrollPosition() const
{
    return verticalScrollBar()->value();
}

int ReportPageView::scrollMaximum() const
{
    return verticalScrollBar()->maximum();
}

void ReportPageView::setScrollPosition(int position)
{
    verticalScrollBar()->setValue(position);
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
    if (m_image.isNull())
        return;
    // Centres the page when it is narrower than the viewport and otherwise keeps a Gap at the
    // left; both offsets then shift by the scroll values.
    const int x = std::max(Gap, (viewport()->width() - m_image.width()) / 2) - horizontalScrollBar()->value();
    const int y = Gap - verticalScrollBar()->value();
    // The shadow is drawn first, 3 pixels down and right, so the page covers all of it but its
    // lower and right edges.
    painter.fillRect(QRect(x + 3, y + 3, m_image.width(), m_image.height()), QColor(0x50, 0x50, 0x50));
    painter.drawImage(x, y, m_image);
}

void ReportPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Fit modes must re-render at the new zoom; a fixed percentage keeps the image and only needs
    // new scroll ranges.
    if (m_mode != ZoomMode::Percent)
        applyZoom();
    else
        updateScrollBars();
}

void ReportPageView::keyPressEvent(QKeyEvent* event)
{
    // Ignored so the key travels on to the parent window, which drives paging and scrolling; the
    // scroll area's own key scrolling is bypassed.
    event->ignore();
}

void ReportPageView::wheelEvent(QWheelEvent* event)
{
    emit wheelTurned(event->angleDelta().y());
    // Accepted so the scroll area does not scroll as well.
    event->accept();
}

} // namespace kit
