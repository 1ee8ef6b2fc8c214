#!/usr/bin/env bash
# Installs the Debian packages the build needs; uses sudo when not root.
set -euo pipefail
PKGS=(build-essential cmake pkg-config
      libsdl2-dev libsdl2-ttf-dev libsqlite3-dev libbox2d-dev libbullet-dev
      libglm-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev
      libstb-dev libsndfile1-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-dejavu-core
      clang libclang-rt-dev)  # the fuzz targets: clang with its libFuzzer and sanitizer runtimes
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
