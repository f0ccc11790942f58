// SDL sizes the canvas at this many pixels per CSS pixel, asked each time the page is resized:
// the device's own ratio, up to the cap the game keeps in Module.touchlinePixelRatioCap.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var device = (typeof devicePixelRatio == "number" && devicePixelRatio) || 1;
    var cap = Module["touchlinePixelRatioCap"];
    return cap ? Math.min(device, cap) : device;
  },
});
