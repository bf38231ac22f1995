#pragma once

#include "kit/chart/BarChartData.h"
#include "kit/chart/BarChartLayout.h"
#include "kit/chart/BarChartSettings.h"

#include <QWidget>
#include <optional>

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
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    BarChartSettings m_settings;
    BarChartData m_data;
    // Laid out once per change of what it depends on: a window passing over the chart, or the
    // walk's progress shown above it, repaints without laying out a thousand bars again.
    std::optional<BarChartLayout> m_layout;
};

} // namespace kit
