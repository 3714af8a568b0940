#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "$0")/tools/setup.sh"

install_packages "${packages[@]}"
build build brindlecove
build build walkthroughs || echo "Some walkthroughs could not be made; the game goes without them." >&2
exec "$project/build/brindlecove" "$@"
