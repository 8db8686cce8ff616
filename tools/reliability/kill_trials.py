#!/usr/bin/env python3
"""Kill -9 trials: the bot plays headless in one data folder, and each trial kills it with SIGKILL at
a random moment. After every kill: every file of the folder parses, the saved progress never goes
back (nor below the last level the run reported passed), and the next start succeeds without finding
a damaged file.

    tools/reliability/kill_trials.py --huck build/release/huck --trials 1000 --work /tmp/kill-trials
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import datacheck  # noqa: E402

PASSED = re.compile(rb"^level (\d+): passed", re.M)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--huck", required=True)
    parser.add_argument("--trials", type=int, default=100)
    parser.add_argument("--work", required=True, help="emptied first; holds the data folder")
    parser.add_argument("--max-seconds", type=float, default=3.0, help="kill within this long after start")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    shutil.rmtree(args.work, ignore_errors=True)
    data = os.path.join(args.work, "data-folder")
    os.makedirs(args.work)
    unparsable = lost = failed_restarts = 0
    best = None  # the most progress seen so far
    for trial in range(1, args.trials + 1):
        before = datacheck.progress(data)
        child = subprocess.Popen(
            [args.huck, "--headless", "--autoplay", "--levels", "1000", "--seed", str(rng.randrange(1 << 30)),
             "--data-dir", data], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        os.set_blocking(child.stdout.fileno(), False)
        deadline = time.monotonic() + rng.uniform(0.0, args.max_seconds)
        out = b""
        while time.monotonic() < deadline and child.poll() is None:
            time.sleep(0.002)
            out += child.stdout.read() or b""
        child.send_signal(signal.SIGKILL)
        child.wait()
        out += child.stdout.read() or b""
        reported = [int(n) for n in PASSED.findall(out)]

        problems = datacheck.check_folder(data)
        if problems:
            unparsable += 1
            print(f"trial {trial}: unparsable: {problems}")
        now = datacheck.progress(data)
        floor = max([p for p in (before, best) if p is not None], default=None)
        if now is None and floor is not None:
            lost += 1
            print(f"trial {trial}: the saved progress is gone (was {floor})")
        elif now is not None:
            if floor is not None and any(a < b for a, b in zip(now, floor)):
                lost += 1
                print(f"trial {trial}: progress went back from {floor} to {now}")
            if reported and now[0] < max(reported):
                lost += 1
                print(f"trial {trial}: level {max(reported)} was passed but {now[0]} is saved")
            best = now

        restart = subprocess.run([args.huck, "--headless", "--frames", "10", "--data-dir", data],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        after = datacheck.progress(data)
        log = restart.stderr.decode("utf-8", "replace")
        if restart.returncode != 0 or "cannot be read" in log or datacheck.aside_files(data) or \
                (now is not None and after is not None and after[0] != now[0]):
            failed_restarts += 1
            print(f"trial {trial}: the next start failed (exit {restart.returncode}): {log.strip()[:500]}")
        if datacheck.temp_files(data):
            failed_restarts += 1
            print(f"trial {trial}: the next start left temporary files: {datacheck.temp_files(data)}")
        if trial % 50 == 0 or trial == args.trials:
            print(f"after {trial} trials: level {best[0] if best else '-'}, unparsable {unparsable}, "
                  f"lost progress {lost}, failed restarts {failed_restarts}", flush=True)
    print(f"kill -9 trials: {args.trials}; unparsable files: {unparsable}; lost progress: {lost}; "
          f"failed restarts: {failed_restarts}")
    return 0 if unparsable == lost == failed_restarts == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
