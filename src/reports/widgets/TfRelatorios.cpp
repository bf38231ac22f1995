/*
 * Shows the page where the user picks two dates, a report type, a category with its rubric, and an
 * order, then prints a movements report. The constructor builds the widgets and only then sets
 * their texts. FormShow resets every choice, opens the category and item lists, and fills the
 * category combo, whose current category in turn fills the rubric combo through
 * LMDComboBoxCatChange. Print gathers the choices into a ReportSelection check: a refusal becomes
 * a warning, and anything else is handed as a request to a ReportProducer, with the stored preview
 * when one is set. Dataset work runs inside guarded.
 */
#include "reports/widgets/TfRelatorios.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/data/DataSet.h"
#include "kit/data/DisplayFormat.h"
#include "reports/RelatoriosMessages.h"
#include "reports/widgets/PreviewIcons.h"
#include "store/Catalogue.h"
#include "store/TDtMod.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace reports {
namespace {

// Builds a date field that starts at today's date and has a calendar popup. The parent must not be
// null, since its locale chooses the display format.
QDateEdit* dateField(const char* name, QWidget* parent)
{
    auto* field = new QDateEdit(QDate::currentDate(), parent);
    field->setObjectName(QLatin1String(name));
    field->setCalendarPopup(true);
    // Four-digit years: with two, a typed year could land in the wrong century.
    field->setDisplayFormat(kit::DisplayFormat::shortDateFormat(parent->locale()));
    field->setMinimumWidth(120);
    return field;
}

// Hints are taken by index: 0 previous year, 1 previous month, 2 next month, 3 next year, the
// order retranslate builds them in. A missing index gives an empty tooltip, and a calendar child
// that is not found is skipped.
void setCalendarHints(QDateEdit* field, const QStringList& hints)
{
    QCalendarWidget* calendar = field->calendarWidget();
    // The calendar has month buttons only; the year is stepped with its spin box.
    if (auto* previous = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setToolTip(hints.value(1));
    if (auto* next = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setToolTip(hints.value(2));
    if (auto* year = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit")))
        year->setToolTip(hints.value(0) + QStringLiteral(" / ") + hints.value(3));
}

// Right-aligned caption for the field beside it; its text comes from retranslate and its buddy is
// set by the caller.
QLabel* caption(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Pixel size the report SVG is rendered at for the picture beside the choices.
const QSize PictureSize(250, 308);

} // namespace

// m_categories and m_items refer to datasets held by the module, so the module must outlive the
// page. buildControls has to run before retranslate, which dereferences every widget pointer it
// creates.
TfRelatorios::TfRelatorios(TDtMod& module, QWidget* parent)
    : kit::Page(module.busyState(), parent), m_module(module), m_categories(*module.ADOCategories),
      m_items(*module.ADOItems)
{
    setObjectName(QStringLiteral("fRelatorios"));
    buildControls();
    retranslate();
}

void TfRelatorios::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(18);
    // The choices stand together in the middle of the page rather than leaving its foot empty.
    layout->addStretch(1);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("LMDLabelNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);

    // The choices column gets stretch factor 1, so extra width goes to it while the picture keeps
    // its rendered size.
    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    auto* choices = new QVBoxLayout;
    choices->setSpacing(20);
    choices->addWidget(buildDates());
    choices->addWidget(buildType());
    choices->addWidget(buildCatalogue());
    choices->addWidget(buildOrder());
    choices->addStretch(1);
    columns->addLayout(choices, 1);
    // What Print brings: a movements report in the preview.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgRelatorio"));
    picture->setPixmap(QIcon(QStringLiteral(":/images/report.svg")).pixmap(PictureSize));
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    columns->addWidget(picture);
    layout->addLayout(columns);
    layout->addStretch(1);
}

QGroupBox* TfRelatorios::buildDates()
{
    m_datesGroup = new QGroupBox(this);
    m_datesGroup->setObjectName(QStringLiteral("LMDGroupBoxDatas"));
    auto* grid = new QGridLayout(m_datesGroup);
    grid->setVerticalSpacing(8);
    m_fromCaption = caption(m_datesGroup);
    m_from = dateField("JvDateEditDe", m_datesGroup);
    m_untilCaption = caption(m_datesGroup);
    m_until = dateField("JvDateEditAte", m_datesGroup);
    m_print = new QToolButton(m_datesGroup);
    m_print->setObjectName(QStringLiteral("LMDsbPrint"));
    m_print->setIcon(PreviewIcons::icon(PreviewIcons::Print));
    m_print->setIconSize(QSize(24, 24));
    m_print->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_print->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_print->setMinimumWidth(96);
    grid->addWidget(m_fromCaption, 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(m_untilCaption, 1, 0);
    grid->addWidget(m_until, 1, 1);
    // The print button spans rows 0 and 1 of column 3, and its Expanding vertical policy lets it
    // fill both rows; the stretch on empty column 2 pushes it to the right edge.
    grid->addWidget(m_print, 0, 3, 2, 1);
    grid->setColumnStretch(2, 1);
    // Buddies let each caption's mnemonic move focus into its date field.
    m_fromCaption->setBuddy(m_from);
    m_untilCaption->setBuddy(m_until);
    connect(m_print, &QToolButton::clicked, this, &TfRelatorios::LMDsbPrintClick);
    return m_datesGroup;
}

QGroupBox* TfRelatorios::buildType()
{
    m_tipo = new QGroupBox(this);
    m_tipo->setObjectName(QStringLiteral("LMDrgTipo"));
    auto* columns = new QHBoxLayout(m_tipo);
    m_byDate = new QRadioButton(m_tipo);
    m_byDate->setObjectName(QStringLiteral("LMDrgTipoItem0"));
    m_byDescription = new QRadioButton(m_tipo);
    m_byDescription->setObjectName(QStringLiteral("LMDrgTipoItem1"));
    // The ids are what typeIndex returns and what choices casts to ReportSelection::Type: 0 for by
    // date, 1 for by description.
    m_tipoButtons = new QButtonGroup(m_tipo);
    m_tipoButtons->addButton(m_byDate, 0);
    m_tipoButtons->addButton(m_byDescription, 1);
    columns->addWidget(m_byDate, 1);
    columns->addWidget(m_byDescription, 1);
    return m_tipo;
}

QGroupBox* TfRelatorios::buildCatalogue()
{
    m_catalogueGroup = new QGroupBox(this);
    m_catalogueGroup->setObjectName(QStringLiteral("LMDGroupBoxCategorias"));
    auto* grid = new QGridLayout(m_catalogueGroup);
    m_categoryCaption = caption(m_catalogueGroup);
    m_cat = new QComboBox(m_catalogueGroup);
    m_cat->setObjectName(QStringLiteral("LMDComboBoxCat"));
    m_rubricCaption = caption(m_catalogueGroup);
    m_rub = new QComboBox(m_catalogueGroup);
    m_rub->setObjectName(QStringLiteral("LMDComboBoxRub"));
    for (QComboBox* list : {m_cat, m_rub}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMinimumWidth(220);
        list->setMaxVisibleItems(15);
    }
    grid->addWidget(m_categoryCaption, 0, 0);
    grid->addWidget(m_cat, 0, 1);
    grid->addWidget(m_rubricCaption, 1, 0);
    grid->addWidget(m_rub, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(8);
    m_categoryCaption->setBuddy(m_cat);
    m_rubricCaption->setBuddy(m_rub);
    // Only a category change is followed; the rubric is simply read when Print is pressed.
    connect(m_cat, &QComboBox::currentIndexChanged, this, &TfRelatorios::LMDComboBoxCatChange);
    return m_catalogueGroup;
}

QGroupBox* TfRelatorios::buildOrder()
{
    m_orderGroup = new QGroupBox(this);
    m_orderGroup->setObjectName(QStringLiteral("LMDGroupBoxOrdem"));
    auto* row = new QHBoxLayout(m_orderGroup);
    m_asc = new QCheckBox(m_orderGroup);
    m_asc->setObjectName(QStringLiteral("JvCheckBoxAsc"));
    m_desc = new QCheckBox(m_orderGroup);
    m_desc->setObjectName(QStringLiteral("JvCheckBoxDesc"));
    row->addWidget(m_asc, 1);
    row->addWidget(m_desc, 1);
    // Connected to clicked, not toggled, so the setChecked calls in RetomaValores and in these
    // handlers do not run the handlers again.
    connect(m_asc, &QCheckBox::clicked, this, &TfRelatorios::JvCheckBoxAscClick);
    connect(m_desc, &QCheckBox::clicked, this, &TfRelatorios::JvCheckBoxDescClick);
    return m_orderGroup;
}

void TfRelatorios::retranslate()
{
    m_note->setText(
        tr("Relatórios entre 2 datas pelo tipo de movimento, por categoria e rubrica, e por ordem "
           "ascendente ou descendente."));
    m_datesGroup->setTitle(tr("Datas:"));
    m_fromCaption->setText(tr("Desde a data:"));
    m_untilCaption->setText(tr("Até à data:"));
    m_print->setText(tr("Imprimir"));
    // section keeps the text before the first bar, so "imprimir entre datas|" gives "imprimir
    // entre datas".
    m_print->setToolTip(tr("imprimir entre datas|").section(u'|', 0, 0));
    m_tipo->setTitle(tr("Tipo:"));
    m_byDate->setText(tr("relatório por DATA"));
    m_byDescription->setText(tr("relatório por DESCRIÇÃO"));
    m_catalogueGroup->setTitle(tr("Categorias:"));
    m_categoryCaption->setText(tr("Categoria:"));
    m_rubricCaption->setText(tr("Rubrica:"));
    m_orderGroup->setTitle(tr("Ordem:"));
    m_asc->setText(tr("Ascendente"));
    m_desc->setText(tr("Descendente"));
    // The order of these four texts must match the indexes setCalendarHints reads.
    const QStringList hints = {tr("Ano anterior"), tr("Mês anterior"), tr("Mês seguinte"),
                               tr("Ano seguinte")};
    for (QDateEdit* field : {m_from, m_until})
        setCalendarHints(field, hints);
}

void TfRelatorios::changeEvent(QEvent* event)
{
    // A language change re-applies every text, including the calendar tooltips, before the base
    // class sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    kit::Page::changeEvent(event);
}

// An exclusive button group cannot have both buttons unchecked, so exclusivity is lifted while
// both are cleared and then restored.
void TfRelatorios::RetomaValores()
{
    m_tipoButtons->setExclusive(false);
    m_byDate->setChecked(false);
    m_byDescription->setChecked(false);
    m_tipoButtons->setExclusive(true);
    {
        // Signals are blocked so clearing the category does not run LMDComboBoxCatChange; the
        // rubric list is cleared directly below.
        const QSignalBlocker block(m_cat);
        m_cat->setCurrentIndex(-1);
    }
    m_rub->clear();
    m_asc->setChecked(false);
    m_desc->setChecked(false);
}

void TfRelatorios::FormShow()
{
    RetomaValores();
    // The lists are opened and the categories refilled with the combo's signals blocked, so no
    // rubric refill runs against a half-filled list.
    guarded([this] {
        openPickLists();
        const QSignalBlocker block(m_cat);
        m_cat->clear();
        m_cat->addItems(store::Catalogue::categoryNames(m_categories));
    });
    // With categories present, index 0 is chosen; that emits currentIndexChanged, and the explicit
    // call below then clears and refills the rubrics again with the same result. With none, the
    // index stays -1 and no signal fires, so only the explicit call empties the rubric list.
    m_cat->setCurrentIndex(m_cat->count() > 0 ? 0 : -1);
    LMDComboBoxCatChange();
}

// The pick lists open with the catalogue connection; open them if nothing has yet.
void TfRelatorios::openPickLists()
{
    // Only lists that are not active are opened; an already open list is left as it stands.
    for (kit::DataSet* list : {&m_categories, &m_items}) {
        if (!list->isActive())
            list->open();
    }
}

// Rubrics always start empty; with no category chosen (index -1) they stay empty, otherwise they
// list the rubric names of items under the chosen category's text, with the first one selected.
void TfRelatorios::LMDComboBoxCatChange()
{
    m_rub->clear();
    if (m_cat->currentIndex() < 0)
        return;
    m_rub->addItems(store::Catalogue::rubricNames(m_items, m_cat->currentText()));
    m_rub->setCurrentIndex(m_rub->count() > 0 ? 0 : -1);
}

void TfRelatorios::JvCheckBoxAscClick()
{
    // Ascending and descending exclude each other, but both may be left unchecked.
    if (m_asc->isChecked())
        m_desc->setChecked(false);
}

void TfRelatorios::JvCheckBoxDescClick()
{
    if (m_desc->isChecked())
        m_asc->setChecked(false);
}

int TfRelatorios::typeIndex() const
{
    // checkedId gives -1 when neither type is checked, as after RetomaValores.
    return m_tipoButtons->checkedId();
}

ReportSelection::Choices TfRelatorios::choices() const
{
    ReportSelection::Choices chosen;
    // With no type chosen, the default type is kept; ReportSelection::check decides whether that
    // is acceptable.
    if (typeIndex() >= 0)
        chosen.type = static_cast<ReportSelection::Type>(typeIndex());
    // An unselected combo gives an empty name rather than any leftover text.
    chosen.category = m_cat->currentIndex() >= 0 ? m_cat->currentText() : QString();
    chosen.rubric = m_rub->currentIndex() >= 0 ? m_rub->currentText() : QString();
    chosen.ascending = m_asc->isChecked();
    chosen.descending = m_desc->isChecked();
    // The texts as shown: a date typed but not yet taken by the field is read as typed.
    chosen.fromText = m_from->text();
    chosen.untilText = m_until->text();
    return chosen;
}

void TfRelatorios::LMDsbPrintClick()
{
    guarded([this] {
        // The selection is built fresh on each click from the two lists and the page's locale.
        const ReportSelection selection(m_categories, m_items, locale());
        const ReportSelection::Outcome outcome = selection.check(choices());
        // A refusal shows its own caption and text as a warning and nothing is printed.
        if (const auto* refused = std::get_if<ReportSelection::Refusal>(&outcome)) {
            kit::Dialogs::warning(this, refused->caption, refused->text);
            return;
        }
        // Any other outcome is taken as the report request. The producer is parented to the
        // top-level window and gets the preview only when m_preview is set.
        ReportProducer producer(m_module, window());
        if (m_preview)
            producer.setPreview(m_preview);
        producer.run(std::get<ReportRequest>(outcome));
    });
}

} // namespace reports
