/*
 * Builds the default windows. createDataModule only makes a language dispatcher. createMainWindow
 * makes a plain QWidget and a settings target that wraps it with that dispatcher, so
 * createDataModule must run first.
 */
#include "shell/widgets/DefaultProgramWindows.h"

#include "kit/LanguageDispatcher.h"

#include <QWidget>

namespace shell {

DefaultProgramWindows::DefaultProgramWindows() = default;
DefaultProgramWindows::~DefaultProgramWindows() = default;

void DefaultProgramWindows::createDataModule(const QString& programFolder)
{
    Q_UNUSED(programFolder);
    m_dispatcher = std::make_unique<kit::LanguageDispatcher>();
}

void DefaultProgramWindows::createMainWindow()
{
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->setObjectName(QStringLiteral("fMainMenu"));
    m_mainWindow->setWindowTitle(QStringLiteral("Corvanta"));
    // With a fixed size, loaded settings can only move the window.
    m_mainWindow->setFixedSize(991, 700);
    m_mainWindow->move(300, 200);
    m_settings = std::make_unique<WidgetSettingsTarget>(m_mainWindow.get(), m_dispatcher.get());
}

} // namespace shell
