#pragma once

#include <QWidget>
#include <vector>

namespace ui {

// The page area: pages are borderless children filling it, one in front. A page that goes
// behind another is neither hidden nor closed, so its show handler runs only once and it
// keeps whatever state it was left in.
class PagePanel : public QWidget
{
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr);

    bool contains(QWidget* page) const;
    // Takes the page in the first time (reparented, made visible, fills the panel).
    void embed(QWidget* page);
    void bringToFront(QWidget* page);
    QWidget* front() const { return m_front; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> m_pages;
    QWidget* m_front = nullptr;
};

} // namespace ui
