// The program's shared services in tests: made on first use, as no composition root runs here.
#pragma once

namespace zelvo::test {

// Every service's shared() makes a default one (wired as the composition root wires it) when
// the test has not installed its own; resetForTesting() drops it again. Called by the tests'
// main() before any test runs.
void makeSharedServicesOnFirstUse();

}  // namespace zelvo::test
