#pragma once

#include <QColor>
#include <QFrame>

namespace ledger {

// One panel of the movements page's status bar. Owner-drawn, it paints its text centred on
// the button face, in the alert colour when marked; otherwise it paints like a plain label.
class StatusPanel : public QFrame
{
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }
    void setOwnerDrawn(bool ownerDrawn);
    void setAlignment(Qt::Alignment alignment)
    {
        m_alignment = alignment;
        update();
    }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    bool m_marked = false;
    bool m_ownerDrawn = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace ledger
