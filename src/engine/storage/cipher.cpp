/*
 * Seals texts with AES-256-GCM and opens them again through one shared routine. `Seal` draws a
 * fresh nonce, encrypts a copy of the content and puts the nonce and the tag in front; `Open` cuts
 * the three apart and decrypts. Both call `Run` and then `Finish`, but the tag is read after
 * `Finish` when sealing and handed over before it when opening.
 */
#include "engine/storage/cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace hm::Cipher {
namespace {

// What is sealed is the nonce, the tag and the encrypted content, in this order.
constexpr int nonceBytes = 12;
constexpr int tagBytes = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class Direction { Decrypt, Encrypt };

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("encryption is not available");
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), count) == 1);
    return bytes;
}

/// Encrypts or decrypts `bytes` in place. What remains to be done with the context is the tag.
Context Run(Direction direction, std::string_view key, std::string_view nonce, std::string_view label,
            std::string& bytes) {
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    // OpenSSL reads 32 bytes from the key pointer whatever the length of the view, so a shorter
    // key must not get past here.
    Require(context && key.size() == keyBytes);
    Require(EVP_CipherInit(context.get(), EVP_aes_256_gcm(), In(key), In(nonce), direction == Direction::Encrypt));
    // With no output buffer, GCM takes the input as data to authenticate but not encrypt; it has
    // to come before the content.
    Require(EVP_CipherUpdate(context.get(), nullptr, &written, In(label), static_cast<int>(label.size())));
    Require(EVP_CipherUpdate(context.get(), Out(bytes), &written, In(bytes), static_cast<int>(bytes.size())));
    return context;
}

bool Finish(const Context& context) {
    unsigned char unused[EVP_MAX_BLOCK_LENGTH];
    int written = 0;
    return EVP_CipherFinal_ex(context.get(), unused, &written) == 1;
}

}  // namespace

std::string NewKey() {
    return RandomBytes(keyBytes);
}

std::string Seal(std::string_view key, std::string_view label, std::string_view content) {
    const std::string nonce = RandomBytes(nonceBytes);
    std::string bytes(content);
    std::string tag(tagBytes, '\0');
    const Context context = Run(Direction::Encrypt, key, nonce, label, bytes);
    Require(Finish(context) && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagBytes, tag.data()) == 1);
    return nonce + tag + bytes;
}

std::optional<std::string> Open(std::string_view key, std::string_view label, std::string_view sealed) {
    // Sealing adds 12 + 16 = 28 bytes, so anything shorter cannot be cut into its parts.
    if (key.size() != keyBytes || sealed.size() < nonceBytes + tagBytes) return std::nullopt;

    std::string tag(sealed.substr(nonceBytes, tagBytes));
    std::string bytes(sealed.substr(nonceBytes + tagBytes));
    const Context context = Run(Direction::Decrypt, key, sealed.substr(0, nonceBytes), label, bytes);
    Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagBytes, tag.data()) == 1);
    // The bytes are decrypted before the tag is checked, so they must not leave this function when
    // the check fails.
    if (!Finish(context)) return std::nullopt;
    return bytes;
}

}  // namespace hm::Cipher
