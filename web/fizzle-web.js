// The page around the game: the canvas's size and place, the start-up screen,
// the pointers, and the writable folder kept in the browser's IndexedDB. The
// game's files and its screen's size come from web/game-files.js, in the page.

(function () {
  var canvas = document.getElementById("canvas");
  var startup = document.getElementById("startup");
  var note = document.getElementById("startup-note");
  var notice = document.getElementById("notice");
  var DATA_DIR = "/data";
  var NOTICE_SECONDS = 4;
  var game = Module.fizzleGameSize;

  // The canvas covers the window and its backing store has the window's device
  // pixels (rounded down); the game letterboxes its screen into it at each present.
  function fitCanvas() {
    var ratio = window.devicePixelRatio || 1;
    var width = Math.max(1, Math.floor(window.innerWidth * ratio));
    var height = Math.max(1, Math.floor(window.innerHeight * ratio));
    canvas.style.width = width / ratio + "px";
    canvas.style.height = height / ratio + "px";
    if (Module.fizzleStarted && Module._fizzle_web_resize) Module._fizzle_web_resize(width, height);
    Module.fizzleFiles.shapeChanged(Module.fizzleGameSizeFor(window.innerWidth, window.innerHeight, ratio));
  }
  fitCanvas();
  window.addEventListener("resize", fitCanvas);
  // The address bar and the keyboard change the visual viewport, not always the window.
  if (window.visualViewport) window.visualViewport.addEventListener("resize", fitCanvas);
  window.addEventListener("orientationchange", fitCanvas);

  Module.canvas = canvas;
  Module.arguments = ["--size", game.width + "x" + game.height, "--data", DATA_DIR + "/", "--package", "/package"];

  Module.fizzleGameStarted = function () {
    Module.fizzleStarted = true;
    // Milliseconds from the start of the page's loading, for the first-visit test.
    Module.fizzleFirstFrameAt = performance.now();
    startup.classList.add("gone");
    canvas.focus();
    fitCanvas();
  };
  Module.fizzleGameFailed = function (reason) {
    startup.classList.remove("gone");
    note.textContent = "The game could not start: " + reason;
  };
  Module.onAbort = function (what) {
    Module.fizzleGameFailed(String(what));
  };

  // A short line over the game (a copied link, a service that is not there).
  var noticeTimer = 0;
  Module.fizzleNotice = function (text) {
    notice.textContent = text;
    notice.classList.add("shown");
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () {
      notice.classList.remove("shown");
    }, NOTICE_SECONDS * 1000);
  };

  // Shares the page with the game's text: the phone's share sheet where the browser
  // has one, else the link on the clipboard (or at least shown).
  Module.fizzleShare = function (title, text) {
    var url = location.origin + location.pathname;
    if (navigator.share) {
      navigator.share({ title: title, text: text, url: url }).catch(function () {
        // The player closed the sheet: nothing to tell.
      });
      return;
    }
    var told = function () {
      Module.fizzleNotice("Link copied: " + url);
    };
    var shown = function () {
      Module.fizzleNotice("Share this page: " + url);
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(url).then(told, shown);
    } else {
      shown();
    }
  };

  // Exit in a browser: back to the page's start once the saves are in IndexedDB.
  Module.fizzleLeave = function () {
    var leave = function () {
      if (Module.fizzleDataSaved()) {
        location.replace(location.pathname);
      } else {
        setTimeout(leave, 50);
      }
    };
    leave();
  };

  // The writable folder: read from IndexedDB before the game starts, written back
  // after every file the game finishes writing, renames or removes there. A
  // write-back starts once the frame that changed the files is over (a frame
  // writes "x.new" and renames it over "x"), one at a time; changes made meanwhile
  // go in the next one, and a failed one is tried again a few times.
  var SAVE_TRIES = 3;
  var syncing = false;
  var scheduled = false;
  var changed = false;
  var failures = 0;
  function inData(path) {
    return typeof path === "string" && (path === DATA_DIR || path.indexOf(DATA_DIR + "/") === 0);
  }
  function saveData() {
    changed = true;
    if (scheduled || syncing) return;
    scheduled = true;
    setTimeout(writeBack, 0);
  }
  function writeBack() {
    scheduled = false;
    syncing = true;
    changed = false;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        failures += 1;
        console.warn("fizzlecrate: saving to IndexedDB failed: " + error);
        if (failures < SAVE_TRIES) changed = true;
      } else {
        failures = 0;
      }
      if (changed) saveData();
    });
  }
  function watchData() {
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var result = rename.apply(FS, arguments);
      if (inData(from) || inData(to)) saveData();
      return result;
    };
    var unlink = FS.unlink;
    FS.unlink = function (path) {
      var result = unlink.apply(FS, arguments);
      if (inData(path)) saveData();
      return result;
    };
    var close = FS.close;
    FS.close = function (stream) {
      var written = stream && inData(stream.path) && (stream.flags & 3) !== 0;
      var result = close.apply(FS, arguments);
      if (written) saveData();
      return result;
    };
  }
  // Whether everything written so far is in IndexedDB.
  Module.fizzleDataSaved = function () {
    return !syncing && !scheduled && !changed;
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(DATA_DIR);
    FS.mount(IDBFS, {}, DATA_DIR);
    addRunDependency("fizzle-data");
    FS.syncfs(true, function (error) {
      if (error) console.warn("fizzlecrate: reading IndexedDB failed: " + error);
      watchData();
      removeRunDependency("fizzle-data");
    });
  });

  // Fingers and the mouse's main button, in backing-store pixels, to the game's touches.
  var PHASE = { down: 0, move: 1, up: 2, cancel: 3 };
  function sendPointer(phase, event) {
    if (!Module._fizzle_web_pointer) return;
    var box = canvas.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    var x = ((event.clientX - box.left) * canvas.width) / box.width;
    var y = ((event.clientY - box.top) * canvas.height) / box.height;
    Module._fizzle_web_pointer(phase, event.pointerId, x, y);
    // Pointer events handed to the game so far (a driver waits on it).
    Module.fizzlePointerEvents = (Module.fizzlePointerEvents || 0) + 1;
  }
  canvas.addEventListener("pointerdown", function (event) {
    if (event.pointerType === "mouse" && event.button !== 0) return;
    event.preventDefault();
    try {
      canvas.setPointerCapture(event.pointerId);
    } catch (e) {
      // A pointer that cannot be captured still plays; its moves outside the canvas are lost.
    }
    sendPointer(PHASE.down, event);
  });
  canvas.addEventListener("pointermove", function (event) {
    sendPointer(PHASE.move, event);
  });
  canvas.addEventListener("pointerup", function (event) {
    if (event.pointerType === "mouse" && event.button !== 0) return;
    sendPointer(PHASE.up, event);
  });
  canvas.addEventListener("pointercancel", function (event) {
    sendPointer(PHASE.cancel, event);
  });

  // Browsers let sound play only after a gesture, and a touch counts as one when the
  // finger lifts (SDL resumes its audio on touchstart, which is too early).
  function startSound() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
  }
  ["pointerdown", "pointerup", "touchend", "mousedown", "keydown"].forEach(function (name) {
    document.addEventListener(name, startSound, true);
  });

  // No scrolling, zooming, selecting or callouts while playing.
  var stop = function (event) {
    event.preventDefault();
  };
  ["touchstart", "touchmove", "touchend", "gesturestart", "dblclick", "contextmenu", "selectstart"].forEach(function (name) {
    document.addEventListener(name, stop, { passive: false });
  });

  // Installable and offline: the worker caches the game for the next visit. It is
  // registered once the game has all its files, so that it takes nothing from the
  // bandwidth of the first visit's start.
  Module.fizzleKeepOffline = function () {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("fizzlecrate: no offline copy: " + error);
    });
  };
})();
