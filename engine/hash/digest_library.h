// The BLAKE3 library's internal header (compressions, flags, the hasher's layout), included as C.
#pragma once

extern "C" {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "blake3_impl.h"
#pragma GCC diagnostic pop
}
