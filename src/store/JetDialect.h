#pragma once

#include "kit/data/SqlDialect.h"

#include <QLocale>

namespace store {

// The statements of the pages, written as the original database engine read them, turned into
// SQLite. Registers on each connection the case-blind "like" and the ordering of text by the
// user's language.
class JetDialect : public kit::SqlDialect
{
public:
    explicit JetDialect(QLocale locale = QLocale());

    kit::TranslatedSql translate(const QString& statement) const override;
    void install(sqlite3* db) const override;

private:
    QLocale m_locale;
};

} // namespace store
