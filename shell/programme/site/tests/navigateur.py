#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site in headless Chromium: each game played to its verdict by clicks
and by keyboard, the controls where the desktop window tests place them, the
messages told through a polite live region, and the page's test contract;
the keyboard led between windows, numbers in the page's language; and on a
phone-sized touch screen each game played by taps in the layout for touch.

Usage: navigateur.py SITE_FOLDER SOURCE_FOLDER. Exit 77 (skipped) without
Chromium, its driver or Selenium."""

import functools
import glob
import http.server
import os
import re
import shutil
import sys
import tempfile
import threading

SAUTE = 77
VERDICT_CARRE = r"Vous gagnez|Je gagne|\*\* égalité \*\*"
VERDICT_TRAPPE = r"marque \d+ points?|marquez \d+ points?|Egalité"
VERDICT_TIRS = r"J'ai gagné|vous avez gagné|Egalité"
SIGNES = "+-*/"
PLACE = re.compile(r"([A-Z])(\d+), ")  # a grid's cell, named "B3, 7"


# The games of the list, in the menu's order: (folder, button) from the
# jeux.txt the build writes; and those whose whole games are written here.
JEUX = []
JOUES = ("carre_magique", "chausse_trappe", "tirs_croises")


def jeux_du_programme(chemin):
    with open(chemin, encoding="utf-8") as f:
        return [tuple(l.rstrip("\n").split("\t")) for l in f if l.strip()]


class Echec(Exception):
    pass


def conclure(echecs):
    """Each failure, then exit 1; or the word that all passed."""
    for e in echecs:
        print("FAILED  " + e)
    if echecs:
        sys.exit(1)
    print("every check passed")


def manquants():
    absents = [p for p in ("chromium", "chromedriver") if not shutil.which(p)]
    try:
        import selenium  # noqa: F401
    except ImportError:
        absents.append("python3-selenium")
    return absents


def servir(dossier):
    """A static server on a free local port, as any static server would serve the site."""
    class Discret(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *_):
            pass
    serveur = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Discret, directory=dossier))
    threading.Thread(target=serveur.serve_forever, daemon=True).start()
    return serveur


def navigateur(telephone=None):
    """Chromium at a desktop's size, or emulating a touch screen of
    telephone = (width, height) CSS pixels."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    for a in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              "--window-size=1100,900", "--lang=fr-FR"):
        options.add_argument(a)
    if telephone:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": telephone[0], "height": telephone[1], "pixelRatio": 3.0, "touch": True,
            "mobile": True}})
    profil = tempfile.mkdtemp(prefix="tolvane-chromium-")
    options.add_argument("--user-data-dir=" + profil)
    options.binary_location = shutil.which("chromium")
    pilote = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    return pilote, profil


class Page:
    def __init__(self, pilote):
        from selenium.webdriver.common.by import By
        from selenium.webdriver.common.keys import Keys
        self.pilote, self.By, self.Keys = pilote, By, Keys

    def js(self, script, *args):
        return self.pilote.execute_script(script, *args)

    def attendre(self, condition, quoi, delai=10.0):
        from selenium.webdriver.support.ui import WebDriverWait
        try:
            return WebDriverWait(self.pilote, delai, 0.02).until(lambda _: condition())
        except Exception:
            raise Echec("waited in vain for " + quoi)

    def fenetre(self, nom):
        return self.pilote.find_element(self.By.CSS_SELECTOR, '[role=dialog][data-name="%s"]' % nom)

    def controle(self, fenetre, nom):
        return self.fenetre(fenetre).find_element(self.By.CSS_SELECTOR, '[data-name="%s"]' % nom)

    def visible(self, fenetre, nom):
        return self.controle(fenetre, nom).is_displayed()

    def texte(self, fenetre, nom):
        e = self.controle(fenetre, nom)
        return e.get_attribute("value" if e.tag_name in ("input", "textarea") else "textContent")

    def nombre_dits(self, fenetre):
        return int(self.fenetre(fenetre).find_element(
            self.By.CSS_SELECTOR, "[aria-live=polite]").get_attribute("data-told") or 0)

    def dits(self, fenetre):
        """Each text told, in order: what one handler told is one addition to
        the region, a text a line, with a stop after it for the ear."""
        return self.js("return Array.from(arguments[0].querySelectorAll('[aria-live=polite] > *'))"
                       ".flatMap(e => e.textContent.split('\\n'))", self.fenetre(fenetre))

    def message(self, fenetre, nom):
        return self.texte(fenetre, nom)


