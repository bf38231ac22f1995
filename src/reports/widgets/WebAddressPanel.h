#pragma once

#include <QWidget>

namespace reports {

// The preview's last status panel: the maker's web address, drawn in blue 170 pixels from the
// panel's left edge.
class WebAddressPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* Address = "www.corvanta.example";
    static constexpr int TextLeft = 170;

    explicit WebAddressPanel(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace reports
