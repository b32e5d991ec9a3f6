/*
 * Computes SHA-1 digests through OpenSSL and writes them as Base64, feeding a text in one go and a
 * file in blocks of 64 KiB, so that a large file need not fit in memory.
 */
#include "engine/storage/digest.h"

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace hm {
namespace {

/// A digest that is fed piece by piece.
class Sha1 {
public:
    Sha1() { Require(context_ && EVP_DigestInit(context_.get(), EVP_sha1())); }

    void Add(std::string_view bytes) { Require(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size())); }

    std::string FinishAsBase64() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned size = 0;
        Require(EVP_DigestFinal(context_.get(), digest.data(), &size));
        return ToBase64({reinterpret_cast<const char*>(digest.data()), size});
    }

private:
    static void Require(bool succeeded) {
        if (!succeeded) throw std::runtime_error("SHA-1 is not available");
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes begun take 4 characters: 20 bytes give (20 + 2) / 3 * 4 = 28. The extra one is
    // for the zero that `EVP_EncodeBlock` writes at the end, and `resize` cuts it off again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::string Sha1Base64(std::string_view bytes) {
    Sha1 digest;
    digest.Add(bytes);
    return digest.FinishAsBase64();
}

std::optional<std::string> FileSha1Base64(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string block(1 << 16, '\0');
    Sha1 digest;
    while (file) {
        file.read(block.data(), std::ssize(block));
        // The last read may come up short and fail the stream, but its bytes still count.
        digest.Add({block.data(), static_cast<size_t>(file.gcount())});
    }
    // A file that did not open has failed without reaching its end.
    if (file.bad() || !file.eof()) return std::nullopt;
    return digest.FinishAsBase64();
}

}  // namespace hm
