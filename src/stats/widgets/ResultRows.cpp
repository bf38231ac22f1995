/*
 * Builds a two-column grid of caption labels and bold, right-aligned, selectable value labels, one
 * pair per added row. Captions and values are set afterwards by index, and showFigures fills the
 * seven Row slots from a Figures group.
 */
#include "stats/widgets/ResultRows.h"

#include "stats/Figures.h"
#include "stats/StatsTexts.h"

#include <QGridLayout>
#include <QLabel>

namespace stats {

ResultRows::ResultRows(QWidget* parent) : QWidget(parent), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(3);
    m_grid->setColumnStretch(1, 1);
}

QLabel* ResultRows::addRow(const char* valueName)
{
    // The new row's index is the number of rows so far, so Row values match rows only when rows
    // are added in Row order.
    const int row = static_cast<int>(m_values.size());
    auto* caption = new QLabel(this);
    auto* value = new QLabel(this);
    value->setObjectName(QLatin1String(valueName));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    m_grid->addWidget(caption, row, 0);
    m_grid->addWidget(value, row, 1);
    m_grid->setRowStretch(row + 1, 0);
    m_captions << caption;
    m_values << value;
    return value;
}

void ResultRows::setCaptions(const QStringList& captions)
{
    // Only as many captions as there are rows are set; a missing caption gives an empty text
    // through QList::value.
    for (int i = 0; i < m_captions.size(); ++i)
        m_captions[i]->setText(captions.value(i));
}

void ResultRows::setAll(const QString& text)
{
    for (QLabel* value : m_values)
        value->setText(text);
}

void ResultRows::showFigures(const Figures& figures, bool smallestAboveZeroOnly)
{
    value(Count)->setText(QString::number(figures.count()));
    value(Sum)->setText(StatsTexts::amount(figures.sum()));
    value(Average)->setText(StatsTexts::amount(*figures.average()));
    const auto show = [this](std::optional<Figures::Extreme> extreme, bool aboveZeroOnly, Row amount,
                             Row date) {
        // Shown only when an extreme exists and, where required, is above zero. A smallest of 0.00
        // with aboveZeroOnly shows the empty mark in both its amount row and its date row.
        const bool shown = extreme && (!aboveZeroOnly || extreme->amount > kit::Currency());
        value(amount)->setText(shown ? StatsTexts::amount(extreme->amount) : StatsTexts::emptyMark());
        value(date)->setText(shown ? StatsTexts::date(extreme->date) : StatsTexts::emptyMark());
    };
    show(figures.largest(), true, Largest, LargestOn);
    show(figures.smallest(), smallestAboveZeroOnly, Smallest, SmallestOn);
}

} // namespace stats
