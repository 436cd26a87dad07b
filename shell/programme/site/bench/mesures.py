#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Speed and size of the browser version, measured (never a test):
the site's size before compression; the time to show the menu against a
static page with the same seven controls, side by side in one Chromium run;
the computer's move in Chromium against the native build.

Usage: mesures.py NATIVE_BUILD WEB_BUILD [RUNS]
(build coups_mesure in both first: cmake --build FOLDER --target coups_mesure)."""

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


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    natif, web = sys.argv[1], sys.argv[2]
    essais = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    site = os.path.join(web, "site")
    taille = sum(os.path.getsize(os.path.join(site, f)) for f in os.listdir(site))
    print("site: %d bytes (%.1f KiB) before compression, %s"
          % (taille, taille / 1024, "within 1 MiB" if taille <= 1 << 20 else "OVER 1 MiB"))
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