class Souris:
    """Plays as a mouse or a finger does: a click on the control."""
    nom = "clicks"

    def __init__(self, page):
        self.page = page

    def activer(self, fenetre, nom):
        e = self.page.controle(fenetre, nom)
        cible = e.find_elements(self.page.By.CSS_SELECTOR, "input")
        (cible[0] if cible else e).click()

    def taper(self, fenetre, nom, texte):
        e = self.page.controle(fenetre, nom)
        e.click()
        e.clear()
        e.send_keys(texte)

    def ouvrir(self, bouton):
        self.page.controle("kovar", bouton).click()


class Doigt(Souris):
    """Plays as a finger does on a touch screen: a tap on the control, scrolled
    into view first, and the phone's keyboard to type."""
    nom = "taps"

    def toucher(self, e):
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        self.page.js("arguments[0].scrollIntoView({block: 'center'})", e)
        geste = ActionBuilder(self.page.pilote,
                              mouse=PointerInput(interaction.POINTER_TOUCH, "doigt"))
        geste.pointer_action.move_to(e).pointer_down().pointer_up()
        geste.perform()

    def activer(self, fenetre, nom):
        self.toucher(self.page.controle(fenetre, nom))

    def taper(self, fenetre, nom, texte):
        e = self.page.controle(fenetre, nom)
        self.toucher(e)
        e.clear()
        e.send_keys(texte)

    def ouvrir(self, bouton):
        self.toucher(self.page.controle("kovar", bouton))


class Clavier:
    """Plays by keyboard only: Tab to the control, arrows within a group or a
    grid, Space or Enter, the access keys to open a game."""
    nom = "keyboard"

    def __init__(self, page):
        self.page = page
        self.curseur = None  # the grid's cell last reached, which may since be hidden
        from selenium.webdriver.common.action_chains import ActionChains
        self.chaine = lambda: ActionChains(page.pilote)

    def touches(self, *touches):
        c = self.chaine()
        for t in touches:
            c.send_keys(t)
        c.perform()

    def avec(self, modificateur, touche):
        self.chaine().key_down(modificateur).send_keys(touche).key_up(modificateur).perform()

    def focalise(self):
        return self.page.js("const a = document.activeElement;"
                            "return a && (a.closest('[data-name]:not([role=dialog])') || a)"
                            ".getAttribute('data-name')")

    def place(self, e):
        m = e and PLACE.match(e.get_attribute("aria-label") or "")
        return m and (ord(m.group(1)) - ord("A"), int(m.group(2)))

    def parcourir(self, fenetre, nom):
        """To a cell by the arrows: from the focused cell, else from where the
        player was when the focus left, else Tab into the grid. A hidden cell
        passed keeps the focus where it was and is told by its name."""
        but = self.place(self.page.controle(fenetre, nom))
        ici = self.place(self.page.js("return document.activeElement")) or self.curseur
        for _ in range(60):
            if ici:
                break
            self.touches(self.page.Keys.TAB)
            ici = self.place(self.page.js("return document.activeElement"))
        K = self.page.Keys
        while ici != but:
            if ici[0] != but[0]:
                touche, pas = (K.ARROW_RIGHT, 1) if but[0] > ici[0] else (K.ARROW_LEFT, -1)
                ici = (ici[0] + pas, ici[1])
            else:
                touche, pas = (K.ARROW_DOWN, 1) if but[1] > ici[1] else (K.ARROW_UP, -1)
                ici = (ici[0], ici[1] + pas)
            cellule = next(e for e in self.page.fenetre(fenetre).find_elements(
                self.page.By.CSS_SELECTOR, "[aria-label]") if self.place(e) == ici)
            avant, focalise = self.page.nombre_dits(fenetre), self.focalise()
            self.touches(touche)
            if cellule.is_displayed():
                self.page.attendre(lambda: self.focalise() == cellule.get_attribute("data-name"),
                                   "the arrow to reach " + cellule.get_attribute("aria-label"))
                continue
            nom_cache = " ".join(cellule.get_attribute("aria-label").split())
            self.page.attendre(lambda: self.page.nombre_dits(fenetre) > avant and
                               self.page.dits(fenetre)[-1] == nom_cache + ".",
                               "the hidden cell told: %s" % nom_cache)
            if self.focalise() != focalise:
                raise Echec("the focus left %s for the hidden %s" % (focalise, nom_cache))
        self.curseur = but

    def aller_a(self, fenetre, nom):
        e = self.page.controle(fenetre, nom)
        if self.place(e):
            return self.parcourir(fenetre, nom)
        radio = e.find_elements(self.page.By.CSS_SELECTOR, "input")
        groupe = radio[0].get_attribute("name") if radio else None
        for _ in range(60):
            actif = self.page.js("return document.activeElement")
            if self.focalise() == nom:
                return
            if groupe and actif.get_attribute("name") == groupe:
                # Within the group the arrows move the selection, each step a Click.
                radios = self.page.fenetre(fenetre).find_elements(
                    self.page.By.CSS_SELECTOR, 'input[name="%s"]' % groupe)
                ordre = [r for r in radios if r.is_displayed()]
                ici = ordre.index(actif)
                la = ordre.index(radio[0])
                self.touches(self.page.Keys.ARROW_DOWN if la > ici else self.page.Keys.ARROW_UP)
                continue
            self.touches(self.page.Keys.TAB)
        raise Echec("Tab never reached %s in %s" % (nom, fenetre))

    def activer(self, fenetre, nom):
        self.aller_a(fenetre, nom)
        e = self.page.controle(fenetre, nom)
        radio = e.find_elements(self.page.By.CSS_SELECTOR, "input")
        if radio and radio[0].is_selected():
            return  # arrived on it with an arrow: its Click has run
        self.touches(self.page.Keys.SPACE if radio else self.page.Keys.ENTER)

    def taper(self, fenetre, nom, texte):
        self.aller_a(fenetre, nom)
        self.touches(self.page.Keys.CONTROL + "a", self.page.Keys.DELETE, texte)

    def ouvrir(self, bouton):
        cle = re.search(r"&(\w)", JEUX[int(bouton[len("Command1("):-1]) - 1][1]).group(1).lower()
        self.page.js("arguments[0].focus()", self.page.controle("kovar", "Command1(0)"))
        c = self.chaine().key_down(self.page.Keys.ALT).send_keys(cle).key_up(self.page.Keys.ALT)
        c.perform()


