#include "ui/widgets/TfMSN.h"

#include "kit/app/widgets/UserInputBlock.h"
#include "ui/LanguageFonts.h"
#include "ui/widgets/IconLibrary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace ui {
namespace {

int& pauseMilliseconds()
{
    static int value = 5000;
    return value;
}

} // namespace

TfMSN::TfMSN(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("TfMSN"));
    // The keys belong to the window behind: the notice only speaks.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(QFont(LanguageFonts::tahomaFamily(), 8));
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    m_imgWait = new QLabel(this);
    m_imgWait->setObjectName(QStringLiteral("imgWait"));
    m_imgWait->setFixedSize(64, 64);
    m_imgWait->setPixmap(IconLibrary::render(QStringLiteral(":/images/wait.svg"), 64));
    layout->addWidget(m_imgWait, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    for (int i = 0; i < 4; ++i) {
        m_lbl[i] = new QLabel(this);
        m_lbl[i]->setObjectName(QStringLiteral("LMDlbl%1").arg(i + 1));
        texts->addWidget(m_lbl[i]);
    }
    layout->addLayout(texts, 1);

    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setInterval(250);
    connect(m_blinkTimer, &QTimer::timeout, this, &TfMSN::blink);
    m_blinkTimer->start();
    m_red = true;
    blink();
    retranslateUi();
}

void TfMSN::retranslateUi()
{
    setWindowTitle(tr("Informação"));
    m_lbl[0]->setText(tr("A visualização pode ser demorada."));
    m_lbl[1]->setText(tr("Por favor, aguarde ..."));
    m_lbl[2]->setText(tr("Se necessário, clique no botão \"Ver todos\""));
    m_lbl[3]->setText(tr("para ver todos os movimentos registados. "));
}

void TfMSN::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TfMSN::blink()
{
    m_red = !m_red;
    const QString style = m_red ? QStringLiteral("color: #d00000;") : QStringLiteral("color: black;");
    for (QLabel* label : m_lbl)
        label->setStyleSheet(style);
}

void TfMSN::step(kit::UserInputBlock& block, int dy)
{
    move(x(), y() + dy);
    show();
    repaint();
    block.serve();
    QThread::msleep(1);
}

void TfMSN::ShowSlideNotice(QWidget* over)
{
    // Windows repaint and the desktop sees the program alive, but no click or key is acted on
    // until the notice has gone: work started under it would interleave with the page switch.
    kit::UserInputBlock block;
    // Owned by the application, not by the window: a parent would put it inside the window.
    auto notice = std::make_unique<TfMSN>();
    QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int h = notice->height();
    const int screenBottom = area.top() + area.height();
    const int restingTop = screenBottom - h - 4;
    const int startTop = screenBottom + h + 4;
    const int centreX = over ? over->frameGeometry().center().x() : area.center().x();
    notice->move(centreX - notice->width() / 2, startTop);

    const int steps = startTop - restingTop + 1;
    for (int i = 0; i < steps; ++i)
        notice->step(block, -1);
    block.wait(pauseMilliseconds());
    for (int i = 0; i < steps; ++i)
        notice->step(block, +1);
    handBackActivation(*notice, over);
}

// A window system that gives the notice the activation all the same leaves the keys with no
// window once it has gone: the window it spoke for takes them back.
void TfMSN::handBackActivation(TfMSN& notice, QWidget* over)
{
    const bool tookActivation = notice.isActiveWindow();
    notice.close();
    if (tookActivation && over && over->window()->isVisible())
        over->window()->activateWindow();
}

void TfMSN::setPause(int milliseconds)
{
    pauseMilliseconds() = milliseconds < 0 ? 0 : milliseconds;
}

int TfMSN::pause()
{
    return pauseMilliseconds();
}

} // namespace ui
