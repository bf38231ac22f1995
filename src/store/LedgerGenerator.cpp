/*
 * Fills the conta table with invented movements drawn from a seeded random source. Picker chooses
 * each movement: a salary for the first movement falling on or after the 20th of a month not yet
 * paid, otherwise a kind drawn by weight from Kinds, with a uniform amount and one of its
 * descriptions. Writer turns each choice into one inserted row, putting the units into the income
 * or expense column by the rubric's category and keeping a running balance. fill spreads the
 * movements evenly over the chosen years inside one transaction. createAccount makes a new
 * database, its schema and then the movements.
 */
#include "store/LedgerGenerator.h"

#include "kit/data/DatabaseError.h"
#include "kit/data/Statement.h"
#include "store/Catalogue.h"
#include "store/Schema.h"
#include "store/StorageSeed.h"

#include <random>
#include <sqlite3.h>

namespace store {

namespace {

// One weighted kind of movement; its amount is drawn uniformly between the two cent bounds, both
// included.
struct Kind
{
    int rubric;
    int weight; // how often, against the others
    int minimumCents;
    int maximumCents;
    const char* descriptions; // alternatives separated by '|'
};

// Incomes are the rubrics of category 10; every other rubric is an expense.
const Kind Kinds[] = {
    {1, 60, 80, 900, "Café e bolo|Pequeno-almoço|Café na pastelaria|Lanche"},
    {2, 90, 1500, 18000, "Supermercado|Compras da semana|Mercearia do bairro|Hipermercado|Frutaria"},
    {3, 25, 1200, 9000, "Almoço fora|Jantar de aniversário|Restaurante ao domingo|Marisqueira"},
    {4, 15, 900, 3500, "Pizza para casa|Comida chinesa|Hambúrgueres"},
    {5, 12, 1000, 6000, "Talho do Sr. Manuel|Carne para a semana"},
    {6, 10, 800, 5000, "Peixe fresco|Bacalhau|Peixaria do mercado"},
    {7, 40, 2500, 9000, "Gasóleo|Gasolina|Combustível na autoestrada"},
    {8, 15, 100, 1500, "Parque do centro|Estacionamento aeroporto|Parquímetro"},
    {9, 1, 3000, 4500, "Inspecção periódica"},
    {10, 3, 5000, 60000, "Revisão do carro|Troca de pneus|Travões"},
    {11, 12, 100, 2500, "Portagens A1|Via Verde|Portagem ponte"},
    {12, 1, 20000, 45000, "Seguro do carro"},
    {13, 3, 2500, 12000, "Sapatos|Ténis de corrida|Botas de inverno"},
    {14, 6, 1500, 15000, "Roupa de verão|Casaco|Camisas|Roupa das crianças"},
    {15, 4, 500, 6000, "Cabeleireiro|Farmácia cosmética|Barbeiro"},
    {16, 1, 500, 1500, "Livro de cheques"},
    {17, 1, 200, 3000, "Comissão de crédito"},
    {18, 4, 300, 900, "Manutenção de conta"},
    {19, 3, 1000, 20000, "Material escolar|Visita de estudo|Propinas da escola"},
    {20, 3, 15000, 40000, "Mensalidade do infantário"},
    {21, 1, 30000, 70000, "Propinas da universidade"},
    {22, 4, 1500, 6000, "Água - fatura mensal|Água"},
    {23, 4, 3000, 9000, "Condomínio|Quota do condomínio"},
    {24, 2, 1000, 30000, "Cortinados|Quadros para a sala|Plantas"},
    {25, 4, 3000, 15000, "Electricidade - fatura|Luz"},
    {26, 1, 8000, 90000, "Máquina de lavar|Frigorífico novo|Aspirador"},
    {27, 3, 1500, 8000, "Gás natural|Botija de gás"},
    {28, 1, 5000, 120000, "Sofá|Mesa de jantar|Estante"},
    {29, 2, 2000, 40000, "Canalizador|Pintura da cozinha|Electricista"},
    {30, 1, 15000, 40000, "Seguro multirriscos"},
    {31, 4, 3500, 9000, "TV e Internet|Pacote de televisão"},
    {32, 1, 100, 2000, "Imposto de selo"},
    {33, 1, 5000, 150000, "IRS - acerto"},
    {34, 1, 3000, 25000, "IUC do carro"},
    {35, 4, 15000, 35000, "Prestação do carro"},
    {36, 4, 35000, 90000, "Prestação da casa"},
    {37, 5, 600, 3000, "Cinema com amigos|Estreia no cinema"},
    {38, 5, 1500, 6000, "Ginásio|Piscina|Aulas de ténis"},
    {39, 2, 1000, 8000, "Saída à noite|Discoteca"},
    {40, 2, 500, 3000, "Museu|Exposição|Palácio"},
    {42, 2, 500, 20000, "Juros do depósito a prazo|Rendimento de aplicações"},
    {43, 1, 15000, 30000, "Pensão de alimentos"},
    {46, 3, 1000, 50000, "Reembolso|Venda de usados|Prenda em dinheiro"},
    {47, 4, 3000, 9000, "Consulta médica|Dentista|Consulta de pediatria"},
    {48, 1, 2000, 5000, "Fisioterapia"},
    {49, 6, 300, 6000, "Farmácia|Medicamentos"},
    {50, 1, 20000, 60000, "Seguro de saúde"},
    {51, 1, 2000, 15000, "Urgência hospitalar"},
    {52, 4, 1000, 2500, "Carregamento do telemóvel"},
    {53, 3, 1500, 4500, "Mensalidade do telemóvel"},
    {54, 1, 3000, 8000, "Seguro do telemóvel"},
    {55, 1, 5000, 40000, "Viagem de avião|Voo para Londres"},
    {56, 2, 300, 4000, "Comboio para Lisboa|Passe do comboio"},
    {57, 4, 150, 4000, "Metro|Passe do metro"},
};
// Not in Kinds, so only Picker::salary produces it, and fill uses it to mark a month as paid.
constexpr int SalaryRubric = 45;
constexpr int IncomeCategory = 10;

void check(sqlite3* db, int rc)
{
    // SQLITE_DONE and SQLITE_ROW also count as success, so step results can pass through. Anything
    // else throws with SQLite's own message for the handle.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw kit::DatabaseError(QStringLiteral("Cannot generate the account: %1")
                                     .arg(QString::fromUtf8(sqlite3_errmsg(db)))
                                     .toStdString());
}

void exec(sqlite3* db, const char* sql)
{
    check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

class Writer
{
public:
    // The insert is prepared once and rebound for every row.
    Writer(sqlite3* db, bool balances)
        : m_insert(db, "INSERT INTO conta (data, iCategoria, iRubrica, descricao, receita, despesa, saldo)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"),
          m_balances(balances)
    {
    }

    void write(const QDate& day, int rubric, const QByteArray& description, std::int64_t units)
    {
        const int category = Catalogue::categoryOfRubric(rubric);
        const bool income = category == IncomeCategory;
        // Running balance: incomes add the units and expenses subtract them. It starts at zero for
        // each Writer and counts only rows written through it.
        m_balance += income ? units : -units;
        // The day is stored as ISO text such as 2020-03-07. The units go to receita for incomes
        // and to despesa otherwise, with 0 in the other column.
        m_insert.bind(1, day.toString(Qt::ISODate).toLatin1())
            .bind(2, category)
            .bind(3, rubric)
            .bind(4, description)
            .bind(5, income ? units : 0)
            .bind(6, income ? 0 : units);
        // Without balances, the saldo column is NULL.
        if (m_balances)
            m_insert.bind(7, m_balance);
        else
            m_insert.bindNull(7);
        m_insert.run();
    }

private:
    kit::Statement m_insert;
    bool m_balances;
    std::int64_t m_balance = 0;
};

struct Choice
{
    int rubric;
    QByteArray description;
    std::int64_t units;
};

class Picker
{
public:
    explicit Picker(std::uint32_t seed) : m_random(seed)
    {
        std::vector<int> weights;
        for (const Kind& k : Kinds) {
            weights.push_back(k.weight);
            // Weights and description lists are pushed in Kinds order, so one index from m_kind
            // addresses both.
            m_descriptions.push_back(QByteArray(k.descriptions).split('|'));
        }
        // Each kind is chosen with probability weight over the sum of weights: rubric 2 (weight
        // 90) comes 90 times as often as rubric 9 (weight 1).
        m_kind = std::discrete_distribution<int>(weights.begin(), weights.end());
    }

    Choice next()
    {
        // Draws are taken in a fixed order (kind, amount, description), so one seed replays the
        // same ledger on the same standard library.
        const int index = m_kind(m_random);
        const Kind& k = Kinds[index];
        const QList<QByteArray>& texts = m_descriptions[size_t(index)];
        const int cents = std::uniform_int_distribution<int>(k.minimumCents, k.maximumCents)(m_random);
        // Units are the drawn cents times 100, e.g. 250 cents give 25000.
        return {k.rubric, texts[std::uniform_int_distribution<int>(0, int(texts.size()) - 1)(m_random)],
                std::int64_t(cents) * 100};
    }

    Choice salary(int year)
    {
        // A salary that grows a little every year, with cents.
        const std::int64_t cents =
            120000 + (year - 2000) * 2500 + std::uniform_int_distribution<int>(0, 99)(m_random);
        return {SalaryRubric, QByteArrayLiteral("Vencimento"), cents * 100};
    }

private:
    std::mt19937 m_random;
    std::discrete_distribution<int> m_kind;
    std::vector<QList<QByteArray>> m_descriptions;
};

} // namespace

void LedgerGenerator::fill(sqlite3* db, const Options& options)
{
    // All rows go in one transaction; any exception rolls it back and is rethrown.
    exec(db, "BEGIN");
    try {
        kit::Statement count(db, "SELECT count(*) FROM conta");
        // The start record is added only when conta has no rows.
        const bool empty = count.step() && count.int64(0) == 0;
        if (empty)
            Schema::insertStartRecord(db);

        Writer writer(db, options.computeBalances);
        Picker picker(options.seed);
        const qint64 days =
            std::max<qint64>(1, options.firstDay.daysTo(options.firstDay.addYears(options.years)));
        int lastSalaryMonth = -1;
        for (int i = 0; i < options.movements; ++i) {
            // Movements are spread evenly: with 366 days and 1000 movements, movement 500 falls
            // 500 * 366 / 1000 = 183 days after the first day. The divisor is at least 1, and with
            // no movements the loop does not run.
            const QDate day = options.firstDay.addDays(qint64(i) * days / std::max(1, options.movements));
            // year * 12 + month gives each calendar month its own number; e.g. March 2020 is
            // 24243.
            const int month = day.year() * 12 + day.month();
            const Choice c =
                month != lastSalaryMonth && day.day() >= 20 ? picker.salary(day.year()) : picker.next();
            if (c.rubric == SalaryRubric)
                lastSalaryMonth = month;
            writer.write(day, c.rubric, c.description, c.units);
        }
        exec(db, "COMMIT");
    } catch (...) {
        // The rollback's result is ignored, so the exception that is rethrown is the original one.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void LedgerGenerator::createAccount(const QString& path, const Options& options)
{
    StorageSeed::createDatabase(path, [&options](sqlite3* db) {
        exec(db, "PRAGMA journal_mode = OFF");
        exec(db, "PRAGMA synchronous = OFF");
        Schema::createAccount(db);
        fill(db, options);
    });
}

} // namespace store
