#include "ledger/AmountKeyFilter.h"

#include <QString>
#include <gtest/gtest.h>

using ledger::AmountKeyFilter;

namespace {

// Types `keys` one by one into an empty editor, as the filter lets them through.
QString typeInto(const QString& keys)
{
    QString text;
    for (QChar key : keys) {
        if (!AmountKeyFilter::accepts(text, key))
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
        const char* text;
        QChar key;
        bool accepted;
    };
    const Case cases[] = {
        {"", u'0', true},
        {"12", u'9', true},
        {"", u'.', true},
        {"12", u',', true},
        {"12.5", u'.', false},
        {"12.5", u',', false},
        {"12,5", u'.', false},
        {"12,5", u',', false},
        {"12", u'-', false},
        {"12", u'+', false},
        {"12", u'a', false},
        {"12", u' ', false},
        {"12", u'e', false},
        {"12.5", AmountKeyFilter::Backspace, true},
        {"12.5", AmountKeyFilter::Tab, true},
        {"1", QChar(0x0661), false}, // Arabic-Indic one
        {"1", QChar(0x2212), false}, // minus sign
    };
    for (const Case& c : cases)
        EXPECT_EQ(AmountKeyFilter::accepts(QString::fromUtf8(c.text), c.key), c.accepted)
            << c.text << " + U+" << std::hex << int(c.key.unicode());
}

TEST(AmountKeyFilter, TypedSequences)
{
    struct Case
    {
        const char* keys;
        const char* result;
    };
    const Case cases[] = {
        {"12.5.", "12.5"},  // a second point is dropped
        {"12,50", "12,50"}, // the regional decimal comma is kept, so this is twelve and a half
        {"12,5.0", "12,50"}, {"-12", "12"},
        {"1 000", "1000"},   {"12.\b,5", "12,5"}, // removing the separator lets another one in
    };
    for (const Case& c : cases)
        EXPECT_EQ(typeInto(QString::fromUtf8(c.keys)), QString::fromUtf8(c.result)) << c.keys;
}
