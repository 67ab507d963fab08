#pragma once
#include <cstdint>
#include <span>
#include <vector>

// The hashes that public-key signatures are made over, from libgcrypt, fed
// in pieces: a signature covers the signed data and then its own fields.
struct gcry_md_handle;

enum class SignatureHashKind { Sha1, Sha224, Sha256, Sha384, Sha512, Sha3_256, Sha3_512 };

class SignatureHasher {
  public:
    explicit SignatureHasher(SignatureHashKind kind);
    ~SignatureHasher();
    SignatureHasher(const SignatureHasher&) = delete;
    SignatureHasher& operator=(const SignatureHasher&) = delete;

    void Update(std::span<const uint8_t> bytes);
    // The digest; empty when libgcrypt could not be started.
    std::vector<uint8_t> Finish();

  private:
    gcry_md_handle* md_ = nullptr;
    SignatureHashKind kind_;
};
