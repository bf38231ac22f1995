/*
 * Lists pages as a one-column table whose model carries only a row count; the delegate hands each
 * cell to paintCell, which draws a scaled rendering of the page and its number. Rendered
 * thumbnails are cached per row and dropped whenever the document or the geometry changes.
 * Selection changes made by the user emit rowChosen, while those made through setRowCount and
 * selectRow are silenced by m_selecting. This lets the window move the selection to match the page
 * shown without a loop of signals.
 */
#include "kit/report/widgets/ReportThumbnails.h"

#include "kit/report/ReportDocument.h"
#include "kit/report/ReportRenderer.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kit {

// As many rows as the grid shows pages; the pictures are drawn by the delegate.
class ThumbnailModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Rows are flat: a valid parent has no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    // No data is served; the delegate draws everything from the row number alone.
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void setRows(int rows)
    {
        // An unchanged count skips the reset, which would otherwise clear the current index.
        if (rows == m_rows)
            return;
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

private:
    int m_rows = 0;
};

namespace {

class ThumbnailDelegate : public QStyledItemDelegate
{
public:
    explicit ThumbnailDelegate(ReportThumbnails* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The highlight is painted under the thumbnail, since the base class's paint is not
        // called.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        m_grid->paintCell(*painter, option.rect, index.row());
    }

private:
    ReportThumbnails* m_grid;
};

} // namespace

ReportThumbnails::ReportThumbnails(QWidget* parent) : QTableView(parent), m_model(new ThumbnailModel(this))
{
    setObjectName(QStringLiteral("DrawGrid1"));
    setModel(m_model);
    setItemDelegate(new ThumbnailDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Each insert uses QCache's default cost of 1, so up to 64 thumbnails are kept and the least
    // recently used are dropped beyond that.
    m_images.setMaxCost(64);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Programmatic moves are filtered out by m_selecting, so only the user's choices
                // announce a page.
                if (!m_selecting && current.isValid())
                    emit rowChosen(current.row());
            });
}

ReportThumbnails::~ReportThumbnails() = default;

void ReportThumbnails::setDocument(ReportDocument* document)
{
    m_document = document;
    m_renderer = document ? std::make_unique<ReportRenderer>(*document) : nullptr;
    redraw();
}

void ReportThumbnails::setRowCount(int rows)
{
    // The model reset loses the current index; it is restored, silently, if the row still exists.
    const int current = currentIndex().row();
    m_selecting = true;
    m_model->setRows(std::max(0, rows));
    if (current >= 0 && current < rows)
        setCurrentIndex(m_model->index(current, 0));
    m_selecting = false;
}

int ReportThumbnails::rowCount() const
{
    return m_model->rowCount();
}

void ReportThumbnails::setGeometry(const ThumbnailGeometry& geometry)
{
    m_geometry = geometry;
    setColumnWidth(0, geometry.columnWidth);
    verticalHeader()->setDefaultSectionSize(std::max(1, geometry.rowHeight));
    redraw();
}

void ReportThumbnails::selectRow(int row)
{
    m_selecting = true;
    setCurrentIndex(m_model->index(row, 0));
    scrollTo(m_model->index(row, 0));
    m_selecting = false;
}

int ReportThumbnails::letterHeight() const
{
    return fontMetrics().height();
}

void ReportThumbnails::redraw()
{
    m_images.clear();
    viewport()->update();
}

QImage ReportThumbnails::thumbnail(int row, QSize size)
{
    // A cached image is reused only at the requested size; a new cell size renders again and
    // replaces it.
    if (QImage* cached = m_images.object(row); cached && cached->size() == size)
        return *cached;
    if (!m_renderer || row >= m_document->pageCount() || size.isEmpty())
        return {};
    const auto page = m_document->page(row);
    if (!page)
        return {};
    // Picks the dpi at which the page width equals the target width: 150 pixels across a paper
    // 21000 wide gives 150 * 2540 / 21000 = 18.1 dpi. The result is then scaled to the exact size,
    // ignoring aspect ratio.
    const qreal dpi = size.width() * 2540.0 / m_document->format().paper.width();
    const QImage drawn =
        m_renderer->image(*page, dpi).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The cache takes ownership of the copy it is given.
    m_images.insert(row, new QImage(drawn));
    return drawn;
}

// The page fills the cell but for the left offset on the left, 10 pixels at the top, 30 on the
// right and 10 at the bottom; its number stands at the cell's top-left corner.
void ReportThumbnails::paintCell(QPainter& painter, const QRect& cell, int row)
{
    // Example: a 200 by 280 cell at (0, 0) with leftOffset 20 gives an area at (20, 10) of 150 by
    // 260.
    const QRect area = cell.adjusted(m_geometry.leftOffset, 10, -30, -10);
    const QImage image = thumbnail(row, area.size());
    if (!image.isNull()) {
        // The shadow sits 2 pixels down and right, under the image and its outline, which is drawn
        // 1 pixel inside the area's edges.
        painter.fillRect(area.translated(2, 2), QColor(0xa0, 0xa0, 0xa0));
        painter.drawImage(area.topLeft(), image);
        painter.setPen(QColor(0x90, 0x90, 0x90));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    painter.setPen(palette().color(QPalette::Text));
    // The number is drawn even when no image is available, 2 pixels in from the left.
    painter.drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(row + 1));
}

void ReportThumbnails::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Lets the window recompute the geometry for the new size.
    emit resized();
}

} // namespace kit
