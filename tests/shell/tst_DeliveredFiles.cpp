/*
 * Deciphers the storage files made by the build step with the shell's keys, and checks that they
 * open with a start record and the catalogue. It also checks that StorageSeed::writeMissing writes
 * only absent files, returns the names it wrote, and leaves no *.part files behind.
 */
#include "kit/cipher/CipherFile.h"
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "shell/StorageKeys.h"
#include "store/StorageSeed.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(DeliveredFiles, DecipherAndOpenWithTheStartRecordAndThePortugueseCatalogue)
{
    const QString build = QStringLiteral(CORVANTA_BINARY_DIR);
    ASSERT_TRUE(QFile::exists(build + "/cc.dll")) << "the build step did not run";
    TempFolder work;
    kit::CipherFile(build + "/cc.dll", work.file("cc.mdb"), shell::StorageKeys::accountKey(), false);
    kit::CipherFile(build + "/classes.dll", work.file("classes.mdb"), shell::StorageKeys::catalogueKey(),
                    false);

    kit::Database account(QStringLiteral("account"));
    account.setPath(work.file("cc.mdb"));
    kit::DataSet conta(&account);
    conta.setTable("conta");
    conta.open();
    ASSERT_GE(conta.recordCount(), 1);
    // The start record has ID 1, is dated 1 January 1900, and has zero income and zero expense.
    ASSERT_TRUE(conta.locate("ID", 1));
    EXPECT_EQ(conta.value("data").toDate(), QDate(1900, 1, 1));
    EXPECT_TRUE(conta.currency("receita").isZero());
    EXPECT_TRUE(conta.currency("despesa").isZero());

    kit::Database catalogue(QStringLiteral("catalogue"));
    catalogue.setPath(work.file("classes.mdb"));
    kit::DataSet items(&catalogue);
    items.setTable("Items");
    items.open();
    // The catalogue holds 57 items, and PK 22 is "Água".
    EXPECT_EQ(items.recordCount(), 57);
    ASSERT_TRUE(items.locate("PK", 22));
    EXPECT_EQ(items.value("Item").toString(), QString::fromUtf8("Água"));
}

TEST(DeliveredFiles, AreWrittenOnlyWhereNoneExist)
{
    TempFolder folder;
    // The keys "a" and "b" are arbitrary here: only which files get written is checked.
    EXPECT_EQ(store::StorageSeed::writeMissing(folder.path(), "a", "b"),
              QStringList({"cc.dll", "classes.dll"}));
    QFile user(folder.file("cc.dll"));
    ASSERT_TRUE(user.open(QIODevice::WriteOnly | QIODevice::Truncate));
    user.write("the user's own account");
    user.close();
    QFile::remove(folder.file("classes.dll"));

    // Only the deleted file is written again; the user's own cc.dll keeps its bytes.
    EXPECT_EQ(store::StorageSeed::writeMissing(folder.path(), "a", "b"), QStringList({"classes.dll"}));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), "the user's own account");
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.part"}).isEmpty());
}

} // namespace
