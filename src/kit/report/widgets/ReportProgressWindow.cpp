/*
 * An application-modal dialog with a label and a 0 to 100 bar. Its pacing callbacks let a long
 * loop on the interface thread keep events flowing, move the bar and poll for a stop. Escape and
 * closing the window only set the stop flag, which the loop reads through stopRequested.
 */
#include "kit/report/widgets/ReportProgressWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kit {

ReportProgressWindow::ReportProgressWindow(QWidget* parent, const QString& caption, const QString& text)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportProgress"));
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(text, this);
    m_text->setWordWrap(true);
    layout->addWidget(m_text);
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    layout->addWidget(m_bar);
    setMinimumWidth(360);
}

ReportPacing ReportProgressWindow::pacing()
{
    ReportPacing pacing;
    pacing.serviceEvents = [] { QCoreApplication::processEvents(); };
    // These lambdas capture this, so the window must outlive every use of the returned pacing.
    pacing.progress = [this](int percent) { m_bar->setValue(percent); };
    pacing.stopRequested = [this] { return m_stop; };
    return pacing;
}

void ReportProgressWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        m_stop = true;
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReportProgressWindow::closeEvent(QCloseEvent* event)
{
    m_stop = true;
    // Ignored so the window stays up until the loop sees the stop and ends.
    event->ignore();
}

} // namespace kit
