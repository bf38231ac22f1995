/*
 * Lists, names and trims the dated copies of one file in a folder. list() filters the folder's
 * entries by a strict name pattern and orders them newest first; newest() and prune() both rely on
 * that order. nextPath() appends a counter when the plain name for that second is already taken.
 */
#include "shell/DatedCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

namespace shell {
namespace {

struct Copy
{
    QString name;
    QString stamp;
    int number = 1;
};

} // namespace

DatedCopies::DatedCopies(QString folder, QString fileName, QString kind)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName)), m_kind(std::move(kind))
{
}

QStringList DatedCopies::list() const
{
    // Captures the fixed-width stamp and the optional counter; the wildcard listing below is only
    // a coarse first filter that this pattern narrows.
    const QRegularExpression pattern(QStringLiteral("^%1\\.%2-(\\d{8}-\\d{6})(?:-(\\d+))?$")
                                         .arg(QRegularExpression::escape(m_fileName), m_kind));
    std::vector<Copy> copies;
    const QStringList names = QDir(m_folder).entryList(
        {m_fileName + QLatin1Char('.') + m_kind + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const auto match = pattern.match(name);
        if (match.hasMatch())
            copies.push_back(
                {name, match.captured(1), match.captured(2).isEmpty() ? 1 : match.captured(2).toInt()});
    }
    // By the stamp and then the number: plain name order would put "-10" before "-2".
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        // The stamp compares as text, which follows time order because every field is fixed-width
        // and zero-padded; the > gives descending order.
        return std::tie(a.stamp, a.number) > std::tie(b.stamp, b.number);
    });
    QStringList paths;
    for (const Copy& copy : copies)
        paths << QDir(m_folder).filePath(copy.name);
    return paths;
}

QString DatedCopies::newest() const
{
    const QStringList copies = list();
    return copies.isEmpty() ? QString() : copies.first();
}

QString DatedCopies::nextPath(const QDateTime& now) const
{
    const QString base = QDir(m_folder).filePath(
        QStringLiteral("%1.%2-%3").arg(m_fileName, m_kind, now.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    QString path = base;
    // Counting starts at 2 because the first copy in a second takes the plain name; the loop stops
    // at the first name that has no file.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + QLatin1Char('-') + QString::number(n);
    return path;
}

void DatedCopies::prune() const
{
    const QStringList copies = list();
    // Since list() is newest first, indexes from Kept onwards are the older copies; with Kept or
    // fewer copies, nothing is removed.
    for (qsizetype i = Kept; i < copies.size(); ++i) {
        const QFileInfo copy(copies[i]);
        // Companions are the files in the same folder named "<copy>.<anything>".
        for (const QString& companion :
             copy.dir().entryList({copy.fileName() + QStringLiteral(".*")}, QDir::Files))
            QFile::remove(copy.dir().filePath(companion));
        QFile::remove(copies[i]);
    }
}

} // namespace shell
