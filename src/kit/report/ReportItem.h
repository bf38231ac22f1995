#pragma once

#include <QRect>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace kit {

enum class TextAlign : quint8 { Left, Right, Center };

// One thing drawn on a page. Lengths are whole hundredths of a millimetre measured from the
// paper's top-left corner, so a page reads back from a report file exactly as it was made.
struct ReportItem
{
    enum class Kind : quint8 { Text, Image, Line };

    Kind kind = Kind::Text;
    QRect rect;
    TextAlign align = TextAlign::Left;
    bool elide = false; // a text wider than its rectangle ends in an ellipsis
    bool fit = false;   // a text wider than its rectangle is drawn smaller (an amount is never cut)
    quint8 font = 0;    // into the document's fonts
    quint8 image = 0;   // into the document's images
    qint8 column = -1;  // the table column the exports put it in; -1 for the page's decoration
    QString text;       // as printed; the lines of a wrapped text separated by '\n'
    QVariant value;     // what the text shows, typed for the exports (QDate, Currency, QString)
};

} // namespace kit
