#!/usr/bin/env python3
"""Simulated power cuts: huck_power_cut plays in one data folder until a random step of the file
layer and loses what had not been flushed; then the real game starts from what is left. After each
cut: the file being saved holds its old content or (only when its rename was through) its new
content, never a torn one; every other record parses; progress never goes back; the next start
finds no damaged file, sweeps the temporary files, and keeps the level.

    tools/reliability/power_cuts.py --cut build/release/huck_power_cut --huck build/release/huck \\
        --trials 1000 --work /tmp/power-cuts
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import datacheck  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cut", required=True, help="the huck_power_cut tool")
    parser.add_argument("--huck", required=True)
    parser.add_argument("--trials", type=int, default=100)
    parser.add_argument("--work", required=True, help="emptied first; holds the data folder")
    parser.add_argument("--max-step", type=int, default=1500, help="cut within this many file steps")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    shutil.rmtree(args.work, ignore_errors=True)
    data = os.path.join(args.work, "data-folder")
    note_path = os.path.join(args.work, "note.json")
    os.makedirs(args.work)
    torn = lost = failed_restarts = no_cut = 0
    kinds = {}
    best = None
    for trial in range(1, args.trials + 1):
        if os.path.exists(note_path):
            os.remove(note_path)
        before = datacheck.progress(data)
        step = rng.randint(1, args.max_step)
        run = subprocess.run([args.cut, data, str(step), str(rng.randrange(1 << 30)), note_path],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if not os.path.exists(note_path):
            no_cut += 1
            print(f"trial {trial}: no cut at step {step} (exit {run.returncode}): {run.stderr[-300:]!r}")
            continue
        with open(note_path) as f:
            note = json.load(f)
        kinds[note["what"].split(" to ")[0]] = kinds.get(note["what"].split(" to ")[0], 0) + 1

        # The file being saved: its old content, or the new one once renamed.
        allowed = [note["old"]] + ([note["new"]] if note["new"] is not None else [])
        try:
            with open(note["path"], "rb") as f:
                now_bytes = f.read().decode("utf-8", "replace")
        except FileNotFoundError:
            now_bytes = None
        if now_bytes not in allowed:
            torn += 1
            print(f"trial {trial}: {note['path']} is neither its old nor its new content after: {note}")
        problems = datacheck.check_folder(data)
        if problems:
            torn += 1
            print(f"trial {trial}: unparsable: {problems}")

        now = datacheck.progress(data)
        floor = max([p for p in (before, best) if p is not None], default=None)
        if note["path"].endswith("/USER_DATA.json"):
            # The change being saved when the power went may be lost; the one before it may not.
            floor = None
            if note["old"] is not None:
                old = json.loads(note["old"])
                floor = (old["level"], old["attempt"], old["gameNumber"])
        if floor is not None and (now is None or any(a < b for a, b in zip(now, floor))):
            lost += 1
            print(f"trial {trial}: progress went back from {floor} to {now}")
        best = now if now is not None else best

        restart = subprocess.run([args.huck, "--headless", "--frames", "10", "--data-dir", data],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        log = restart.stderr.decode("utf-8", "replace")
        after = datacheck.progress(data)
        if restart.returncode != 0 or "cannot be read" in log or datacheck.aside_files(data) or \
                datacheck.temp_files(data) or (now is not None and after is not None and after[0] != now[0]):
            failed_restarts += 1
            print(f"trial {trial}: the next start failed (exit {restart.returncode}): {log.strip()[:500]}")
        if trial % 50 == 0 or trial == args.trials:
            print(f"after {trial} cuts: level {best[0] if best else '-'}, torn {torn}, lost {lost}, "
                  f"failed restarts {failed_restarts}, runs ended before the cut {no_cut}", flush=True)
    print(f"power cuts: {args.trials}; torn saves: {torn}; lost progress: {lost}; failed restarts: "
          f"{failed_restarts}; runs ended before the cut: {no_cut}; cuts by kind: {kinds}")
    return 0 if torn == lost == failed_restarts == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
