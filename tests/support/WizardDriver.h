#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWizard>
#include <functional>

// Drives a modal wizard as a user would: the steps run once it is up, keys go where the focus
// is. A step that fails leaves the wizard closed rather than the test waiting.
class WizardDriver
{
public:
    explicit WizardDriver(QWizard& wizard) : m_wizard(wizard) {}

    void whileShown(std::function<void()> steps)
    {
        // The driver may be gone by then: the timer holds on to the wizard alone.
        QWizard* wizard = &m_wizard;
        auto* poll = new QTimer(wizard);
        QObject::connect(poll, &QTimer::timeout, wizard, [wizard, poll, steps] {
            if (!wizard->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            steps();
            if (wizard->isVisible())
                wizard->reject();
        });
        poll->start(10);
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m_wizard, key);
    }

    bool waitForPage(int id, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([this, id] { return m_wizard.currentId() == id; }, timeoutMs);
    }

private:
    QWizard& m_wizard;
};
