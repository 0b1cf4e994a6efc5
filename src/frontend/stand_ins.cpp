/*
 * A weak save() that reports success without writing, yielding to any strong definition.
 */
#include "frontend/saving.h"

namespace vorlani {

[[gnu::weak]] bool save() { return true; }

}  // namespace vorlani
