#!/usr/bin/env python3
"""Every computing key of the arbitrary-precision calculator against gp, at 1,000 digits,
9,999 digits and 99,999 bits.

Whole process: numarix-replay computing and showing the value, against gp computing and printing
the same value, alternated run by run, the median of --runs wall times each. In process (with
--in-process): bench_precise_vs_gp times the model's key (the display text included) against
libpari evaluating and writing the value, alternated the same way.

Each row also checks the calculator's digits against gp's value at a tenth more precision (all
but the last few must agree), and --save/--compare keep the calculator's displays, so a change to
the routines can show that it changed no digit.

Usage: bench/precise/keys_table.py [--build build] [--runs 5] [--only REGEX] [--in-process]
                                   [--precisions 1000d,9999d,99999b] [--save F | --compare F]
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# The precision tokens of the calculator, and gp's settings for computing and for printing.
PRECISIONS = {
    "1000d": ("1,000 digits", ["digits:1000"], "default(realprecision, 1000)", 1000),
    "9999d": ("9,999 digits", ["digits:9999"], "default(realprecision, 9999)", 9999),
    "99999b": ("99,999 bits", ["digits:9999", "bits:99999"], "default(realbitprecision, 99999)",
               9999),
}


def read_rows(only):
    rows = []
    with open(os.path.join(HERE, "key_rows.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, before, timed, gp = line.rstrip("\n").split("\t")
            if only and not re.search(only, name):
                continue
            rows.append((name, before.split(), timed, gp))
    return rows


def gp_program(precision, expr, reference=False):
    _, _, compute, digits = PRECISIONS[precision]
    if reference:
        # The value the digits are checked against: gp with a tenth more precision, as its own
        # last digits are off where the argument loses it some (asin near 1, ln near 1).
        compute = re.sub(r"(\d+)\)$", lambda m: f"{int(m.group(1)) * 11 // 10})", compute)
    # (gp drops the rest of a line that changes its stack)
    return (f"default(parisizemax, 2^32)\n{compute}; x = {expr}; "
            f"default(realprecision, {digits}); print(x)\n")


def timed(command, **kwargs):
    start = time.perf_counter()
    done = subprocess.run(command, capture_output=True, text=True, **kwargs)
    seconds = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}\n{done.stderr}")
    return seconds, done.stdout


def significant(text):
    """The digits of a number text from the first nonzero one, and the decimal exponent of the
    first: "0.0123" and "1.23 E-2" give ("123", -2)."""
    t = text.strip().replace(" ", "").lstrip("-")
    exponent = 0
    m = re.match(r"^([0-9.]+)[eE]([-+]?[0-9]+)$", t)
    if m:
        t, exponent = m.group(1), int(m.group(2))
    if not re.match(r"^[0-9]*\.?[0-9]*$", t):
        return None
    whole, _, fraction = t.partition(".")
    digits = (whole + fraction).lstrip("0")
    leading = len(whole + fraction) - len((whole + fraction).lstrip("0"))
    return digits, exponent + len(whole) - leading - 1


def agreement(ours, theirs):
    a, b = significant(ours), significant(theirs)
    if a is None or b is None:
        return f"not compared ({ours[:20]!r} / {theirs[:20]!r})"
    if a[1] != b[1] and a[0][:8] != b[0][:8]:
        return f"VALUES DIFFER ({ours[:20]} / {theirs[:20]})"
    n = min(len(a[0]), len(b[0])) - 3
    if n > 0 and a[0][:n] != b[0][:n]:
        first = next(i for i in range(n) if a[0][i] != b[0][i])
        return f"DIGITS DIFFER from digit {first + 1}"
    return "same"


def in_process(build, precision, only, runs):
    binary = os.path.join(build, "bin", "bench_precise_vs_gp")
    if not os.access(binary, os.X_OK):
        sys.exit(f"no {binary}: build it first (libpari-dev)")
    command = [binary, "--precision", precision, "--runs", str(runs)]
    if only:
        command += ["--only", only]
    out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    times = {}
    for line in out.splitlines():
        name, ours, theirs = line.split("\t")
        times[name] = (float(ours), float(theirs))
    return times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", default="")
    parser.add_argument("--precisions", default="1000d,9999d,99999b")
    parser.add_argument("--in-process", action="store_true")
    parser.add_argument("--save")
    parser.add_argument("--compare")
    args = parser.parse_args()
    replay = os.path.join(args.build, "bin", "numarix-replay")
    if not os.access(replay, os.X_OK):
        sys.exit(f"no {replay}: build first")
    kept = json.load(open(args.compare)) if args.compare else {}
    saved = {}
    worst = (0.0, "")
    rows = read_rows(args.only)
    with tempfile.TemporaryDirectory() as folder:
        for precision in args.precisions.split(","):
            title, tokens, _, _ = PRECISIONS[precision]
            inner = in_process(args.build, precision, args.only, args.runs) if args.in_process \
                else {}
            print(f"\n### {title}\n")
            header = "| key | NUMARIX ms | gp ms | ratio |"
            if inner:
                header += " NUMARIX in process ms | gp in process ms | ratio |"
            print(header + " value |")
            print("|---" * (header.count("|") - 1 + 1) + "|")
            for name, before, key, expr in rows:
                script = os.path.join(folder, "row.gp")
                with open(script, "w") as f:
                    f.write(gp_program(precision, expr))
                ours, theirs = [], []
                for _ in range(args.runs):
                    seconds, shown = timed([replay, "precise", *tokens, *before, key])
                    ours.append(seconds)
                    seconds, printed = timed(["gp", "-q", "-f", script], stdin=subprocess.DEVNULL)
                    theirs.append(seconds)
                display = json.loads(shown)["display"]
                with open(script, "w") as f:
                    f.write(gp_program(precision, expr, reference=True))
                _, reference = timed(["gp", "-q", "-f", script], stdin=subprocess.DEVNULL)
                value = agreement(display, reference)
                if agreement(printed, reference) != "same":
                    value += " (gp's own digits differ at its precision)"
                key_name = f"{precision} {name}"
                saved[key_name] = display
                if key_name in kept and kept[key_name] != display:
                    value += "; CHANGED since the saved run"
                a, b = statistics.median(ours) * 1000, statistics.median(theirs) * 1000
                line = f"| {name} | {a:.1f} | {b:.1f} | {a / b:.2f} |"
                ratios = [(a / b, f"{title} {name}, whole process")]
                if inner:
                    ia, ib = inner[name]
                    line += f" {ia:.3f} | {ib:.3f} | {ia / ib:.2f} |"
                    ratios.append((ia / ib, f"{title} {name}, in process"))
                print(line + f" {value} |", flush=True)
                worst = max([worst] + ratios)
    print(f"\nworst ratio: {worst[0]:.2f} ({worst[1]})")
    if args.save:
        with open(args.save, "w") as f:
            json.dump(saved, f, indent=0, ensure_ascii=False)
    if args.compare:
        changed = [k for k in saved if k in kept and kept[k] != saved[k]]
        print(f"displays compared with {args.compare}: {len(changed)} changed of "
              f"{sum(k in kept for k in saved)}")


if __name__ == "__main__":
    main()
