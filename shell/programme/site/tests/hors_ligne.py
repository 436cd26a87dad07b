#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site with no network, in headless Chromium: installable, named by its
licence with a link to its source, reloaded and played from what its service
worker keeps once the server is gone; a new build's files replacing the kept
ones; and the one-file site opened from a folder of its own through file://,
played with nothing beside it.

Usage: hors_ligne.py SITE_FOLDER ONE_FILE HOME_PAGE. Exit 77 (skipped) without
Chromium, its driver or Selenium."""

import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navigateur  # noqa: E402
from navigateur import Echec  # noqa: E402

# Every file the service worker keeps, found in its cache.
GARDE = """
const fini = arguments[arguments.length - 1];
navigator.serviceWorker.ready
  .then(() => caches.keys())
  .then((noms) => Promise.all(noms.map((nom) => caches.open(nom).then((c) => c.keys()))))
  .then((listes) => fini(listes.flat().map((r) => new URL(r.url).pathname)))
  .catch((e) => fini(String(e)));
"""


def menu(page, delai=30):
    page.attendre(lambda: page.pilote.find_elements(page.By.CSS_SELECTOR, '[data-name="kovar"]'),
                  "the menu", delai)


def un_coup(page):
    """Opens Tirs Croisés from the menu and takes a cell it offers: the
    computer answers, or the game ends."""
    page.controle("kovar", "Command1(3)").click()
    page.attendre(lambda: re.search(r"ligne (\d) ou colonne ([A-E])|" + navigateur.VERDICT_TIRS,
                                    page.message("kovar3", "Label1")), "the offer of Tirs Croisés")
    m = re.search(r"ligne (\d) ou colonne ([A-E])", page.message("kovar3", "Label1"))
    if not m:
        return
    ligne, colonne = int(m.group(1)) - 1, "ABCDE".index(m.group(2))
    case = next(i for i in range(25) if (i // 5 == ligne or i % 5 == colonne)
                and page.visible("kovar3", "Command1(%d)" % i))
    avant = page.nombre_dits("kovar3")
    page.controle("kovar3", "Command1(%d)" % case).click()
    page.attendre(lambda: page.nombre_dits("kovar3") > avant, "a reply in Tirs Croisés")
    if page.visible("kovar3", "Command1(%d)" % case):
        raise Echec("the cell taken is still on the board")


def licence(page, accueil, ou, echecs):
    pied = page.pilote.find_elements(page.By.ID, "licence")
    texte = pied[0].text if pied else ""
    liens = [a.get_attribute("href") for a in pied[0].find_elements(page.By.TAG_NAME, "a")] \
        if pied else []
    if "GPL-3.0-or-later" not in texte or accueil not in liens:
        echecs.append("%s: no licence line naming GPL-3.0-or-later and linking %s: %r %s"
                      % (ou, accueil, texte, liens))
    description = page.js("const m = document.querySelector('meta[name=description]');"
                          "return m ? m.content : ''")
    if not description.strip():
        echecs.append("%s has no description" % ou)


def erreurs_du_navigateur(pilote, ou, echecs):
    echecs += ["%s: the browser said: %s" % (ou, l["message"])
               for l in pilote.get_log("browser") if l.get("level") == "SEVERE"]


def en_ligne_puis_sans_reseau(site, accueil, echecs):
    serveur = navigateur.servir(site)
    adresse = "http://127.0.0.1:%d/index.html" % serveur.server_address[1]
    pilote, profil = navigateur.navigateur()
    try:
        page = navigateur.Page(pilote)
        pilote.set_script_timeout(30)
        pilote.get(adresse)
        menu(page)
        licence(page, accueil, "the site", echecs)
        gardes = pilote.execute_async_script(GARDE)
        attendus = {"/" + f for f in os.listdir(site) if f != "sw.js"}
        if not isinstance(gardes, list) or attendus - set(gardes):
            echecs.append("the service worker does not keep %s: %s"
                          % (sorted(attendus - set(gardes if isinstance(gardes, list) else [])), gardes))
        manifeste = pilote.execute_cdp_cmd("Page.getAppManifest", {})
        if manifeste.get("errors") or not manifeste.get("url"):
            echecs.append("the manifest: %s" % manifeste)
        installation = pilote.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        if installation.get("installabilityErrors"):
            echecs.append("Chromium cannot install the site: %s" % installation)
        erreurs_du_navigateur(pilote, "online", echecs)

        # No server, and nothing from the browser's own HTTP cache: what
        # comes now comes from the service worker.
        serveur.shutdown()
        serveur.server_close()
        pilote.execute_cdp_cmd("Network.enable", {})
        pilote.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        pilote.refresh()
        menu(page)
        un_coup(page)
        pilote.get(adresse[:-len("index.html")])  # the folder, as a user may type it
        menu(page)
        erreurs_du_navigateur(pilote, "offline", echecs)
    except Echec as e:
        echecs.append("offline: %s" % e)
    finally:
        pilote.quit()
        serveur.shutdown()
        shutil.rmtree(profil, ignore_errors=True)


def nouvelle_version(site, echecs):
    """A new build's files replace the kept ones: its worker, of another
    version, keeps them anew and drops the old cache."""
    copie = tempfile.mkdtemp(prefix="tolvane-site-")
    shutil.copytree(site, copie, dirs_exist_ok=True)
    serveur = navigateur.servir(copie)
    pilote, profil = navigateur.navigateur()
    try:
        page = navigateur.Page(pilote)
        pilote.set_script_timeout(30)
        pilote.get("http://127.0.0.1:%d/index.html" % serveur.server_address[1])
        menu(page)
        pilote.execute_async_script(GARDE)
        with open(os.path.join(copie, "page.css"), "a", encoding="utf-8") as f:
            f.write("\n#licence { --essai: 2; }\n")
        with open(os.path.join(copie, "sw.js"), encoding="utf-8") as f:
            travailleur = f.read()
        with open(os.path.join(copie, "sw.js"), "w", encoding="utf-8") as f:
            f.write(re.sub(r'"tolvane-[^"]*"', '"tolvane-essai"', travailleur, count=1))
        pilote.refresh()
        caches = "const fini = arguments[0]; caches.keys().then(fini, (e) => fini(String(e)));"
        page.attendre(lambda: pilote.execute_async_script(caches) == ["tolvane-essai"],
                      "the new version's cache alone", 30)
        pilote.refresh()
        menu(page)
        marque = page.js("return getComputedStyle(document.getElementById('licence'))"
                         ".getPropertyValue('--essai').trim()")
        if marque != "2":
            echecs.append("after a new build the page still has the old page.css")
    except Echec as e:
        echecs.append("a new build: %s" % e)
    finally:
        pilote.quit()
        serveur.shutdown()
        shutil.rmtree(profil, ignore_errors=True)
        shutil.rmtree(copie, ignore_errors=True)


def depuis_un_dossier(un_fichier, accueil, echecs):
    # A folder of its own, as on a USB key: nothing else beside the file.
    dossier = tempfile.mkdtemp(prefix="tolvane-cle-")
    copie = os.path.join(dossier, "tolvane.html")
    shutil.copy(un_fichier, copie)
    pilote, profil = navigateur.navigateur()
    try:
        page = navigateur.Page(pilote)
        pilote.get("file://" + copie)
        menu(page)
        licence(page, accueil, "the one file", echecs)
        un_coup(page)
        charges = page.js("return performance.getEntriesByType('resource')"
                          ".map(e => e.name).filter(n => !n.startsWith('data:'))")
        if charges:
            echecs.append("the one file loads other files: %s" % charges)
        erreurs_du_navigateur(pilote, "file://", echecs)
    except Echec as e:
        echecs.append("file://: %s" % e)
    finally:
        pilote.quit()
        shutil.rmtree(profil, ignore_errors=True)
        shutil.rmtree(dossier, ignore_errors=True)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    absents = navigateur.manquants()
    if absents:
        print("SKIPPED: the offline test needs %s (scripts/prepare.sh installs them)"
              % ", ".join(absents))
        sys.exit(navigateur.SAUTE)
    site, un_fichier, accueil = sys.argv[1:]
    echecs = []
    en_ligne_puis_sans_reseau(site, accueil, echecs)
    nouvelle_version(site, echecs)
    depuis_un_dossier(un_fichier, accueil, echecs)
    navigateur.conclure(echecs)


if __name__ == "__main__":
    main()
