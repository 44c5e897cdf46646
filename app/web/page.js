// The page around the game: the address's query as the command line, the data folder kept in
// IndexedDB, sound started by the first touch, full screen and no scrolling or zooming.
"use strict";
(function () {
  const params = new URLSearchParams(window.location.search);
  // With ?collect=1 (the web test's server) console lines and screenshots are also posted back.
  const collect = params.get("collect") === "1";
  let posted = Promise.resolve();
  function post(path, body) {
    if (!collect) return;
    posted = posted.then(() => fetch(path, { method: "POST", body }).catch(() => {}));
  }

  // ?scene=Endless&seed=3&autopilot=1&seconds=20&report=1 is
  // --scene Endless --seed 3 --autopilot --seconds 20 --report -
  const flags = new Set(["autopilot", "headless", "fullscreen", "help"]);
  const args = ["--assets", "/assets"];
  for (const [key, value] of params) {
    if (key === "collect") continue;
    if (flags.has(key)) {
      if (value !== "0" && value !== "false") args.push("--" + key);
    } else if (key === "report" && (value === "1" || value === "true" || value === "")) {
      args.push("--report", "-");
    } else {
      args.push("--" + key, value);
    }
  }

  // Browsers start Web Audio only after a touch, a click or a key; every context the game's
  // sound makes is resumed then, held while the page is hidden and resumed when it returns.
  const audioContexts = [];
  for (const name of ["AudioContext", "webkitAudioContext"]) {
    const Original = window[name];
    if (!Original) continue;
    window[name] = function (...rest) {
      const context = new Original(...rest);
      audioContexts.push(context);
      return context;
    };
    window[name].prototype = Original.prototype;
  }
  function resumeSound() {
    for (const context of audioContexts) if (context.state !== "running") context.resume();
  }
  document.addEventListener("visibilitychange", () => {
    for (const context of audioContexts) {
      if (document.hidden) context.suspend();
      else context.resume();
    }
  });

  let firstTouch = true;
  function onFirstTouch() {
    resumeSound();
    if (!firstTouch) return;
    firstTouch = false;
    const root = document.documentElement;
    const full = root.requestFullscreen || root.webkitRequestFullscreen;
    if (full) {
      Promise.resolve(full.call(root, { navigationUI: "hide" }))
        .then(() => screen.orientation && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
  }
  for (const type of ["pointerup", "touchend", "keydown"])
    window.addEventListener(type, onFirstTouch, { capture: true, passive: true });
  // No page scrolling, pinch zoom, double-tap zoom or long-press menu over the game.
  for (const type of ["touchmove", "gesturestart", "gesturechange", "dblclick", "contextmenu"])
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });

  const dataRoot = "/libsdl";  // where SDL puts the per-user folder in the browser
  let storing = false;
  let storeAgain = false;
  let stored = [];
  function storeData() {
    if (storing) {
      storeAgain = true;
      return;
    }
    storing = true;
    FS.syncfs(false, (error) => {
      if (error) console.warn("laneshift: the data folder could not be stored: " + error);
      storing = false;
      if (storeAgain) {
        storeAgain = false;
        storeData();
        return;
      }
      const waiting = stored;
      stored = [];
      for (const done of waiting) done();
    });
  }
  function whenStored(done) {
    if (!storing) done();
    else stored.push(done);
  }

  function line(text, error) {
    if (error) console.error(text);
    else console.log(text);
    post("/collect/console", text);
  }

  window.Module = {
    arguments: args,
    canvas: document.getElementById("canvas"),
    print: (text) => line(text, false),
    printErr: (text) => line(text, true),
    setStatus: (text) => {
      const status = document.getElementById("status");
      if (status) status.textContent = text || "";
    },
    preRun: [() => {
      // The saved game is read before the first scene: main waits for IndexedDB's copy.
      FS.mkdir(dataRoot);
      FS.mount(IDBFS, {}, dataRoot);
      addRunDependency("laneshift-data");
      FS.syncfs(true, (error) => {
        if (error) console.warn("laneshift: the stored data folder could not be read: " + error);
        removeRunDependency("laneshift-data");
      });
    }],
    onRuntimeInitialized: () => {
      const loading = document.getElementById("loading");
      if (loading) loading.remove();
    },
    laneshiftStoreData: storeData,
    laneshiftScreenshot: (file, name) => {
      post("/collect/screenshot?name=" + encodeURIComponent(name), FS.readFile(file));
    },
    laneshiftRunEnded: (code) => {
      storeData();
      whenStored(() => line("laneshift: run ended with exit code " + code + ", data folder stored"));
    },
  };
  window.addEventListener("error", (event) => line("laneshift: page error: " + event.message, true));
})();
