#!/usr/bin/env python3
"""Benchmark of the window host: a measurement, not a test (CI does not run it).

Run through scripts/benchmark.sh, which installs what it needs and starts a
virtual X server when there is no display. Measures, on the programs of a
build folder:
  - start to first frame, and a program switch (kinet -> kinet1);
  - CPU of the idle menu, of one or two animations of each animated program
    (each checked, by captures just before and just after, to be moving), of
    chromix while an object is dragged, and of VAPRO's steam engine in the
    window and then full screen (Alt+Enter: without a window manager the
    window spans the screen);
  - 200 rapid captures of KINET5's orbit, each checked for the satellite;
  - simrun's speed per program, in virtual seconds per second.
Times on screen are seen with xwd, so they include the capture's own time
(50 to 150 ms); where the window host logs its frames (SCIENCES_FRAME_LOG) the
exact figure from the log is given beside. A figure with a goal says whether
it meets it.
"""
import argparse
import math
import operator
import os
import re
import statistics
import struct
import subprocess
import sys
import tempfile
import time

TICK = os.sysconf("SC_CLK_TCK")


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw).stdout


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def thread_count(pid):
    return len(os.listdir(f"/proc/{pid}/task"))


class Xwd:
    """A window or the whole screen as xwd captures it (32-bit TrueColor)."""

    def __init__(self, target="root"):
        data = subprocess.run(["xwd", "-silent", "-root" if target == "root" else "-id", *([] if target == "root" else [str(target)])],
                              check=True, capture_output=True).stdout
        header = struct.unpack(">25I", data[:100])
        header_size, self.width, self.height = header[0], header[4], header[5]
        self.bytes_per_line, ncolors = header[12], header[19]
        self.pixels = data[header_size + ncolors * 12:]

    def rgb(self, x, y):
        i = y * self.bytes_per_line + x * 4
        b, g, r = self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]
        return r, g, b

    def count(self, rgb, x0, y0, x1, y1):
        """Pixels of exactly this colour in [x0, x1) x [y0, y1)."""
        r, g, b = rgb
        needle = re.compile(re.escape(bytes([b, g, r])))
        n = 0
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.pixels[y * self.bytes_per_line + x0 * 4: y * self.bytes_per_line + x1 * 4]
            n += sum(1 for m in needle.finditer(row) if m.start() % 4 == 0)
        return n


class Program:
    """A program of the build started in the window host."""

    def __init__(self, bench, name, log=True):
        self.bench, self.name = bench, name
        env = dict(os.environ)
        env.pop("SDL_VIDEODRIVER", None)
        self.log = None
        if log:
            fd, self.log = tempfile.mkstemp(prefix="frames-", suffix=".log")
            os.close(fd)
            env["SCIENCES_FRAME_LOG"] = self.log
        if bench.presenter:
            env["SCIENCES_PRESENTER"] = bench.presenter
        self.started = time.monotonic()
        self.process = subprocess.Popen([os.path.join(bench.hosts, name)], cwd=bench.hosts, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = None

    def find_window(self):
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)], capture_output=True,
                                 text=True).stdout.split()
            if out:
                self.window = out[-1]
                subprocess.run(["xdotool", "windowfocus", "--sync", self.window], capture_output=True)
                return self.window
            time.sleep(0.01)
        raise RuntimeError(f"no window for {self.name}")

    def keys(self, *keys, pause=0.15):
        """Keys (xdotool's names) with a pause after each; a number is a further wait, in seconds."""
        for k in keys:
            if isinstance(k, (int, float)):
                time.sleep(k)
                continue
            run("xdotool", "key", "--delay", "0", k)
            time.sleep(pause)

    def changing(self, within=1.0):
        """Whether the window's picture changes within `within` seconds."""
        first = Xwd(self.window).pixels
        end = time.monotonic() + within
        while time.monotonic() < end:
            time.sleep(0.05)
            if Xwd(self.window).pixels != first:
                return True
        return False

    def log_lines(self):
        if not self.log:
            return []
        with open(self.log) as f:
            return [line.split(" ", 1) for line in f.read().splitlines()]

    def cpu_over(self, seconds, during=None):
        """Share of one core used over `seconds`, while `during` runs if given."""
        c0, t0 = cpu_seconds(self.process.pid), time.monotonic()
        if during:
            during(seconds)
        else:
            time.sleep(seconds)
        return 100 * (cpu_seconds(self.process.pid) - c0) / (time.monotonic() - t0)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(3)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.log:
            os.unlink(self.log)


