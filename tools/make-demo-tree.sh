#!/usr/bin/env bash
# Makes a small demo Quake 2 tree for trying morvane without the game:
#   baseq2 with loose maps, pak0.pak holding map entries, a demo, a cinematic and configs;
#   the mod directory ctf with its own pack file; and a stand-in Quake2.exe script that shows
#   the arguments and working directory it was started with.
# usage: make-demo-tree.sh DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
root=$1
mkdir -p "$root/baseq2/maps" "$root/baseq2/demos" "$root/baseq2/video" "$root/ctf"

# Four little-endian bytes of a number, as printf escapes.
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) \
                $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }

# pak FILE NAME...: a pack file whose directory lists the names (each entry 8 bytes long).
pak() {
  local file=$1; shift
  local count=$# dirofs=$((12 + 8 * $#)) pos=12 name
  {
    printf 'PACK'; printf "$(le32 $dirofs)"; printf "$(le32 $((64 * count)))"
    for name in "$@"; do printf 'DATADATA'; done
    for name in "$@"; do
      printf '%s' "$name"; head -c $((56 - ${#name})) /dev/zero
      printf "$(le32 $pos)"; printf "$(le32 8)"
      pos=$((pos + 8))
    done
  } > "$file"
}

for m in base1 q2dm1 q2dm2; do printf 'IBSP' > "$root/baseq2/maps/$m.bsp"; done
pak "$root/baseq2/pak0.pak" maps/base2.bsp maps/base3.bsp maps/q2dm8.bsp pics/colormap.pcx \
    sound/world/amb1.wav
pak "$root/ctf/pak0.pak" maps/q2ctf1.bsp maps/q2ctf2.bsp
{ head -c 40 /dev/zero; printf '\001\000base1\r'; head -c 100 /dev/zero; } \
  > "$root/baseq2/demos/demo1.dm2"
printf 'CIN' > "$root/baseq2/video/idlog.cin"
printf 'bind TAB +scores\r\nname "Player"\r\n' > "$root/baseq2/custom.cfg"
printf 'exec custom.cfg\r\n' > "$root/baseq2/autoexec.cfg"

cat > "$root/Quake2.exe" <<'SCRIPT'
#!/bin/sh
# Stand-in for Quake 2: shows how it was started and keeps the last start in last-start.txt.
{
  echo "Quake2.exe started in: $(pwd)"
  echo "arguments ($#):"
  for a in "$@"; do echo "  [$a]"; done
} | tee "$(pwd)/last-start.txt"
SCRIPT
chmod +x "$root/Quake2.exe"
echo "demo Quake 2 tree made in $root"
