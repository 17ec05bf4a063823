#pragma once

#include <qcoro/qcorotask.h>

#include "options.h"

namespace zelvo::cli {

// Runs the parsed command to its end; the exit code.
QCoro::Task<int> runCommand(Options options);

}  // namespace zelvo::cli
