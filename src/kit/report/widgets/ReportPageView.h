#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <memory>

namespace kit {

class ReportDocument;
class ReportRenderer;

// Shows one page of a report at a zoom: a percentage of its printed size, or fitted to the
// view's height or width. Keys and the wheel are the window's: the view leaves them to it and
// offers the scroll steps the window asks for.
class ReportPageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class ZoomMode { FitPage, FitWidth, Percent };

    explicit ReportPageView(QWidget* parent = nullptr);
    ~ReportPageView() override;

    void setDocument(ReportDocument* document);
    // Page numbers count from 1; a page not made yet shows as soon as it is.
    void setPage(int pageNumber);
    int page() const { return m_page; }

    void zoomToFit();
    void zoomToWidth();
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    ZoomMode zoomMode() const { return m_mode; }

    // One scroll step in pixels; the window's Up and Down move the page by it.
    int scrollStep() const { return ScrollStep; }
    int scrollPosition() const;
    int scrollMaximum() const;
    void setScrollPosition(int position);

    // The page as last drawn (for tests and screenshots).
    QImage pageImage() const { return m_image; }

    static constexpr int MinZoom = 5;
    static constexpr int MaxZoom = 800;

signals:
    // The wheel turned over the page (positive away from the user); the window decides what
    // a turn does.
    void wheelTurned(int angle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    static constexpr int ScrollStep = 48;
    static constexpr int Gap = 12; // grey around the paper

    qreal screenDpi() const;
    qreal dpi() const { return screenDpi() * m_zoom / 100.0; }
    int fittedZoom() const;
    void applyZoom();
    void render();
    void updateScrollBars();
    QSize paperPixels() const;

    QPointer<ReportDocument> m_document;
    std::unique_ptr<ReportRenderer> m_renderer;
    int m_page = 1;
    int m_zoom = 100;
    ZoomMode m_mode = ZoomMode::Percent;
    QImage m_image;
    int m_imagePage = 0;
};

} // namespace kit
