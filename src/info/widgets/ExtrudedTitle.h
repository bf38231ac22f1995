#pragma once

#include <QColor>
#include <QWidget>

namespace info {

// A title in raised letters: the face drawn over a light edge stepped up and to the left and a
// shadow stepped down and to the right, one pixel a step.
class ExtrudedTitle : public QWidget
{
    Q_OBJECT
public:
    explicit ExtrudedTitle(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setColours(const QColor& face, const QColor& light, const QColor& shadow);
    void setDepths(int light, int shadow);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    QColor m_face = Qt::blue;
    QColor m_light = QColor(0x80, 0, 0);
    QColor m_shadow = Qt::yellow;
    int m_lightDepth = 6;
    int m_shadowDepth = 8;
};

} // namespace info
