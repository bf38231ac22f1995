/*
 * Wraps libsodium's Ed25519 detached signatures for signing and checking update files. Each call
 * initialises libsodium first, and the static asserts tie the class's size constants to
 * libsodium's, so every buffer here has the size libsodium expects. Keys and signatures of the
 * wrong length are rejected before libsodium sees them: `sign` and `publicKeyOf` return an empty
 * array, and `verify` returns false.
 */
#include "kit/update/UpdateSignature.h"

#include <sodium.h>
#include <stdexcept>

namespace kit {
namespace {

void ensureSodium()
{
    // Safe to call more than once and from any thread; fails only without a source of entropy.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

static_assert(UpdateSignature::PublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(UpdateSignature::SecretKeyBytes == crypto_sign_SECRETKEYBYTES);
static_assert(UpdateSignature::SignatureBytes == crypto_sign_BYTES);

UpdateSignature::KeyPair UpdateSignature::generate()
{
    ensureSodium();
    // Zero-filled buffers of the exact sizes that libsodium writes into.
    KeyPair pair{QByteArray(PublicKeyBytes, '\0'), QByteArray(SecretKeyBytes, '\0')};
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(pair.publicKey.data()),
                        reinterpret_cast<unsigned char*>(pair.secretKey.data()));
    return pair;
}

QByteArray UpdateSignature::sign(const QByteArray& message, const QByteArray& secretKey)
{
    if (secretKey.size() != SecretKeyBytes)
        return {};
    ensureSodium();
    QByteArray signature(SignatureBytes, '\0');
    // The null pointer skips the signature-length output, which for this call is always
    // SignatureBytes.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr, bytes(message),
                         static_cast<unsigned long long>(message.size()), bytes(secretKey));
    return signature;
}

bool UpdateSignature::verify(const QByteArray& message, const QByteArray& signature,
                             const QByteArray& publicKey)
{
    if (signature.size() != SignatureBytes || publicKey.size() != PublicKeyBytes)
        return false;
    ensureSodium();
    // libsodium returns 0 only for a valid signature over exactly these bytes under this key.
    return crypto_sign_verify_detached(bytes(signature), bytes(message),
                                       static_cast<unsigned long long>(message.size()),
                                       bytes(publicKey)) == 0;
}

QByteArray UpdateSignature::publicKeyOf(const QByteArray& secretKey)
{
    if (secretKey.size() != SecretKeyBytes)
        return {};
    ensureSodium();
    QByteArray publicKey(PublicKeyBytes, '\0');
    // A libsodium Ed25519 secret key carries its public key, which this copies out.
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(publicKey.data()), bytes(secretKey));
    return publicKey;
}

} // namespace kit
