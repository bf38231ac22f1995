/*
 * The About page. The constructor builds the widgets, sets the translatable texts and loads the
 * notice. After that, retranslate runs on QEvent::LanguageChange and loadNotice on the
 * dispatcher's languageChanged. Each resize renders the background anew into m_background, and
 * paintEvent draws it before the children paint over it. The contact labels open their links
 * through QDesktopServices.
 */
#include "info/widgets/TfAbout.h"

#include "info/AboutMessages.h"
#include "info/InfoDocuments.h"
#include "info/MakerContact.h"
#include "info/widgets/DocumentView.h"
#include "info/widgets/ExtrudedTitle.h"
#include "info/widgets/SvgPicture.h"
#include "kit/language/LanguageDispatcher.h"
#include "store/TDtMod.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace info {
namespace {

const QString Background = QStringLiteral(":/images/background.svg");
const QSize PictureSize(190, 190);

// Both the link target and the shown text are HTML-escaped, so an & in a query becomes &amp;.
QString anchor(const QUrl& target, const QString& shown)
{
    return QStringLiteral("<a href=\"%1\" style=\"color: #1a56b0;\">%2</a>")
        .arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(), shown.toHtmlEscaped());
}

} // namespace

TfAbout::TfAbout(TDtMod& module, QWidget* parent) : kit::Page(module.busyState(), parent), m_module(module)
{
    setObjectName(QStringLiteral("fAbout"));
    // buildControls must run before retranslate and loadNotice, which write into the labels and
    // view it creates.
    buildControls();
    retranslate();
    loadNotice();
    // The dispatcher knows its new language only once every window has its new texts.
    connect(module.siLangDispatcher, &kit::LanguageDispatcher::languageChanged, this, &TfAbout::loadNotice);
}

void TfAbout::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 40, 48, 28);
    layout->setSpacing(6);
    // This stretch and the one after the picture share the spare height, so the title block sits
    // midway above the version line.
    layout->addStretch(1);
    m_title = new ExtrudedTitle(this);
    m_title->setObjectName(QStringLiteral("LMD3DLabelCorvanta"));
    m_title->setFont(QFont(QStringLiteral("Arial"), 48));
    m_title->setColours(Qt::blue, QColor(0x80, 0, 0), Qt::yellow);
    m_title->setDepths(6, 8);
    m_title->setText(QStringLiteral("Corvanta"));
    layout->addWidget(m_title);
    m_rights = new QLabel(this);
    m_rights->setObjectName(QStringLiteral("lblRights"));
    m_rights->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_rights);
    layout->addSpacing(18);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgCorvanta"));
    // The pixmap uses the page's device pixel ratio at construction time.
    picture->setPixmap(
        SvgPicture::fitted(QStringLiteral(":/images/contabilidade.svg"), PictureSize, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addStretch(1);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_version);
    layout->addLayout(buildLinks());
    layout->addSpacing(16);
    m_reNote = new DocumentView(this);
    m_reNote->setObjectName(QStringLiteral("reNote"));
    layout->addWidget(m_reNote);
}

QLayout* TfAbout::buildLinks()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    m_emailCaption = new QLabel(this);
    // link builds the label and its click handler; the anchor text is set just after.
    m_email = link("LMDslEMail");
    m_email->setText(anchor(MakerContact::emailUrl(), MakerContact::email()));
    m_webCaption = new QLabel(this);
    m_web = link("LMDslWebSite");
    m_web->setText(anchor(MakerContact::webUrl(), MakerContact::webShown()));
    grid->addWidget(m_emailCaption, 0, 0, Qt::AlignRight);
    grid->addWidget(m_email, 0, 1);
    grid->addWidget(m_webCaption, 1, 0, Qt::AlignRight);
    grid->addWidget(m_web, 1, 1);
    // Column 0 takes all spare width, so with right-aligned captions the pairs sit against the
    // right edge, under the right-aligned version.
    grid->setColumnStretch(0, 1);
    return grid;
}

QLabel* TfAbout::link(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::RichText);
    // The links can be followed by keyboard as well as by mouse.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    // The desktop's own handlers: the mail program for the address, the browser for the site.
    connect(label, &QLabel::linkActivated, this,
            [](const QString& target) { QDesktopServices::openUrl(QUrl(target)); });
    return label;
}

void TfAbout::retranslate()
{
    m_rights->setText(tr("© Os autores do Corvanta. Todos os direitos reservados."));
    m_emailCaption->setText(tr("E-Mail:"));
    m_webCaption->setText(tr("WebSite:"));
    // The version text comes from the numbers the build was given.
    m_version->setText(AboutMessages::versionLabel(ProgramVersion::current()));
}

void TfAbout::loadNotice()
{
    // The dispatcher's active index picks which language's notice is loaded.
    const int language = m_module.siLangDispatcher->activeIndex();
    m_reNote->setHtml(InfoDocuments::load(InfoDocuments::Kind::Notice, language));
    // New text means a new height for the same width, so the layout is asked again.
    m_reNote->updateGeometry();
}

void TfAbout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    kit::Page::changeEvent(event);
}

void TfAbout::resizeEvent(QResizeEvent* event)
{
    // filling covers the whole page and crops the overflow; a resize makes a new pixmap for the
    // new size.
    m_background = SvgPicture::filling(Background, size(), devicePixelRatioF());
    kit::Page::resizeEvent(event);
}

void TfAbout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pixmap has the page's logical size, so drawing it at the origin covers the page.
    painter.drawPixmap(0, 0, m_background);
}

} // namespace info
