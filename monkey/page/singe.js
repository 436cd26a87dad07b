// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's hands and eyes in the page: the DOM events a user's mouse,
// finger and keyboard send (with the browser's own answer to a key no script
// took, which an event sent by a script does not get), what the page shows,
// and whatever reaches the page that should not (an exception, an alert).
"use strict";

var singeEtat = { fait: 0, fini: false, echec: "", trace: [], incidents: [] };

window.addEventListener("error", function (e) {
  singeEtat.incidents.push("exception : " + e.message);
});
window.addEventListener("unhandledrejection", function (e) {
  singeEtat.incidents.push("promesse rejetée : " + e.reason);
});
window.alert = function (texte) {
  singeEtat.incidents.push("alerte : " + texte);
};

var singePage = (function () {
  function controle(win, nom) {
    return win.querySelector('[data-name="' + CSS.escape(nom) + '"]');
  }
  function montre(e) {
    return !e.closest("[hidden]");
  }
  // Where an option is pressed: its radio button, or its caption.
  function cible(e) {
    return e.querySelector("input") || e;
  }
  function souris(e, type, options) {
    const r = e.getBoundingClientRect();
    const o = Object.assign({ bubbles: true, cancelable: true, composed: true, view: window,
                              clientX: r.left + r.width / 2, clientY: r.top + r.height / 2,
                              button: 0, pointerId: 1, pointerType: "mouse",
                              isPrimary: true }, options || {});
    const Genre = type.startsWith("pointer") ? PointerEvent : MouseEvent;
    return e.dispatchEvent(new Genre(type, o));
  }
  // A press as the browser makes it: the pointer down and up, the focus to
  // what takes it, then the click; a finger's press the same, as touch.
  function presser(e, doigt) {
    const o = doigt ? { pointerId: 2, pointerType: "touch" } : {};
    souris(e, "pointerdown", o);
    if (souris(e, "mousedown", o)) {
      const legende = e.closest("label");
      const focalisable = e.closest("button, input, textarea") || (legende && legende.control);
      if (focalisable) focalisable.focus();
      else if (document.activeElement) document.activeElement.blur();
    }
    souris(e, "pointerup", o);
    souris(e, "mouseup", o);
    souris(e, "click", o);
  }
  function clavier(e, type, key, options) {
    return e.dispatchEvent(new KeyboardEvent(type, Object.assign({
      key: key, bubbles: true, cancelable: true, composed: true }, options || {})));
  }
  function inserer(boite, texte) {
    boite.setRangeText(texte, boite.selectionStart, boite.selectionEnd, "end");
    boite.dispatchEvent(new InputEvent("input", { bubbles: true, data: texte,
                                                  inputType: "insertText" }));
  }
  // What the browser does with a key no script took.
  function defaut(e, key, shift) {
    const texte = e.matches("input[type=text], textarea");
    if (e.matches("button") && (key === " " || key === "Enter")) return void e.click();
    if (e.matches("input[type=radio]")) {
      if (key === " ") return void e.click();
      const pas = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[key];
      if (!pas) return;
      const groupe = Array.from(document.querySelectorAll(
        'input[type=radio][name="' + CSS.escape(e.name) + '"]')).filter(montre);
      const ici = groupe.indexOf(e);
      if (ici < 0 || groupe.length < 2) return;
      const la = groupe[(ici + pas + groupe.length) % groupe.length];
      la.focus();
      la.click();
      return;
    }
    if (!texte) return;
    if (key === "Enter" && e.matches("textarea")) return void inserer(e, "\n");
    if (key === "Home") return void e.setSelectionRange(0, 0);
    if (key === "Delete") {
      if (e.selectionStart === e.selectionEnd && e.selectionEnd < e.value.length)
        e.setSelectionRange(e.selectionStart, e.selectionStart + 1);
      return void inserer(e, "");
    }
    if (Array.from(key).length === 1) inserer(e, key);
  }
  function appuyer(key, options) {
    const e = document.activeElement || document.body;
    if (clavier(e, "keydown", key, options) && !(options && options.altKey))
      defaut(e, key, options && options.shiftKey);
    clavier(document.activeElement || document.body, "keyup", key, options);
  }

  return {
    parametre: function (nom) {
      return new URLSearchParams(location.search).get(nom) || "";
    },
    existe: (win, nom) => !!controle(win, nom),
    texte: function (win, nom) {
      const e = controle(win, nom);
      return e.matches("input, textarea") ? e.value : e.textContent;
    },
    visible: (win, nom) => !controle(win, nom).hidden,
    coche: function (win, nom) {
      const radio = controle(win, nom).querySelector("input[type=radio]");
      return !!radio && radio.checked;
    },
    fond: function (win, nom) {
      const m = /rgba?\((\d+), (\d+), (\d+)/.exec(getComputedStyle(controle(win, nom)).backgroundColor);
      return m ? (Number(m[1]) << 16 | Number(m[2]) << 8 | Number(m[3])) >>> 0 : 0;
    },
    montrees: () => document.querySelectorAll(".tv-window:not([hidden])").length,
    incident: () => singeEtat.incidents.splice(0).join(" ; "),
    boutons: (win) => Array.from(win.querySelectorAll("[data-client] .tv-button, [data-client] .tv-option"))
      .map((e) => ({ nom: e.dataset.name, visible: montre(e) })),
    boites: (win, zones) => Array.from(win.querySelectorAll(
      zones ? "input[type=text], textarea" : "input[type=text]"))
      .filter(montre).map((e) => e.dataset.name),
    presser: function (win, nom, doigt, legende) {
      const e = controle(win, nom);
      const ou = legende ? e : cible(e);
      presser(ou, doigt);
      return (doigt ? "touché" : "cliqué") + (ou !== cible(e) ? " sur sa légende" : "");
    },
    // Assistive technology's press: the element's own click, hidden or not.
    atteindre: function (win, nom) {
      cible(controle(win, nom)).click();
      return "click() de l'accessibilité";
    },
    // The key goes to the window: when the focus is elsewhere, the player
    // first clicks the window's background, which takes the focus from
    // whatever had it.
    appuyer: function (win, key, shift) {
      if (!win.contains(document.activeElement)) presser(win.querySelector("[data-client]"), false);
      appuyer(key, { shiftKey: shift });
    },
    acces: function (win, lettre) {
      if (!win.contains(document.activeElement)) presser(win.querySelector("[data-client]"), false);
      appuyer(lettre, { altKey: true });
    },
    taper: function (win, nom, texte, parDessus) {
      const boite = controle(win, nom);
      presser(boite, false);
      if (parDessus) {
        if (clavier(boite, "keydown", "a", { ctrlKey: true })) boite.select();
        clavier(boite, "keyup", "a", { ctrlKey: true });
      }
      for (const c of texte) appuyer(c);
    },
    fermer: (win) => presser(win.querySelector("[data-close]"), false),
    // The page's own controls: a window dragged by its title bar, the screen
    // resized.
    page: function (win, choix, dx, dy) {
      if (choix === 0) {
        window.dispatchEvent(new Event("resize"));
        return "écran redimensionné";
      }
      const titre = win.querySelector(".tv-title");
      const r = titre.getBoundingClientRect();
      const x = r.left + 20, y = r.top + r.height / 2;
      souris(titre, "pointerdown", { clientX: x, clientY: y });
      souris(titre, "pointermove", { clientX: x + dx, clientY: y + dy });
      souris(titre, "pointerup", { clientX: x + dx, clientY: y + dy });
      return "déplacée de " + dx + ", " + dy;
    },
    rouvert: function () {
      document.getElementById("fin").hidden = true;
    },
  };
})();
