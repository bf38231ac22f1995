#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace stats {

// Rows of a caption and a value label, as the result panels show their figures.
class ResultRows : public QWidget
{
    Q_OBJECT
public:
    explicit ResultRows(QWidget* parent = nullptr);

    // Adds a row whose value label is named `valueName`; returns the value label.
    QLabel* addRow(const char* valueName);
    void setCaptions(const QStringList& captions);
    QLabel* value(int row) const { return m_values.value(row); }
    const QList<QLabel*>& values() const { return m_values; }
    void setAll(const QString& text);

private:
    QGridLayout* m_grid;
    QList<QLabel*> m_captions;
    QList<QLabel*> m_values;
};

} // namespace stats
