#pragma once

#include "kit/app/widgets/Page.h"
#include "reports/ReportSelection.h"
#include "reports/widgets/ReportProducer.h"

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

class TDtMod;

namespace reports {

// The report selection page: the movements of one category and rubric between two dates, by
// date or by description, ascending or descending, as a movements report in the preview.
class TfRelatorios : public kit::Page
{
    Q_OBJECT
public:
    explicit TfRelatorios(TDtMod& module, QWidget* parent = nullptr);

    // Stands in for the preview window in tests.
    void setPreview(ReportProducer::Preview preview) { m_preview = std::move(preview); }

    void RetomaValores();
    void LMDComboBoxCatChange();
    void JvCheckBoxAscClick();
    void JvCheckBoxDescClick();
    void LMDsbPrintClick();

    // The chosen type: 0 by date, 1 by description, -1 none.
    int typeIndex() const;
    ReportSelection::Choices choices() const;

protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildDates();
    QGroupBox* buildType();
    QGroupBox* buildCatalogue();
    QGroupBox* buildOrder();
    void retranslate();
    void openPickLists();

    TDtMod& m_module;
    kit::DataSet& m_categories;
    kit::DataSet& m_items;
    ReportProducer::Preview m_preview;

    QLabel* m_note = nullptr;
    QGroupBox* m_datesGroup = nullptr;
    QLabel* m_fromCaption = nullptr;
    QLabel* m_untilCaption = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_until = nullptr;
    QToolButton* m_print = nullptr;
    QGroupBox* m_tipo = nullptr;
    QButtonGroup* m_tipoButtons = nullptr;
    QRadioButton* m_byDate = nullptr;
    QRadioButton* m_byDescription = nullptr;
    QGroupBox* m_catalogueGroup = nullptr;
    QLabel* m_categoryCaption = nullptr;
    QLabel* m_rubricCaption = nullptr;
    QComboBox* m_cat = nullptr;
    QComboBox* m_rub = nullptr;
    QGroupBox* m_orderGroup = nullptr;
    QCheckBox* m_asc = nullptr;
    QCheckBox* m_desc = nullptr;
};

} // namespace reports
