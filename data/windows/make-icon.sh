#!/usr/bin/env bash
# Makes a Windows icon file from the program's SVG icon: make-icon.sh SVG ICO. Each size is
# rendered with rsvg-convert and kept as PNG inside the icon file, which Windows reads since
# Vista.
set -euo pipefail
svg=$1
ico=$2
sizes=(16 24 32 48 64 256)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A number as little-endian bytes: le VALUE BYTES.
le() {
    local value=$1 bytes=$2 i
    for ((i = 0; i < bytes; i++)); do
        printf "\\x$(printf %02x $(((value >> (8 * i)) & 0xFF)))"
    done
}

offset=$((6 + 16 * ${#sizes[@]}))
{
    le 0 2
    le 1 2 # an icon
    le ${#sizes[@]} 2
    for size in "${sizes[@]}"; do
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$scratch/$size.png"
        length=$(stat -c %s "$scratch/$size.png")
        le $((size % 256)) 1 # 256 is written as 0
        le $((size % 256)) 1
        le 0 1 # no palette
        le 0 1
        le 1 2  # colour planes
        le 32 2 # bits a pixel
        le "$length" 4
        le "$offset" 4
        offset=$((offset + length))
    done
    for size in "${sizes[@]}"; do
        cat "$scratch/$size.png"
    done
} >"$ico.part"
mv "$ico.part" "$ico"
