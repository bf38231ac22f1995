#pragma once

#include "kit/update/UpdateSettings.h"

#include <QObject>
#include <functional>

class QWidget;

namespace kit {
class LanguageDispatcher;
class WebUpdate;
class WebUpdateWizard;
struct UpdateCheck;
} // namespace kit

namespace ui {

// The main window's update component `WebUpdate` and its wizard `WebUpdateWizard`: the update
// at start, and the question and boxes of the "Actualizações" item.
class UpdateService : public QObject
{
    Q_OBJECT
public:
    using SettingsSource = std::function<kit::UpdateSettings()>;
    // Restarts the program after an update; false when it did not (the user kept an edit).
    using Restart = std::function<bool()>;

    UpdateService(QWidget* window, kit::LanguageDispatcher& dispatcher, SettingsSource settings,
                  Restart restart);
    ~UpdateService() override;

    kit::WebUpdate& webUpdate() const { return *m_webUpdate; }
    kit::WebUpdateWizard& wizard() const { return *m_wizard; }

    // The update at start: silent unless there is something to install. True when the
    // program restarts into the new version.
    bool DoUpdate();
    // The item: asks the server, then the user, then runs the wizard.
    void checkOnRequest();

private:
    void prepare();
    void reportNoUpdate(const kit::UpdateCheck& check);
    void runWizard();

    QWidget* m_window;
    kit::LanguageDispatcher& m_dispatcher;
    SettingsSource m_settings;
    kit::WebUpdate* m_webUpdate;
    kit::WebUpdateWizard* m_wizard;
};

} // namespace ui
