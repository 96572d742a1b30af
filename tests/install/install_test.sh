#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks that every file lands where a Linux desktop
# looks for it, and runs the installed program from another directory with a fresh home: it
# must find its factory lists and its sample document in the prefix it was installed to.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kivra-install-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
  cat "$scratch/install.log" >&2
  fail "cmake --install"
}

data="$prefix/share/kivra"
for f in bin/kivra share/kivra/kivra.ctg share/kivra/kivra.gun share/kivra/kivra.cnd \
         share/kivra/help/index.html share/kivra/samples/308-hunting.kvd \
         share/applications/org.kivra.Kivra.desktop share/mime/packages/kivra.xml \
         share/icons/hicolor/64x64/apps/kivra.png share/icons/hicolor/scalable/apps/kivra.svg; do
  [ -s "$prefix/$f" ] || fail "missing $prefix/$f"
done
[ -x "$prefix/bin/kivra" ] || fail "bin/kivra is not executable"

# The desktop entry names the program, the icon and the document type that the MIME file
# declares for *.kvd.
desktop="$prefix/share/applications/org.kivra.Kivra.desktop"
mime="$prefix/share/mime/packages/kivra.xml"
grep -qx 'Exec=kivra %F' "$desktop" || fail "desktop entry: Exec"
grep -qx 'Icon=kivra' "$desktop" || fail "desktop entry: Icon"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[ -n "$type" ] || fail "MIME file declares no type"
grep -q "^MimeType=.*$type;" "$desktop" || fail "desktop entry does not open $type"
grep -q '<glob pattern="\*\.kvd"/>' "$mime" || fail "MIME file: no *.kvd pattern"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
if command -v xmllint >/dev/null; then xmllint --noout "$mime" "$prefix/share/icons/hicolor/scalable/apps/kivra.svg"; fi

# Another current directory and a home of its own; no data folder named by the environment.
mkdir -p "$scratch/elsewhere" "$scratch/home"
cd "$scratch/elsewhere"
run() {
  env -u KIVRA_DATA_DIR -u XDG_DOCUMENTS_DIR HOME="$scratch/home" QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$scratch/home" "$prefix/bin/kivra" "$@"
}

run --list-records >"$scratch/list.txt" 2>"$scratch/list.err" || fail "--list-records: $(cat "$scratch/list.err")"
grep -qx "Factory lists: $scratch/elsewhere, else $data" "$scratch/list.txt" ||
  fail "the installed program looks elsewhere: $(head -1 "$scratch/list.txt")"
for kind in Cartridges:kivra.ctg Firearms:kivra.gun Conditions:kivra.cnd; do
  title=${kind%%:*}
  records=$(( $(wc -l <"$data/${kind#*:}") / 3 ))
  grep -qx "$title: $records factory, 0 user" "$scratch/list.txt" ||
    fail "$title: expected $records factory records, got: $(grep "^$title:" "$scratch/list.txt")"
done

run --report "$data/samples/308-hunting.kvd" >"$scratch/report.txt" || fail "--report of the sample"
grep -qx 'Firearm: Hunting Rifle, 3-9x Duplex' "$scratch/report.txt" || fail "sample report: firearm"
grep -q '^Range (yds): ' "$scratch/report.txt" || fail "sample report: table"

run --export-png "$data/samples/308-hunting.kvd" "$scratch/target.png" --mode target 2>/dev/null ||
  fail "--export-png of the sample"
[ "$(head -c 8 "$scratch/target.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the target picture is no PNG"
echo "installed into $prefix and ran from $scratch/elsewhere"
