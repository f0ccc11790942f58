// Starts the game on the page's canvas. With ?events=1 in the address the game writes its event
// log to the console, one JSON object a line, for the browser tests; ?quick=1 goes straight into
// a match, as `touchline play --quick` does; ?log=1 shows the game's whole log, not only its
// errors; ?render-scale=F draws the 3D view at F of the canvas (0.25 to 1) and scales it up, as
// the desktop's --render-scale does.
(function () {
  "use strict";
  var params = new URLSearchParams(window.location.search);
  var args = [];
  if (params.get("events") === "1") args.push("--events");
  if (params.get("quick") === "1") args.push("--quick");
  if (params.get("log") === "1") args.push("--log");
  if (params.has("render-scale")) args.push("--render-scale", params.get("render-scale"));

  // The game's entry points exist before they can be called: a call that early throws.
  var gameReady = false;

  var canvas = document.getElementById("canvas");
  var status = document.getElementById("status");
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  // The game draws again after a lost context is restored; the default would end it.
  canvas.addEventListener("webglcontextlost", function (e) { e.preventDefault(); });

  // The phone's back gesture is the game's back key: an entry of our own in the history keeps
  // the browser on the page, and each time it is used up another takes its place.
  history.replaceState({ touchline: "page" }, "");
  history.pushState({ touchline: "game" }, "");
  window.addEventListener("popstate", function () {
    history.pushState({ touchline: "game" }, "");
    if (gameReady) Module["_touchline_back"]();
  });

  // The first touch asks for the whole screen and, where the browser allows it, locks it in
  // landscape; a browser that refuses either keeps the page as it is.
  var askedForScreen = false;
  canvas.addEventListener("touchend", function () {
    if (askedForScreen || !document.documentElement.requestFullscreen) return;
    askedForScreen = true;
    document.documentElement.requestFullscreen({ navigationUI: "hide" }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
    }).catch(function () {});
  });

  // Held upright the page asks for landscape, and the match waits paused meanwhile, as when
  // the page is left.
  var upright = window.matchMedia("(orientation: portrait)");
  var pauseWhenUpright = function () {
    if (upright.matches && gameReady) Module["_touchline_pause"]();
  };
  upright.addEventListener("change", pauseWhenUpright);
  window.touchlinePauseWhenUpright = pauseWhenUpright;

  // The game keeps what the player reads and touches clear of a notch and rounded corners: it is
  // told the safe-area insets at the start and whenever they may have changed.
  var safe = document.getElementById("safe");
  var tellSafeArea = function () {
    if (!gameReady) return;
    var style = getComputedStyle(safe);
    Module["_touchline_safe_area"](parseFloat(style.paddingLeft) || 0, parseFloat(style.paddingTop) || 0,
      parseFloat(style.paddingRight) || 0, parseFloat(style.paddingBottom) || 0);
  };
  window.addEventListener("resize", tellSafeArea);
  window.addEventListener("orientationchange", tellSafeArea);
  window.touchlineTellSafeArea = tellSafeArea;

  // Silent while hidden (a call, the home screen); the game pauses itself.
  document.addEventListener("visibilitychange", function () {
    var audio = window.Module && Module["SDL2"] && Module["SDL2"].audioContext;
    if (!audio) return;
    if (document.visibilityState === "hidden") audio.suspend(); else audio.resume();
  });

  window.Module = {
    arguments: args,
    canvas: canvas,
    // The event log and the game's plain log lines; its errors go out as errors.
    print: function (text) { console.log(text); },
    printErr: function (text) {
      if (text.indexOf("error: ") === 0) console.error(text); else console.log(text);
    },
    onRuntimeInitialized: function () {
      status.hidden = true;
      gameReady = true;
      tellSafeArea();
      pauseWhenUpright();
      keepSavedData();
    },
    onGameEnded: function () {
      // No picture of a game that has ended: what the canvas shows then is not to be trusted.
      canvas.style.visibility = "hidden";
      status.hidden = false;
      status.textContent = "Touchline has ended. You can close this page.";
    },
    onAbort: function (what) {
      status.hidden = false;
      status.textContent = "Touchline stopped: " + what;
    }
  };

  // The gold of a rewarded advert that the embedding page showed (window.touchlineHost.callAD2).
  window.touchlineReward = function (gold) {
    Module.ccall("touchline_reward", null, ["string"], [String(gold)]);
  };

  // Asks the browser not to clear the saved gold under storage pressure, and says so when it
  // will not promise that.
  function keepSavedData() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(function (granted) {
      window.touchlineStoragePersisted = granted;
      if (granted) return;
      var note = document.getElementById("note");
      note.textContent = "This browser may clear your saved gold when it runs short of space.";
      note.hidden = false;
      setTimeout(function () { note.hidden = true; }, 8000);
    });
  }

  // Offline play and installing: the service worker keeps every file of the build.
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.warn("Touchline works online only here: " + e);
    });
  }

  var script = document.createElement("script");
  script.src = "touchline.js";
  script.onerror = function () { status.textContent = "Touchline could not be loaded."; };
  document.body.appendChild(script);
})();
