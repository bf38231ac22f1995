/*
 * A row of four tool buttons that move a DataSet's cursor, stored in m_buttons at the slots of the
 * Button enum. Each click calls move, which runs the matching cursor call, shows any exception in
 * a dialog and then refreshes which buttons are enabled. The enabled state also follows the data
 * set's dataChanged signal, and it depends only on recNo and recordCount.
 */
#include "kit/data/widgets/DataSetNavigator.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/data/DataSet.h"
#include "kit/data/DatabaseError.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace kit {

DataSetNavigator::DataSetNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct
    {
        const char* name;
        QStyle::StandardPixmap icon;
    } buttons[] = {{"first", QStyle::SP_MediaSkipBackward},
                   {"prior", QStyle::SP_MediaSeekBackward},
                   {"next", QStyle::SP_MediaSeekForward},
                   {"last", QStyle::SP_MediaSkipForward}};
    // The index i is both the slot in m_buttons and the Button value passed to move, so the table
    // above must keep the enum's order: first, prior, next, last.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(buttons[i].name));
        button->setIcon(style()->standardIcon(buttons[i].icon));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, i] { move(static_cast<Button>(i)); });
        layout->addWidget(button);
        m_buttons[i] = button;
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // With no data set yet, this disables all four buttons.
    updateButtons();
}

void DataSetNavigator::setDataSet(DataSet* dataSet)
{
    // Only this widget's connections to the previous data set are dropped; other listeners keep
    // theirs.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    connect(dataSet, &DataSet::dataChanged, this, &DataSetNavigator::updateButtons);
    updateButtons();
}

void DataSetNavigator::setHints(const QStringList& hints)
{
    for (int i = 0; i < 4 && i < hints.size(); ++i) {
        // The text is split at the first bar: "Start|Go to the first row" gives the tooltip
        // "Start" and the status text "Go to the first row"; with no bar, both get the whole text.
        // Hints past the fourth are ignored, and buttons without a hint keep their old texts.
        const int bar = hints[i].indexOf(QLatin1Char('|'));
        m_buttons[i]->setToolTip(bar < 0 ? hints[i] : hints[i].left(bar));
        m_buttons[i]->setStatusTip(bar < 0 ? hints[i] : hints[i].mid(bar + 1));
    }
}

QToolButton* DataSetNavigator::button(Button which) const
{
    return m_buttons[which];
}

void DataSetNavigator::move(Button which)
{
    if (!m_dataSet)
        return;
    try {
        switch (which) {
        case First:
            m_dataSet->first();
            break;
        case Prior:
            m_dataSet->prior();
            break;
        case Next:
            m_dataSet->next();
            break;
        case Last:
            m_dataSet->last();
            break;
        }
    } catch (const std::exception& e) {
        // The error is shown instead of propagating, and the buttons are still updated because the
        // cursor may have moved before the failure.
        Dialogs::showError(this, e);
    }
    updateButtons();
}

void DataSetNavigator::updateButtons()
{
    const bool active = m_dataSet && m_dataSet->isActive();
    // An inactive or missing data set gives row -1, which disables every button.
    const int row = active ? m_dataSet->recNo() : -1;
    const int count = active ? m_dataSet->recordCount() : 0;
    m_buttons[First]->setEnabled(row > 0);
    m_buttons[Prior]->setEnabled(row > 0);
    // With count 5, row 4 disables Next and Last, and row 0 disables First and Prior; with a
    // single row, all four are disabled.
    m_buttons[Next]->setEnabled(row >= 0 && row < count - 1);
    m_buttons[Last]->setEnabled(row >= 0 && row < count - 1);
}

} // namespace kit
