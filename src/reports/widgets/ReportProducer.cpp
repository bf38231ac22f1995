/*
 * Runs one movements report from request to closed preview. run() makes a TfRegistos and replaces
 * its statement and title under a wait cursor. prepare() lays out the pages, with a progress
 * window for big queries, and the report goes to preview() together with a fresh document.
 * preview() shows TViewRel, or the test hook when one is set.
 */
#include "reports/widgets/ReportProducer.h"

#include "kit/app/widgets/WaitCursor.h"
#include "kit/data/DataSet.h"
#include "kit/report/ReportDocument.h"
#include "kit/report/widgets/ReportProgressWindow.h"
#include "reports/TfRegistos.h"
#include "reports/ViewRelMessages.h"
#include "reports/widgets/TViewRel.h"

#include <memory>

namespace reports {

ReportProducer::ReportProducer(TDtMod& module, QWidget* parent) : m_module(module), m_parent(parent)
{
}

bool ReportProducer::run(const ReportRequest& request)
{
    // The unique_ptr frees the report on every way out of run(), a thrown error included.
    auto report = std::make_unique<TfRegistos>(m_module);
    {
        kit::WaitCursor busy;
        report->replaceStatement(request.statement, request.parameters);
        if (request.title)
            report->setTitle(*request.title);
        // The wait cursor ends with this block, before the preview opens.
        if (!prepare(*report))
            return false;
    }
    kit::ReportDocument document;
    // The document takes the report's page format, which the preview reads for the paper, the tabs
    // and the first zoom.
    document.setFormat(report->QuickRep().layout().format);
    preview(*report, document);
    return true;
}

// A long account takes a while to lay out: a small window shows how far it got, and Esc stops it.
std::optional<int> ReportProducer::prepare(TfRegistos& report)
{
    kit::ReportProgressWindow progress(m_parent, ViewRelMessages::text(ViewRelMessages::Preparing),
                                       ViewRelMessages::text(ViewRelMessages::Preparing));
    // The window is shown only above SmallReport rows, but its pacing is passed in either way.
    if (report.qryRegistos->recordCount() > SmallReport)
        progress.show();
    return report.prepare(progress.pacing());
}

void ReportProducer::preview(TfRegistos& report, kit::ReportDocument& document)
{
    if (m_preview) {
        m_preview(report, document);
        return;
    }
    TViewRel window(m_parent, document);
    window.setGenerator(
        [&report, &document](const kit::ReportPacing& pacing) { return report.generate(document, pacing); });
    window.exec();
}

} // namespace reports
