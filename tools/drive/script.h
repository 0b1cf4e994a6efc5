#pragma once

#include <iosfwd>

#include "runtime/headless/headless_run.h"

namespace vorlani::drive {

/// Plays a script on a launched game, one command a line; empty lines and those that start with # are passed over.
/// The first bad line ends it with a ScriptError that gives the line's number.
void run_script(HeadlessRun& game, std::istream& script, std::ostream& out);

}  // namespace vorlani::drive
