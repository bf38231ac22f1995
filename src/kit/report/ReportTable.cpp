/*
 * Turns a finished document into table form for the exports. The titles come from the first page's
 * column header and the cells from one detail band at a time, both placed by each text item's
 * column.
 */
#include "kit/report/ReportTable.h"

#include "kit/report/ReportDocument.h"

namespace kit {

QStringList ReportTable::titles(const ReportDocument& document)
{
    QStringList titles;
    if (document.pageCount() == 0)
        return titles;
    for (const ReportBand& band : document.page(0)->bands) {
        if (band.kind != BandKind::ColumnHeader)
            continue;
        for (const ReportItem& item : band.items) {
            if (item.column < 0 || item.kind != ReportItem::Kind::Text)
                continue;
            // The list grows with empty titles up to the item's column; a later item in the same
            // column replaces an earlier one.
            while (titles.size() <= item.column)
                titles << QString();
            titles[item.column] = item.text;
        }
    }
    return titles;
}

std::vector<ReportTable::Cell> ReportTable::cells(const ReportBand& band, int columns)
{
    std::vector<Cell> row(size_t(std::max(0, columns)));
    for (const ReportItem& item : band.items) {
        if (item.column < 0 || item.column >= columns || item.kind != ReportItem::Kind::Text)
            continue;
        Cell& cell = row[size_t(item.column)];
        cell.value = item.value;
        // A string value holds the text whole, not split into wrapped lines; other values keep the
        // printed text.
        cell.text = item.value.typeId() == QMetaType::QString ? item.value.toString() : item.text;
    }
    return row;
}

} // namespace kit
