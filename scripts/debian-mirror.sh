#!/usr/bin/env bash
# Prints the Debian mirror this machine's apt uses: the first non-security
# Debian source in apt's lists (one-line or deb822), else Debian's own.
set -euo pipefail
uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    sed -n -e 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' \
        -e 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\).*/\2/p' |
    grep -v -e security -e '^$' | grep -i debian | head -n 1 || true)
echo "${uri:-http://deb.debian.org/debian}"
