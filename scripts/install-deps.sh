#!/usr/bin/env bash
# Installs what building, running and testing Lorvane needs on Debian 12.
# Quick when everything is present: apt is only asked when a package is missing.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config clang-format ccache
  libical-dev libicu-dev python3-icalendar
  libqpdf-dev liblcms2-dev libjpeg-dev qpdf
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n libqt6svg6 libgl-dev
  qt6-image-formats-plugins libheif-dev libheif1 libexif-dev liblcms2-dev libjpeg-dev
  fontconfig fonts-liberation2 fonts-wine fonts-dejavu-core tzdata
  cups cups-client cups-bsd cups-ipp-utils printer-driver-cups-pdf ghostscript poppler-utils
  xvfb xauth desktop-file-utils shared-mime-info
  dpkg-dev file lintian appstream groff-base man-db
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=300 update -qq
  apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
fi

"$(dirname "$0")/install-fonts.sh"
