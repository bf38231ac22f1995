#pragma once

#include "shell/widgets/ProgramWindows.h"
#include "shell/widgets/StartUp.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Windows that record what the start-up asks of them. The main window is a plain widget of
// the main window's designed place and size; `whileRunning` runs once the event loop runs.
class FakeProgramWindows : public shell::ProgramWindows
{
public:
    struct Log
    {
        std::vector<std::string> calls;
        QRect geometryWhenPagesCreated;
        std::function<void(FakeProgramWindows&)> whileRunning;
        // The screens the start-up places the window on: one large enough for any place the
        // tests save, unless a test says otherwise.
        QList<QRect> screenAreas = QList<QRect>() << QRect(-2000, -2000, 6000, 6000);
        bool restartAtStart = false; // the update at start installs a version and restarts
    };

    explicit FakeProgramWindows(Log& log) : m_log(log) {}

    void createDataModule(const QString&) override { m_log.calls.push_back("createDataModule"); }
    void createMainWindow() override
    {
        m_log.calls.push_back("createMainWindow");
        m_window = std::make_unique<Target>(*this);
    }
    bool updateAtStart() override
    {
        m_log.calls.push_back("updateAtStart");
        return m_log.restartAtStart;
    }
    void createPages() override
    {
        m_log.calls.push_back("createPages");
        m_log.geometryWhenPagesCreated = m_window->windowGeometry();
    }
    QWidget* mainWindow() const override { return m_window.get(); }
    shell::SettingsTarget& settingsTarget() override { return *m_window; }
    void closeConnections() override { m_log.calls.push_back("closeConnections"); }
    void destroyPages() override { m_log.calls.push_back("destroyPages"); }

private:
    // Records its first showing and starts `whileRunning` from there, as the event loop runs.
    class Target : public QWidget, public shell::SettingsTarget
    {
    public:
        explicit Target(FakeProgramWindows& owner) : m_owner(owner)
        {
            setFixedSize(991, 700);
            move(300, 200);
        }
        void showEvent(QShowEvent*) override
        {
            if (m_shown)
                return;
            m_shown = true;
            m_owner.m_log.calls.push_back("shown");
            if (m_owner.m_log.whileRunning)
                QMetaObject::invokeMethod(
                    this, [this] { m_owner.m_log.whileRunning(m_owner); }, Qt::QueuedConnection);
        }
        QRect windowGeometry() const override { return QRect(pos(), size()); }
        void setWindowGeometry(const QRect& g) override
        {
            move(g.topLeft());
            resize(g.size());
        }
        int activeLanguage() const override { return m_language; }
        void setActiveLanguage(int language) override { m_language = language; }
        int m_language = 1;
        FakeProgramWindows& m_owner;
        bool m_shown = false;
    };

    Log& m_log;
    std::unique_ptr<Target> m_window;
};

inline shell::StartUpOptions fakeWindows(FakeProgramWindows::Log& log)
{
    shell::StartUpOptions options;
    options.makeWindows = [&log] { return std::make_unique<FakeProgramWindows>(log); };
    options.screenAreas = [&log] { return log.screenAreas; };
    return options;
}
