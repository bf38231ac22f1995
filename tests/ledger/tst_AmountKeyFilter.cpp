#include "ledger/AmountKeyFilter.h"

#include <QString>
#include <gtest/gtest.h>

using ledger::AmountKeyFilter;

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale Portuguese(QLocale::Portuguese, QLocale::Portugal);

// Types `keys` one by one at the end of an empty editor, as the filter lets them through.
QString typeInto(const QString& keys, const QLocale& locale)
{
    QString text;
    for (QChar key : keys) {
        if (!AmountKeyFilter::accepts(text, text.size(), key, locale))
            continue;
        if (key == AmountKeyFilter::Backspace)
            text.chop(1);
        else if (key != AmountKeyFilter::Tab)
            text += key;
    }
    return text;
}

} // namespace

TEST(AmountKeyFilter, SingleKeysOnText)
{
    struct Case
    {
        const QLocale& locale;
        const char* text;
        QChar key;
        bool accepted;
        int cursor = -1; // at the end
    };
    const Case cases[] = {
        {English, "", u'0', true},
        {English, "12", u'9', true},
        {English, "", u'.', true},
        {English, "12", u',', true}, // a group separator, or a decimal comma read after the regional reading
        {English, "12.5", u'.', false},
        {English, "12.5", u',', false},
        {English, "12,5", u'.', false},
        {English, "12,5", u',', false},
        {English, "1,000", u'.', true},
        {English, "1,000", u',', true},
        {English, "12", u'-', false},
        {English, "12", u'+', false},
        {English, "12", u'a', false},
        {English, "12", u' ', false},
        {English, "12", u'e', false},
        {English, "12.5", AmountKeyFilter::Backspace, true},
        {English, "12.5", AmountKeyFilter::Tab, true},
        {English, "1", QChar(0x0661), false}, // Arabic-Indic one
        {English, "1", QChar(0x2212), false}, // minus sign
        {German, "1.000", u',', true},
        {German, "1.000", u'.', true},
        {German, "12.5", u',', false},
        {German, "12,5", u'.', false},
        {German, "12,5", u',', false},
        {German, "1000", u'.', true, 1}, // grouping typed afterwards, in the middle
        {German, "1.000", u',', false, 1},
        {Portuguese, "1", u' ', true},
        {Portuguese, "1", QChar(0x00a0), true},
        {Portuguese, "1 000", u',', true},
        {Portuguese, "1 000", u'.', false},
        {Portuguese, "12,5", u' ', false},
        {Portuguese, "1600", u'.', true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(AmountKeyFilter::accepts(text, c.cursor < 0 ? text.size() : c.cursor, c.key, c.locale),
                  c.accepted)
            << c.locale.name().toStdString() << " " << c.text << " + U+" << std::hex << int(c.key.unicode());
    }
}

TEST(AmountKeyFilter, TypedSequences)
{
    struct Case
    {
        const QLocale& locale;
        const char* keys;
        const char* result;
    };
    const Case cases[] = {
        {English, "12.5.", "12.5"},  // a second point is dropped
        {English, "12,50", "12,50"}, // a decimal comma is kept, so this is twelve and a half
        {English, "12,5.0", "12,50"},
        {English, "-12", "12"},
        {English, "1 000", "1000"},
        {English, "12.\b,5", "12,5"}, // removing the separator lets another one in
        {English, "1,000.50", "1,000.50"},
        {German, "1.000,50", "1.000,50"},
        {German, "1.000.000,5", "1.000.000,5"},
        {German, "12.5,", "12.5"},
        {Portuguese, "1 000,50", "1 000,50"},
        {Portuguese, "12,5.", "12,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typeInto(QString::fromUtf8(c.keys), c.locale), QString::fromUtf8(c.result))
            << c.locale.name().toStdString() << " " << c.keys;
}
