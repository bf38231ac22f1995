#include "ui/widgets/PagePanel.h"

#include <QResizeEvent>
#include <algorithm>

namespace ui {

PagePanel::PagePanel(QWidget* parent) : QWidget(parent)
{
}

bool PagePanel::contains(QWidget* page) const
{
    return std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end();
}

void PagePanel::embed(QWidget* page)
{
    if (!page || contains(page))
        return;
    page->setParent(this, Qt::Widget);
    // Pages behind stay visible to Qt; an opaque page hides them from the user.
    page->setAutoFillBackground(true);
    page->setGeometry(rect());
    m_pages.push_back(page);
    connect(page, &QObject::destroyed, this, [this, page] {
        m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
        if (m_front == page)
            m_front = nullptr;
    });
    page->show();
}

void PagePanel::bringToFront(QWidget* page)
{
    if (!contains(page))
        return;
    // A page behind keeps its state but takes no keys: Tab must not wander into it.
    for (QWidget* other : m_pages)
        other->setEnabled(other == page);
    page->raise();
    m_front = page;
}

void PagePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (QWidget* page : m_pages)
        page->setGeometry(rect());
}

} // namespace ui
