#!/usr/bin/env bash
# Plays the same seeded matches with two builds of `touchline` and compares their event logs, so
# that a change meant to leave the match alone (a faster physics step, say) can show it does.
#
#   scripts/compare-sim-logs.sh BEFORE AFTER [FIRST_SEED LAST_SEED] [TOLERANCE]
#
# BEFORE and AFTER are `touchline` executables. Seeds 1 to 20 unless given. With no TOLERANCE the
# logs must be byte for byte the same. With a TOLERANCE in seconds, a log that differs is still
# accepted when it has the same events in the same order with the same values, except the times
# ("t" and "frame"), which may move by at most TOLERANCE seconds (a frame is 1/60 s); every such
# difference is printed. Exits non-zero when any seed differs beyond that.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
before=$1
after=$2
first=${3:-1}
last=${4:-20}
tolerance=${5:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # binary seed out
  "$1" sim --seed "$2" --events "$3" >/dev/null
}

# Field-by-field comparison of two logs; times may differ by the tolerance.
compare_within() {  # a b tolerance
  python3 - "$1" "$2" "$3" <<'EOF'
import json, sys
a_path, b_path, tol = sys.argv[1], sys.argv[2], float(sys.argv[3])
a = [json.loads(l) for l in open(a_path)]
b = [json.loads(l) for l in open(b_path)]
worst = 0.0
for i in range(max(len(a), len(b))):
    if i >= len(a) or i >= len(b):
        print(f"  line {i + 1}: one log ends early ({len(a)} against {len(b)} lines)")
        sys.exit(1)
    ea, eb = dict(a[i]), dict(b[i])
    ta, tb = ea.pop("t", 0.0), eb.pop("t", 0.0)
    fa, fb = ea.pop("frame", 0), eb.pop("frame", 0)
    if ea != eb:
        print(f"  line {i + 1}: {a[i]} became {b[i]}")
        sys.exit(1)
    shift = max(abs(ta - tb), abs(fa - fb) / 60.0)
    if shift > 0:
        print(f"  line {i + 1}: {ea.get('event')} moved by {shift:.3f} s (frame {fa} -> {fb})")
    worst = max(worst, shift)
if worst > tol:
    print(f"  largest shift {worst:.3f} s is over {tol} s")
    sys.exit(1)
EOF
}

failed=0
for seed in $(seq "$first" "$last"); do
  play "$before" "$seed" "$work/before_$seed.jsonl"
  play "$after" "$seed" "$work/after_$seed.jsonl"
  if cmp -s "$work/before_$seed.jsonl" "$work/after_$seed.jsonl"; then
    echo "seed $seed: identical"
  elif [[ -n "$tolerance" ]] && compare_within "$work/before_$seed.jsonl" "$work/after_$seed.jsonl" "$tolerance"; then
    echo "seed $seed: same events, times within $tolerance s"
  else
    echo "seed $seed: DIFFERENT"
    [[ -z "$tolerance" ]] && diff "$work/before_$seed.jsonl" "$work/after_$seed.jsonl" | head -5 || true
    failed=1
  fi
done
exit $failed
