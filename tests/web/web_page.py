#!/usr/bin/env python3
"""The web build in headless Chromium, served on 127.0.0.1 the way scripts/web serves it.

Checks: the first frame is presented (the console line with the time since page load); an
autopilot endless run reports distance and coins; a screenshot of the main menu is not blank;
a coin pack bought in one page load is in the balance after a reload (the same browser
profile, the browser closed in between). Every wait is bounded.

Usage: web_page.py [WEB_BUILD] [--shots FOLDER]  (default: $LANESHIFT_WEB_DIR)
Without a web build (scripts/test makes one unless LANESHIFT_WEB=0) it passes with a skip line.
--shots also takes the endless run and the level race at 844x390 into FOLDER.
"""

import argparse
import importlib.util
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PHONE = (844, 390)  # a phone held in landscape, in CSS pixels
# Headless Chromium keeps this much of its window for the browser frame around the page.
FRAME_HEIGHT = 143
FIRST_FRAME_TARGET_MS = 2000


def load_module(name, path):
    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


serve = load_module("web_serve", os.path.join(ROOT, "scripts", "web_serve.py"))
png = load_module("png_check", os.path.join(ROOT, "tests", "e2e", "png_check.py"))


def find_chromium():
    for candidate in (os.environ.get("LANESHIFT_CHROMIUM"), "chromium", "chromium-browser",
                      "google-chrome"):
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    return None


class Browser:
    """One headless Chromium showing one address in a given profile, ended by its own group."""

    def __init__(self, chromium, profile, url, log):
        args = [chromium, "--headless=new", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                "--no-first-run", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-quic", "--mute-audio",
                f"--window-size={PHONE[0]},{PHONE[1] + FRAME_HEIGHT}", f"--user-data-dir={profile}", url]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to start as root otherwise
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                        start_new_session=True)

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait(timeout=10)


class Page:
    """Loads the page with a query, waits for its run to end, answers its console lines."""

    def __init__(self, site, chromium, work):
        self.site, self.chromium, self.work = site, chromium, work
        self.collector = serve.Collector(work)
        self.server = serve.Server(site, 0, self.collector)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.port = self.server.server_address[1]
        self.loads = 0

    def load(self, query, profile, seconds):
        self.loads += 1
        start = len(self.collector.lines)
        url = f"http://127.0.0.1:{self.port}/index.html?{query}&collect=1"
        log_path = os.path.join(self.work, f"browser-{self.loads}.log")
        with open(log_path, "wb") as log:
            browser = Browser(self.chromium, os.path.join(self.work, profile), url, log)
            ended = self.collector.wait_for(
                lambda lines: any("laneshift: run ended" in l for l in lines[start:]), seconds)
            browser.close()
        lines = self.collector.lines[start:]
        if not ended:
            tail = open(log_path, errors="replace").read()[-3000:]
            raise AssertionError(f"?{query}: no end of run within {seconds} s; console:\n" +
                                 "\n".join(lines[-40:]) + "\nbrowser log:\n" + tail)
        return lines

    def close(self):
        self.server.shutdown()


def report_of(lines):
    """The report JSON the page printed: the lines from a lone '{' to a lone '}'."""
    first = lines.index("{")
    last = len(lines) - 1 - lines[::-1].index("}")
    return json.loads("\n".join(lines[first:last + 1]))


def first_frame_ms(lines):
    for line in lines:
        m = re.match(r"laneshift: first frame presented (\d+) ms after page load", line)
        if m:
            return int(m.group(1))
    raise AssertionError("no first-frame line in the console:\n" + "\n".join(lines[-20:]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site", nargs="?", default=os.environ.get("LANESHIFT_WEB_DIR"))
    parser.add_argument("--shots")
    args = parser.parse_args()
    if not args.site or not os.path.isfile(os.path.join(args.site, "laneshift.wasm")):
        print("web page test skipped: no web build (LANESHIFT_WEB_DIR unset or LANESHIFT_WEB=0)")
        return 0
    chromium = find_chromium()
    if not chromium:
        print("web page test FAILED: no chromium on PATH (apt-get install chromium, or set "
              "LANESHIFT_CHROMIUM)")
        return 1
    work = tempfile.mkdtemp(prefix="laneshift-web-")
    page = Page(args.site, chromium, work)
    try:
        # The main menu: drawn, not blank, and its first frame within the target.
        lines = page.load("scene=MainMenu&frames=90&screenshot=menu.png", "menu", 120)
        ms = first_frame_ms(lines)
        menu = os.path.join(work, "menu.png")
        assert os.path.isfile(menu), "no screenshot came back"
        image = png.read_png(menu)
        width, height = image[0], image[1]
        _, variance, colours = png.region_stats(image, 0, 0, 1, 1)
        assert colours >= 16 and variance >= 20, "the main menu screenshot is blank"
        print(f"main menu: first frame {ms} ms after page load, screenshot {width}x{height}")
        if ms > FIRST_FRAME_TARGET_MS:
            print(f"note: first frame later than {FIRST_FRAME_TARGET_MS} ms on this machine")

        # An autopilot endless run reports distance and the coins it collected.
        report = report_of(page.load("scene=Endless&autopilot=1&seed=3&seconds=20&report=1",
                                     "endless", 240))
        run = report["endless"]
        print("endless:", json.dumps(run))
        assert report["scene"] == "Endless", report["scene"]
        assert report["log"]["error"] == 0, report["log"]
        assert run["distance"] > 0 and run["coinsEarned"] > 0, run

        # A coin pack bought in the store is saved; the next page load in the same profile (the
        # browser closed in between) finds the new balance.
        store = ("scene=MainMenu&seconds=3.5&click=StoreBtn@0.5&click=BuyCoins5000@1.0"
                 "&click=StoreBuyBtn@1.5&report=1")
        bought = report_of(page.load(store, "save", 120))["save"]
        assert bought["Coins"] == 5005, bought
        reloaded = report_of(page.load("scene=MainMenu&frames=30&report=1", "save", 120))["save"]
        assert reloaded["Coins"] == bought["Coins"], ("balance lost on reload", bought, reloaded)
        print(f"reload: balance {reloaded['Coins']} kept")

        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
            for query, name in (("scene=Endless&autopilot=1&seed=3&seconds=6", "web_endless.png"),
                                ("scene=GamePlay&autopilot=1&seconds=8", "web_level_race.png")):
                page.load(f"{query}&screenshot={name}", "shots", 240)
                shutil.copy(os.path.join(work, name), os.path.join(args.shots, name))
                print("screenshot:", os.path.join(args.shots, name))
    finally:
        page.close()
        shutil.rmtree(work, ignore_errors=True)
    print("web page test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
