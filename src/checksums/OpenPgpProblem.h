#pragma once

// What was wrong with OpenPGP bytes, or why a signature is not good: the
// first reason that applies, one value each so that the report can name it.
enum class OpenPgpProblem {
    None,
    // Reading a key or a signature file.
    FileTooLarge,       // past the bound for its kind
    NotOpenPgp,         // neither an armored block nor packets
    ArmorMalformed,     // a block without its end, or not base64 inside
    ArmorChecksumWrong, // the CRC-24 line does not match the bytes
    ArmorBlockTooLarge, // an armored block past its bound
    PacketTruncated,    // a header or body runs past the bytes
    PacketTooLarge,     // one packet past its bound
    PartialLength,      // a streamed length, which keys and signatures never have
    CompressedData,     // nesting a detached signature or a key never has
    EncryptedData,      // likewise
    SignedMessage,      // a one-pass signed or literal message, not a detached signature
    SecretKey,          // a secret key was given where a public one belongs
    UnexpectedPacket,   // a packet out of its place
    UnsupportedVersion, // version 3 or 5 (or any but 4)
    UnsupportedPublicKeyAlgorithm,
    MalformedKey,       // a key's fields do not parse
    MalformedSignature, // a signature's fields or subpackets do not parse
    NoCertificate,      // nothing readable where a key was expected
    NoSignature,        // nothing readable where a signature was expected
    // Judging one signature.
    NoIssuer,                 // the signature names no key
    UnsupportedSignatureType, // neither binary (0x00) nor text (0x01) data
    UnsupportedHash,
    WeakHash,          // MD5, SHA-1 or RIPEMD-160
    WeakKey,           // RSA or DSA under 2048 bits
    AlgorithmMismatch, // the signature's algorithm is not its key's
    UnknownCriticalSubpacket,
    DoesNotVerify,
    MadeInTheFuture, // created after `now`
    SignatureExpired,
    KeyCreatedAfterSignature, // the key (or subkey) did not exist yet
    KeyRevoked,
    SubkeyRevoked,
    KeyNotBound,     // no valid self-signature of the primary key at that time
    SubkeyNotBound,  // no valid subkey binding signature at that time
    NoBackSignature, // a signing subkey without a valid primary-key binding
    NotForSigning,   // the key flags do not allow signing
    KeyExpired,
    SubkeyExpired,
};
