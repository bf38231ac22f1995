/*
 * Provides the framed panel of one navigation group: a header label above a vertical stack of tool
 * buttons. makeItem() names, sizes and appends each button to both the items layout and m_items,
 * so item(index) follows creation order. The style sheet keys on the "current" dynamic property,
 * which setCurrent() toggles and applies by repolishing the button.
 */
#include "ui/widgets/NavigationGroup.h"

#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

NavigationGroup::NavigationGroup(const QString& objectName, QWidget* parent) : QFrame(parent)
{
    setObjectName(objectName);
    setFrameShape(QFrame::StyledPanel);
    // The selector "ui--NavigationGroup" is how Qt style sheets name the namespaced class, with
    // "::" written as "--". Without it the background and border would not match this frame.
    setStyleSheet(QStringLiteral(
        "ui--NavigationGroup { background: #f4f7fc; border: 1px solid #b9c9e4; border-radius: 4px; }"
        "QLabel#header { color: white; padding: 4px 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3a6bb5, stop:1 #7ea2d8);"
        " border-top-left-radius: 4px; border-top-right-radius: 4px; }"
        "QToolButton { border: none; padding: 3px 2px; text-align: left; color: #1d3f73; }"
        "QToolButton:hover { color: #c0392b; text-decoration: underline; }"
        "QToolButton:disabled { color: #7a7a7a; }"
        "QToolButton[current=\"true\"] { font-weight: bold; }"));
    auto* layout = new QVBoxLayout(this);
    // No side or top margin, so the header runs to the frame's edges. Only the items layout below
    // carries inner margins.
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("header"));
    layout->addWidget(m_header);
    m_itemsLayout = new QVBoxLayout;
    m_itemsLayout->setContentsMargins(3, 4, 3, 0);
    m_itemsLayout->setSpacing(1);
    layout->addLayout(m_itemsLayout);
}

void NavigationGroup::setCaption(const QString& caption)
{
    m_header->setText(caption);
}

void NavigationGroup::setGroupFont(const QFont& font)
{
    setFont(font);
    // The header is a bold copy of the group font, while items keep the plain font so only the
    // current one turns bold through the style sheet.
    QFont bold = font;
    bold.setBold(true);
    m_header->setFont(bold);
    for (QToolButton* item : m_items)
        item->setFont(font);
}

// Only the current item is bold: were every disabled item bold, the whole column would widen
// and look current while a page is busy.
void NavigationGroup::setCurrent(QToolButton* item, bool current)
{
    // An unchanged state returns early, sparing a repolish on every page switch.
    if (item->property("current").toBool() == current)
        return;
    item->setProperty("current", current);
    // Style sheets evaluate property selectors when a widget is polished, so changing "current"
    // alone would not restyle the button.
    item->style()->unpolish(item);
    item->style()->polish(item);
}

QString NavigationGroup::caption() const
{
    return m_header->text();
}

QToolButton* NavigationGroup::makeItem()
{
    auto* button = new QToolButton(this);
    // m_items.size() is read before the push, so numbering starts at 0. For example, the second
    // item of group "JvXPBarInformacao" is named "JvXPBarInformacaoItems1".
    button->setObjectName(QStringLiteral("%1Items%2").arg(objectName()).arg(m_items.size()));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(16, 16));
    // The column is fixed in width: an item never widens it.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    m_itemsLayout->addWidget(button);
    m_items.push_back(button);
    return button;
}

QToolButton* NavigationGroup::addItem(const QIcon& icon)
{
    QToolButton* button = makeItem();
    button->setIcon(icon);
    return button;
}

QToolButton* NavigationGroup::addAction(QAction* action)
{
    QToolButton* button = makeItem();
    // The button takes its text, icon and enabled state from the action and follows later changes
    // to it.
    button->setDefaultAction(action);
    return button;
}

QToolButton* NavigationGroup::item(int index) const
{
    // An index outside the created items gives nullptr, which callers must check.
    return index >= 0 && index < itemCount() ? m_items[static_cast<size_t>(index)] : nullptr;
}

} // namespace ui
