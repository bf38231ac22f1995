#pragma once

#include "shell/SettingsTarget.h"

#include <QString>
#include <optional>
#include <stdexcept>

namespace shell {

struct SettingsError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Data/wallet.dat in the program folder.
QString SettingsPath(const QString& programFolder);

// Reads Height, Left, Top, Width and AL of section WALLET, in that order, applying each to the
// target as it is read; a missing or unreadable value keeps what the target has. Without a
// file, applies the defaults and writes them at once.
void LoadSettings(const QString& path, SettingsTarget& target);

// Writes the five keys from the target. Throws SettingsError("Unable to write to <path>").
void SaveSettings(const QString& path, const SettingsTarget& target);

// Window at 20,20 and Portuguese; the size stays as it is.
void SetDefaultSettings(SettingsTarget& target);

// A whole number in decimal, or hexadecimal after "0x" or "$"; anything else is no value.
std::optional<int> ParseSettingsInteger(const QString& text);

} // namespace shell
