#pragma once

#include <QFrame>

class QLabel;

namespace ledger {

// A small frameless notice with a bold header and a text, shown centred on a window for a
// few seconds and then closed by itself.
class DesktopAlert : public QFrame
{
    Q_OBJECT
public:
    DesktopAlert(const QString& header, const QString& text, QWidget* parent = nullptr);

    // Shows the alert centred on `over` (or on the screen) for `milliseconds`.
    static DesktopAlert* popup(QWidget* over, const QString& header, const QString& text,
                               int milliseconds = 7000);

    QString header() const;
    QString text() const;

private:
    QLabel* m_header = nullptr;
    QLabel* m_text = nullptr;
};

} // namespace ledger
