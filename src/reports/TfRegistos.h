#pragma once

#include "kit/report/DataSetSource.h"
#include "kit/report/ReportEngine.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>

class TDtMod;

namespace kit {
class DataSet;
class ReportDocument;
} // namespace kit

namespace reports {

// The movements report: one movement per line with its date, category, rubric, description,
// income, expense and balance, on A4 pages with the program's header and "Página N de M" at the
// foot. Every printout of the program uses it; a producer only replaces its query's statement
// (and, for the report selection, its title). Made for one report and freed after it; its texts
// are those of the language active when it is made.
class TfRegistos : public QObject
{
    Q_OBJECT
public:
    explicit TfRegistos(TDtMod& module, QObject* parent = nullptr);
    ~TfRegistos() override;

    // On the account connection; lookups give the catalogue names of the active language.
    kit::DataSet* const qryRegistos;
    kit::ReportEngine& QuickRep() { return *m_engine; }

    // Closes the query, replaces its statement (always beginning "select * from conta") and
    // parameters, and opens it.
    void replaceStatement(const QStringList& lines, const QVariantMap& parameters = {});
    // The title label QRLabel1.
    void setTitle(const QString& text);
    // Lays out every page once and writes the page count into QRLabel11. Nothing when stopped.
    std::optional<int> prepare(const kit::ReportPacing& pacing = {});
    // Makes the pages into `document`. False when stopped.
    bool generate(kit::ReportDocument& document, const kit::ReportPacing& pacing = {});
    QString caption(const QString& label) const;

    // The report's texts in the active language.
    struct Texts
    {
        QString product;
        QString title;
        QStringList columns; // date, category, rubric, description, income, expense, balance
        QString page;
        QString of;
    };
    static Texts texts();
    // The report's design in the active language.
    static kit::ReportLayout layout();

private:
    kit::DataSetSource m_source;
    std::unique_ptr<kit::ReportEngine> m_engine;
};

} // namespace reports
