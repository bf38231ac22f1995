#pragma once

#include <QObject>

class QLineEdit;

namespace ledger {

// Installed on an amount editor: discards every typed character the amount key filter
// refuses. Keys without text (arrows, Delete) and Enter pass, so the window still sees them.
class AmountEditFilter : public QObject
{
    Q_OBJECT
public:
    explicit AmountEditFilter(QObject* parent = nullptr) : QObject(parent) {}
    static void install(QLineEdit* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ledger
