#pragma once
// A checksum list signed by signify-openbsd and minisign, with keys made for
// it, as those tools wrote them.

// `sha256sum --tag a.txt` for "abc", signed below.
inline constexpr char SIGNED_LIST[] =
    "SHA256 (a.txt) = ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n";

// signify-openbsd -G, and -S -e of SIGNED_LIST.
inline constexpr char SIGNIFY_KEY[] = "untrusted comment: test key public key\n"
                                      "RWTgw/rjPDW9j8cVvHAOItFgOCBvq7q6QiGhb9tUdnavKkxRu2n2nSS0\n";
inline constexpr char SIGNIFY_HEADER[] =
    "untrusted comment: verify with k.pub\n"
    "RWTgw/rjPDW9jz9C0Co2x8Dm+b7XRwPMAr+H1V9do3kj4O5Uq2LwUUaXlpahT6ogzqqwRgIhFc5k74HgFnR5Gj8ibUZs"
    "Yu0hbgo=\n";

// minisign -G, -S -t "release 1" of SIGNED_LIST (prehashed), and -S -l of "abc" (legacy).
inline constexpr char MINISIGN_KEY[] = "untrusted comment: minisign public key C8D2E7027564CFA3\n"
                                       "RWSjz2R1AufSyCTYBaiRjk9fbYtu6hRKmQl/nwmzd2RQp2MWcKnqJWYi\n";
inline constexpr char MINISIGN_LINE[] =
    "RUSjz2R1AufSyDjn/FJ5S+Zi0GngJM9rUsEDr1hKhbF4g0Hhk/2i2sgS6ppseV58pnNYAKjzfzCT5WK2IEIi+SVLCFYj"
    "f6Ex7QI=";
inline constexpr char MINISIGN_GLOBAL[] =
    "72N1bTZgo+NxYjS6m7P1JxczUoeDsV6l2xvG+m3MOZDOmsNDzJh9eBz+R5dd758QtbBNJJT9C8ot2oi7VQ+4BQ==";
inline constexpr char MINISIGN_LEGACY_OF_ABC[] =
    "untrusted comment: signature from minisign secret key\n"
    "RWSjz2R1AufSyPCaIr957g00oNg+6qv/o7eT8mA3QZatavKaP3O6xrrp5SnjR4odNnTq4seSyC/gkk1egbagcirkc7Iw"
    "xyP90gk=\n"
    "trusted comment: timestamp:1797565891\tfile:a.txt\n"
    "/lQFFodm0PjBgH+GzoGdbiESz+fJvHM0vyeBkpEvZtUnrdwFRm+YWVlWrAqFYxpf1gr8ASicrIgk6HAkrsvGAA==\n";

// minisign -G, and -S of SIGNED_LIST saved as "SHA256SUMS", with minisign's
// own trusted comment, whose parts are joined by tabs.
inline constexpr char MINISIGN_DEFAULT_COMMENT_KEY[] =
    "untrusted comment: minisign public key D3B84A5B022C113B\n"
    "RWQ7ESwCW0q40+NMEYWAg0AoGNxwjv7CLom/TNHgrCwTIY+gRjD/0/Bz\n";
inline constexpr char MINISIGN_DEFAULT_COMMENT_SIGNATURE[] =
    "untrusted comment: signature from minisign secret key\n"
    "RUQ7ESwCW0q4076yne8+wV4MtnEB0wlAdB6K5PdD9r4D5UnZcaf9B5a+NOPgE+"
    "B9d7fAkAaDeAIlZkgAtzRGcWWAzlzRFcmo"
    "TQA=\n"
    "trusted comment: timestamp:1799030793\tfile:SHA256SUMS\thashed\n"
    "/qFX4CyHqxW+BPHcSmzyhVnv6k6orFsTwCWDcVW1rZH9DUJ2c98P6FQOi3tV8EfbiGbDBR6F424X2oEY75zQCA==\n";
