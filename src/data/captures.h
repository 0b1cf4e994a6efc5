#pragma once

#include "data/party.h"

// What the species index knows of a species.

namespace vorlani {

inline bool has_seen(int species) { return GET_CAP_DATA(species) != CAPTURE_UNSEEN; }
inline bool has_caught(int species) { return GET_CAP_DATA(species) == CAPTURE_CAUGHT; }

/// A species that has been caught stays so.
inline void mark_seen(int species) {
    if (!has_seen(species)) CAP_DATA(species, CAPTURE_SEEN);
}

}  // namespace vorlani