# ---- Carré Magique: a player who takes lines soon ----

def lignes_du_carre(source):
    with open(os.path.join(source, "carre_magique", "KOVAR.PRM"), encoding="latin-1") as f:
        items = [i.strip().strip('"') for i in re.split(r"[,\r\n]+", f.read()) if i.strip()]
    return {"".join(sorted(i)) for i in items[9:17]}


def calcul(nombre, operation, chiffre):
    return {"+": nombre + chiffre, "-": nombre - chiffre, "*": nombre * chiffre,
            "/": nombre // chiffre if nombre % chiffre == 0 else None}[operation]


def ligne_de(nombre, lignes):
    if nombre is None or not 100 <= abs(nombre) <= 999:
        return None
    chiffres = "".join(sorted(str(abs(nombre))))
    return chiffres if chiffres in lignes else None


def coups(nombre):
    for operation in SIGNES:
        for chiffre in range(1, 10):
            r = calcul(nombre, operation, chiffre)
            if r is not None:
                yield operation, chiffre, r


def choisir_coup(nombre, lignes):
    def valeur(coup):
        if ligne_de(coup[2], lignes):
            return (2, 0, 0)
        suivants = sum(1 for c in coups(coup[2]) if ligne_de(c[2], lignes))
        return (1 if suivants else 0, suivants, -abs(abs(coup[2]) - 500))
    return max(coups(nombre), key=valeur)


def carre_magique(page, joueur, source):
    joueur.ouvrir("Command1(1)")
    page.attendre(lambda: page.message("kovar1", "Label2").strip() == "Choisir qui joue en 1er",
                  "the opening message of Carré Magique")
    joueur.activer("kovar1", "Option1(0)")
    page.attendre(lambda: "Donner le chiffre" in page.message("kovar1", "Label2"), "the start number")
    joueur.taper("kovar1", "Text1", "150")
    joueur.activer("kovar1", "Command3")
    page.attendre(lambda: "J'ai joué" in page.message("kovar1", "Label2"), "the computer's first move")
    lignes = lignes_du_carre(source)
    for _ in range(60):
        message = page.message("kovar1", "Label2")
        if re.search(VERDICT_CARRE, message):
            return message
        nombre = int(page.texte("kovar1", "Text1").strip())
        operation, chiffre, resultat = choisir_coup(nombre, lignes)
        avant = page.nombre_dits("kovar1")
        joueur.activer("kovar1", "Option2(%d)" % SIGNES.index(operation))
        joueur.activer("kovar1", "Option3(%d)" % (chiffre - 1))
        joueur.activer("kovar1", "Command2")
        page.attendre(lambda: page.nombre_dits("kovar1") > avant, "a reply to %s%d after %d: %s / %s"
                      % (operation, chiffre, nombre, page.message("kovar1", "Label2"),
                         page.dits("kovar1")))
        lignes.discard(ligne_de(resultat, lignes))
        apres = page.texte("kovar1", "Text1").strip()
        lignes.discard(ligne_de(int(apres), lignes) if re.fullmatch(r"-?\d+", apres) else None)
    raise Echec("no verdict in Carré Magique")


def chausse_trappe(page, joueur):
    joueur.ouvrir("Command1(2)")
    page.attendre(lambda: "Qui joue en 1er" in page.message("kovar2", "Label2"),
                  "the opening message of Chausse Trappe")
    joueur.activer("kovar2", "Option3(0)")
    for _ in range(15):
        message = page.message("kovar2", "Label2")
        if re.search(VERDICT_TRAPPE, message):
            return message
        if "deviner" in message or "Proposition" in page.texte("kovar2", "Label4(0)"):
            joueur.taper("kovar2", "Text3", "50")
            joueur.activer("kovar2", "Command1")
            page.attendre(lambda: re.search(VERDICT_TRAPPE, page.message("kovar2", "Label2")),
                          "the verdict after a guess")
            continue
        chiffres = [i for i in range(9) if page.visible("kovar2", "Option1(%d)" % i)]
        avant = page.nombre_dits("kovar2")
        joueur.activer("kovar2", "Option2(0)")
        joueur.activer("kovar2", "Option1(%d)" % chiffres[0])
        joueur.activer("kovar2", "Command1")
        page.attendre(lambda: page.nombre_dits("kovar2") > avant, "a reply in Chausse Trappe")
    raise Echec("no verdict in Chausse Trappe: " + page.message("kovar2", "Label2"))


def tirs_croises(page, joueur):
    joueur.ouvrir("Command1(3)")
    page.attendre(lambda: re.search(r"Vous pouvez jouer|ne pouvez plus|" + VERDICT_TIRS,
                                    page.message("kovar3", "Label1")), "the offer of Tirs Croisés")
    for _ in range(30):
        message = page.message("kovar3", "Label1")
        if re.search(VERDICT_TIRS, message):
            return message
        m = re.search(r"ligne (\d) ou colonne ([A-E])", message)
        if not m:
            page.attendre(lambda: re.search(VERDICT_TIRS, page.message("kovar3", "Label1")),
                          "the verdict of Tirs Croisés")
            continue
        ligne, colonne = int(m.group(1)) - 1, "ABCDE".index(m.group(2))
        cases = [i for i in range(25) if (i // 5 == ligne or i % 5 == colonne)
                 and page.visible("kovar3", "Command1(%d)" % i)]
        case = "Command1(%d)" % cases[0]
        nom = "%s%d, %s" % ("ABCDE"[cases[0] % 5], cases[0] // 5 + 1, page.texte("kovar3", case))
        if page.controle("kovar3", case).get_attribute("aria-label") != nom:
            raise Echec("%s is named %r, not %r" % (case, page.controle(
                "kovar3", case).get_attribute("aria-label"), nom))
        avant = page.nombre_dits("kovar3")
        joueur.activer("kovar3", case)
        page.attendre(lambda: page.nombre_dits("kovar3") > avant, "a reply in Tirs Croisés")
    raise Echec("no verdict in Tirs Croisés")


def autre_jeu(page, joueur, i, bouton, places, echecs):
    """A game of the list that no whole game here is written for: its window,
    opened from its button, keeps the contract and the places of its tests."""
    titre = bouton.replace("&", "")
    joueur.ouvrir("Command1(%d)" % (i + 1))
    selecteur = '[role=dialog][aria-label="%s"]' % titre
    page.attendre(lambda: page.pilote.find_elements(page.By.CSS_SELECTOR, selecteur), titre)
    fenetre = page.pilote.find_element(page.By.CSS_SELECTOR, selecteur).get_attribute("data-name")
    contrat(page, fenetre, titre, echecs)
    verifier_places(page, places, fenetre, echecs)
    fermer(page, fenetre)


def fermer(page, fenetre):
    page.fenetre(fenetre).find_element(page.By.CSS_SELECTOR, "[data-close]").click()
    page.attendre(lambda: not page.pilote.find_elements(
        page.By.CSS_SELECTOR, '[role=dialog][data-name="%s"]' % fenetre), fenetre + " closed")


# ---- The places of the desktop window tests ----

def places_du_bureau(source):
    """Every EXPECT_EQ(Find(w, "name")->geometry(), QRect(x, y, w, h)) of the window tests."""
    motif = re.compile(r'Find\(\w+, "([^"]+)"\)->geometry\(\),\s*QRect\((\d+), (\d+), (\d+), (\d+)\)')
    places = []
    for chemin in glob.glob(os.path.join(source, "*", "tests", "kovar*_test.cpp")) + \
            glob.glob(os.path.join(source, "shell", "programme", "tests", "kovar*_test.cpp")):
        fenetre = os.path.basename(chemin)[:-len("_test.cpp")]
        with open(chemin, encoding="utf-8") as f:
            for m in motif.finditer(f.read()):
                places.append((fenetre, m.group(1), tuple(int(v) for v in m.group(2, 3, 4, 5))))
    return places


def verifier_places(page, places, fenetre, echecs):
    for nom_fenetre, nom, attendu in places:
        if nom_fenetre != fenetre:
            continue
        e = page.controle(fenetre, nom)
        # A cell the computer took on opening is hidden, and has no box.
        if not e.is_displayed():
            continue
        vu = tuple(page.js("const e = arguments[0];"
                           "return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]", e))
        if vu != attendu:
            echecs.append("%s %s is at %s, the desktop at %s" % (fenetre, nom, vu, attendu))


def contrat(page, fenetre, titre, echecs):
    f = page.fenetre(fenetre)
    if f.get_attribute("aria-label") != titre:
        echecs.append("%s is labelled %r" % (fenetre, f.get_attribute("aria-label")))
    for selecteur in ("[data-client]", "[data-close]", "[aria-live=polite]"):
        if not f.find_elements(page.By.CSS_SELECTOR, selecteur):
            echecs.append("%s has no %s" % (fenetre, selecteur))
    # Blanks drawn as the desktop draws them: what shows is the whole caption.
    for vu, texte in page.js("return Array.from(arguments[0].querySelectorAll("
                             "'.tv-title > span, .tv-label, .tv-legend, .tv-button, .tv-option'))"
                             ".map(e => [e.innerText, e.textContent])", f):
        if vu != texte:
            echecs.append("%s shows %r for %r" % (fenetre, vu, texte))


# ---- Between windows, as with a window manager ----

def focalise_dans(page, fenetre):
    return page.js("const a = document.activeElement;"
                   "return !!(a && a.closest('[role=dialog][data-name=\"%s\"]'))" % fenetre)


def devant(page):
    """The window in front: the highest of those shown, marked active."""
    return page.js("const w = Array.from(document.querySelectorAll('[role=dialog]:not([hidden])'))"
                   ".sort((a, b) => b.style.zIndex - a.style.zIndex)[0];"
                   "return w && w.hasAttribute('data-active') ? w.dataset.name : null")


def clavier_des_fenetres(page, echecs):
    """Every window lets the keyboard out: Shift+Tab from where it starts
    reaches its close box and Tab comes back; Escape, Alt+F4 or the close box
    pressed close a game, and the keyboard goes back to the menu."""
    clavier = Clavier(page)
    K = page.Keys
    for bouton, fenetre, fermeture in (("Command1(3)", "kovar3", "Escape"),
                                       ("Command1(1)", "kovar1", "Alt+F4"),
                                       ("Command1(2)", "kovar2", "close box"),
                                       (None, "kovar", None)):
        if bouton:
            clavier.ouvrir(bouton)
            page.attendre(lambda: focalise_dans(page, fenetre), "the keyboard in " + fenetre)
        else:
            page.js("arguments[0].focus()", page.controle("kovar", "Command1(0)"))
        depart = page.js("return document.activeElement")
        clavier.avec(K.SHIFT, K.TAB)
        if not page.js("return document.activeElement.matches('[data-close]')") or \
                not focalise_dans(page, fenetre):
            echecs.append("%s: Shift+Tab does not reach the close box" % fenetre)
        clavier.touches(K.TAB)
        if page.js("return document.activeElement") != depart:
            echecs.append("%s: Tab from the close box does not come back" % fenetre)
        if not bouton:
            continue
        if fermeture == "Escape":
            clavier.touches(K.ESCAPE)
        elif fermeture == "Alt+F4":
            clavier.avec(K.ALT, K.F4)
        else:
            clavier.avec(K.SHIFT, K.TAB)
            clavier.touches(K.ENTER)
        page.attendre(lambda: not page.pilote.find_elements(
            page.By.CSS_SELECTOR, '[role=dialog][data-name="%s"]' % fenetre),
            "%s closed by %s" % (fenetre, fermeture))
        page.attendre(lambda: focalise_dans(page, "kovar"),
                      "the keyboard back in the menu once %s closed" % fenetre)


def cliquer_visible(page, fenetre):
    """A real click where the window shows, its title bar if it can, else a
    place in it that is no control."""
    point = page.js(r"""
        const w = arguments[0];
        for (const zone of [w.querySelector('.tv-title > span'), w]) {
          const r = zone.getBoundingClientRect();
          for (let y = r.top + 3; y < r.bottom - 2; y += 6)
            for (let x = r.left + 3; x < r.right - 2; x += 6) {
              const e = document.elementFromPoint(x, y);
              if (e && w.contains(e) && !e.closest('button, input, label, textarea')) return [x, y];
            }
        }
        return null;""", page.fenetre(fenetre))
    if not point:
        raise Echec("nothing of %s shows to be clicked" % fenetre)
    for genre in ("mousePressed", "mouseReleased"):
        page.pilote.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": genre, "x": point[0], "y": point[1], "button": "left", "clickCount": 1})


def fenetres_devant(page, echecs):
    """No window hides another wholly; a click, F6 and a menu button each
    bring one to the front, the keyboard with it."""
    souris = Souris(page)
    for bouton, fenetre in (("Command1(1)", "kovar1"), ("Command1(3)", "kovar3")):
        souris.ouvrir(bouton)
        page.attendre(lambda: devant(page) == fenetre, fenetre + " in front once opened")
    boites = page.js("return Array.from(document.querySelectorAll('[role=dialog]:not([hidden])'))"
                     ".map(w => { const r = w.getBoundingClientRect();"
                     "return [w.dataset.name, r.left, r.top, r.right, r.bottom]; })")
    for a in boites:
        for b in boites:
            if a is not b and a[1] >= b[1] and a[2] >= b[2] and a[3] <= b[3] and a[4] <= b[4]:
                echecs.append("%s lies wholly behind %s" % (a[0], b[0]))
    for fenetre in ("kovar", "kovar1", "kovar3", "kovar"):
        cliquer_visible(page, fenetre)
        page.attendre(lambda: devant(page) == fenetre, fenetre + " in front once clicked")
    clavier = Clavier(page)
    for maj in (False, False, True):
        avant = devant(page)
        if maj:
            clavier.avec(page.Keys.SHIFT, page.Keys.F6)
        else:
            clavier.touches(page.Keys.F6)
        page.attendre(lambda: devant(page) != avant and focalise_dans(page, devant(page)),
                      "F6 to take the keyboard and the front from " + avant)
    souris.ouvrir("Command1(1)")
    page.attendre(lambda: devant(page) == "kovar1", "kovar1 in front by its menu button")
    for fenetre in ("kovar1", "kovar3"):
        page.js("arguments[0].click()",
                page.fenetre(fenetre).find_element(page.By.CSS_SELECTOR, "[data-close]"))
        page.attendre(lambda: not page.pilote.find_elements(
            page.By.CSS_SELECTOR, '[role=dialog][data-name="%s"]' % fenetre), fenetre + " closed")


def langues(page, adresse, echecs):
    """The number shown follows the page's languages, whatever the
    browser's own: 1,5 in French, 1.5 in English."""
    for langue, attendu in (("en-US", "1.5"), ("fr-FR", "1,5")):
        page.pilote.execute_cdp_cmd("Emulation.setUserAgentOverride", {
            "userAgent": page.js("return navigator.userAgent"), "acceptLanguage": langue})
        page.pilote.get(adresse)
        page.attendre(lambda: page.pilote.find_elements(
            page.By.CSS_SELECTOR, '[data-name="kovar"]'), "the menu in " + langue, 30)
        souris = Souris(page)
        souris.ouvrir("Command1(1)")
        page.attendre(lambda: "Choisir" in page.message("kovar1", "Label2"), "Carré Magique")
        souris.activer("kovar1", "Option1(0)")
        souris.taper("kovar1", "Text1", "1.5")
        souris.activer("kovar1", "Command3")
        page.attendre(lambda: "Je réfléchis !!" in page.dits("kovar1"), "the start number taken")
        # Each text told ends with a stop, so that screen readers say them apart.
        if "Chiffre pour Calcul " + attendu + "." not in page.dits("kovar1"):
            echecs.append("in %s the start number is not shown as %s: %s"
                          % (langue, attendu, page.dits("kovar1")))
        fermer(page, "kovar1")


def retrecir(page, places, echecs):
    """A browser window too narrow for the menu lays the windows out for
    touch, and widened again puts every control back in its place."""
    fenetres = (("kovar1", "Command1(1)"), ("kovar3", "Command1(3)"))
    for fenetre, bouton in fenetres:
        Souris(page).ouvrir(bouton)
        page.attendre(lambda: devant(page) == fenetre, fenetre + " opened")
    taille = page.pilote.get_window_size()
    en_touche = "return document.documentElement.classList.contains('tv-touch')"
    page.pilote.set_window_size(400, taille["height"])
    page.attendre(lambda: page.js(en_touche), "the layout for touch in a narrow window")
    for fenetre in ("kovar", "kovar1", "kovar3"):
        mesures_tactiles(page, fenetre, "in a narrow window", echecs)
    page.pilote.set_window_size(taille["width"], taille["height"])
    page.attendre(lambda: not page.js(en_touche), "the desktop's layout once widened")
    for fenetre in ("kovar", "kovar1", "kovar3"):
        verifier_places(page, places, fenetre, echecs)
    for fenetre, _ in fenetres:
        page.js("arguments[0].click()",
                page.fenetre(fenetre).find_element(page.By.CSS_SELECTOR, "[data-close]"))
        page.attendre(lambda: not page.pilote.find_elements(
            page.By.CSS_SELECTOR, '[role=dialog][data-name="%s"]' % fenetre), fenetre + " closed")


# ---- On a telephone ----

MESURES = r"""
const w = arguments[0], doc = document.documentElement, echecs = [];
const montre = (e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden';
const nom = (e) => e.dataset.name || e.getAttribute('aria-label') || e.textContent.trim();
for (const e of w.querySelectorAll('button, label.tv-option, input[type=text], textarea')) {
  if (!montre(e)) continue;
  const r = e.getBoundingClientRect();
  if (r.width < 44 || r.height < 44)
    echecs.push(nom(e) + ' is a target of ' + r.width.toFixed(1) + 'x' + r.height.toFixed(1));
  if (r.left < 0 || r.right > doc.clientWidth) echecs.push(nom(e) + ' leaves the screen');
}
const textes = document.createTreeWalker(w, NodeFilter.SHOW_TEXT);
while (textes.nextNode()) {
  const p = textes.currentNode.parentElement;
  if (!textes.currentNode.textContent.trim() || p.closest('[aria-live]') || !montre(p)) continue;
  const taille = parseFloat(getComputedStyle(p).fontSize);
  if (taille < 16) echecs.push('"' + textes.currentNode.textContent.trim() + '" in ' + taille + ' px');
}
for (const e of w.querySelectorAll('input[type=text], textarea'))
  if (montre(e) && parseFloat(getComputedStyle(e).fontSize) < 16) echecs.push(nom(e) + ' in small text');
if (doc.scrollWidth > doc.clientWidth) echecs.push('the page scrolls sideways: ' + doc.scrollWidth);
// A grid keeps its rows and columns, and its headers head them.
const colonnes = new Map(), lignes = new Map();
for (const c of w.querySelectorAll('[data-cell]')) {
  const r = c.getBoundingClientRect(), m = /^([A-Z]+)(\d+)$/.exec(c.dataset.cell);
  for (const [table, cle, milieu] of [[colonnes, m[1], (r.left + r.right) / 2], [lignes, m[2], (r.top + r.bottom) / 2]]) {
    if (!table.has(cle)) table.set(cle, milieu);
    else if (Math.abs(table.get(cle) - milieu) > 1) echecs.push(c.dataset.cell + ' is out of its row or column');
  }
}
for (const h of w.querySelectorAll('[data-head]')) {
  const r = h.getBoundingClientRect();
  const x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  if (![...colonnes.values()].some(v => Math.abs(v - x) <= 1) && ![...lignes.values()].some(v => Math.abs(v - y) <= 1))
    echecs.push(h.dataset.name + ' heads no row nor column');
}
return echecs;
"""


def mesures_tactiles(page, fenetre, quand, echecs):
    if not page.js("return document.documentElement.classList.contains('tv-touch')"):
        echecs.append("%s %s: not in the layout for touch" % (fenetre, quand))
    for e in page.js(MESURES, page.fenetre(fenetre)):
        echecs.append("%s %s: %s" % (fenetre, quand, e))


def tourner(page, largeur, hauteur):
    page.pilote.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": largeur, "height": hauteur, "deviceScaleFactor": 3, "mobile": True,
        "screenOrientation": {"type": "landscapePrimary" if largeur > hauteur else "portraitPrimary",
                              "angle": 90 if largeur > hauteur else 0}})


def telephone(adresse, source, echecs):
    """A phone in portrait: the menu and each game measured, a turn to
    landscape and back re-lays at once, and each game played by taps."""
    largeur, hauteur = 390, 844
    pilote, profil = navigateur((largeur, hauteur))
    try:
        page = Page(pilote)
        pilote.get(adresse)
        page.attendre(lambda: pilote.find_elements(page.By.CSS_SELECTOR, '[data-name="kovar"]'),
                      "the menu on the phone", 30)
        mesures_tactiles(page, "kovar", "on a phone", echecs)
        for l, h, sens in ((hauteur, largeur, "in landscape"), (largeur, hauteur, "turned back")):
            tourner(page, l, h)
            page.attendre(lambda: page.js("return innerWidth") == l, "the page turned " + sens)
            mesures_tactiles(page, "kovar", sens, echecs)
            haut = page.js("return arguments[0].getBoundingClientRect().top", page.fenetre("kovar"))
            if not 0 <= haut < h / 2:
                echecs.append("the menu %s is %d px from the top of the screen" % (sens, haut))
        doigt = Doigt(page)
        for fenetre, titre, partie in (
                ("kovar3", "Tirs Croisés", lambda: tirs_croises(page, doigt)),
                ("kovar1", "Carré Magique", lambda: carre_magique(page, doigt, source)),
                ("kovar2", "Chausse Trappe", lambda: chausse_trappe(page, doigt))):
            print("-- %s by %s on a phone" % (titre, doigt.nom), flush=True)
            verdict = partie()
            print("   verdict: %s" % verdict)
            mesures_tactiles(page, fenetre, "at its verdict", echecs)
            doigt.toucher(page.fenetre(fenetre).find_element(page.By.CSS_SELECTOR, "[data-close]"))
            page.attendre(lambda: not pilote.find_elements(
                page.By.CSS_SELECTOR, '[role=dialog][data-name="%s"]' % fenetre), fenetre + " closed")
        erreurs = [l for l in pilote.get_log("browser") if l.get("level") == "SEVERE"]
        echecs += ["the phone's browser said: %s" % l["message"] for l in erreurs]
    except Echec as e:
        echecs.append("on a phone: %s" % e)
    finally:
        pilote.quit()
        shutil.rmtree(profil, ignore_errors=True)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: navigateur.py SITE_FOLDER SOURCE_FOLDER")
    absents = manquants()
    if absents:
        print("SKIPPED: the browser test needs %s (scripts/prepare.sh installs them)"
              % ", ".join(absents))
        sys.exit(SAUTE)
    site, source = sys.argv[1], sys.argv[2]
    # The build writes the list beside the site's folder.
    JEUX[:] = jeux_du_programme(os.path.join(os.path.dirname(os.path.abspath(site)), "jeux.txt"))
    serveur = servir(site)
    pilote, profil = navigateur()
    echecs = []
    adresse = "http://127.0.0.1:%d/index.html" % serveur.server_address[1]
    try:
        page = Page(pilote)
        pilote.get(adresse)
        page.attendre(lambda: pilote.find_elements(page.By.CSS_SELECTOR, '[data-name="kovar"]'),
                      "the menu", 30)
        contrat(page, "kovar", "Tolvane    [ Juin 2002 ]", echecs)
        places = places_du_bureau(source)
        verifier_places(page, places, "kovar", echecs)
        retrecir(page, places, echecs)
        for Joueur in (Souris, Clavier):
            joueur = Joueur(page)
            for fenetre, titre, partie in (
                    ("kovar1", "Carré Magique", lambda: carre_magique(page, joueur, source)),
                    ("kovar2", "Chausse Trappe", lambda: chausse_trappe(page, joueur)),
                    ("kovar3", "Tirs Croisés", lambda: tirs_croises(page, joueur))):
                print("-- %s by %s" % (titre, joueur.nom), flush=True)
                if Joueur is Souris:
                    joueur.ouvrir({"kovar1": "Command1(1)", "kovar2": "Command1(2)",
                                   "kovar3": "Command1(3)"}[fenetre])
                    page.attendre(lambda: page.pilote.find_elements(
                        page.By.CSS_SELECTOR, '[data-name="%s"]' % fenetre), fenetre)
                    contrat(page, fenetre, titre, echecs)
                    verifier_places(page, places, fenetre, echecs)
                    fermer(page, fenetre)
                verdict = partie()
                dits = page.dits(fenetre)
                print("   verdict: %s" % verdict)
                # Told as screen readers take it: each run of white space one blank.
                if not any(re.search(re.escape(" ".join(verdict.split())), d) for d in dits):
                    echecs.append("%s by %s: the verdict « %s » is not in the live region: %s"
                                  % (titre, joueur.nom, verdict, dits[-5:]))
                if fenetre == "kovar3" and not any(re.fullmatch(r"Score (Vous|Moi) \d+\.", d)
                                                   for d in dits):
                    echecs.append("Tirs Croisés by %s: no total told by name: %s"
                                  % (joueur.nom, dits[-8:]))
                fermer(page, fenetre)
            for i, (dossier, bouton) in enumerate(JEUX):
                if dossier not in JOUES:
                    print("-- %s by %s" % (bouton.replace("&", ""), joueur.nom), flush=True)
                    autre_jeu(page, joueur, i, bouton, places, echecs)
        print("-- the keyboard between windows", flush=True)
        clavier_des_fenetres(page, echecs)
        fenetres_devant(page, echecs)
        print("-- numbers in two languages", flush=True)
        langues(page, adresse, echecs)
        erreurs = [l for l in pilote.get_log("browser") if l.get("level") == "SEVERE"]
        echecs += ["the browser said: %s" % l["message"] for l in erreurs]
    except Echec as e:
        echecs.append(str(e))
    finally:
        pilote.quit()
        shutil.rmtree(profil, ignore_errors=True)
    try:
        telephone(adresse, source, echecs)
    finally:
        serveur.shutdown()
    conclure(echecs)


if __name__ == "__main__":
    main()
