#!/usr/bin/env bash
# Checks that every object the ARM build compiled from the project's own sources is marked ARMv4T and holds
# no instruction newer than ARMv4T, the console's ARM920T: none of ARMv5T/v5TE's (blx, clz, ldrd, strd, pld,
# bkpt, the saturating and the 16-bit multiplies), of ARMv6/v7's or of a floating-point unit's. The v4 long
# multiplies (smull, umull, smlal, umlal) are fine.
#   usage: scripts/check-armv4t.sh <ARM build folder>
set -euo pipefail
build="${1:?usage: scripts/check-armv4t.sh <ARM build folder>}"
triplet="${VELLUM_ARM_TRIPLET:-arm-linux-gnueabi}"
readelf="$triplet-readelf"
objdump="$triplet-objdump"

cond='(eq|ne|cs|hs|cc|lo|mi|pl|vs|vc|hi|ls|ge|lt|gt|le|al)?'
newer="^((blx|clz|ldrd|strd|pld|bkpt|qadd|qsub|qdadd|qdsub|smla[bt][bt]|smlaw[bt]|smlal[bt][bt]|smul[bt][bt]|smulw[bt]"
newer+="|ldrex[bhd]?|strex[bhd]?|clrex|rev|rev16|revsh|rbit|[su]xt[ab]?(b|h|b16)|sel|[su]sat(16)?|pkh(bt|tb)"
newer+="|umaal|movw|movt|[su]bfx|bfi|bfc|mls|[su]div|dmb|dsb|isb|sev|wfe|wfi|yield|cps[a-z]*|setend|srs[a-z]*|rfe[a-z]*"
newer+="|v[a-z0-9.]+)$cond)$"

objects=()
while IFS= read -r -d '' object; do objects+=("$object"); done < <(
  find "$build" -path "$build/sysroot" -prune -o -path '*/CMakeFiles/[0-9]*' -prune -o \
    -path '*/CMakeFiles/*.dir/*' -name '*.o' -print0)
[ ${#objects[@]} -gt 0 ] || { echo "no objects under $build"; exit 1; }

failures=0
for object in "${objects[@]}"; do
  arch="$("$readelf" -A "$object" | awk -F': *' '/Tag_CPU_arch:/{ print $2 }')"
  if [ "$arch" != "v4T" ]; then
    echo "$object: marked ${arch:-nothing}, not v4T"
    failures=$((failures + 1))
  fi
  found="$("$objdump" -d --no-show-raw-insn "$object" | awk -F'\t' 'NF >= 2 { split($2, word, " "); print word[1] }' \
    | grep -E "$newer" | sort | uniq -c | tr -s ' ' | tr '\n' ' ' || true)"
  if [ -n "$found" ]; then
    echo "$object: instructions newer than ARMv4T:$found"
    failures=$((failures + 1))
  fi
done
echo "${#objects[@]} objects checked, $failures faults"
[ "$failures" -eq 0 ]
