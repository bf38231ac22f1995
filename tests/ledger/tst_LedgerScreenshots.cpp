#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/language/LanguageDispatcher.h"
#include "ledger/widgets/TfInsert.h"
#include "ledger/widgets/TfMovements.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "store/TDtMod.h"
#include "support/DialogRecorder.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

// Renders the movements page and the new-movement dialog to PNG files in the build folder
// (screenshots/), in Portuguese and English, so a person can look at them.
namespace {

QString shotPath(const QString& name)
{
    const QString folder = QStringLiteral(CORVANTA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder + u'/' + name + QStringLiteral(".png");
}

struct ShotFixture
{
    TempFolder folder;
    std::unique_ptr<TDtMod> module;

    explicit ShotFixture(int movements, bool negative)
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        store::StorageSeed::createPlainAccount(folder.file(QStringLiteral("Data/cc.mdb")));
        store::StorageSeed::createPlainCatalogue(folder.file(QStringLiteral("Data/classes.mdb")));
        module = std::make_unique<TDtMod>(folder.path());
        store::LedgerGenerator::Options options;
        options.movements = movements;
        options.years = 2;
        options.firstDay = QDate(2023, 1, 1);
        store::LedgerGenerator::fill(module->ADOConConta->handle(), options);
        if (negative)
            module->ADOConConta->exec(
                QStringLiteral("update conta set saldo = -1234567 where ID = (select ID from "
                               "conta order by data desc, ID desc limit 1)"));
    }
};

void renderPage(const QString& language, kit::Language languageIndex)
{
    kit::LanguageDispatcher languages;
    languages.setActiveLanguage(languageIndex);
    DialogRecorder boxes;
    {
        ShotFixture data(60, false);
        ledger::TfMovements page(*data.module);
        page.resize(980, 640);
        page.show();
        page.grab().save(shotPath(QStringLiteral("movements_") + language));

        {
            ledger::TfInsert dialog(*data.module, &page);
            dialog.show();
            dialog.grab().save(shotPath(QStringLiteral("insert_") + language));
        }
    }
    {
        ShotFixture data(60, true);
        ledger::TfMovements page(*data.module);
        page.resize(980, 640);
        page.show();
        page.grab().save(shotPath(QStringLiteral("movements_negative_") + language));
    }
    {
        ShotFixture data(400, false);
        ledger::TfMovements page(*data.module);
        page.resize(980, 640);
        page.show();
        bool grabbed = false;
        QObject::connect(&data.module->busyState(), &kit::BusyState::busyChanged, &page, [&](bool busy) {
            if (busy)
                QTimer::singleShot(0, &page, [&] {
                    if (page.isBusy() && !grabbed) {
                        grabbed = page.grab().save(shotPath(QStringLiteral("movements_walk_") + language));
                    }
                });
        });
        page.setEventServiceInterval(0); // the first row already lets the shot be taken
        page.iNum.moveTo(1);
        page.CalcSaldo();
        EXPECT_TRUE(grabbed) << "the walk ended before the screenshot";
    }
    languages.setActiveLanguage(kit::Language::Portuguese);
}

} // namespace

TEST(Screenshots, PageAndDialogInPortugueseAndEnglish)
{
    renderPage(QStringLiteral("pt"), kit::Language::Portuguese);
    renderPage(QStringLiteral("en"), kit::Language::English);
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("movements_pt"))));
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("insert_en"))));
}
