/*
 * A read-only QTextEdit that tells layouts how tall it must be at a given width. heightForWidth
 * lays out a copy of the document at that width. sizeHint uses it at the current width, or at 200
 * if the view is narrower. resizeEvent calls updateGeometry on width changes, so the layout asks
 * for the height again.
 */
#include "info/widgets/DocumentView.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <cmath>
#include <memory>

namespace info {

DocumentView::DocumentView(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setCursorWidth(0);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::BlankCursor);
    // The program's style sheet gives every text box a white face and a frame; this one reads
    // as part of the page.
    setStyleSheet(QStringLiteral("QTextEdit { background: transparent; border: none; padding: 0; }"));
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int DocumentView::heightForWidth(int width) const
{
    // A clone is measured so that setting its text width leaves the shown document's layout alone.
    const std::unique_ptr<QTextDocument> measured(document()->clone());
    measured->setTextWidth(width - 2 * frameWidth());
    // With a frame width of 0 and text 123.4 pixels high, the height is ceil(123.4) + 0 + 2 = 126.
    return int(std::ceil(measured->size().height())) + 2 * frameWidth() + 2;
}

QSize DocumentView::sizeHint() const
{
    const int width = std::max(this->width(), 200);
    return {width, heightForWidth(width)};
}

QSize DocumentView::minimumSizeHint() const
{
    return {200, 40};
}

void DocumentView::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    // A change of height alone is skipped, since the height wanted depends only on the width.
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}

} // namespace info
