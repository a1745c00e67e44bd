#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, when any is missing.
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core
          fonts-liberation libqt6svg6 darkplaces-server util-linux xdg-utils
          desktop-file-utils shared-mime-info libglib2.0-bin appstream mandoc file dpkg-dev)
exec "$(dirname "$0")/install-missing.sh" "${packages[@]}"
