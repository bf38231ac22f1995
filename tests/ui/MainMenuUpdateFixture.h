#pragma once

#include "MainMenuFixture.h"
#include "kit/update/WebUpdate.h"
#include "kit/update/widgets/WebUpdateWizard.h"
#include "support/UpdateFolder.h"
#include "support/UpdateRelease.h"
#include "support/WizardDriver.h"
#include "ui/WebUpdateSettings.h"
#include "ui/widgets/UpdateService.h"

// A main window with the program's own update settings, pointed at a release of the test's own
// on a server on 127.0.0.1, in a program folder of its own.
class MainMenuUpdateFixture : public MainMenuFixture
{
protected:
    void SetUp() override
    {
        MainMenuFixture::SetUp();
        useServer(release.settings(folder.path(), server).url);
    }

    // The program's settings with the release's key, asking `url` for the control file.
    void useServer(const QUrl& url)
    {
        updateSettings = ui::WebUpdateSettings::make(folder.path());
        updateSettings.url = url;
        updateSettings.publicKey = release.key().publicKey;
    }

    kit::WebUpdateWizard& wizard() const { return window->updateService().wizard(); }
    WizardDriver driver() const { return WizardDriver(wizard()); }

    UpdateFolder folder;
    UpdateServer server;
    UpdateRelease release;
};
