#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need. Quick when they
# are already there: apt is only called for what is missing.
set -euo pipefail

packages=(
  build-essential g++ lld cmake ninja-build ccache pkg-config git python3
  libbox2d-dev libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libstb-dev libfreetype-dev fonts-noto-core fonts-dejavu-core
  libicu-dev libcurl4-openssl-dev ca-certificates libssl-dev liblz4-dev
  libpugixml-dev nlohmann-json3-dev libcpp-httplib-dev
  rapidjson-dev  # a reference figure in the JSON benchmark only
  clang libclang-rt-14-dev  # the fuzz build of tools/fuzz.sh: clang 14 and its libFuzzer runtime
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
