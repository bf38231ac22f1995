#pragma once

#include <QGroupBox>
#include <QList>
#include <optional>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace stats {

// The year choice of the statistics pages: one radio option per year in six columns, none chosen
// at first. The year is read from the chosen option's text.
class YearChoice : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int Columns = 6;

    explicit YearChoice(QWidget* parent = nullptr);

    // Offers these years; the chosen one stays chosen when it is still among them.
    void setYears(const QList<int>& years);
    QList<int> years() const;
    std::optional<int> chosenYear() const;
    QString chosenText() const;
    QRadioButton* option(int year) const;
    // Chooses the year's option, or none.
    void choose(std::optional<int> year);

signals:
    // The user chose an option, by mouse or by keys.
    void yearClicked();

private:
    QButtonGroup* m_group;
    QGridLayout* m_grid;
    QList<QRadioButton*> m_options;
};

} // namespace stats
