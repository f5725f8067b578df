#!/bin/sh
# Installs the build into a scratch prefix and checks that the game would
# appear in a desktop's application menu: the program, the desktop entry and
# AppStream metadata (each passed through its validator), and the icon at
# every size of the hicolor theme.
#   check_install.sh BUILD_DIR APP_ID
# Exits 77 (skipped) when neither validator is installed.
set -eu
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
need() {
    if [ ! -s "$prefix/$1" ]; then
        echo "not installed: $1"
        fail=1
    fi
}
need bin/vexley
need "share/applications/$id.desktop"
need "share/metainfo/$id.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
    need "share/icons/hicolor/${size}x${size}/apps/$id.png"
done

validators=0
if command -v desktop-file-validate >/dev/null 2>&1; then
    validators=$((validators + 1))
    # The validator prints every hint and warning; clean means no output.
    report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || fail=1
    if [ -n "$report" ]; then
        echo "$report"
        fail=1
    fi
else
    echo "desktop-file-validate is not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    validators=$((validators + 1))
    appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" || fail=1
else
    echo "appstreamcli is not installed: AppStream metadata not validated"
fi

if [ "$fail" -ne 0 ]; then
    exit 1
fi
if [ "$validators" -eq 0 ]; then
    exit 77
fi
echo "installed and valid"
