#pragma once

#include <QByteArray>

namespace kit {

// Ed25519 signatures (libsodium) over control files: the maker signs with the secret key, the
// program holds the public key and installs only what verifies.
class UpdateSignature
{
public:
    static constexpr int PublicKeyBytes = 32;
    static constexpr int SecretKeyBytes = 64;
    static constexpr int SignatureBytes = 64;

    struct KeyPair
    {
        QByteArray publicKey;
        QByteArray secretKey;
    };

    static KeyPair generate();
    // Empty when the secret key has the wrong size.
    static QByteArray sign(const QByteArray& message, const QByteArray& secretKey);
    // False for a key or signature of the wrong size, too.
    static bool verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);
    // The public half of a secret key.
    static QByteArray publicKeyOf(const QByteArray& secretKey);
};

} // namespace kit
