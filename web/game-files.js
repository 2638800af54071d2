// The game's files: Module.fizzleAssets names the packs (web/pack-assets.py). Before the
// game starts the page fetches the pack every shape needs and the start pack of
// the art set the screen's shape uses; the rest of that set follows after the
// first frame, which stays on screen until it is in (the game opens it all in
// its first frames). Should the game open one of those files before its pack is
// in (a driver's frames), the pack is fetched there and then, so the game never
// misses a file. Each pack
// fetched goes into the offline copy too. A shape change during play fetches the
// other art set for the offline copy, for the next start in that shape.

(function () {
  var bar = document.getElementById("startup-bar");
  // The game's own rule: tall screens take the phone art, wider ones the tablet's.
  var TALL_ASPECT = 1.5;
  // The game is portrait: on wider windows than a tablet's 3:4 it keeps that shape.
  var WIDEST_ASPECT = 3 / 4;

  // The game's screen in device pixels for a window, whole pixels rounded down so
  // that nothing is resampled. Chosen once: the game measures its screen at start.
  Module.fizzleGameSizeFor = function (cssWidth, cssHeight, ratio) {
    cssWidth = Math.max(1, cssWidth);
    cssHeight = Math.max(1, cssHeight);
    if (cssWidth / cssHeight > WIDEST_ASPECT) cssWidth = cssHeight * WIDEST_ASPECT;
    return { width: Math.max(1, Math.floor(cssWidth * ratio)), height: Math.max(1, Math.floor(cssHeight * ratio)) };
  };
  Module.fizzleGameSize = Module.fizzleGameSizeFor(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1);

  function artSet(size) {
    return size.height / size.width >= TALL_ASPECT ? "iphone" : "ipad";
  }

  var index = Module.fizzleAssets;
  var cache = null;
  var cachedSets = {};
  var waiting = {};
  var pendingCount = 0;
  var unhook = null;

  function openCache() {
    if (!window.caches) return Promise.resolve(null);
    return caches.open("fizzlecrate-" + index.version).catch(function () {
      return null;
    });
  }

  function store(url, response) {
    cacheOpened.then(function () {
      if (cache) return cache.put(url, response);
    }).catch(function () {});
  }

  // Fetches one pack's bytes, counting them into progress(bytes).
  function fetchPack(pack, progress) {
    return fetch(pack.url).then(function (response) {
      if (!response.ok) throw new Error(pack.url + ": " + response.status);
      store(pack.url, response.clone());
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) {
          progress(buffer.byteLength);
          return new Uint8Array(buffer);
        });
      }
      var bytes = new Uint8Array(pack.size);
      var at = 0;
      var reader = response.body.getReader();
      function more() {
        return reader.read().then(function (part) {
          if (part.done) {
            if (at !== pack.size) throw new Error(pack.url + ": " + at + " bytes of " + pack.size);
            return bytes;
          }
          if (at + part.value.length > pack.size) throw new Error(pack.url + ": longer than " + pack.size);
          bytes.set(part.value, at);
          at += part.value.length;
          progress(part.value.length);
          return more();
        });
      }
      return more();
    });
  }

  function install(pack, bytes) {
    pack.files.forEach(function (file) {
      var path = file[0];
      if (FS.analyzePath(path).exists) return;
      var slash = path.lastIndexOf("/");
      FS.createPath("/", path.substring(1, slash), true, true);
      FS.writeFile(path, bytes.subarray(file[1], file[1] + file[2]));
    });
  }

  // The files of a pack not yet in: the game asking for one fetches the pack at once.
  function awaitPack(pack) {
    pack.files.forEach(function (file) {
      waiting[file[0]] = pack;
    });
    pendingCount += 1;
    if (unhook) return;
    var lookupPath = FS.lookupPath;
    FS.lookupPath = function (path) {
      if (typeof path === "string") {
        var absolute = (path.charAt(0) === "/" ? path : FS.cwd() + "/" + path).replace(/\/+/g, "/");
        var pack = waiting[absolute];
        if (pack) fetchNow(pack);
      }
      return lookupPath.apply(FS, arguments);
    };
    unhook = function () {
      FS.lookupPath = lookupPath;
      unhook = null;
    };
  }

  function arrived(pack, bytes) {
    if (!pack.files.length || waiting[pack.files[0][0]] !== pack) return;
    pack.files.forEach(function (file) {
      delete waiting[file[0]];
    });
    install(pack, bytes);
    pendingCount -= 1;
    if (pendingCount === 0 && unhook) unhook();
  }

  function fetchNow(pack) {
    // Synchronous, since the game is in the middle of opening the file; binary
    // through a one-byte-a-character text, the one way a page's main thread has.
    var request = new XMLHttpRequest();
    request.open("GET", pack.url, false);
    request.overrideMimeType("text/plain; charset=x-user-defined");
    try {
      request.send(null);
    } catch (error) {
      console.warn("fizzlecrate: " + pack.url + ": " + error);
      return;
    }
    if (request.status !== 200 || request.responseText.length !== pack.size) {
      console.warn("fizzlecrate: " + pack.url + ": " + request.status);
      return;
    }
    var text = request.responseText;
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    arrived(pack, bytes);
  }

  // Every pack of a set into the offline copy (a set the game does not show now).
  function keepForLater(set) {
    if (!index.sets[set] || cachedSets[set] || !cache) return;
    cachedSets[set] = true;
    [index.sets[set].start, index.sets[set].later].forEach(function (pack) {
      cache.match(pack.url).then(function (hit) {
        if (!hit) return cache.add(pack.url);
      }).catch(function () {
        cachedSets[set] = false;
      });
    });
  }

  Module.fizzleFiles = {
    shapeChanged: function (size) {
      if (shownSet && artSet(size) !== shownSet) keepForLater(artSet(size));
    },
    // Whether the offline copy holds the page and every pack of the art set shown.
    offlineReady: function () {
      if (!cache || !navigator.serviceWorker || !navigator.serviceWorker.controller) return Promise.resolve(false);
      var set = index.sets[shownSet];
      var urls = ["./", "index.html", "index.js", "index.wasm", index.common.url, set.start.url, set.later.url];
      return Promise.all(urls.map(function (url) {
        return cache.match(url);
      })).then(function (hits) {
        return hits.every(Boolean);
      });
    },
  };

  // Fetched from the page's start, beside the game's code, not after it.
  var loaded = 0;
  var total = 1;
  var progress = function (bytes) {
    loaded += bytes;
    bar.style.width = Math.min(100, (100 * loaded) / total) + "%";
  };
  var shownSet = artSet(Module.fizzleGameSize);
  var packs = [index.common, index.sets[shownSet].start];
  total = packs[0].size + packs[1].size;
  // The offline copy opens beside the first fetches, which do not wait for it.
  var cacheOpened = openCache().then(function (opened) {
    cache = opened;
  });
  var first = Promise.all(packs.map(function (pack) {
    return fetchPack(pack, progress);
  })).then(function (bytes) {
    return { packs: packs, bytes: bytes };
  });

  // The rest of the art set; the game's clock starts when it is in (pageHasAllFiles).
  function fetchLater() {
    var later = index.sets[shownSet].later;
    var done = function () {
      cachedSets[shownSet] = true;
      Module.fizzleAllFiles = true;
      Module.fizzleKeepOffline();
    };
    fetchPack(later, function () {}).then(function (bytes) {
      arrived(later, bytes);
      done();
    }).catch(function (error) {
      console.warn("fizzlecrate: " + error + "; trying once more");
      fetchNow(later);
      if (waiting[later.files.length ? later.files[0][0] : ""]) {
        Module.fizzleNotice("Some of the game's files could not be fetched: check the connection and reload.");
      }
      done();
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency("fizzle-files");
    first.then(function (got) {
      got.packs.forEach(function (pack, i) {
        install(pack, got.bytes[i]);
      });
      awaitPack(index.sets[shownSet].later);
      removeRunDependency("fizzle-files");
      // After the first frame, so that it does not wait for these bytes.
      requestAnimationFrame(fetchLater);
    }).catch(function (error) {
      Module.fizzleGameFailed(String(error && error.message ? error.message : error));
    });
  });
})();
