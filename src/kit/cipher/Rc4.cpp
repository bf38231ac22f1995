#include "kit/cipher/Rc4.h"

#include <algorithm>
#include <cstring>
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
    // Working copies: a store through `data` may alias any member, which would make the compiler
    // reload the state after every byte; locals it keeps in registers. The state holds whole
    // words, which spares the processor partial-register work on every byte.
    std::array<std::uint32_t, 256> state;
    std::copy(m_state.begin(), m_state.end(), state.begin());
    std::uint32_t i = m_i;
    std::uint32_t j = m_j;
    auto* bytes = reinterpret_cast<std::uint8_t*>(data);
    const auto next = [&]() -> std::uint8_t {
        i = (i + 1) & 0xFF;
        const std::uint32_t si = state[i];
        j = (j + si) & 0xFF;
        const std::uint32_t sj = state[j];
        state[i] = sj;
        state[j] = si;
        return static_cast<std::uint8_t>(state[(si + sj) & 0xFF]);
    };
    qsizetype n = 0;
    // Eight keystream bytes at a time, applied as one word: a quarter of the loads and stores.
    for (; n + 8 <= length; n += 8) {
        std::uint8_t stream[8];
        for (std::uint8_t& k : stream)
            k = next();
        std::uint64_t key;
        std::uint64_t word;
        std::memcpy(&key, stream, 8);
        std::memcpy(&word, bytes + n, 8);
        word ^= key;
        std::memcpy(bytes + n, &word, 8);
    }
    for (; n < length; ++n)
        bytes[n] ^= next();
    std::copy(state.begin(), state.end(), m_state.begin());
    m_i = static_cast<std::uint8_t>(i);
    m_j = static_cast<std::uint8_t>(j);
}

} // namespace kit
