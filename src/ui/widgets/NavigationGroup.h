#pragma once

#include <QFrame>
#include <vector>

class QAction;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace ui {

// One titled group of the navigation column: a header and its items one under the other.
class NavigationGroup : public QFrame
{
    Q_OBJECT
public:
    NavigationGroup(const QString& objectName, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    // Style sheets stop font propagation from the window, so the group takes it explicitly.
    void setGroupFont(const QFont& font);
    QString caption() const;
    // Marks the item of the page on view, or of the active language.
    static void setCurrent(QToolButton* item, bool current);
    QToolButton* addItem(const QIcon& icon);
    QToolButton* addAction(QAction* action);
    QToolButton* item(int index) const;
    int itemCount() const { return static_cast<int>(m_items.size()); }

private:
    QToolButton* makeItem();

    QLabel* m_header = nullptr;
    QVBoxLayout* m_itemsLayout = nullptr;
    std::vector<QToolButton*> m_items;
};

} // namespace ui
