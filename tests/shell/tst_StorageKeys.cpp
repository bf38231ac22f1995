#include "kit/cipher/CipherFile.h"
#include "shell/StorageKeys.h"

#include <algorithm>
#include <gtest/gtest.h>

// The keys are part of the stored format: their derived RC4 keys were computed independently
// (see tests/kit/tst_CipherFile.cpp) and must never drift.
TEST(StorageKeys, DeriveTheKnownCipherKeys)
{
    using namespace shell::StorageKeys;
    const auto hasNonAscii = [](const QString& s) {
        return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() > 0x7F; });
    };
    EXPECT_EQ(settingsKey().size(), 27);
    EXPECT_EQ(accountKey().size(), 44);
    EXPECT_EQ(catalogueKey().size(), 66);
    EXPECT_TRUE(hasNonAscii(settingsKey()));
    EXPECT_TRUE(hasNonAscii(catalogueKey()));
    EXPECT_EQ(kit::CipherKey(settingsKey()).toHex(), QByteArray("cc1f5e37901d6c3778631f856c42af87"));
    EXPECT_EQ(kit::CipherKey(accountKey()).toHex(), QByteArray("7aeae90a5a5bd19c9bbd3ce8348f4c1c"));
    EXPECT_EQ(kit::CipherKey(catalogueKey()).toHex(), QByteArray("4c33fe26725c9cf9a62ce523307bdf46"));
}
