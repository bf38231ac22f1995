/*
 * Loads a named style sheet from the Qt resources and applies it over the Fusion style for the
 * whole application.
 */
#include "shell/widgets/VisualStyle.h"

#include "kit/app/widgets/Dialogs.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>

namespace shell {

QString VisualStyle::resourcePath(const QString& name)
{
    QString file = name;
    // E.g. "Dark Blue" becomes :/styles/DarkBlue.qss.
    file.remove(QLatin1Char(' '));
    return QStringLiteral(":/styles/%1.qss").arg(file);
}

bool VisualStyle::apply(const QString& name)
{
    QFile sheet(resourcePath(name));
    // A missing sheet leaves the current style as it is and shows an unparented error box.
    if (!sheet.open(QIODevice::ReadOnly)) {
        kit::Dialogs::standardError(nullptr, QStringLiteral("Style '%1' not found").arg(name));
        return false;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

} // namespace shell
