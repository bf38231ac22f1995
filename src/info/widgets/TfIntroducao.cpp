/*
 * The introduction page: a document view on top, and below it a picture and two catalogue trees
 * bound to the module's tree tables. As on the About page, retranslate follows
 * QEvent::LanguageChange and loadDocument follows the dispatcher's languageChanged. The trees are
 * bound while the page is built. When the page is shown, FormShow opens whichever of the two
 * tables is not yet active.
 */
#include "info/widgets/TfIntroducao.h"

#include "info/InfoDocuments.h"
#include "info/widgets/CatalogueTreeView.h"
#include "info/widgets/DocumentView.h"
#include "info/widgets/SvgPicture.h"
#include "kit/data/DataSet.h"
#include "kit/language/LanguageDispatcher.h"
#include "store/TDtMod.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace info {
namespace {

const QSize PictureSize(220, 220);
// The captions over the trees are purple, as the page has always shown them.
const QString CaptionStyle = QStringLiteral("color: #800080; font-weight: bold;");

} // namespace

TfIntroducao::TfIntroducao(TDtMod& module, QWidget* parent)
    : kit::Page(module.busyState(), parent), m_module(module)
{
    setObjectName(QStringLiteral("fIntroducao"));
    buildControls();
    retranslate();
    loadDocument();
    // The dispatcher knows its new language only once every window has its new texts.
    connect(module.siLangDispatcher, &kit::LanguageDispatcher::languageChanged, this,
            &TfIntroducao::loadDocument);
}

void TfIntroducao::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    m_reIntro = new DocumentView(this);
    m_reIntro->setObjectName(QStringLiteral("reIntro"));
    layout->addWidget(m_reIntro);

    auto* below = new QHBoxLayout;
    below->setSpacing(14);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgContabilidade"));
    m_picture->setPixmap(
        SvgPicture::fitted(QStringLiteral(":/images/contabilidade.svg"), PictureSize, devicePixelRatioF()));
    m_picture->setAlignment(Qt::AlignCenter);
    // With the picture's width fixed, the two trees share the rest equally, each with stretch 1.
    m_picture->setFixedWidth(PictureSize.width());
    below->addWidget(m_picture);
    // buildTree writes the new caption and tree into the members passed by reference.
    below->addWidget(buildTree(m_categoriesCaption, m_categories, "JvDBTVRendimentos"), 1);
    below->addWidget(buildTree(m_rubricsCaption, m_rubrics, "JvDBTVDespesas"), 1);
    layout->addLayout(below, 1);

    // Binding needs both trees, so it comes after they are built; each tree shows the named field
    // of its table.
    m_categories->bind(m_module.ADOTreeCategorias, QStringLiteral("Categoria"));
    m_rubrics->bind(m_module.ADOTreeRubricas, QStringLiteral("Rubrica"));
}

QWidget* TfIntroducao::buildTree(QLabel*& caption, CatalogueTreeView*& tree, const char* name)
{
    // The column is parented to the page, and its caption and tree to the column.
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    caption = new QLabel(column);
    caption->setStyleSheet(CaptionStyle);
    tree = new CatalogueTreeView(column);
    tree->setObjectName(QLatin1String(name));
    // The caption's buddy is the tree, so a mnemonic in the caption moves focus to it.
    caption->setBuddy(tree);
    layout->addWidget(caption);
    layout->addWidget(tree, 1);
    return column;
}

void TfIntroducao::retranslate()
{
    // Only the captions are set here; the document follows the dispatcher instead.
    m_categoriesCaption->setText(tr("Categorias disponíveis:"));
    m_rubricsCaption->setText(tr("Rubricas associadas:"));
}

void TfIntroducao::loadDocument()
{
    // The dispatcher's active index picks which language's document is loaded.
    const int language = m_module.siLangDispatcher->activeIndex();
    m_reIntro->setHtml(InfoDocuments::load(InfoDocuments::Kind::Introduction, language));
    // New text means a new height for the same width, so the layout is asked again.
    m_reIntro->updateGeometry();
}

void TfIntroducao::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    kit::Page::changeEvent(event);
}

// Opening the tree tables is what opens the catalogue connection at start; the account stays
// closed until a page needs movements.
void TfIntroducao::FormShow()
{
    // Only tables not yet active are opened, so showing the page again reopens nothing.
    for (kit::DataSet* table : {m_module.ADOTreeCategorias, m_module.ADOTreeRubricas}) {
        if (!table->isActive())
            table->open();
    }
}

} // namespace info
