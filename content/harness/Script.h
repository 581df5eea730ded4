#pragma once
// The headless script mode of the executable: one command a line, run against the harness.
// Output goes to `out` (one JSON line for objects, state and keys); a bad line stops the run with
// its line number on `err` and the result 2.
#include <iosfwd>
#include <string>

#include "content/harness/Harness.h"

int RunScript(const std::string& path, const HarnessOptions& options, std::ostream& out, std::ostream& err);
int RunScriptText(const std::string& text, const HarnessOptions& options, std::ostream& out, std::ostream& err);
