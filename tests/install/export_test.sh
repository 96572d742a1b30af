#!/usr/bin/env bash
# The picture and print commands of the built program: an export replaces its output only with
# a complete file (the old one survives a full disk), keeps the output's permissions, refuses
# an output that is no regular file or is the document itself, and every failure exits non-zero
# with its reason.
# Usage: export_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
kivra="$1/kivra"
sample="$2/res/samples/308-hunting.kvd"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kivra-export-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/home" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
cd "$scratch"

for kind in pdf png; do
  out="$scratch/out.$kind"
  "$kivra" --export-$kind "$sample" "$out" 2>err.txt || fail "--export-$kind: $(cat err.txt)"
  chmod 600 "$out"
  cp "$out" before
  # A file size limit stands in for a full disk: writes beyond it fail.
  ( trap '' XFSZ; ulimit -f 4; "$kivra" --export-$kind "$sample" "$out" 2>err.txt ) &&
    fail "--export-$kind reported success on a full disk"
  [ -s err.txt ] || fail "--export-$kind failed without a reason"
  cmp -s before "$out" || fail "--export-$kind damaged the old output on a full disk"
  "$kivra" --export-$kind "$sample" "$out" 2>err.txt || fail "--export-$kind again: $(cat err.txt)"
  [ "$(stat -c %a "$out")" = 600 ] || fail "--export-$kind changed the output's permissions"
  [ -z "$(ls "$scratch" | grep '\.tmp')" ] || fail "--export-$kind left a temporary file"

  mkfifo pipe.$kind
  timeout 20 "$kivra" --export-$kind "$sample" pipe.$kind 2>err.txt && fail "--export-$kind into a pipe"
  grep -q "not a regular file" err.txt || fail "--export-$kind into a pipe: $(cat err.txt)"
  [ -p pipe.$kind ] || fail "--export-$kind replaced the pipe"

  cp "$sample" doc.kvd
  "$kivra" --export-$kind doc.kvd doc.kvd 2>err.txt && fail "--export-$kind over its own document"
  cmp -s doc.kvd "$sample" || fail "--export-$kind wrote over its own document"
  grep -q "the document itself" err.txt || fail "--export-$kind over its document: $(cat err.txt)"
done

# Names are bytes: one that is not UTF-8 is read and written as it is, and a failed export
# to it leaves no temporary file behind.
name=$(printf 'caf\351')
cp "$sample" "$name.kvd"
for kind in pdf png; do
  "$kivra" --export-$kind "$name.kvd" "$name.$kind" 2>err.txt || fail "--export-$kind of $name.kvd: $(cat err.txt)"
  [ -s "$name.$kind" ] || fail "--export-$kind did not write $name.$kind"
  ( trap '' XFSZ; ulimit -f 4; "$kivra" --export-$kind "$name.kvd" "new$name.$kind" 2>err.txt ) &&
    fail "--export-$kind to new$name.$kind reported success on a full disk"
  [ -z "$(ls "$scratch" | grep -a '\.tmp')" ] || fail "--export-$kind to $name left a temporary file"
done

# A settings file that is a pipe is set aside with a message; the export does not wait for it.
mkdir -p "$HOME/.config/Telvaro"
mkfifo "$HOME/.config/Telvaro/Kivra.conf"
timeout 20 "$kivra" --export-png "$sample" settings.png 2>err.txt || fail "--export-png with a pipe for settings: $(cat err.txt)"
grep -q "is not a regular file" err.txt || fail "a pipe for settings was not told: $(cat err.txt)"
[ -p "$HOME/.config/Telvaro/Kivra.conf" ] || fail "the settings pipe was replaced"
rm "$HOME/.config/Telvaro/Kivra.conf"

"$kivra" --export-png "$sample" big.png --size 4294967396x100 2>err.txt && fail "--size 4294967396x100 taken"
[ ! -e big.png ] || fail "--size 4294967396x100 wrote a picture"

# Without a printer set up, printing says so.
if [ -z "$(lpstat -a 2>/dev/null)" ]; then
  "$kivra" --print "$sample" 2>err.txt && fail "--print without a printer"
  grep -q "no printer is set up" err.txt || fail "--print: $(cat err.txt)"
  "$kivra" --print-to nosuch "$sample" 2>err.txt && fail "--print-to an unknown printer"
  grep -q "no printer named nosuch" err.txt || fail "--print-to: $(cat err.txt)"
fi
# A huge saved main window is no size for a picture.
mkdir -p "$HOME/.config/Telvaro"
printf '[Settings]\nWinLeft=0\nWinTop=0\nWinRight=100000\nWinBottom=100000\n' >"$HOME/.config/Telvaro/Kivra.conf"
timeout 60 "$kivra" --export-png "$sample" window.png --size 640x480 2>err.txt ||
  fail "--export-png with a huge saved window: $(cat err.txt)"
rm "$HOME/.config/Telvaro/Kivra.conf"

# Record names with terminal escapes reach standard output as text only.
cp "$sample" escape.kvd
at=$(grep -boa 'Hunting Rifle' escape.kvd | head -1 | cut -d: -f1)
[ -n "$at" ] || fail "the sample's firearm name is not where this test looks"
printf 'X\033]0;owned\007\033[2J' | dd of=escape.kvd bs=1 seek="$at" conv=notrunc 2>/dev/null
"$kivra" --report escape.kvd >report.txt 2>err.txt || fail "--report of a named escape: $(cat err.txt)"
grep -q 'owned' report.txt || fail "--report lost the name"
! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' report.txt || fail "--report wrote control characters"
mkdir -p "$HOME/Documents/Halvex"
printf 'Evil\033]0;x\007\n1.5 10 1\n\n' >"$HOME/Documents/Halvex/user.gun"
env -u XDG_DOCUMENTS_DIR "$kivra" --list-records >list.txt 2>err.txt || fail "--list-records: $(cat err.txt)"
grep -q 'Evil' list.txt || fail "--list-records lost the user's firearm"
! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' list.txt || fail "--list-records wrote control characters"

# The units of a picture are those of --units, customary without it, whatever the window
# program's saved setting.
"$kivra" --export-png "$sample" customary.png 2>err.txt || fail "--export-png: $(cat err.txt)"
"$kivra" --export-png "$sample" metric.png --units metric 2>err.txt ||
  fail "--export-png --units metric: $(cat err.txt)"
cmp -s customary.png metric.png && fail "--units metric drew the customary picture"
mkdir -p "$HOME/.config/Telvaro"
printf '[Settings]\nUnits=1\n' >"$HOME/.config/Telvaro/Kivra.conf"
"$kivra" --export-png "$sample" saved.png 2>err.txt || fail "--export-png: $(cat err.txt)"
cmp -s customary.png saved.png || fail "--export-png followed the saved units setting"
"$kivra" --export-png "$sample" saved-metric.png --units metric 2>err.txt ||
  fail "--export-png --units metric: $(cat err.txt)"
cmp -s metric.png saved-metric.png || fail "--export-png --units metric differs with the setting"
rm "$HOME/.config/Telvaro/Kivra.conf"

echo "export commands: ok"