def screen_centre_lit():
    shot = Xwd()
    return shot.rgb(shot.width // 2, shot.height // 2) != (0, 0, 0)


class Bench:
    def __init__(self, args):
        self.hosts = os.path.abspath(args.hosts)
        self.presenter = args.presenter
        self.use_log = not args.no_frame_log
        self.results = []

    GOAL_TESTS = {"≤": operator.le, "≥": operator.ge, "=": operator.eq}

    def report(self, what, value, unit, note="", goal=None):
        """`goal` is (comparison, limit), e.g. ("≤", 5)."""
        if goal:
            sign, limit = goal
            verdict = "met" if self.GOAL_TESTS[sign](value, limit) else "MISSED"
            note = f"goal {sign} {limit:g}: {verdict}" + (f"; {note}" if note else "")
        self.results.append((what, value, unit, note))
        print(f"{what:<46} {value:>9.1f} {unit:<8} {note}", flush=True)

    # ---- Start and switch --------------------------------------------------

    def first_frame(self, runs=5):
        # A capture takes tens of milliseconds itself: the picture came after
        # the last capture that did not show it began, and before the first
        # that showed it ended.
        not_before, by, logged = [], [], []
        for _ in range(runs):
            p = Program(self, "kinet", log=self.use_log)
            try:
                last_miss = p.started
                while True:
                    begun = time.monotonic()
                    if screen_centre_lit():
                        break
                    last_miss = begun
                    if begun - p.started > 5:
                        raise RuntimeError("kinet showed nothing")
                by.append(time.monotonic() - p.started)
                not_before.append(last_miss - p.started)
                frames = [float(t) for t, what in p.log_lines() if what.startswith("frame")]
                if frames:
                    logged.append(frames[0] - p.started)
            finally:
                p.stop()
            time.sleep(0.3)
        self.report("start to first frame, seen: not before (median)", 1000 * statistics.median(not_before), "ms")
        self.report("start to first frame, seen: by (median)", 1000 * statistics.median(by), "ms")
        if logged:
            self.report("start to first frame, logged (median)", 1000 * statistics.median(logged), "ms",
                        goal=("≤", 60))

    def program_switch(self, runs=5):
        seen, logged = [], []
        for _ in range(runs):
            p = Program(self, "kinet", log=self.use_log)
            try:
                p.find_window()
                time.sleep(0.5)
                before = Xwd(p.window).pixels
                t0 = time.monotonic()
                run("xdotool", "key", "1")
                while Xwd(p.window).pixels == before:
                    if time.monotonic() - t0 > 5:
                        raise RuntimeError("kinet1 did not show")
                seen.append(time.monotonic() - t0)
                lines = p.log_lines()
                keys = [float(t) for t, what in lines if what == "key"]
                started = [i for i, (t, what) in enumerate(lines) if what == "start kinet1"]
                if keys and started:
                    frame = next(float(t) for t, what in lines[started[0]:] if what.startswith("frame"))
                    logged.append(frame - keys[-1])
            finally:
                p.stop()
            time.sleep(0.3)
        self.report("program switch kinet -> kinet1, seen (median)", 1000 * statistics.median(seen), "ms")
        if logged:
            self.report("program switch, key to frame logged (median)", 1000 * statistics.median(logged), "ms")

    # ---- CPU -----------------------------------------------------------------

    def idle_menu(self):
        p = Program(self, "kinet", log=False)
        try:
            p.find_window()
            time.sleep(1)
            self.report("idle in the KINET menu", p.cpu_over(5), "% core", f"{thread_count(p.process.pid)} threads",
                        goal=("≤", 2))
        finally:
            p.stop()

    # From each program's start to a running animation: xdotool's key names,
    # sent 0.4 s apart; a number is a further wait in seconds (for a page
    # that takes its time, or a digit box, which takes one key a blink and
    # would swallow a key typed ahead of it). A label is the program's name,
    # and the scene's when a program has two.
    ANIMATIONS = {
        "kinet1": ["2", "2", "space"],
        "kinet2": ["2", "Return", "Return", "space"],
        "kinet3": ["2", "Return", "space"],
        "kinet4": ["2", "3", "Return", "space"],  # the 0.1 kg puck, 7 s (the lightest leaves in 2.4 s)
        "kinet5": ["2", "Return", "n", "space"],
        "wavix1": ["2", "space"],
        "wavix2": ["2", "space"],
        "wavix3": ["2", "space"] + ["Return"] * 5 + ["space"],
        "wavix4": ["2", "space", "space"],
        "wavix5": ["2", "space", "space"],
        "wavix6": ["2", "space"] + ["Return"] * 4 + ["space"],
        "wavix7": ["2", "space"],
        "harmo": ["Return"] * 3 + ["space"],
        "sillo1": ["2", "space", "space"],  # the wave, 7 s
        "sillo3": ["1", "space", 0.5, "Return", "space"],  # standing waves, 6.5 s
        "sillo4": ["3", "space"] + ["Return"] * 3 + [0.5, "Return", "Return", 0.3, "space"],  # properties, 19 s
        "crosig": ["space", "Return"] + ["space"] * 4,  # the first stage, 4.5 s
        "sirna1 rope strip": ["3", "space", "space"],  # the source nearing, 8 s
        "sirna1 car": ["5", 2, "1", "0", "0", "5", "0", "0", 4, "space"],  # 100 km/h, 500 Hz
        "sirna2 weapon": ["3", 1.2, "1", "0", "0", "5", "0", "2", "5", 6, "space"],
        "sirna2 rope strip": ["1", 0.2, "4", 1, "space", "space"],  # the receiver going away
        "sirna3 wave fronts": ["0", "0", "0", "o", 2, "space"],
        "sirna4 wave fronts": ["0", "5", "0", "o", 2, "space"],
        "kadro1": ["x", "1", 1.2, "5", 2, "3", 2, "x"],  # the boat upstream
        "kadro2": ["x", "3", 0.5, "x"],  # Mars
        "kadro4": ["2", "x"],  # the motion alone
        "kadro5": ["x", 1.2, "plus", "5", "0", "o", 2, "x"],
        "kadro6": ["x", 1.2, "plus", "8", "o", 8, "x", 1.2, "x"],  # the slowed pass, after the real-time one
        "trako": ["2", "x"],  # the motion alone
        "virex title": [],
        "virex rotation": ["x", "x", "Return", "Return", 0.2, "2", "0", 2, "x"],
        "vuriv": ["x", "x", "Return", 0.1, "x"],
        # VAPRO reads its menu once its two tunes have played, 11 s.
        "vapro turbine": [11.5, "3"],
        "vapro steam engine": [11.5, "1", "Return", "Return", "space"],  # full admission
        "vapro petrol engine": [11.5, "4", "2", 3, "space"],  # speed 2
        "zuzid": ["1", "1", 0.4, "1", "0", "0", "0", "o", 2.4, "1", "0", "0", "0", "o", 2.4, "x"],  # one strong acid
    }
    # Animations shorter than the usual measure, in seconds.
    MEASURED = {"crosig": 3}

    def animations(self, seconds=4):
        for label, keys in self.ANIMATIONS.items():
            name, _, scene = label.partition(" ")
            p = Program(self, name, log=False)
            try:
                p.find_window()
                time.sleep(0.5)
                p.keys(*keys, pause=0.4)
                before = p.changing()
                cpu = p.cpu_over(self.MEASURED.get(label, seconds))
                after = p.changing()
                still = [when for when, moving in (("before", before), ("after", after)) if not moving]
                note = f"{thread_count(p.process.pid)} threads" + (f"; STILL {' and '.join(still)}" if still else "")
                self.report(f"{name.upper()}{' ' + scene if scene else ''} animating", cpu, "% core", note,
                            goal=("≤", 5))
            finally:
                p.stop()

    def chromix_drag(self, seconds=4):
        p = Program(self, "chromix", log=False)
        try:
            w = p.find_window()
            time.sleep(1)

            def at(x, y):  # a point of the 640 x 350 picture, in the window
                geometry = run("xdotool", "getwindowgeometry", w)
                width, height = map(int, re.search(r"Geometry: (\d+)x(\d+)", geometry).groups())
                pw, ph = min(width, height * 4 // 3), min(height, width * 3 // 4)
                return str((width - pw) // 2 + int((x + 0.5) * pw / 640)), str((height - ph) // 2 + int((y + 0.5) * ph / 350))

            run("xdotool", "mousemove", "--window", w, *at(320, 300), "click", "3")
            time.sleep(1.5)
            run("xdotool", "mousemove", "--window", w, *at(215, 100), "click", "1")
            time.sleep(1.5)
            run("xdotool", "mousemove", "--window", w, *at(60, 120), "click", "1")  # takes up the red beam
            time.sleep(0.5)

            def drag(secs):
                end = time.monotonic() + secs
                step = 0
                while time.monotonic() < end:
                    dx = 6 if (step // 20) % 2 == 0 else -6
                    run("xdotool", *sum((["mousemove_relative", "--", str(dx), "2" if dx > 0 else "-2",
                                          "sleep", "0.016"] for _ in range(10)), []))
                    step += 10

            self.report("chromix dragging a beam", p.cpu_over(seconds, drag), "% core",
                        f"{thread_count(p.process.pid)} threads", goal=("≤", 8))
        finally:
            p.stop()

    def full_screen(self, label="vapro steam engine", seconds=4):
        name, _, scene = label.partition(" ")
        p = Program(self, name, log=False)
        try:
            w = p.find_window()
            time.sleep(0.5)
            p.keys(*self.ANIMATIONS[label], pause=0.4)
            in_window = None
            for where in ("in the window", "full screen"):
                if in_window is not None:
                    run("xdotool", "key", "alt+Return")
                    time.sleep(1)
                size = re.search(r"Geometry: (\d+x\d+)", run("xdotool", "getwindowgeometry", w)).group(1)
                before = p.changing()
                cpu = p.cpu_over(seconds)
                still = "" if before and p.changing() else "; STILL"
                what = f"{name.upper()} {scene} {where}"
                if in_window is None:
                    in_window = cpu
                    self.report(what, cpu, "% core", f"{size}{still}")
                else:
                    self.report(what, cpu, "% core", f"{size}{still}", goal=("≤", round(in_window + 2, 1)))
        finally:
            p.stop()

    # ---- Captures of the orbit ----------------------------------------------

    def orbit_captures(self, count=200):
        p = Program(self, "kinet5", log=False)
        try:
            w = p.find_window()
            time.sleep(0.5)
            p.keys(*self.ANIMATIONS["kinet5"], pause=0.4)
            time.sleep(0.5)
            missing = 0
            for _ in range(count):
                shot = Xwd(w)
                # The orbit's part of the picture (x < 460, 20 <= y < 300), short of the panel's yellow frame.
                sx, sy = shot.width / 640, shot.height / 350
                if shot.count((255, 255, 85), 0, int(20 * sy), int(460 * sx), int(300 * sy)) < 4:
                    missing += 1
            self.report(f"KINET5 orbit captures without the satellite", missing, f"of {count}", goal=("=", 0))
        finally:
            p.stop()

    # ---- simrun --------------------------------------------------------------

    @staticmethod
    def chromix_session():
        """Two minutes of the mouse: on each work screen an object taken up and
        moved every fiftieth of a second for a minute, then FIN."""
        def click(x, y, button="left"):
            return f"mouse {x} {y}\npress {button}\nwait 0.05\nrelease {button}\nwait 0.05\n"
        script = click(320, 300, "right")
        for screen_y in (100, 180):
            script += click(215, screen_y) + "wait 0.5\n" + click(110, 149)
            script += "".join(f"mouse {320 + int(200 * math.cos(i * 0.02))} {150 + int(70 * math.sin(i * 0.026))}\n"
                              "wait 0.02\n" for i in range(3000))
            script += click(320, 150) + click(580, 335)
        return script + click(590, 300)

    # Every script lasts 5 virtual seconds at least, so that a figure is the
    # program's and not the start of a process.
    SIMRUN = {
        "kinet": "".join(f"key {n}\nwait 0.5\nkey 3\nwait 0.5\n" for n in range(1, 6)),  # each program and back
        "kinet1": "key 2\nwait 0.2\nkey 2\nkey Space\nwait 30\n",
        "kinet2": "key 2\nkey Enter\nkey Enter\nkey Space\nwait 600\n",
        "kinet3": "key 2\nkey Enter\nkey Space\nwait 600\n",
        "kinet4": "key 2\nkey 1\nkey Enter\nkey Space\nwait 600\n",
        "kinet5": "key 2\nkey Enter\nkey n\nkey Space\nwait 600\n",
        "solix": "key 2\nwait 60\n",  # on to VIREX's turning title
    }
    # The other programs run their first animation of ANIMATIONS, the keys as
    # the window receives them, for these virtual seconds (within its length).
    SIMRUN_ANIMATED = {
        "wavix1": 8, "wavix2": 12, "wavix3": 60, "wavix4": 9, "wavix5": 12, "wavix6": 60, "wavix7": 60, "harmo": 20,
        "sillo1": 6, "sillo3": 6, "sillo4": 18, "crosig": 4, "sirna1": 8, "sirna2": 16, "sirna3": 20, "sirna4": 20,
        "kadro1": 18, "kadro2": 50, "kadro4": 33, "kadro5": 30, "kadro6": 10, "trako": 23, "virex": 60, "vuriv": 60,
        "vapro": 60, "zuzid": 60,
    }
    SIMRUN_KEYS = {"space": "Space", "Return": "Enter", "plus": "+", "minus": "-"}

    def simrun_scripts(self):
        scripts = dict(self.SIMRUN, chromix=self.chromix_session())
        for label, keys in self.ANIMATIONS.items():
            name = label.split()[0]
            if name in scripts or name not in self.SIMRUN_ANIMATED:
                continue
            scripts[name] = "".join(f"wait {k}\n" if isinstance(k, (int, float)) else
                                    f"key {self.SIMRUN_KEYS.get(k, k)}\nwait 0.4\n" for k in keys)
            scripts[name] += f"wait {self.SIMRUN_ANIMATED[name]}\n"
        return scripts

    def simrun_speed(self, least=0.5):
        # A run takes a few hundredths of a second: each is repeated for at
        # least `least` seconds in all.
        simrun = os.path.join(self.hosts, "simrun")
        for name, script in self.simrun_scripts().items():
            virtual = sum(float(w) for w in re.findall(r"^wait (\S+)$", script, re.M))
            if virtual < 5:
                raise ValueError(f"the simrun script of {name} lasts {virtual:g} virtual s, less than 5")
            runs, t0 = 0, time.monotonic()
            while runs == 0 or time.monotonic() - t0 < least:
                subprocess.run([simrun, name, "-"], input=script, text=True, cwd=self.hosts,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                runs += 1
            wall = (time.monotonic() - t0) / runs
            self.report(f"simrun {name}", virtual / wall, "virt s/s",
                        f"{virtual:g} virtual s in {1000 * wall:.1f} ms ({runs} runs)",
                        goal=("≥", 100) if name == "chromix" else None)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--hosts", default="build/hosts", help="folder of the built programs")
    parser.add_argument("--presenter", help="SCIENCES_PRESENTER for the window host: surface, software, accelerated")
    parser.add_argument("--no-frame-log", action="store_true", help="for a build whose host keeps no frame log")
    parser.add_argument("--only", nargs="*", help="some of: first switch idle animations chromix fullscreen orbit simrun")
    args = parser.parse_args()
    bench = Bench(args)
    steps = {
        "first": bench.first_frame,
        "switch": bench.program_switch,
        "idle": bench.idle_menu,
        "animations": bench.animations,
        "chromix": bench.chromix_drag,
        "fullscreen": bench.full_screen,
        "orbit": bench.orbit_captures,
        "simrun": bench.simrun_speed,
    }
    for name in args.only or steps:
        steps[name]()


if __name__ == "__main__":
    sys.exit(main())
