#pragma once

#include "event_printer.h"
#include "options.h"

namespace zelvo::cli {

// zelvo-cli feed-sign KEY FILE: signs the update feed FILE in place with the Ed25519 private key
// in the PEM file KEY (replacing a signature it already carries) and prints the public key to
// set as upgrade/publicKey. Needs no profile. The exit code.
int feedSign(const Options& options, const EventPrinter& printer);

}  // namespace zelvo::cli
