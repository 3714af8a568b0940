#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "$0")/tools/setup.sh"

install_packages "${packages[@]}"
build build brindlecove
exec "$project/build/brindlecove" "$@"
