#include "ledger/widgets/AmountEditFilter.h"

#include "ledger/AmountKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ledger {

void AmountEditFilter::install(QLineEdit* editor)
{
    editor->installEventFilter(new AmountEditFilter(editor));
}

bool AmountEditFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* editor = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!editor || key->text().isEmpty() || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Delete and Escape carry a control character on some platforms; they edit or leave the
    // box rather than type into it, so only typed characters are filtered.
    if (!key->text().front().isPrint())
        return false;
    QString remaining = editor->text();
    qsizetype cursor = editor->cursorPosition();
    if (editor->hasSelectedText()) {
        cursor = editor->selectionStart();
        remaining.remove(cursor, editor->selectedText().size());
    }
    for (QChar c : key->text()) {
        if (!AmountKeyFilter::accepts(remaining, cursor, c, editor->locale()))
            return true;
        remaining.insert(cursor++, c);
    }
    return false;
}

} // namespace ledger
