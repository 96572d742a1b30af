#!/usr/bin/env bash
# Makes the Debian package kivra_<version>_<arch>.deb from a build of the program: installs the
# build into a staging root under /usr, strips the program, adds the man page, copyright and
# changelog, finds the package's dependencies from the program's libraries (dpkg-shlibdeps) and
# builds the archive with files owned by root.
# Usage: scripts/package.sh [OUT_DIR] [BUILD_DIR]
#   OUT_DIR    where the .deb is written (default: dist/)
#   BUILD_DIR  an existing build of the window program (default: a release build in build-pkg/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)
build=${2:-}
if [ -z "$build" ]; then
  build="$root/build-pkg"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVRA_BENCH=OFF >/dev/null
  cmake --build "$build" --target kivra -j "$(nproc 2>/dev/null || echo 2)"
fi
build=$(cd "$build" && pwd)

version=$(sed -n 's/^project(Kivra VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "package.sh: no version in CMakeLists.txt" >&2; exit 1; }
arch=$(dpkg --print-architecture)

work=$(mktemp -d "${TMPDIR:-/tmp}/kivra-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

# The program without its debugging sections, as Debian ships programs.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage/usr/bin/kivra"

doc="$stage/usr/share/doc/kivra"
mkdir -p "$doc"
install -m 0644 "$root/res/debian/copyright" "$doc/copyright"
date=$(date -R -u -d "@${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)}")
sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/$date/" "$root/res/debian/changelog" |
  gzip -9n >"$doc/changelog.gz"
gzip -9n "$stage/usr/share/man/man1/kivra.1"

# Every directory 0755, every file 0644 but the program.
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage/usr/bin/kivra"

# The dependencies, from the shared libraries the program is linked with.
mkdir -p "$work/src/debian"
printf 'Source: kivra\n\nPackage: kivra\nArchitecture: any\n' >"$work/src/debian/control"
depends=$(cd "$work/src" && dpkg-shlibdeps -O "$stage/usr/bin/kivra" 2>"$work/shlibdeps.err" |
  sed -n 's/^shlibs:Depends=//p') || { cat "$work/shlibdeps.err" >&2; exit 1; }
[ -n "$depends" ] || { echo "package.sh: dpkg-shlibdeps found no dependencies" >&2; exit 1; }

mkdir -p "$stage/DEBIAN"
size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
cat >"$stage/DEBIAN/control" <<CONTROL
Package: kivra
Version: $version
Architecture: $arch
Maintainer: The Kivra developers <developers@kivra.org>
Installed-Size: $size
Depends: $depends
Section: science
Priority: optional
Homepage: https://kivra.org/
Description: exterior-ballistics calculator for rifle and pistol shooters
 Kivra computes a bullet's path from its cartridge, firearm and shooting
 conditions, with a closed-form zone model or a point-mass flight through
 standard drag tables, and shows it as a table over ten values of a chosen
 quantity, as graphs, or as a simulated target with randomised shots and the
 share of hits.
 .
 It ships with lists of factory cartridges, firearms and conditions, keeps the
 user's own records beside them, and has calculators that derive a ballistic
 coefficient, a muzzle velocity, a sight angle or a velocity spread from
 measurements at the range. Documents can be printed, exported as PDF or PNG,
 and reported as text on the command line.
CONTROL
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

deb="$out/kivra_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
