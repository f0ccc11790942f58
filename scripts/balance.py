#!/usr/bin/env python3
"""Plays many seeded matches with `touchline sim` at each difficulty, side by side, and prints the
balance figures: results, goals, shots, keepers' saves and dives, passes, tackles, possession.

    scripts/balance.py [--touchline build/release/app/touchline] [--seeds 50] [--jobs 8]
                       [--difficulty 0 0.5 1]
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile


def play(touchline, seed, difficulty, folder):
    events = os.path.join(folder, f"d{difficulty}_s{seed}.jsonl")
    subprocess.run([touchline, "sim", "--seed", str(seed), "--difficulty", str(difficulty), "--events", events],
                   check=True, stdout=subprocess.DEVNULL)
    with open(events) as f:
        last = [json.loads(line) for line in f][-1]
    if last.get("event") != "result":
        raise RuntimeError(f"seed {seed} at difficulty {difficulty} has no result line")
    return last


def report(difficulty, results):
    n = len(results)
    total = lambda side, key: sum(r[side][key] for r in results)
    wins = sum(r["score"][0] > r["score"][1] for r in results)
    losses = sum(r["score"][0] < r["score"][1] for r in results)
    print(f"difficulty {difficulty}: {n} matches")
    print(f"  home won {wins}, drew {n - wins - losses}, lost {losses}")
    print(f"  goals for {sum(r['score'][0] for r in results)}, against {sum(r['score'][1] for r in results)}")
    for side, keeper in (("home", "away"), ("away", "home")):
        passes = total(side, "passes")
        reached = total(side, "passes_received")
        print(f"  {side}: {total(side, 'shots')} shots, {passes} passes ({reached} reached a team-mate, "
              f"{100.0 * reached / max(passes, 1):.0f}%), {total(side, 'tackles')} tackles")
    for side in ("home", "away"):
        dives = total(side, "dives")
        kept = total(side, "dives_kept_out")
        print(f"  {side} keeper: {total(side, 'saves')} saves, {dives} dives, "
              f"{kept} of them kept the ball out ({100.0 * kept / max(dives, 1):.0f}%)")
    possession = sum(r["possession_home"] for r in results) / n
    print(f"  home possession {100.0 * possession:.0f}%")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--touchline", default="build/release/app/touchline")
    parser.add_argument("--seeds", type=int, default=50)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--difficulty", type=float, nargs="+", default=[0.0, 0.5, 1.0])
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder, \
            concurrent.futures.ThreadPoolExecutor(max_workers=min(args.jobs, 8)) as pool:
        for difficulty in args.difficulty:
            runs = [pool.submit(play, args.touchline, seed, difficulty, folder) for seed in range(1, args.seeds + 1)]
            report(difficulty, [r.result() for r in runs])
    return 0


if __name__ == "__main__":
    sys.exit(main())
