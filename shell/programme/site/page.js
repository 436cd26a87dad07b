// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a small desktop: windows placed, raised, moved by their title
// bar and scaled to fit a narrow screen; the page's events handed to the
// program, which knows the controls.
"use strict";

var Module = {};

var tolvanePage = (function () {
  let front = 10;
  const windows = () => Array.from(document.querySelectorAll(".tv-window:not([hidden])"));

  // A window wider than the screen is scaled to fit it (phones).
  function fit(win) {
    win.style.transform = "";
    const scale = Math.min(1, (document.documentElement.clientWidth - 8) / win.offsetWidth);
    win.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    return scale;
  }

  function place(win) {
    const scale = fit(win);
    const width = win.offsetWidth * scale, height = win.offsetHeight * scale;
    const room = document.documentElement.clientWidth;
    win.style.left = Math.max(4, (room - width) / 2) + "px";
    win.style.top = Math.max(4, (window.innerHeight - height) / 2 + window.scrollY) + "px";
  }

  function raise(win) {
    win.style.zIndex = ++front;
    for (const other of document.querySelectorAll(".tv-window")) other.removeAttribute("data-active");
    win.setAttribute("data-active", "");
  }

  function end() {
    document.getElementById("fin").hidden = false;
    document.getElementById("rouvrir").focus();
  }

  // The window the keyboard speaks to: the one holding the focus, else the front one.
  function activeWindow() {
    const focused = document.activeElement && document.activeElement.closest(".tv-window");
    if (focused) return focused;
    return windows().sort((a, b) => b.style.zIndex - a.style.zIndex)[0] || null;
  }

  function tell(id, type, key, alt, shift, repeat) {
    if (!Module.tolvaneEvent) return false;
    return Module.tolvaneEvent(Number(id), type, key || "", !!alt, !!shift, !!repeat);
  }

  document.addEventListener("click", function (event) {
    const close = event.target.closest("[data-close]");
    if (close) return void tell(close.dataset.tid, "close");
    if (event.target.matches("input[type=radio]")) return void tell(event.target.dataset.tid, "click");
    const button = event.target.closest("button.tv-button");
    if (button) tell(button.dataset.tid, "click");
  });
  document.addEventListener("change", function (event) {
    if (event.target.matches("input[type=radio]")) tell(event.target.dataset.tid, "change");
  });
  document.addEventListener("keydown", function (event) {
    // Keys held with Control are the browser's: on the desktop no window key takes them.
    if (event.ctrlKey || event.metaKey) return;
    const win = activeWindow();
    if (win && tell(win.dataset.tid, "key", event.key, event.altKey, event.shiftKey, event.repeat))
      event.preventDefault();
  });
  document.addEventListener("focusin", function (event) {
    const win = event.target.closest && event.target.closest(".tv-window");
    if (win && !win.hasAttribute("data-active")) raise(win);
    if (event.target.dataset && event.target.dataset.tid) tell(event.target.dataset.tid, "focus");
  });

  // Moved by the title bar, with a mouse, a pen or a finger.
  document.addEventListener("pointerdown", function (event) {
    const win = event.target.closest(".tv-window");
    if (!win) return;
    raise(win);
    const title = event.target.closest(".tv-title");
    if (!title || event.target.closest("[data-close]")) return;
    const startX = event.clientX - win.offsetLeft, startY = event.clientY - win.offsetTop;
    title.setPointerCapture(event.pointerId);
    function move(e) {
      win.style.left = Math.max(0, e.clientX - startX) + "px";
      win.style.top = Math.max(0, e.clientY - startY) + "px";
    }
    function stop() {
      title.removeEventListener("pointermove", move);
      title.removeEventListener("pointerup", stop);
      title.removeEventListener("pointercancel", stop);
    }
    title.addEventListener("pointermove", move);
    title.addEventListener("pointerup", stop);
    title.addEventListener("pointercancel", stop);
    event.preventDefault();
  });
  window.addEventListener("resize", function () {
    for (const win of windows()) {
      fit(win);
      const room = document.documentElement.clientWidth;
      if (win.offsetLeft + 40 > room) win.style.left = Math.max(0, room - win.offsetWidth) + "px";
    }
  });
  document.getElementById("rouvrir").addEventListener("click", () => location.reload());

  return { place: place, raise: raise, end: end };
})();
