#include "kit/cipher/Rc4.h"

#include <stdexcept>
#include <utility>

namespace kit {

Rc4::Rc4(const QByteArray& key)
{
    if (key.isEmpty())
        throw std::invalid_argument("RC4 needs a key of at least one byte");
    for (int n = 0; n < 256; ++n)
        m_state[n] = static_cast<std::uint8_t>(n);
    std::uint8_t j = 0;
    for (int n = 0; n < 256; ++n) {
        j = static_cast<std::uint8_t>(j + m_state[n] + static_cast<std::uint8_t>(key[n % key.size()]));
        std::swap(m_state[n], m_state[j]);
    }
}

void Rc4::apply(char* data, qsizetype length)
{
    for (qsizetype n = 0; n < length; ++n) {
        m_i = static_cast<std::uint8_t>(m_i + 1);
        m_j = static_cast<std::uint8_t>(m_j + m_state[m_i]);
        std::swap(m_state[m_i], m_state[m_j]);
        const std::uint8_t k = m_state[static_cast<std::uint8_t>(m_state[m_i] + m_state[m_j])];
        data[n] = static_cast<char>(static_cast<std::uint8_t>(data[n]) ^ k);
    }
}

} // namespace kit
