// Starts the game on the page's canvas. With ?events=1 in the address the game writes its event
// log to the console, one JSON object a line, for the browser tests; ?quick=1 goes straight into
// a match, as `touchline play --quick` does.
(function () {
  "use strict";
  var params = new URLSearchParams(window.location.search);
  var args = [];
  if (params.get("events") === "1") args.push("--events");
  if (params.get("quick") === "1") args.push("--quick");

  var canvas = document.getElementById("canvas");
  var status = document.getElementById("status");
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  // The game draws again after a lost context is restored; the default would end it.
  canvas.addEventListener("webglcontextlost", function (e) { e.preventDefault(); });

  window.Module = {
    arguments: args,
    canvas: canvas,
    // The event log and the game's plain log lines; its errors go out as errors.
    print: function (text) { console.log(text); },
    printErr: function (text) {
      if (text.indexOf("error: ") === 0) console.error(text); else console.log(text);
    },
    onRuntimeInitialized: function () { status.hidden = true; },
    onAbort: function (what) {
      status.hidden = false;
      status.textContent = "Touchline stopped: " + what;
    }
  };

  var script = document.createElement("script");
  script.src = "touchline.js";
  script.onerror = function () { status.textContent = "Touchline could not be loaded."; };
  document.body.appendChild(script);
})();
