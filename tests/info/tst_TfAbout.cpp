#include "InfoFixture.h"
#include "info/MakerContact.h"
#include "info/ProgramVersion.h"
#include "info/widgets/TfAbout.h"
#include "kit/language/LanguageDispatcher.h"

#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <gtest/gtest.h>

using info::TfAbout;

namespace {

// Stands in for the desktop's mail program and browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

QPoint onText(QLabel* label)
{
    const int left = label->contentsRect().left() + label->margin();
    return {left + 4, label->height() / 2};
}

} // namespace

// The version label reads the word of the active language and the build's version.
TEST(TfAbout, TheVersionLabelShowsTheBuildsVersion)
{
    InfoFixture f;
    kit::LanguageDispatcher& languages = *f.module().siLangDispatcher;
    TfAbout page(f.module());
    auto* version = page.findChild<QLabel*>(QStringLiteral("lblVersion"));
    ASSERT_NE(version, nullptr);
    const QString number = info::ProgramVersion::current().text();
    EXPECT_EQ(version->text(), QStringLiteral("Versão ") + number);
    EXPECT_TRUE(version->alignment() & Qt::AlignRight);
    languages.setActiveLanguage(kit::Language::German);
    QCoreApplication::processEvents();
    EXPECT_EQ(version->text(), QStringLiteral("Ausführung ") + number);
    languages.setActiveLanguage(kit::Language::Spanish);
    QCoreApplication::processEvents();
    EXPECT_EQ(version->text(), QStringLiteral("Versión ") + number);
    languages.setActiveLanguage(kit::Language::Portuguese);
}

// A click on the e-mail address starts a message to the maker; one on the web address opens the
// maker's site, which need not read as the address shown.
TEST(TfAbout, TheLinksOpenWithTheDesktopsHandlers)
{
    InfoFixture f;
    TfAbout page(f.module());
    page.resize(806, 700);
    page.show();
    UrlCatcher catcher;
    for (const char* scheme : {"mailto", "https", "http"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    auto* email = page.findChild<QLabel*>(QStringLiteral("LMDslEMail"));
    auto* web = page.findChild<QLabel*>(QStringLiteral("LMDslWebSite"));
    ASSERT_TRUE(email && web);
    EXPECT_TRUE(email->text().contains(info::MakerContact::email()));
    EXPECT_TRUE(web->text().contains(info::MakerContact::webShown()));
    QTest::mouseClick(email, Qt::LeftButton, {}, onText(email));
    QTest::mouseClick(web, Qt::LeftButton, {}, onText(web));
    for (const char* scheme : {"mailto", "https", "http"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("mailto:") + info::MakerContact::email()));
    EXPECT_EQ(catcher.opened[1], info::MakerContact::webUrl());
}

// The terms of use come in the active language, cannot be edited, hide the mouse pointer and are
// passed by with Tab.
TEST(TfAbout, TheNoticeIsTheLanguagesAndReadOnly)
{
    InfoFixture f;
    kit::LanguageDispatcher& languages = *f.module().siLangDispatcher;
    languages.setActiveLanguage(kit::Language::Italian);
    TfAbout page(f.module());
    page.show();
    auto* notice = page.findChild<QTextEdit*>(QStringLiteral("reNote"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->toPlainText().startsWith(QStringLiteral("Questo programma"))) << "WARN_ITALIAN";
    EXPECT_TRUE(notice->isReadOnly());
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(notice->viewport()->cursor().shape(), Qt::BlankCursor);
    const QString before = notice->toPlainText();
    QTest::keyClicks(notice, QStringLiteral("typed"));
    EXPECT_EQ(notice->toPlainText(), before);
    languages.setActiveLanguage(kit::Language::Portuguese);
    EXPECT_TRUE(notice->toPlainText().startsWith(QStringLiteral("Este programa")));
}

#include "tst_TfAbout.moc"
