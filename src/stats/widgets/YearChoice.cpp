/*
 * Offers a year choice as radio buttons in an exclusive group, laid out on a grid. The options are
 * rebuilt whenever the year list changes. The chosen year is always read back from the checked
 * option's text.
 */
#include "stats/widgets/YearChoice.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace stats {

YearChoice::YearChoice(QWidget* parent)
    : QGroupBox(parent), m_group(new QButtonGroup(this)), m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("JvRadioGroupAno"));
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(2);
    m_grid->setContentsMargins(8, 4, 8, 4);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::buttonClicked, this, &YearChoice::yearClicked);
}

void YearChoice::setYears(const QList<int>& years)
{
    // An unchanged list returns early, so the options, their focus and the chosen one stay
    // untouched.
    if (years == this->years())
        return;
    // Read before the options are deleted, so it can be checked again on the new option for the
    // same year.
    const std::optional<int> chosen = chosenYear();
    for (QRadioButton* option : m_options) {
        m_group->removeButton(option);
        delete option;
    }
    m_options.clear();
    for (int i = 0; i < years.size(); ++i) {
        auto* option = new QRadioButton(QString::number(years[i]), this);
        option->setObjectName(QStringLiteral("JvRadioGroupAno%1").arg(years[i]));
        m_group->addButton(option);
        // With Columns = 6, the eighth year (i = 7) goes to row 1, column 1.
        m_grid->addWidget(option, i / Columns, i % Columns);
        // Options made while the page shows would otherwise appear only once events are served.
        option->setVisible(isVisible());
        m_options << option;
        if (chosen && *chosen == years[i])
            option->setChecked(true);
    }
}

QList<int> YearChoice::years() const
{
    QList<int> out;
    for (const QRadioButton* option : m_options)
        out << option->text().toInt();
    return out;
}

std::optional<int> YearChoice::chosenYear() const
{
    bool ok = false;
    // With nothing checked the text is empty, toInt fails, and the result is nullopt.
    const int year = chosenText().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return year;
}

QString YearChoice::chosenText() const
{
    const QAbstractButton* chosen = m_group->checkedButton();
    return chosen ? chosen->text() : QString();
}

QRadioButton* YearChoice::option(int year) const
{
    for (QRadioButton* each : m_options) {
        if (each->text().toInt() == year)
            return each;
    }
    return nullptr;
}

void YearChoice::choose(std::optional<int> year)
{
    // A nullopt year, or a year not on offer, clears every option.
    QRadioButton* wanted = year ? option(*year) : nullptr;
    if (wanted) {
        wanted->setChecked(true);
        return;
    }
    // An exclusive group keeps one option checked: it lets go only while not exclusive.
    m_group->setExclusive(false);
    for (QRadioButton* each : m_options)
        each->setChecked(false);
    m_group->setExclusive(true);
}

} // namespace stats
