// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a small desktop: windows placed, raised, moved by their title
// bar, the keyboard led from one to the next, and laid out for touch where
// they do not fit; the page's events handed to the program, which knows the
// controls.
"use strict";

var Module = {};

var tolvanePage = (function () {
  let front = 10, shown = 0;
  const lastFocus = new WeakMap();
  const windows = () => Array.from(document.querySelectorAll(".tv-window:not([hidden])"));
  const byFront = () => windows().sort((a, b) => b.style.zIndex - a.style.zIndex);
  const px = (text) => parseFloat(text) || 0;

  // A window's size at the desktop's, whichever layout it shows: its client
  // area in pixels, the title bar and the border.
  function desktopSize(win) {
    const client = win.querySelector("[data-client]");
    return { width: px(client.style.width) + 2, height: px(client.style.height) + 26 };
  }

  function rectOf(win) {
    const size = desktopSize(win);
    const left = px(win.style.left), top = px(win.style.top);
    return { left: left, top: top, right: left + size.width, bottom: top + size.height };
  }

  // Whether a lies within b, or shows less than a finger's breadth beyond it.
  const inside = (a, b) =>
    a.left >= b.left - 40 && a.top >= b.top - 40 && a.right <= b.right + 40 && a.bottom <= b.bottom + 40;

  // Centred, then moved down and right until no window hides it nor it
  // another but for a strip, so that a click can always reach each one.
  function place(win) {
    win.tvOpenedFrom = activeWindow(win);
    const size = desktopSize(win);
    const room = document.documentElement.clientWidth;
    let left = Math.max(4, (room - size.width) / 2);
    let top = Math.max(4, (window.innerHeight - size.height) / 2 + window.scrollY);
    const others = windows().filter((w) => w !== win).map(rectOf);
    for (let step = 0; step < 12; ++step) {
      const r = { left: left, top: top, right: left + size.width, bottom: top + size.height };
      if (!others.some((o) => inside(r, o) || inside(o, r))) break;
      left = Math.min(left + 48, Math.max(4, room - size.width - 4));
      top += 48;
    }
    win.style.left = left + "px";
    win.style.top = top + "px";
    layout();
  }

  function mark(win) {
    win.style.zIndex = ++front;
    for (const other of document.querySelectorAll(".tv-window")) other.removeAttribute("data-active");
    win.setAttribute("data-active", "");
  }

  // Brought to the front by the program (its menu button): in the touch
  // layout, to the top of the page, where it is scrolled to.
  function raise(win) {
    mark(win);
    win.style.order = -(++shown);
    if (document.documentElement.classList.contains("tv-touch")) win.scrollIntoView({ block: "start" });
  }

  function end() {
    document.getElementById("fin").hidden = false;
    document.getElementById("rouvrir").focus();
  }

  // The window the keyboard speaks to: the one holding the focus, else the front one.
  function activeWindow(besides) {
    const focused = document.activeElement && document.activeElement.closest(".tv-window");
    if (focused && focused !== besides) return focused;
    return byFront().filter((w) => w !== besides)[0] || null;
  }

  function tell(id, type, key, alt, shift, repeat) {
    if (!Module.tolvaneEvent) return false;
    return Module.tolvaneEvent(Number(id), type, key || "", !!alt, !!shift, !!repeat);
  }

  // The keyboard comes back where it was in the window, else where the
  // window starts it.
  function activate(win) {
    mark(win);
    const last = lastFocus.get(win);
    if (last && last.isConnected && win.contains(last) && last.getClientRects().length) last.focus();
    if (!win.contains(document.activeElement)) tell(win.dataset.tid, "activate");
    win.scrollIntoView({ block: "nearest" });
  }

  // A closed window gives the keyboard back to the one it was opened from,
  // as the desktop does, unless another window has it.
  function closed(win) {
    const focus = document.activeElement;
    if (focus && focus !== document.body && !win.contains(focus)) return;
    const from = win.tvOpenedFrom;
    const to = from && from.isConnected && !from.hidden ? from : byFront().filter((w) => w !== win)[0];
    if (to) activate(to);
    layout();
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
    // F6 goes to the next window, Shift+F6 to the one before, as a window
    // manager's keys would.
    if (event.key === "F6" && !event.altKey) {
      const all = windows();
      if (all.length) {
        const here = all.indexOf(activeWindow());
        activate(all[(here + (event.shiftKey ? all.length - 1 : 1)) % all.length]);
      }
      return void event.preventDefault();
    }
    const win = activeWindow();
    if (win && tell(win.dataset.tid, "key", event.key, event.altKey, event.shiftKey, event.repeat))
      event.preventDefault();
  });
  document.addEventListener("focusin", function (event) {
    const win = event.target.closest && event.target.closest(".tv-window");
    if (win) lastFocus.set(win, event.target);
    if (win && !win.hasAttribute("data-active")) mark(win);
    if (event.target.dataset && event.target.dataset.tid) tell(event.target.dataset.tid, "focus");
  });

  // Moved by the title bar, with a mouse, a pen or a finger.
  document.addEventListener("pointerdown", function (event) {
    const win = event.target.closest(".tv-window");
    if (!win) return;
    mark(win);
    const title = event.target.closest(".tv-title");
    if (!title || event.target.closest("[data-close]")) return;
    if (document.documentElement.classList.contains("tv-touch")) return;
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

  // ---- The layout for touch ----
  // Where a window does not fit the screen at the desktop's size, or the
  // pointer is a finger, the page lays its windows one under the other, each
  // as wide as the screen, and every window's controls flow in reading order
  // worked out from their places: a container cut into bands where no control
  // spans a gap, a band holding frames into columns, the rest into lines of
  // controls side by side; bands, columns and lines start lines of the page,
  // and what is too wide wraps. A grid walked by the arrows stays a grid, and
  // the controls that head its rows or columns on the desktop head them still.
  const coarse = window.matchMedia("(pointer: coarse)");

  function touchWanted() {
    if (coarse.matches) return true;
    const room = document.documentElement.clientWidth, high = window.innerHeight;
    return windows().some((w) => {
      const size = desktopSize(w);
      return size.width + 8 > room || size.height + 8 > high;
    });
  }

  // A control's place at the desktop's, in pixels within its container.
  function box(e) {
    const left = px(e.style.left), top = px(e.style.top);
    const width = e.tvWidth !== undefined ? e.tvWidth : px(e.style.width);
    const height = e.tvHeight !== undefined ? e.tvHeight : px(e.style.height);
    return { e: e, left: left, top: top, right: left + width, bottom: top + height };
  }

  // Neighbours on the desktop may overlap by a pixel and still be apart.
  const slack = 1;

  function cut(boxes, low, high) {
    const sorted = boxes.slice().sort((a, b) => a[low] - b[low]);
    const parts = [];
    let reach = -Infinity;
    for (const b of sorted) {
      if (b[low] >= reach - slack) parts.push([]);
      parts[parts.length - 1].push(b);
      reach = Math.max(reach, b[high]);
    }
    return parts;
  }

  const frame = (b) => b.e.classList.contains("tv-frame");
  const mid = (b) => (b.top + b.bottom) / 2;
  const within = (y, b) => y >= b.top && y <= b.bottom;

  // Controls side by side in lines: each line those whose middles fall
  // within each other's height, so that a tall button beside two rows of
  // label and box leaves the rows whole.
  function lines(boxes) {
    const found = [];
    for (const b of boxes.slice().sort((x, y) => x.top - y.top || x.left - y.left)) {
      const line = found.find((l) => within(mid(b), l[0]) && within(mid(l[0]), b));
      if (line) line.push(b);
      else found.push([b]);
    }
    return [].concat(...found.map((l, i) => (i ? [null] : []).concat(l.sort((x, y) => x.left - y.left))));
  }

  // The controls of a container in reading order, a null where a line ends.
  function arrange(boxes) {
    if (boxes.length <= 1) return boxes;
    const bands = cut(boxes, "top", "bottom");
    if (bands.length > 1) return [].concat(...bands.map((b, i) => (i ? [null] : []).concat(arrange(b))));
    const columns = cut(boxes, "left", "right");
    if (columns.length > 1 && boxes.some(frame))
      return [].concat(...columns.map((c, i) => (i ? [null] : []).concat(arrange(c))));
    return lines(boxes);
  }

  // A board takes its place in the flow where its cells stand on the desktop.
  function board(grid) {
    const cells = Array.from(grid.querySelectorAll("[data-cell]")).map(box);
    return {
      e: grid,
      left: Math.min(...cells.map((c) => c.left)), top: Math.min(...cells.map((c) => c.top)),
      right: Math.max(...cells.map((c) => c.right)), bottom: Math.max(...cells.map((c) => c.bottom)),
    };
  }

  function flow(container) {
    for (const old of container.querySelectorAll(":scope > .tv-break")) old.remove();
    const controls = Array.from(container.children).filter((e) =>
      (e.classList.contains("tv-control") && !e.hasAttribute("data-head")) ||
      e.classList.contains("tv-grid"));
    let order = 0;
    for (const b of arrange(controls.map((e) => (e.classList.contains("tv-grid") ? board(e) : box(e))))) {
      if (b) {
        b.e.style.order = ++order;
        continue;
      }
      const line = document.createElement("div");
      line.className = "tv-break";
      line.setAttribute("aria-hidden", "true");
      line.style.order = ++order;
      container.appendChild(line);
    }
  }

  // A control's place at the desktop's within its window's client area.
  function inClient(e) {
    const b = box(e);
    for (let p = e.parentElement; p && !p.hasAttribute("data-client"); p = p.parentElement) {
      const o = box(p);
      b.left += o.left; b.right += o.left; b.top += o.top; b.bottom += o.top;
    }
    return b;
  }

  // The grids of a window, from their cells' places ("B3"), and the controls
  // that head their columns (above, centred on a column) and rows (left,
  // centred on a row).
  function grids(win) {
    const found = new Map();
    for (const cell of win.querySelectorAll("[data-cell]")) {
      const m = /^([A-Z]+)(\d+)$/.exec(cell.dataset.cell);
      if (!m) continue;
      cell.style.gridColumn = String(m[1].charCodeAt(0) - 64);
      cell.style.gridRow = m[2];
      // The board's own grid where it has one, as screen readers walk it.
      const container = cell.closest("[role=grid]") || cell.parentElement;
      if (!found.has(container)) found.set(container, []);
      found.get(container).push(cell);
    }
    const all = [];
    for (const [container, cells] of found) {
      const columns = Math.max(...cells.map((c) => Number(c.style.gridColumn)));
      container.classList.add("tv-grid");
      container.style.setProperty("--tv-columns", columns);
      const rects = cells.map((c) => ({ c: c, r: inClient(c) }));
      const centre = (r, a, b) => (r[a] + r[b]) / 2;
      const heads = { columns: [], rows: [] };
      const top = Math.min(...rects.map((x) => x.r.top)), left = Math.min(...rects.map((x) => x.r.left));
      for (const e of win.querySelectorAll(".tv-control:not(.tv-frame):not([data-cell])")) {
        if (container.contains(e)) continue;
        const r = inClient(e);
        const column = rects.find((x) => x.c.style.gridRow === "1" &&
          Math.abs(centre(x.r, "left", "right") - centre(r, "left", "right")) <= 2);
        const row = rects.find((x) => x.c.style.gridColumn === "1" &&
          Math.abs(centre(x.r, "top", "bottom") - centre(r, "top", "bottom")) <= 2);
        if (column && r.bottom <= top + slack) heads.columns.push({ e: e, cell: column.c });
        else if (row && r.right <= left + slack) heads.rows.push({ e: e, cell: row.c });
      }
      if (heads.columns.length !== columns) heads.columns = [];
      if (heads.rows.length !== cells.length / columns) heads.rows = [];
      for (const h of heads.columns.concat(heads.rows)) h.e.setAttribute("data-head", "");
      container.classList.toggle("tv-headed-columns", heads.columns.length > 0);
      container.classList.toggle("tv-headed-rows", heads.rows.length > 0);
      all.push(heads);
    }
    return all;
  }

  function placeHeads(win) {
    for (const heads of win.tvGrids || []) {
      for (const [list, across] of [[heads.columns, true], [heads.rows, false]]) {
        for (const h of list) {
          const host = h.e.offsetParent;
          if (!host) continue;
          const cell = h.cell.getBoundingClientRect(), at = host.getBoundingClientRect();
          const gap = 4;
          const x = cell.left - at.left - host.clientLeft - (across ? 0 : cell.width + gap);
          const y = cell.top - at.top - host.clientTop - (across ? cell.height + gap : 0);
          h.e.style.setProperty("--tv-x", x + "px");
          h.e.style.setProperty("--tv-y", y + "px");
          h.e.style.setProperty("--tv-w", cell.width + "px");
          h.e.style.setProperty("--tv-h", cell.height + "px");
        }
      }
    }
  }

  const watch = new ResizeObserver(() => {
    for (const win of windows()) placeHeads(win);
  });

  function prepare(win) {
    if (win.tvFlowed) return;
    win.tvFlowed = true;
    win.tvGrids = grids(win);
    for (const container of [win.querySelector("[data-client]")].concat(
      Array.from(win.querySelectorAll(".tv-frame")))) {
      if (!container.classList.contains("tv-grid")) flow(container);
    }
    watch.observe(win);
  }

  // An autosized label grows to its caption on one line, wrapping where it
  // would leave its container; in the touch layout the page's style wraps it.
  function fitLabel(label) {
    const style = label.style;
    if (label.tvWidth === undefined) {
      label.tvWidth = px(style.width);
      label.tvHeight = px(style.height);
      style.width = "auto";
      style.height = "auto";
    }
    style.whiteSpace = "pre";
    style.maxWidth = "none";
    if (document.documentElement.classList.contains("tv-touch")) return;
    const room = label.parentElement.clientWidth - label.offsetLeft - 4;
    if (room > 0 && label.offsetWidth > room) {
      style.whiteSpace = "pre-wrap";
      style.maxWidth = room + "px";
    }
  }

  // Each window in the layout the screen has room for, at once when it
  // turns or changes size.
  function layout() {
    const touch = touchWanted();
    const root = document.documentElement;
    const changed = root.classList.contains("tv-touch") !== touch;
    root.classList.toggle("tv-touch", touch);
    const room = root.clientWidth;
    for (const win of windows()) {
      if (touch) prepare(win);
      else if (px(win.style.left) + 40 > room) win.style.left = Math.max(0, room - desktopSize(win).width) + "px";
      if (changed) for (const label of win.querySelectorAll(".tv-autosize")) fitLabel(label);
      if (touch) placeHeads(win);
    }
  }

  window.addEventListener("resize", layout);
  coarse.addEventListener("change", layout);
  document.getElementById("rouvrir").addEventListener("click", () => location.reload());

  return { place: place, raise: raise, end: end, closed: closed, fitLabel: fitLabel };
})();
