#!/usr/bin/env bash
# No mutable state at namespace scope and no mutable function-local statics in
# src/: every piece of state belongs to an object that its owner passes on.
# The one kind allowed is what serialises calls into a library whose own
# state is process-wide (a lock, or the one thread that makes every call),
# marked "guards a library's process-wide state".
set -euo pipefail
src="$1"
found=0
# Variable definitions at the start of a line (namespace scope), not const.
if grep -rnE '^(static |inline |extern )?[A-Za-z_][A-Za-z0-9_:<>, ]*[ *&]+[a-zA-Z_][A-Za-z0-9_]*( *=[^=].*| *\{.*\})?;$' \
    "$src" --include='*.cpp' --include='*.h' |
    grep -vE ':[0-9]+:(using|class|struct|enum|namespace|typedef|friend|template|return) ' |
    grep -vE '\bconst(expr)?\b'; then
  found=1
fi
# Static variables inside functions or classes, not const.
if grep -rnE '^\s+static [^(]*(=|;|\{)' "$src" --include='*.cpp' --include='*.h' |
    grep -vE 'static (inline )?(constexpr|const)\b|static_assert|static_cast' |
    grep -vE "static (std::mutex|LibraryThread) [a-z][A-Za-z]*; // guards a library's process-wide state$"; then
  found=1
fi
if ((found)); then
  echo "mutable global state in $src (above)" >&2
  exit 1
fi
echo "no mutable global state in $src"
