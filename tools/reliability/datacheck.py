"""Checks shared by the reliability drivers: every file of a data folder parses, and the progress
it holds."""
import json
import os
import re

TEMP = re.compile(r"\.json\.tmp-[A-Za-z0-9]{6}$")


def _no_duplicates(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise ValueError(f"member '{key}' given twice")
        seen[key] = value
    return seen


def parse_json(path):
    with open(path, "rb") as f:
        return json.loads(f.read().decode("utf-8"), object_pairs_hook=_no_duplicates)


def check_folder(folder):
    """Problems found: a record file (not a temporary or kept-aside file) that does not parse, an
    event-log line that does not parse, a log line that is not whole."""
    problems = []
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            if name.endswith(".json"):
                try:
                    parse_json(path)
                except (ValueError, UnicodeDecodeError) as e:
                    problems.append(f"{path}: {e}")
            elif name == "events.jsonl":
                with open(path, "rb") as f:
                    data = f.read()
                if data and not data.endswith(b"\n"):
                    problems.append(f"{path}: last line not whole")
                for n, line in enumerate(data.split(b"\n")[:-1] if data.endswith(b"\n") else data.split(b"\n")):
                    try:
                        json.loads(line.decode("utf-8"))
                    except (ValueError, UnicodeDecodeError) as e:
                        problems.append(f"{path}:{n + 1}: {e}")
            elif name == "huck.log":
                with open(path, "rb") as f:
                    data = f.read()
                for n, line in enumerate(data.split(b"\n")[:-1]):
                    if not line.startswith(b"[huck] "):
                        problems.append(f"{path}:{n + 1}: not a whole log line: {line[:80]!r}")
    return problems


def progress(folder):
    """(level, attempt, gameNumber) of the saved progress, or None when there is none."""
    path = os.path.join(folder, "data", "USER_DATA.json")
    if not os.path.exists(path):
        return None
    record = parse_json(path)
    return (record["level"], record["attempt"], record["gameNumber"])


def temp_files(folder):
    return [os.path.join(r, n) for r, _, fs in os.walk(folder) for n in fs if TEMP.search(n)]


def aside_files(folder):
    return [os.path.join(r, n) for r, _, fs in os.walk(folder) for n in fs if ".damaged-" in n]
