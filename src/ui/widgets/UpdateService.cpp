/*
 * Ties a WebUpdate and its wizard to the main window. The constructor makes the WebUpdate a child
 * of the service, the wizard a child of the window, and gives the WebUpdate the installed version
 * and the restart handler. Both entry points, DoUpdate at start and checkOnRequest from the item,
 * run prepare first so that settings, language code and texts are current. checkOnRequest checks
 * under a wait cursor, then either asks before running the wizard or reports by status why there
 * is nothing to install.
 */
#include "ui/widgets/UpdateService.h"

#include "kit/app/widgets/Dialogs.h"
#include "kit/app/widgets/WaitCursor.h"
#include "kit/language/LanguageDispatcher.h"
#include "kit/update/WebUpdate.h"
#include "kit/update/widgets/WebUpdateWizard.h"
#include "ui/MainMenuMessages.h"
#include "ui/UpdateTexts.h"
#include "ui/WebUpdateSettings.h"

#include <QWidget>

namespace ui {
namespace {

QString joined(int first, int second)
{
    // The two entries are joined with a blank line between them.
    return MainMenuMessages::entry(first) + QStringLiteral("\n\n") + MainMenuMessages::entry(second);
}

} // namespace

UpdateService::UpdateService(QWidget* window, kit::LanguageDispatcher& dispatcher, SettingsSource settings,
                             Restart restart)
    : QObject(window), m_window(window), m_dispatcher(dispatcher), m_settings(std::move(settings)),
      m_webUpdate(new kit::WebUpdate(this)), m_wizard(new kit::WebUpdateWizard(*m_webUpdate, window))
{
    m_webUpdate->setObjectName(QStringLiteral("WebUpdate"));
    m_webUpdate->setInstalledVersion(WebUpdateSettings::programVersion());
    m_webUpdate->setRestartHandler(std::move(restart));
    // Application modal: no other window takes input while the wizard is open.
    m_wizard->setWindowModality(Qt::ApplicationModal);
}

UpdateService::~UpdateService() = default;

// Settings are read for each use, so that a run may name another server; the language code
// and the texts follow the active language, at start as well as from the item.
void UpdateService::prepare()
{
    const QString languageId = UpdateTexts::languageId(m_dispatcher.activeLanguage());
    m_webUpdate->setSettings(m_settings());
    m_webUpdate->setLanguageId(languageId);
    m_wizard->setTexts(UpdateTexts::wizardTexts(m_dispatcher.activeLanguage()));
    m_wizard->setWindowTitle(MainMenuMessages::entry(MainMenuMessages::ActualizacaoPrograma));
}

bool UpdateService::DoUpdate()
{
    prepare();
    // The wizard's result is passed back unchanged; true means the program restarts into a new
    // version.
    return m_wizard->DoUpdate();
}

void UpdateService::checkOnRequest()
{
    prepare();
    kit::UpdateCheck check;
    {
        // The wait cursor covers only the check and is gone before any dialog opens.
        kit::WaitCursor wait;
        check = m_webUpdate->check();
    }
    if (check.status != kit::UpdateStatus::NewVersion)
        return reportNoUpdate(check);
    if (kit::Dialogs::question(m_window, MainMenuMessages::entry(MainMenuMessages::Confirmacao),
                               joined(MainMenuMessages::NovaVersao, MainMenuMessages::ActualizarAgora), true))
        runWizard();
}

// Only a server that answered with nothing newer is "up to date"; a server out of reach or an
// answer that does not verify is said as such.
void UpdateService::reportNoUpdate(const kit::UpdateCheck& check)
{
    const kit::WizardTexts texts = UpdateTexts::wizardTexts(m_dispatcher.activeLanguage());
    const QString attention = MainMenuMessages::entry(MainMenuMessages::Atencao);
    const QString information = MainMenuMessages::entry(MainMenuMessages::Informacao);
    // NewVersion never reaches here from checkOnRequest; it falls through with Unreachable and
    // Unreadable to the connection warning below.
    switch (check.status) {
    case kit::UpdateStatus::UpToDate:
        return kit::Dialogs::warning(
            m_window, information,
            joined(MainMenuMessages::SemNovaVersao, MainMenuMessages::ProgramaActualizado));
    case kit::UpdateStatus::NoFiles:
        return kit::Dialogs::information(m_window, information, texts.NoFilesFound);
    case kit::UpdateStatus::NoUpdateOnServer:
        return kit::Dialogs::information(m_window, information, texts.NoUpdateOnServer);
    case kit::UpdateStatus::NotVerified:
        return kit::Dialogs::warning(m_window, attention,
                                     texts.NotVerified + QStringLiteral("\n\n") + texts.NothingChanged);
    case kit::UpdateStatus::NewVersion:
    case kit::UpdateStatus::Unreachable:
    case kit::UpdateStatus::Unreadable:
        break;
    }
    // Reached by the statuses that break above and by any status the switch does not name.
    kit::Dialogs::warning(m_window, attention, texts.CannotConnect + QLatin1Char(' ') + texts.CannotRead);
}

void UpdateService::runWizard()
{
    m_wizard->Execute();
}

} // namespace ui
