#pragma once

#include "reports/ReportRequest.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

class QWidget;
class TDtMod;

namespace kit {
class ReportDocument;
}

namespace reports {

class TfRegistos;

// The way every page prints movements: a new movements report, its query replaced and opened,
// every page laid out once for the page count (with progress; Esc stops it), then the preview,
// which returns when the user closes it. The report is freed on every way out, an error's
// included (the error then goes on to the caller).
class ReportProducer
{
public:
    // Stands in for the preview window in tests: sees the prepared report and its document.
    using Preview = std::function<void(TfRegistos& report, kit::ReportDocument& document)>;

    ReportProducer(TDtMod& module, QWidget* parent);

    // False when the user stopped the preparation.
    bool run(const ReportRequest& request);

    void setPreview(Preview preview) { m_preview = std::move(preview); }

private:
    // Reports up to this many movements are laid out too fast to need a progress window.
    static constexpr int SmallReport = 2000;

    std::optional<int> prepare(TfRegistos& report);
    void preview(TfRegistos& report, kit::ReportDocument& document);

    TDtMod& m_module;
    QWidget* m_parent;
    Preview m_preview;
};

} // namespace reports
