/*
 * Creates, in its own temporary folder, a SQLite file named cc.mdb with an account table,
 * catalogue tables and a flags table, seeded by one script; construction throws std::runtime_error
 * when the file cannot be opened or the script fails.
 */
#pragma once

#include "support/TempFolder.h"

#include <QString>
#include <sqlite3.h>
#include <stdexcept>

// A small account and catalogue in one SQLite file, made with the bare API because the
// data set's own connection never creates files.
class LedgerFixture
{
public:
    // m_file is built from m_folder, which works only because m_folder is declared before m_file.
    LedgerFixture() : m_file(m_folder.file(QStringLiteral("cc.mdb")))
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(m_file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot create the fixture");
        char* error = nullptr;
        if (sqlite3_exec(db, Script, nullptr, nullptr, &error) != SQLITE_OK) {
            // The message may be null, so "?" stands in; it is copied before sqlite3_free releases
            // it.
            const std::string why = error ? error : "?";
            sqlite3_free(error);
            sqlite3_close(db);
            throw std::runtime_error(why);
        }
        sqlite3_close(db);
    }

    QString file() const { return m_file; }
    const TempFolder& folder() const { return m_folder; }

private:
    // The rows hold cases the tests lean on: two categories differing only by a trailing blank,
    // doubled quotes, null amounts and balances, a date with a time, and an iRubrica of 99 with no
    // matching Rubricas row.
    static constexpr const char* Script = R"(
create table conta (ID INTEGER PRIMARY KEY AUTOINCREMENT, data DATETIME, iCategoria SMALLINT,
  iRubrica SMALLINT, descricao VARCHAR(100), receita CURRENCY, despesa CURRENCY,
  saldo CURRENCY default 0);
create index conta_data on conta (data, ID);
create table Categorias (PK INTEGER PRIMARY KEY AUTOINCREMENT, Categoria VARCHAR(255));
create table Rubricas (PK INTEGER PRIMARY KEY AUTOINCREMENT, Categoria VARCHAR(255), Rubrica VARCHAR(255));
create table Flags (ID INTEGER PRIMARY KEY AUTOINCREMENT, done BOOLEAN, note TEXT);
insert into Categorias (Categoria) values ('Alimentação '), ('Alimentação'), ('Saúde');
insert into Rubricas (Categoria, Rubrica) values
  ('Alimentação ', 'Supermercado'), ('Alimentação ', 'Restaurantes'),
  ('Saúde', 'Doctor''s appointments'), ('Alimentação', 'Outros');
insert into conta (data, iCategoria, iRubrica, descricao, receita, despesa, saldo) values
  ('2000-01-01', 1, 1, 'Início', 0, 0, 0),
  ('2024-03-05', 3, 3, 'Consulta', null, 4500000, null),
  ('2024-03-05 10:30:00', 1, 99, 'O''Brien 50% off', 0, 125000, null),
  ('2024-04-01', 2, 4, 'Salário', 15000000, null, null);
insert into Flags (done, note) values (1, 'sim'), (0, null);
)";

    TempFolder m_folder;
    QString m_file;
};
