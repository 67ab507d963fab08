#pragma once
#include <gcrypt.h>

// Frees an S-expression or a number of libgcrypt's when it goes out of scope.
struct Sexp {
    gcry_sexp_t value = nullptr;
    ~Sexp() { gcry_sexp_release(value); }
};
struct Mpi {
    gcry_mpi_t value = nullptr;
    ~Mpi() { gcry_mpi_release(value); }
};
