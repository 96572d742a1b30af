#!/usr/bin/env bash
# Makes the Debian package from a build and checks it without installing it: its control
# fields, lintian (no errors), the AppStream and desktop files it carries, and the program run
# from the package's files taken apart into a scratch root, on the sample it ships.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kivra-package-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(bash "$root/scripts/package.sh" "$scratch/dist" "$build") || fail "package.sh"
version=$(sed -n 's/^project(Kivra VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ "$(basename "$deb")" = "kivra_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "package name $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kivra ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
grep -q '<.*@.*>' <<<"$(field Maintainer)" || fail "Maintainer: $(field Maintainer)"
# The dependencies come from the program's libraries: Qt's widgets and the C++ runtime at least.
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libstdc++6 libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# Read whole before it is searched: grep -q leaving early would fail the pipe.
info=$(dpkg-deb --info "$deb")
grep -q '^ Description: ' <<<"$info" || fail "no description"

dpkg-deb -x "$deb" "$scratch/root"
pkg="$scratch/root/usr"
for f in bin/kivra share/kivra/kivra.ctg share/kivra/kivra.gun share/kivra/kivra.cnd \
         share/kivra/help/index.html share/kivra/samples/308-hunting.kvd \
         share/applications/org.kivra.Kivra.desktop share/mime/packages/kivra.xml \
         share/metainfo/org.kivra.Kivra.metainfo.xml share/icons/hicolor/scalable/apps/kivra.svg \
         share/icons/hicolor/64x64/apps/kivra.png share/man/man1/kivra.1.gz \
         share/doc/kivra/copyright share/doc/kivra/changelog.gz; do
  [ -s "$pkg/$f" ] || fail "the package lacks /usr/$f"
done
# Every file belongs to root.
contents=$(dpkg-deb --contents "$deb")
if awk '{print $2}' <<<"$contents" | grep -v '^root/root$' | grep -q .; then
  fail "files not owned by root"
fi

metainfo="$pkg/share/metainfo/org.kivra.Kivra.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo: no release $version"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.txt" 2>&1 ||
    { cat "$scratch/appstream.txt" >&2; fail "appstreamcli validate"; }
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$pkg/share/applications/org.kivra.Kivra.desktop" ||
    fail "desktop-file-validate"
fi
if command -v lintian >/dev/null; then
  # Errors fail the package; the warnings explained in the README are accepted.
  lintian --no-tag-display-limit "$deb" >"$scratch/lintian.txt" 2>&1 || true
  if grep -q '^E: ' "$scratch/lintian.txt"; then
    cat "$scratch/lintian.txt" >&2
    fail "lintian errors"
  fi
  cat "$scratch/lintian.txt"
fi

# The packaged program, run from where the package was taken apart, finds its own factory
# lists and reports its own sample.
mkdir -p "$scratch/home" "$scratch/elsewhere"
cd "$scratch/elsewhere"
env -u KIVRA_DATA_DIR HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/home" QT_QPA_PLATFORM=offscreen \
  "$pkg/bin/kivra" --report "$pkg/share/kivra/samples/308-hunting.kvd" >"$scratch/report.txt" ||
  fail "--report of the packaged sample"
grep -qx 'Firearm: Hunting Rifle, 3-9x Duplex' "$scratch/report.txt" || fail "report: firearm"
grep -q '^Range (yds): ' "$scratch/report.txt" || fail "report: table"
echo "package test passed: $(basename "$deb")"
