/*
 * Builds a tool-tip-style, always-on-top frame holding a bold header label over a word-wrapped
 * text label. popup() sizes it, centres it and arranges for it to close itself. WA_DeleteOnClose
 * ties the alert's lifetime to that close, so the pointer popup returns must not be used after the
 * timer fires.
 */
#include "ledger/widgets/DesktopAlert.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace ledger {

DesktopAlert::DesktopAlert(const QString& header, const QString& text, QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("JvDesktopAlert"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setStyleSheet(QStringLiteral("ledger--DesktopAlert { background: #fffbe6; border: 1px solid #b08a00; }"));
    m_header = new QLabel(header, this);
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    m_text = new QLabel(text, this);
    m_text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_text);
    setFixedWidth(360);
}

DesktopAlert* DesktopAlert::popup(QWidget* over, const QString& header, const QString& text, int milliseconds)
{
    auto* alert = new DesktopAlert(header, text, over ? over->window() : nullptr);
    alert->adjustSize();
    // Without a widget to centre on, the alert centres on the primary screen's available area.
    // adjustSize runs first so that the frame geometry used for centring is the final size.
    QRect area = over ? over->window()->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
    QRect box = alert->frameGeometry();
    box.moveCenter(area.center());
    alert->move(box.topLeft());
    alert->show();
    // The alert is the timer's context, so if the alert is destroyed first the close is never
    // called.
    QTimer::singleShot(milliseconds, alert, &QWidget::close);
    return alert;
}

QString DesktopAlert::header() const
{
    return m_header->text();
}

QString DesktopAlert::text() const
{
    return m_text->text();
}

} // namespace ledger
