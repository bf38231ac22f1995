#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace stats {

class Figures;

// Rows of a caption and a value label, as the result panels show their figures.
class ResultRows : public QWidget
{
    Q_OBJECT
public:
    // The seven rows of a group's figures, in the order the panels show them.
    enum Row { Count, Sum, Average, Largest, LargestOn, Smallest, SmallestOn };

    explicit ResultRows(QWidget* parent = nullptr);

    // Adds a row whose value label is named `valueName`; returns the value label.
    QLabel* addRow(const char* valueName);
    void setCaptions(const QStringList& captions);
    QLabel* value(int row) const { return m_values.value(row); }
    const QList<QLabel*>& values() const { return m_values; }
    void setAll(const QString& text);
    // The figures of a group of at least one amount, in the seven rows. The largest shows only
    // when above zero, and so does the smallest when `smallestAboveZeroOnly`; otherwise the
    // empty mark.
    void showFigures(const Figures& figures, bool smallestAboveZeroOnly);

private:
    QGridLayout* m_grid;
    QList<QLabel*> m_captions;
    QList<QLabel*> m_values;
};

} // namespace stats
