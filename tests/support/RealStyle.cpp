/*
 * Installs the program's Fusion style and resource style sheet for the lifetime of a RealStyle. It
 * remembers the style name and sheet in force at construction and puts both back in the
 * destructor, but only when a sheet was found and applied.
 */
#include "support/RealStyle.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>

QString RealStyle::styleSheet()
{
    QFile sheet(QStringLiteral(":/styles/TabletLight.qss"));
    return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
}

RealStyle::RealStyle() : m_previousStyle(QApplication::style()->name()), m_previousSheet(qApp->styleSheet())
{
    const QString sheet = styleSheet();
    // An empty sheet means the resource could not be read; nothing is changed then, and the
    // destructor restores nothing.
    m_applied = !sheet.isEmpty();
    if (!m_applied)
        return;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qApp->setStyleSheet(sheet);
}

RealStyle::~RealStyle()
{
    if (!m_applied)
        return;
    qApp->setStyleSheet(m_previousSheet);
    QApplication::setStyle(QStyleFactory::create(m_previousStyle));
}
