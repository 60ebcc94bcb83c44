#!/usr/bin/env python3
"""Cold start of the real program: from starting the process to the first paint of the list
with its rows, under Xvfb, with the full book (device and PC fax file) against an empty one.

    bench/views/coldstart.py [--build build] [runs]

Starts its own Xvfb on a free display number and two simulators on loopback, and stops them at
the end. Each run is a fresh process with fresh settings; full and empty starts alternate so that
both see the same load; the first round is a warm-up (file and font caches). The program says when the list is painted through its logging
category abe.startup (QT_LOGGING_RULES="abe.startup.info=true").
"""
import argparse
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise SystemExit("no free X display number")


def wait_for(path, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if os.path.exists(path):
            return True
        time.sleep(0.02)
    return False


def wait_port(address, port, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            with socket.create_connection((address, port), timeout=0.2):
                return True
        except OSError:
            time.sleep(0.02)
    return False


def start_once(program, args, env, timeout=30):
    """Seconds from the process start to the list's first paint; the process is stopped then."""
    start = time.monotonic()
    proc = subprocess.Popen([program] + args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            text=True)
    painted = None
    try:
        for line in proc.stderr:
            if "list painted" in line:
                painted = time.monotonic() - start
                rows = line.strip().rsplit(":", 1)[-1]
                break
            if time.monotonic() - start > timeout:
                break
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    if painted is None:
        raise SystemExit(f"{program} {' '.join(args)}: no first paint reported")
    return painted, rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("runs", nargs="?", type=int, default=15)
    opts = parser.parse_args()
    bindir = os.path.abspath(os.path.join(opts.build, "bin"))
    program = os.path.join(bindir, "address-book-editor")
    prepare = os.path.abspath(os.path.join(opts.build, "bench", "views", "bench_views"))
    for f in (program, prepare, os.path.join(bindir, "zpdn41-sim")):
        if not os.access(f, os.X_OK):
            raise SystemExit(f"missing {f}: build address-book-editor, bench_views and zpdn41-sim")

    work = tempfile.mkdtemp(prefix="abe-coldstart-")
    procs = []
    try:
        display = free_display()
        xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(xvfb)
        if not wait_for(f"/tmp/.X11-unix/X{display}"):
            raise SystemExit("Xvfb did not start")

        net = 1 + os.getpid() % 250
        port = 20000 + (os.getpid() + 7) % 20000
        addresses = {"full": f"127.76.{net}.1", "empty": f"127.76.{net}.2"}
        for name, address in addresses.items():
            sim_dir = os.path.join(work, "sim-" + name)
            os.makedirs(sim_dir)
            sim = subprocess.Popen([os.path.join(bindir, "zpdn41-sim"), "--address", address, "--port", str(port),
                                    "--snmp-port", "0", "--control", os.path.join(sim_dir, "control"),
                                    "--usb-socket", os.path.join(sim_dir, "usb")],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            procs.append(sim)
            if not wait_port(address, port):
                raise SystemExit(f"simulator on {address}:{port} did not start")

        files = {"full": os.path.join(work, "full.sad"), "empty": os.path.join(work, "empty.sad")}
        env = dict(os.environ, ABIFLINK_PORT=str(port), HOME=os.path.join(work, "prepare"))
        os.makedirs(env["HOME"])
        subprocess.run([prepare, "prepare", addresses["full"], files["full"], files["empty"]], env=env, check=True,
                       stdout=subprocess.DEVNULL)

        times = {"full": [], "empty": []}
        rows = {}
        # One home folder for all runs, so that caches outside the program (fonts) are as warm as
        # on a used desktop; the program's own settings start fresh every time.
        home = os.path.join(work, "home")
        os.makedirs(home)
        for i in range(opts.runs + 1):
            for name in ("full", "empty"):
                config = os.path.join(work, f"config-{name}-{i}")
                runtime = os.path.join(work, f"run-{name}-{i}")
                os.makedirs(config)
                os.makedirs(runtime, mode=0o700)
                env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "XDG_", "WAYLAND"))}
                env.update(DISPLAY=f":{display}", QT_QPA_PLATFORM="xcb", HOME=home, XDG_RUNTIME_DIR=runtime,
                           XDG_CONFIG_HOME=config, ABIFLINK_PORT=str(port),
                           QT_LOGGING_RULES="abe.startup.info=true")
                seconds, rows[name] = start_once(program, ["-NET", addresses[name], files[name]], env)
                if i > 0:  # the first round warms the file cache
                    times[name].append(seconds * 1000)
        for name in ("full", "empty"):
            t = sorted(times[name])
            print(f"start-up to first paint, {name:5} book ({rows[name].strip():>10}): n={len(t)}  "
                  f"median {statistics.median(t):7.1f} ms  min {t[0]:7.1f} ms  max {t[-1]:7.1f} ms")
        print(f"full / empty (medians): {statistics.median(times['full']) / statistics.median(times['empty']):.2f}")
    finally:
        for p in reversed(procs):
            p.terminate()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
