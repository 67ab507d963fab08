/*
 * Supplies fixed OpenPGP test data as compile-time strings, so a test can check signatures without
 * running gpg or making keys. Each key block belongs with the fingerprint and the signature of the
 * same prefix, and both signatures cover the same list and share one signing time. Replacing a key
 * therefore means replacing its fingerprint and signature too.
 */
#pragma once
// OpenPGP keys and signatures as gpg 2.2 wrote them (armored, faked clock
// 2027-01-01): --quick-gen-key "Release Key <release@example.org>" ed25519 and
// "RSA Release <rsa@example.org>" rsa2048, each with a detached signature of
// SIGNED_LIST (support/SignedListFixtures.h) made a day later.
#include <cstdint>

// Forty hex digits in ten groups of four, 49 characters with the spaces. GpgHome::FingerprintOf
// cuts out 40 characters without spaces, so the two forms don't compare equal as they stand.
inline constexpr char ED25519_FINGERPRINT[] = "ADCE A95B 4FD4 646F 266B 556E A4F6 3A45 D233 BE5F";
inline constexpr char RSA_FINGERPRINT[] = "C651 1863 F432 8375 279A E96B B5E5 1484 5323 C582";
// One day (86400 seconds) after the keys' faked clock: 1798761600 + 86400 = 1798848000.
inline constexpr uint32_t SIGNED_AT = 1798848000; // 2027-01-02 00:00:00 UTC

// The empty line ends the armor headers and must stay. The line starting with "=" is a checksum of
// the decoded data, so changing a character above it breaks the block.
inline constexpr char ED25519_KEY[] =
    "-----BEGIN PGP PUBLIC KEY BLOCK-----\n"
    "\n"
    "mDMEazbsgBYJKwYBBAHaRw8BAQdAo79WnRvfmcgp1r/2EmPCzRNITRPe58ukqVMv\n"
    "t25tz3K0IVJlbGVhc2UgS2V5IDxyZWxlYXNlQGV4YW1wbGUub3JnPoiQBBMWCAA4\n"
    "FiEErc6pW0/UZG8ma1VupPY6RdIzvl8FAms27IACGwMFCwkIBwIGFQoJCAsCBBYC\n"
    "AwECHgECF4AACgkQpPY6RdIzvl/jagEA0Nbc+vJ7C0yaHFU3JtzxGaraKTm29I0U\n"
    "JzWoKvAzoPYBAMWyl7VClBFt8zPBZM6qfARgRBDNe+3qM/muv9HYc8UD\n"
    "=92E9\n"
    "-----END PGP PUBLIC KEY BLOCK-----\n";

// Detached, so it doesn't carry the signed text: a check needs SIGNED_LIST byte for byte, its
// final newline included.
inline constexpr char ED25519_SIGNATURE[] =
    "-----BEGIN PGP SIGNATURE-----\n"
    "\n"
    "iIoEABYIADIWIQStzqlbT9RkbyZrVW6k9jpF0jO+XwUCazg+ABQccmVsZWFzZUBl\n"
    "eGFtcGxlLm9yZwAKCRCk9jpF0jO+X4vHAPwI4SDZkDGI5yobyZcVTKXny3BY4zLt\n"
    "fNB4tS1iVvPdSwD+Me0suO+YYsrpY+I1shkLtPEGE3KZ1d/rKpco/uzjawc=\n"
    "=IVrF\n"
    "-----END PGP SIGNATURE-----\n";

inline constexpr char RSA_KEY[] =
    "-----BEGIN PGP PUBLIC KEY BLOCK-----\n"
    "\n"
    "mQENBGs27IABCACwmyalShTpYz3SwE+BO+Hw0lVPNng/qC1tP8rUdQgkgWxnlX8f\n"
    "tatV1LX/aS9vXQEfuZYLajeqDeHaGFmHcff+o1rhKEEU936X/dg8FF8PAZI7gPff\n"
    "x1zzVJpfh+CmEfIOBsCkBh5h4RoaVk7YvXjLrZt0fbceaJ1BtOrgQLPbat7ZZPSq\n"
    "CGOhPVvoWYowEER48ZlvxcFFQXVNxqQOYoTF/RE9QoJSMoJYFOCesiRLSUNE7Ap9\n"
    "i+t56DEeRpLbL3yVHkcHMcPUFpQhYZUa0ebQu5cAOIZtGSKysHH+C8ko7DlBlvUa\n"
    "tMRex8LNPvuvEVwlflAr9SVMBJ5Urw/KZ3TTABEBAAG0HVJTQSBSZWxlYXNlIDxy\n"
    "c2FAZXhhbXBsZS5vcmc+iQFOBBMBCgA4FiEExlEYY/Qyg3UnmulrteUUhFMjxYIF\n"
    "Ams27IACGwMFCwkIBwIGFQoJCAsCBBYCAwECHgECF4AACgkQteUUhFMjxYK0nggA\n"
    "j/Lg1tNRN0t/6V3Y+RcuMsGdgnLvNSWUFUinWU4ONlL4KkCLIS1JFkGgpbiajG1G\n"
    "Mzoz+4ku/t4o92b7reAerJZq25czxxdbQQgNKUurEB/lgfAnSUXjYb9h5X2YbuVp\n"
    "NOZ84uroEWbnYHSaYH+oiEjNwOMzmEB4+0LpyPddmeDFaYW0JaLgQBMOedjEPESf\n"
    "fIpB4jX1Sa7aPbYL/2M6KZu0lRPpFCnqh4KDPaf0voubWqgAXi04mzX4tsCAZyG3\n"
    "MnZjgbG8AOqifJ+TPFAkHrILdt535NkcHeIFiBvCedwl9mbgojMZrb9dGxHQ85cH\n"
    "xLEyruUjNpzYDoOE4djmXg==\n"
    "=tNbO\n"
    "-----END PGP PUBLIC KEY BLOCK-----\n";

// Longer than the Ed25519 one because a 2048-bit RSA signature value takes up to 256 bytes,
// against 64.
inline constexpr char RSA_SIGNATURE[] =
    "-----BEGIN PGP SIGNATURE-----\n"
    "\n"
    "iQFEBAABCgAuFiEExlEYY/Qyg3UnmulrteUUhFMjxYIFAms4PgAQHHJzYUBleGFt\n"
    "cGxlLm9yZwAKCRC15RSEUyPFgrtYB/9S0/8K7XxAWRqdvJcdge0rvp5mKmBzU2qZ\n"
    "pfyBy2EHK9LtuaU5uIEP0/b50kRfP7MB1XXkmgBSkx5fEYN4Qw6vm09KQPM3eL91\n"
    "klZjGKMLk0ZL7ipODvg4z0KfATaQzJjwmV2giuMY6LPTb3bke5h6iRMcfiNLHbF8\n"
    "Pykzs0+t01ndJwwzbO7+KMdwq4h2azMX6BjmqEthVluBAlf7Y/DvciqMmPVGif3V\n"
    "fuOkXfQZIkmOSkGSvDqgRbaqzGCfDg8tl8mCRLLCxlLvG0axwzEAS3wri371aBBH\n"
    "TbyHyyyn2p4NLP5akss9zmH/PdDZ5WHPSttcHJbfrt3AFWKMMse6\n"
    "=aSmw\n"
    "-----END PGP SIGNATURE-----\n";
