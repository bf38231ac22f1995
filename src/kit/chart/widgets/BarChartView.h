#pragma once

#include "kit/chart/BarChartData.h"
#include "kit/chart/BarChartSettings.h"

#include <QWidget>

namespace kit {

// A bar chart on the screen: the page gives it its settings and the bars it loaded.
class BarChartView : public QWidget
{
    Q_OBJECT
public:
    explicit BarChartView(QWidget* parent = nullptr);

    void setSettings(const BarChartSettings& settings);
    const BarChartSettings& settings() const { return m_settings; }
    void setData(BarChartData data);
    const BarChartData& data() const { return m_data; }
    void clear();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarChartSettings m_settings;
    BarChartData m_data;
};

} // namespace kit
