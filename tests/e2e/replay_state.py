"""The final gameplay state of a recorded headless run, and its digest. Usage:
  replay_state.py show KIND REPORT             prints the run's state and its digest
  replay_state.py check KIND REPORT RECORDED   fails, naming both digests and the fields that
                                               changed, unless RECORDED holds this digest
  replay_state.py record KIND REPORT RECORDED  stores the state and its digest in RECORDED
KIND is "endless" (an endless run) or "level" (a level race). The state is a fixed list of
report fields that describe the game: wall time, folder paths, log counts and screen texts stay
out, so only a change in how the game plays changes the digest. Floats are rounded to three
decimals so a last-bit difference in printing never does. A field the report no longer has is
an error, not a silent gap in the state.
"""
import hashlib
import json
import sys

FIELDS = {
    "endless": {
        "": ["scene", "frames", "simulatedSeconds"],
        "save": ["Coins"],
        "endless": ["state", "runEnded", "timeLeft", "hitsLeft", "coinsEarned", "bolts",
                    "boosterLeft", "magnetLeft", "distance", "speedKmh", "checkpointsPassed",
                    "balance"],
        "traffic": ["carsCreated", "carsActive", "nearestCarOffsetZ", "farthestCarOffsetZ"],
    },
    "level": {
        "": ["scene", "frames", "simulatedSeconds"],
        "save": ["Coins"],
        "level": ["state", "levelIndex", "levelNumber", "car", "health", "collectedCoins",
                  "levelReward", "coins", "nextLevelUnlocked"],
        # stateHash covers every car's position and rotation and its checkpoint counts.
        "race": ["state", "raceType", "laps", "countdown", "time", "lap", "position",
                 "finishedPlace", "racers", "stateHash"],
    },
}


def rounded(value):
    if isinstance(value, float):
        return round(value, 3) + 0.0  # + 0.0 folds -0.0 into 0.0
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def state(kind, report):
    out = {}
    for section, keys in FIELDS[kind].items():
        source = report.get(section) if section else report
        if not isinstance(source, dict):
            raise KeyError(f"the report has no \"{section}\" section")
        for key in keys:
            if key not in source:
                raise KeyError(f"the report has no {section or 'top-level'} field \"{key}\"")
            out[f"{section}.{key}" if section else key] = rounded(source[key])
    return out


def digest(state_fields):
    text = json.dumps(state_fields, sort_keys=True, separators=(",", ":"))
    return hashlib.sha256(text.encode()).hexdigest()


def load_recorded(path):
    try:
        with open(path) as f:
            return json.load(f)
    except FileNotFoundError:
        return {}


def show(fields, key):
    return json.dumps(fields[key], sort_keys=True) if key in fields else "(absent)"


def differences(recorded, current):
    keys = sorted(set(recorded) | set(current))
    return [f"  {k}: {show(recorded, k)} -> {show(current, k)}"
            for k in keys if recorded.get(k) != current.get(k)]


def main(argv):
    command, args = (argv[1], argv[2:]) if len(argv) > 1 else ("", [])
    want = {"show": 2, "check": 3, "record": 3}
    if want.get(command) != len(args) or args[0] not in FIELDS:
        print(__doc__, file=sys.stderr)
        return 2
    kind, report_path = args[0], args[1]
    with open(report_path) as f:
        report = json.load(f)
    try:
        fields = state(kind, report)
    except KeyError as e:
        print(f"replay_state.py: {e.args[0]}", file=sys.stderr)
        return 1
    current = digest(fields)
    if command == "show":
        print(json.dumps(fields, sort_keys=True))
        print(current)
        return 0
    recorded_path = args[2]
    recorded = load_recorded(recorded_path)
    if command == "record":
        recorded[kind] = {"digest": current, "state": fields}
        with open(recorded_path, "w") as f:
            json.dump(recorded, f, indent=2, sort_keys=True)
            f.write("\n")
        print(f"{kind}: recorded {current}")
        return 0
    entry = recorded.get(kind, {})
    if entry.get("digest") == current:
        print(f"{kind}: final state {current} as recorded")
        return 0
    print(f"{kind}: the final state differs from the recorded one", file=sys.stderr)
    print(f"  recorded   {entry.get('digest', '(none)')}", file=sys.stderr)
    print(f"  this build {current}", file=sys.stderr)
    print("\n".join(differences(entry.get("state", {}), fields)), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
