#pragma once

#include "kit/report/ThumbnailGeometry.h"

#include <QCache>
#include <QImage>
#include <QPointer>
#include <QTableView>
#include <memory>

namespace kit {

class ReportDocument;
class ReportRenderer;
class ThumbnailModel;

// The thumbnail grid: one column, one row per page, each cell the page reduced with its number
// in the corner. The window sets the rows and the geometry; choosing a row asks for its page.
class ReportThumbnails : public QTableView
{
    Q_OBJECT
public:
    explicit ReportThumbnails(QWidget* parent = nullptr);
    ~ReportThumbnails() override;

    void setDocument(ReportDocument* document);
    void setRowCount(int rows);
    int rowCount() const;
    void setGeometry(const ThumbnailGeometry& geometry);
    const ThumbnailGeometry& thumbnailGeometry() const { return m_geometry; }
    // Selects a row without announcing it.
    void selectRow(int row);
    // The height of "P" in the grid's font.
    int letterHeight() const;
    void redraw();

    // Draws one cell (the delegate's work).
    void paintCell(QPainter& painter, const QRect& cell, int row);

signals:
    void rowChosen(int row);
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage thumbnail(int row, QSize size);

    ThumbnailModel* m_model = nullptr;
    QPointer<ReportDocument> m_document;
    std::unique_ptr<ReportRenderer> m_renderer;
    ThumbnailGeometry m_geometry;
    QCache<int, QImage> m_images;
    bool m_selecting = false;
};

} // namespace kit
