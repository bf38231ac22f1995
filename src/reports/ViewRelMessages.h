#pragma once

#include <QString>
#include <QStringList>

namespace reports {

// The preview window's message list (JvStrHolder), addressed by index. Entries from 15 on are
// the window's words for what can go wrong with a file or a printer, and for the replace question.
class ViewRelMessages
{
public:
    enum Index {
        Page = 0,
        Of = 1,
        FilterReport = 2,
        FilterPdf = 3,
        FilterSpreadsheet = 4,
        FilterHtml = 5,
        FilterText = 6,
        Attention = 7,
        GotoCaption = 8,
        GotoPrompt = 9,
        Cancel = 10,
        SaveAs = 11,
        NoResults = 12,
        FileMissing = 13,
        Untitled = 14,
        CannotSave = 15,
        CannotOpen = 16,
        NoPrinter = 17,
        CannotPrint = 18,
        Confirmation = 19,
        FileExists = 20,
        ReplaceIt = 21,
        Preparing = 22,
        Waiting = 23,
    };
    static constexpr int Count = 24;

    static QStringList list();
    static QString text(int index);
    static const char* source(int index);
    static constexpr const char* Context = "reports::TViewRel";

    // A filter entry ("Ficheiros Adobe PDF(*.pdf)|*.pdf") as a file box takes it.
    static QString filter(int index);
    // The extension a filter entry's pattern names (".pdf").
    static QString extension(int index);
};

} // namespace reports
