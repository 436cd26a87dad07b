#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Speed and size of the browser version, measured (never a test):
the site's size and the one file's, before and after compression; the time
to show the menu against a static page with the same seven controls, side by
side in one Chromium run; the computer's move in Chromium against the native
build.

Usage: mesures.py NATIVE_BUILD WEB_BUILD [RUNS]
(build coups_mesure in both first: cmake --build FOLDER --target coups_mesure)."""

import gzip
import os
import shutil
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import navigateur  # noqa: E402

ATTENDRE = """
const selecteur = arguments[0], fini = arguments[arguments.length - 1];
(function voir() {
  if (document.querySelector(selecteur)) requestAnimationFrame(() => fini(performance.now()));
  else requestAnimationFrame(voir);
})();
"""


def tailles(fichiers):
    """Bytes before and after compression (gzip -9, as a server would send them)."""
    brut = compresse = 0
    for chemin in fichiers:
        with open(chemin, "rb") as f:
            contenu = f.read()
        brut += len(contenu)
        compresse += len(gzip.compress(contenu, 9))
    return brut, compresse


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    natif, web = sys.argv[1], sys.argv[2]
    essais = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    site = os.path.join(web, "site")
    fichiers = [os.path.join(site, f) for f in os.listdir(site)]
    taille, compresse = tailles(fichiers)
    print("site: %d bytes (%.1f KiB) before compression, %s; %.1f KiB gzipped"
          % (taille, taille / 1024, "within 1 MiB" if taille <= 1 << 20 else "OVER 1 MiB",
             compresse / 1024))
    taille, compresse = tailles([os.path.join(web, "tolvane.html")])
    print("tolvane.html: %.1f KiB, %.1f KiB gzipped" % (taille / 1024, compresse / 1024))
    bench = os.path.join(web, "bench")
    here = os.path.dirname(os.path.abspath(__file__))
    for f in ("menu_nu.html", "coups.html"):
        shutil.copy(os.path.join(here, f), bench)

    serveur = navigateur.servir(web)
    adresse = "http://127.0.0.1:%d/" % serveur.server_address[1]
    pilote, profil = navigateur.navigateur()
    try:
        pilote.set_script_timeout(60)
        menu, nu = [], []
        for _ in range(essais):  # side by side: one of each, in turn
            pilote.get(adresse + "site/index.html")
            menu.append(pilote.execute_async_script(ATTENDRE, '[data-name="Text1(2)"]'))
            pilote.get(adresse + "bench/menu_nu.html")
            nu.append(pilote.execute_async_script(ATTENDRE, '[data-name="Text1(2)"]'))
        m, n = statistics.median(menu), statistics.median(nu)
        print("menu shown, median of %d from navigation start: %.1f ms; static page %.1f ms; "
              "ratio %.2f" % (essais, m, n, m / n))

        pilote.get(adresse + "bench/coups.html")
        navigateur.Page(pilote).attendre(
            lambda: "coup_ordinateur" in pilote.find_element("id", "sortie").text, "coups", 120)
        ligne_web = pilote.find_element("id", "sortie").text.strip()
    finally:
        pilote.quit()
        serveur.shutdown()
        shutil.rmtree(profil, ignore_errors=True)
    ligne_natif = subprocess.run([os.path.join(natif, "shell", "programme", "coups_mesure")],
                                 capture_output=True, text=True, check=True).stdout.strip()
    us_web, us_natif = float(ligne_web.split()[1]), float(ligne_natif.split()[1])
    print("computer's move (Tirs Croisés' opening): Chromium %.3f us, native %.3f us, ratio %.2f"
          % (us_web, us_natif, us_web / us_natif))


if __name__ == "__main__":
    main()
