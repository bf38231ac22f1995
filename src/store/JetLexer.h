#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace store {

// A statement the Jet reader cannot take; the dialect turns it into a DatabaseError that names
// the statement.
struct JetSyntaxError
{
    QString reason;
};

struct JetToken
{
    enum class Kind { Word, QuotedName, Number, String, Date, Parameter, Symbol, End };
    Kind kind = Kind::End;
    // Word/QuotedName: the name; Number: as written; String: the unquoted value;
    // Date: "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; Parameter: the name without ':';
    // Symbol: the operator ("<=", "(", ...).
    QString text;
    bool dateHasTime = false;
    int position = 0;

    bool isWord(const char* keyword) const;
    bool isSymbol(const char* symbol) const;
};

// Splits a statement into tokens. Date literals "#dd?mm?yyyy#" are read day first whatever the
// separator (or none); "#yyyy-mm-dd#" is accepted too.
class JetLexer
{
public:
    static std::vector<JetToken> tokenize(const QString& statement);

private:
    explicit JetLexer(const QString& statement) : m_text(statement) {}
    std::vector<JetToken> run();
    JetToken next();
    JetToken readWord();
    JetToken readQuotedName();
    JetToken readNumber();
    JetToken readString(QChar quote);
    JetToken readDate();
    JetToken readParameter();
    JetToken readSymbol();
    [[noreturn]] void fail(const QString& reason) const;

    const QString& m_text;
    int m_pos = 0;
    int m_start = 0;
};

// Reads the inside of a date literal ("31/12/2020", "31122020", "2020-12-31 10:00:00").
// Returns false when it names no valid day; `iso` and `hasTime` receive the reading.
bool ReadJetDate(const QString& inside, QString& iso, bool& hasTime);
// A day as the statements write it: "#05/03/2024#", day first, four-digit year.
QString WriteJetDate(const QDate& date);

} // namespace store
