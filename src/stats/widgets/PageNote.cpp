#include "stats/widgets/PageNote.h"

#include <QLabel>

namespace stats {

QLabel* makePageNote(QWidget* parent)
{
    auto* note = new QLabel(parent);
    note->setObjectName(QStringLiteral("JvlblNote"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    // The program's style sheet sets a text colour for every widget; only the label's own wins.
    note->setStyleSheet(QStringLiteral("color: #800000;"));
    return note;
}

} // namespace stats
