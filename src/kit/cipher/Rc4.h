#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

namespace kit {

// The RC4 keystream. Enciphering and deciphering are the same exclusive-or, so one
// `apply` serves both; successive calls continue the same keystream.
class Rc4
{
public:
    explicit Rc4(const QByteArray& key);

    void apply(char* data, qsizetype length);

private:
    std::array<std::uint8_t, 256> m_state{};
    std::uint8_t m_i = 0;
    std::uint8_t m_j = 0;
};

} // namespace kit
