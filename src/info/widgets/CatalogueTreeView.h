#pragma once

#include <QTreeWidget>

namespace kit {
class DataSet;
}

namespace info {

// A read-only tree bound to a catalogue tree table: it shows the table's rows as nodes under
// their parents whenever the table is opened, closed or changed. Node texts cannot be edited and
// nothing can be dragged onto it; each node's image follows its depth.
class CatalogueTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CatalogueTreeView(QWidget* parent = nullptr);

    void bind(kit::DataSet* table, const QString& textField);
    void rebuild();

    // The node images, 16 by 16, by image index.
    static QIcon nodeImage(int index);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    kit::DataSet* m_table = nullptr;
    QString m_textField;
};

} // namespace info
