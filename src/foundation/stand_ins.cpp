#include "foundation/neighbours.h"

// Each of these gives way to the real one as soon as its folder defines it.

namespace vorlani {}  // namespace vorlani
