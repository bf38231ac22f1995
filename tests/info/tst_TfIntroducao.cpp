#include "InfoFixture.h"
#include "info/widgets/CatalogueTreeView.h"
#include "info/widgets/TfIntroducao.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/language/LanguageDispatcher.h"

#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using info::CatalogueTreeView;
using info::TfIntroducao;

namespace {

CatalogueTreeView* tree(QWidget& page, const char* name)
{
    return page.findChild<CatalogueTreeView*>(QLatin1String(name));
}

QStringList topLevelTexts(QTreeWidget* tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

QTreeWidgetItem* topLevel(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

} // namespace

// The program opens on this page: its first showing opens the catalogue (for the trees) and
// leaves the account closed until a page needs movements.
TEST(TfIntroducao, ShowingItOpensOnlyTheCatalogue)
{
    InfoFixture f;
    TfIntroducao page(f.module());
    EXPECT_FALSE(f.module().ADOConClasses->isOpen()) << "nothing opens before the page is shown";
    page.show();
    EXPECT_TRUE(f.module().ADOConClasses->isOpen());
    EXPECT_FALSE(f.module().ADOConConta->isOpen());
    EXPECT_TRUE(f.module().ADOTreeCategorias->isActive());
    EXPECT_TRUE(f.module().ADOTreeRubricas->isActive());
    EXPECT_TRUE(f.module().ADOCategories->isActive()) << "the catalogue's own tables open with it";
}

// Both trees show the catalogue: the categories as a flat list, and the categories that expand to
// their rubrics, each node with the image of its level.
TEST(TfIntroducao, TheTreesShowTheCatalogue)
{
    InfoFixture f;
    TfIntroducao page(f.module());
    page.show();
    QTreeWidget* categories = tree(page, "JvDBTVRendimentos");
    QTreeWidget* rubrics = tree(page, "JvDBTVDespesas");
    ASSERT_TRUE(categories && rubrics);
    EXPECT_EQ(categories->topLevelItemCount(), 13);
    EXPECT_EQ(rubrics->topLevelItemCount(), 13);
    EXPECT_EQ(topLevelTexts(categories), topLevelTexts(rubrics));
    EXPECT_FALSE(categories->rootIsDecorated()) << "a flat list has no expand signs";

    QTreeWidgetItem* housing = topLevel(rubrics, QStringLiteral("Habitação"));
    ASSERT_NE(housing, nullptr);
    EXPECT_FALSE(housing->isExpanded());
    QTest::mouseClick(rubrics->viewport(), Qt::LeftButton, {}, rubrics->visualItemRect(housing).center());
    QTest::keyClick(rubrics, Qt::Key_Right);
    EXPECT_TRUE(housing->isExpanded());
    ASSERT_EQ(housing->childCount(), 10);
    EXPECT_EQ(housing->child(0)->text(0).toStdString(), "Água");
    EXPECT_EQ(housing->child(9)->text(0).toStdString(), "TV & Internet");
    EXPECT_EQ(housing->icon(0).pixmap(16).toImage(), CatalogueTreeView::nodeImage(0).pixmap(16).toImage());
    EXPECT_EQ(housing->child(0)->icon(0).pixmap(16).toImage(),
              CatalogueTreeView::nodeImage(1).pixmap(16).toImage());
    EXPECT_NE(CatalogueTreeView::nodeImage(0).pixmap(16).toImage(),
              CatalogueTreeView::nodeImage(1).pixmap(16).toImage());
}

// A node cannot be renamed by clicking it twice or pressing F2, and nothing dropped on a tree
// changes it or its table.
TEST(TfIntroducao, TheTreesCannotBeChanged)
{
    InfoFixture f;
    TfIntroducao page(f.module());
    page.show();
    QTreeWidget* rubrics = tree(page, "JvDBTVDespesas");
    QTreeWidgetItem* first = rubrics->topLevelItem(0);
    const QPoint at = rubrics->visualItemRect(first).center();
    QTest::mouseClick(rubrics->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(rubrics->viewport(), Qt::LeftButton, {}, at);
    QTest::keyClick(rubrics, Qt::Key_F2);
    EXPECT_EQ(rubrics->findChild<QLineEdit*>(), nullptr) << "no editor opened";
    EXPECT_FALSE(first->flags() & Qt::ItemIsEditable);

    QMimeData dragged;
    dragged.setText(QStringLiteral("Food"));
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, {});
    QCoreApplication::sendEvent(rubrics->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::MoveAction, &dragged, Qt::LeftButton, {});
    QCoreApplication::sendEvent(rubrics->viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(rubrics->topLevelItemCount(), 13);
    EXPECT_EQ(first->text(0).toStdString(), "Alimentação ");
    EXPECT_TRUE(f.module().ADOTreeRubricas->isReadOnly());
}

// The document is the active language's; after a change to English the trees show the names the
// change wrote.
TEST(TfIntroducao, TheDocumentAndTheTreesFollowTheLanguage)
{
    InfoFixture f(kit::Language::English);
    kit::LanguageDispatcher* languages = f.module().siLangDispatcher;
    languages->setActiveLanguage(kit::Language::English);
    TfIntroducao page(f.module());
    page.show();
    auto* document = page.findChild<QTextEdit*>(QStringLiteral("reIntro"));
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->toPlainText().startsWith(QStringLiteral("Manage your")));
    QTreeWidget* categories = tree(page, "JvDBTVRendimentos");
    EXPECT_EQ(topLevelTexts(categories).mid(0, 2).join(u'|').toStdString(), "Food|Car");

    languages->setActiveLanguage(kit::Language::Italian);
    EXPECT_TRUE(document->toPlainText().startsWith(QStringLiteral("Gestire il"))) << "INFO_ITALIAN";
    languages->setActiveLanguage(kit::Language::Portuguese);
}

// The document is read only and shows neither a caret nor the mouse pointer; Tab passes it by.
TEST(TfIntroducao, TheDocumentShowsNoCaret)
{
    InfoFixture f;
    TfIntroducao page(f.module());
    page.show();
    auto* document = page.findChild<QTextEdit*>(QStringLiteral("reIntro"));
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->isReadOnly());
    EXPECT_EQ(document->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_EQ(document->cursorWidth(), 0);
    EXPECT_EQ(document->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(document->viewport()->cursor().shape(), Qt::BlankCursor);
    QTest::keyClicks(document, QStringLiteral("typed"));
    EXPECT_FALSE(document->toPlainText().contains(QStringLiteral("typed")));
}
