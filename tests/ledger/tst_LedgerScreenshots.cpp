/*
 * For each language renderPage switches the active language and the default locale first, so texts
 * and number formats match, then builds a fresh ShotFixture per shot. The fixture builds its
 * catalogue in that language and fills a generated ledger plus one very wide row. Three fixtures
 * give the normal page and dialog, a negative balance, and a 400-movement ledger. In that last one
 * the page is grabbed while its balance walk is still running. The defaults are put back after
 * each language.
 */
#include "kit/data/DataSet.h"
#include "kit/data/Database.h"
#include "kit/language/LanguageDispatcher.h"
#include "ledger/InterfaceLanguage.h"
#include "ledger/widgets/TfInsert.h"
#include "ledger/widgets/TfMovements.h"
#include "store/LedgerGenerator.h"
#include "store/StorageSeed.h"
#include "store/TDtMod.h"
#include "support/DialogRecorder.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

// Renders the movements page and the new-movement dialog to PNG files in the build folder
// (screenshots/), in every language with its own catalogue and regional format, at the size of
// the main window's page area, so a person can look at them.
namespace {

// The main window's page area: 991 x 700 less the navigation column.
const QSize PageArea(806, 700);

// Makes the folder on every call, so the first save never fails for want of it.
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

    // The files must exist before TDtMod is built. The generator then writes through the open
    // connection's handle. The negative flag gives the extra row a large negative balance instead
    // of zero.
    ShotFixture(kit::Language language, int movements, bool negative)
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        store::StorageSeed::createPlainAccount(folder.file(QStringLiteral("Data/cc.mdb")));
        InterfaceLanguage::createCatalogue(folder.file(QStringLiteral("Data/classes.mdb")), language);
        module = std::make_unique<TDtMod>(folder.path());
        store::LedgerGenerator::Options options;
        options.movements = movements;
        options.years = 2;
        options.firstDay = QDate(2023, 1, 1);
        store::LedgerGenerator::fill(module->ADOConConta->handle(), options);
        // The widest texts the grid meets: a time of day, a large balance, long names.
        module->ADOConConta->exec(
            QStringLiteral(
                "insert into conta (data, iCategoria, iRubrica, descricao, receita, despesa, saldo) values "
                "('2025-01-02 23:58:58', 10, 46, 'Movimento escrito numa lista vazia', 12345678900, null, "
                "%1)")
                .arg(negative ? QStringLiteral("-12345678900") : QStringLiteral("0")));
    }
};

// Pending events are processed first, so layout and painting are done before the grab. A failed
// save fails the test.
void shoot(QWidget& widget, const QString& name)
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(shotPath(name))) << name.toStdString();
}

void renderPage(kit::Language language)
{
    const QString code = InterfaceLanguage::code(language);
    kit::LanguageDispatcher languages;
    languages.setActiveLanguage(language);
    QLocale::setDefault(InterfaceLanguage::regionalFormat(language));
    // Collects any message box raised while the widgets load, so none blocks the run.
    DialogRecorder boxes;
    {
        ShotFixture data(language, 60, false);
        ledger::TfMovements page(*data.module);
        page.resize(PageArea);
        page.show();
        shoot(page, QStringLiteral("movements_") + code);

        ledger::TfInsert dialog(*data.module, &page);
        dialog.show();
        auto* categoria = dialog.findChild<QComboBox*>(QStringLiteral("cbCategoria"));
        // Selects the last category so the dialog's shot shows a catalogue entry chosen.
        categoria->setCurrentIndex(categoria->count() - 1);
        shoot(dialog, QStringLiteral("insert_") + code);
    }
    {
        ShotFixture data(language, 60, true);
        ledger::TfMovements page(*data.module);
        page.resize(PageArea);
        page.show();
        shoot(page, QStringLiteral("movements_negative_") + code);
    }
    {
        ShotFixture data(language, 400, false);
        ledger::TfMovements page(*data.module);
        page.resize(PageArea);
        page.show();
        bool grabbed = false;
        // When the page turns busy, a zero-delay timer is queued. It runs the next time the walk
        // services events and grabs at most once, and only while the page is still busy.
        QObject::connect(&data.module->busyState(), &kit::BusyState::busyChanged, &page, [&](bool busy) {
            if (busy)
                QTimer::singleShot(0, &page, [&] {
                    if (page.isBusy() && !grabbed)
                        grabbed = page.grab().save(shotPath(QStringLiteral("movements_walk_") + code));
                });
        });
        page.setEventServiceInterval(0); // the first row already lets the shot be taken
        // Moves the mark to 1 and starts the balance calculation, so the walk runs over the whole
        // generated ledger.
        page.iNum.moveTo(1);
        page.CalcSaldo();
        EXPECT_TRUE(grabbed) << "the walk ended before the screenshot";
    }
    // Restores the system locale and Portuguese so later tests see the defaults.
    QLocale::setDefault(QLocale::system());
    languages.setActiveLanguage(kit::Language::Portuguese);
}

} // namespace

TEST(Screenshots, PageAndDialogInEveryLanguage)
{
    for (kit::Language language : kit::AllLanguages)
        renderPage(language);
    // Spot-checks the first and last languages' files after the loop.
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("movements_pt"))));
    EXPECT_TRUE(QFile::exists(shotPath(QStringLiteral("insert_it"))));
}
