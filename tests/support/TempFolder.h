#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder per test, removed afterwards.
class TempFolder
{
public:
    TempFolder() : m_dir(QStringLiteral("/tmp/corvanta-test-XXXXXX")) {}
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
