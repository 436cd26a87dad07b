#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site played by ear: Chromium on a private desktop under the Orca screen
reader, with Orca's default settings. Carré Magique and Chausse Trappe are
opened and closed by « Fin du Jeu », then Tirs Croisés is played to its verdict
by the arrows and Enter; what
Orca said is checked (each window's title, the board's cells as the arrows
reach them with no Orca command first, each move's messages once and in the
desktop's order, F2's state, the menu heard again after « Fin du Jeu »), and
the keys per move are given against a sighted keyboard player's.

The private desktop is the desktop check's (packaging/tests/lecteur_ecran.py):
Xvfb, a D-Bus session, the accessibility bus, speech-dispatcher logging every
text it is given, Orca; Chromium starts after Orca, not headless. Run as root,
the check runs again under the desktop check's own user, from a copy of the
site and of the scripts.
Usage: lecteur_navigateur.py SITE_FOLDER SOURCE_FOLDER
Exits 77 (skipped) when Orca, Chromium or another tool is missing."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from navigateur import servir

SAUTE = 77
# Below CTest's limit, so that the desktop is always taken down by this script.
DUREE_MAXIMALE = 840
# Chromium's page reaches Orca once it is loaded and its tree built: slow on a
# loaded machine, so this waits long, and says what it waited for.
ATTENTE_PAGE = 240
COLONNES = "ABCDE"
VERDICT_TIRS = r"J'ai gagné|vous avez gagné|Egalité"
CELLULE = re.compile(r"\b([A-E][1-5]), ")
# What Orca says of the keys themselves, and of its own modes.
ECHO = re.compile(r"^((left|right) )?(tab|shift|control|alt|return|space|up|down|left|right|"
                  r"f\d+|[a-z0-9])$|^(Focus|Browse) mode$", re.I)
BOUTON = r"(?:push )?button"


def chargeur(source):
    """The desktop check's module, beside this script in a copy, else in the
    source tree. The site's server is the browser tests' (navigateur.py, beside
    this script)."""
    for dossier in (os.path.dirname(os.path.abspath(__file__)),
                    os.path.join(source, "packaging", "tests")):
        if os.path.exists(os.path.join(dossier, "lecteur_ecran.py")):
            sys.path.insert(0, dossier)
            import lecteur_ecran
            return lecteur_ecran
    sys.exit("lecteur_ecran.py is found neither beside this script nor in " + source)


def lanceur(session, adresse):
    """A script that starts Chromium on the page, in a profile of its own that
    offers no translation: the private desktop starts it as its program."""
    profil = session.chemin("chromium")
    os.makedirs(os.path.join(profil, "Default"), exist_ok=True)
    with open(os.path.join(profil, "Default", "Preferences"), "w") as f:
        json.dump({"translate": {"enabled": False}}, f)
    options = ["--force-renderer-accessibility", "--no-sandbox", "--test-type", "--no-first-run",
               "--no-default-browser-check", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-gpu",
               "--password-store=basic", "--disable-features=Translate", "--lang=fr-FR",
               "--window-position=0,0", "--window-size=1200,960", "--user-data-dir=" + profil]
    chemin = session.chemin("chromium.sh")
    with open(chemin, "w") as f:
        f.write("#!/bin/sh\nexec %s %s '%s'\n" % (shutil.which("chromium"), " ".join(options),
                                                adresse))
    os.chmod(chemin, 0o755)
    return chemin


def parle(dit):
    return not ECHO.match(dit)


def seule(dit, nom):
    """Whether `dit` names the cell `nom` and no other: the page moved, not
    Orca's own cursor, which reads a whole row."""
    return {m.group(1) for m in CELLULE.finditer(dit)} == {nom}


def dans_l_ordre(texte, motifs):
    """Whether the motifs found in texte come in the order given."""
    places = [m.start() for m in (re.search(motif, texte) for motif in motifs) if m]
    return places == sorted(places)


class Oreille:
    """Plays by keyboard and listens; every wait is bounded."""

    def __init__(self, le, session):
        self.le = le
        self.session = session
        self.parole = session.parole
        self.echecs = []
        self.dans_les_coups = 0  # keys of the player's moves
        self.voyant = 0  # a sighted keyboard player's keys for the same moves
        self.pour_ecouter = 0
        self.coups = 0

    def verifier(self, condition, quoi):
        print(("ok      " if condition else "FAILED  ") + quoi, flush=True)
        if not condition:
            self.echecs.append(quoi)

    def appuyer(self, touche, attente=None, delai=20.0):
        """Presses a key; returns what was said once something matching
        `attente` (by default anything but an echo) was said and then nothing
        for a moment. Under load Orca lags by seconds."""
        marque = self.parole.marque()
        self.session.touches(touche)
        fin = time.monotonic() + delai
        while time.monotonic() < fin:
            dits = self.parole.depuis(marque)
            if any(attente.search(d) if attente else parle(d) for d in dits):
                break
            time.sleep(0.05)
        self.parole.silence(0.4, 8)
        return [d for d in self.parole.depuis(marque) if parle(d)]

    def entendre(self, motif, delai=20.0):
        try:
            return self.parole.attendre(motif, delai)
        except self.le.Echec:
            return None

    def acces(self, lettre, attente, delai=40.0):
        """Alt and a letter, the letter let go first, as fingers do: Orca 43
        in its browse mode takes a letter let go after Alt for its own
        command, and then ignores where the focus goes."""
        marque = self.parole.marque()
        self.session.compte += 1
        subprocess.run(["xdotool", "keydown", "alt", "key", lettre, "keyup", "alt"],
                       env=self.session.env, timeout=10, check=True)
        fin = time.monotonic() + delai
        while time.monotonic() < fin and not any(attente.search(d)
                                                 for d in self.parole.depuis(marque)):
            time.sleep(0.05)
        self.parole.silence(0.4, 8)
        return [d for d in self.parole.depuis(marque) if parle(d)]

    def etat(self, motif, quoi):
        self.pour_ecouter += 1
        dits = self.appuyer("F2", re.compile(motif))
        dit = " | ".join(dits)
        self.verifier(re.search(motif, dit) is not None, "F2 tells %s: %s" % (quoi, dit))


def tirs_croises(o):
    ouverture = o.parole.marque()
    dits = o.acces("c", re.compile(r"J'ai joué .*(Vous pouvez jouer|ne pouvez plus)"))
    tout = " | ".join(dits)
    o.verifier(re.search(r"Tirs Croisés", tout) is not None,
               "the window's title is heard when it opens: " + tout)
    o.verifier(re.search(r"[A-E][1-5], \d %s" % BOUTON, tout) is not None,
               "the first cell is heard with its name and role: " + tout)
    # Orca 48 may first read the window's whole text, its message line included.
    debut = next((i for i, d in enumerate(dits) if "J'ai joué" in d), len(dits))
    annonce = " | ".join(dits[debut:])
    o.verifier(debut < len(dits) and
               dans_l_ordre(annonce, [r"J'ai joué [A-E][1-5]", r"valeur \d", r"Score Moi \d",
                                      r"Vous pouvez jouer|ne pouvez plus"]),
               "the computer's opening is heard in order: " + annonce)
    lieux = [m.group(1) for d in dits if re.search(BOUTON, d) for m in [CELLULE.search(d)] if m]
    curseur = lieux[-1] if lieux else "A1"
    prises = set()
    verdict = None
    dits = o.parole.depuis(ouverture)
    for coup in range(20):
        prises.update(m.group(1) for d in dits for m in re.finditer(r"J'ai joué ([A-E][1-5])", d))
        fin = [d for d in o.parole.depuis(ouverture) if re.search(VERDICT_TIRS, d)]
        if fin:
            verdict = fin[-1]
            break
        offre = [m for d in dits for m in re.finditer(r"ligne (\d) ou colonne ([A-E])", d)]
        if not offre:
            break
        ligne, colonne = int(offre[-1].group(1)), offre[-1].group(2)
        if coup == 1:
            o.etat(r"ligne %d ou colonne %s\. Score Vous \d+, Score Moi \d+" % (ligne, colonne),
                   "the row and column offered and the totals")
        libres = o.le.offertes(ligne, colonne, prises)
        if not libres:
            break
        x, y = COLONNES.index(curseur[0]), int(curseur[1])
        cible = min(libres, key=lambda n: abs(COLONNES.index(n[0]) - x) + abs(int(n[1]) - y))
        cx, cy = COLONNES.index(cible[0]), int(cible[1])
        touches = ["Down" if cy > y else "Up"] * abs(cy - y) + \
                  ["Right" if cx > x else "Left"] * abs(cx - x)
        # A sighted keyboard player goes the same shortest way, then Enter.
        o.voyant += len(touches) + 1
        for touche in touches:
            dit = " | ".join(o.appuyer(touche, CELLULE))
            x += {"Left": -1, "Right": 1}.get(touche, 0)
            y += {"Up": -1, "Down": 1}.get(touche, 0)
            nom = COLONNES[x] + str(y)
            o.verifier(seule(dit, nom), "%s reaches %s and names it alone: %s" % (touche, nom, dit))
        o.dans_les_coups += len(touches) + 1
        curseur = cible
        dits = o.appuyer("Return", re.compile(r"Vous pouvez jouer|" + VERDICT_TIRS))
        o.coups += 1
        prises.add(cible)
        tout = " | ".join(dits)
        o.verifier(re.search(r"^Vous prenez %s, valeur \d" % cible, tout) is not None,
                   "taking %s is heard first, with its value: %s" % (cible, tout))
        o.verifier(dans_l_ordre(tout, [r"Vous prenez", r"Score Vous \d", r"J'ai joué [A-E][1-5]",
                                       r"(?<!, )valeur \d", r"Score Moi \d",
                                       r"Vous pouvez jouer|ne pouvez plus|ne peux plus"]),
                   "the move is heard in the desktop's order: " + tout)
        o.verifier(not any(CELLULE.search(d) and re.search(BOUTON, d) for d in dits),
                   "no cell is announced by itself after taking %s" % cible)
        vus = [d for d in dits if re.search(r"Vous prenez", d)]
        o.verifier(len(vus) == 1, "the move is heard once: %s" % vus)
    o.verifier(verdict is not None, "the verdict is heard: %s" % verdict)
    o.parole.silence(1.0, 15)


def carre_magique(o):
    dits = o.acces("m", re.compile(r"Choisir qui joue en 1er"))
    tout = " | ".join(dits)
    o.verifier(dans_l_ordre(tout, [r"Carré Magique", r"Choisir qui joue en 1er"]) and
               "Carré Magique" in tout, "Carré Magique's title, then its first message: " + tout)
    dit = " | ".join(o.appuyer("Right", CELLULE))
    o.verifier("B1, bout de la colonne B" in dit and seule(dit, "B1"),
               "Right names the border cell B1 alone: " + dit)
    dit = " | ".join(o.appuyer("Down", CELLULE))
    o.verifier(re.search(r"B2, \d", dit) is not None and seule(dit, "B2"),
               "Down names the square's cell B2 alone: " + dit)
    fermer(o, "Carré Magique")


def chausse_trappe(o):
    dits = o.acces("t", re.compile(r"Qui joue en 1er"))
    tout = " | ".join(dits)
    o.verifier(dans_l_ordre(tout, [r"Chausse Trappe", r"Qui joue en 1er"]) and
               "Chausse Trappe" in tout, "Chausse Trappe's title, then its first message: " + tout)
    o.etat(r"Nombre pour Calcul -?\d+\. Votre nombre secret \d+", "the number and the secret")
    fermer(o, "Chausse Trappe")


def fermer(o, jeu):
    """Goes back to « Fin du Jeu », last in the window's order, and presses it:
    the keyboard goes back to the menu's button the window was opened from,
    which is heard."""
    for _ in range(40):
        dit = " | ".join(o.appuyer("shift+Tab", re.compile(BOUTON + r"|radio button|\btext\b"),
                                   8))
        if re.search(r"Fin du Jeu " + BOUTON, dit):
            break
    else:
        raise o.le.Echec("Shift+Tab never reached « Fin du Jeu » in " + jeu)
    dits = o.appuyer("Return", re.compile(jeu + " " + BOUTON), 20)
    tout = " | ".join(dits)
    o.verifier(re.search(jeu + " " + BOUTON, tout) is not None,
               "« Fin du Jeu » gives the keyboard back to the menu's button, heard: " + tout)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: lecteur_navigateur.py SITE_FOLDER SOURCE_FOLDER")
    site, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    le = chargeur(source)
    absents = le.manquants() + [p for p in ("chromium",) if not shutil.which(p)]
    if absents:
        print("SKIPPED: the browser's screen-reader check needs %s (scripts/prepare.sh installs "
              "them)" % ", ".join(absents))
        sys.exit(SAUTE)
    if not os.path.exists(os.path.join(site, "tolvane.wasm")):
        print("SKIPPED: no site in %s" % site)
        sys.exit(SAUTE)
    ici = os.path.dirname(os.path.abspath(__file__))
    le.relancer(os.path.abspath(__file__), [site, le.__file__, os.path.join(ici, "navigateur.py")],
                [os.path.basename(site), "."])
    le.copie_effacee_a_la_fin()

    def interrompre(numero, _):
        raise le.Echec("stopped by signal %d after at most %d s" % (numero, DUREE_MAXIMALE))
    try:
        le.attendre_autres_orca()
    except le.Echec as e:
        sys.exit("FAILED  " + str(e))
    signal.signal(signal.SIGALRM, interrompre)
    signal.signal(signal.SIGTERM, interrompre)
    signal.alarm(DUREE_MAXIMALE)
    serveur = servir(site)
    adresse = "http://127.0.0.1:%d/index.html" % serveur.server_address[1]
    session = le.Session()
    oreille = Oreille(le, session)
    echec = None
    try:
        for essai in range(3):
            try:
                session.demarrer(lanceur(session, adresse))
                break
            except le.Echec:
                # Another check of this user may have started its Orca at the
                # same moment: this one gives way, then starts again.
                if essai == 2 or "Another screen reader" not in session.journal("orca"):
                    raise
                print("-- another Orca started at the same time: starting again", flush=True)
                session.fermer()
                session.effacer()
                session = le.Session()
                oreille = Oreille(le, session)
                le.attendre_autres_orca()
        try:
            # Orca 43 says the page has loaded; Orca 48 says only the menu
            # and its focused button.
            session.parole.attendre(r"Finished loading|Focus mode|Quitter " + BOUTON, ATTENTE_PAGE)
        except le.Echec as e:
            raise le.Echec("Chromium's page never reached Orca (its accessibility tree): %s" % e)
        # Orca then reads the whole page; a key pressed while it reads, on a
        # loaded machine, can leave Orca deaf to the focus that follows.
        session.parole.silence(2.0, ATTENTE_PAGE)
        # The first Tab may land on the control Orca already named.
        for _ in range(3):
            dit = " | ".join(oreille.appuyer("Tab", re.compile(BOUTON + r"|\btext\b"), 10))
            if re.search(BOUTON + r"|\btext\b", dit):
                break
        oreille.verifier(re.search(r"Tolvane|Carré Magique|Chausse Trappe|Tirs Croisés|Quitter",
                                   dit) is not None and re.search(BOUTON + r"|\btext\b", dit),
                         "Tab in the menu names a control and its role: " + dit)
        for partie in (carre_magique, chausse_trappe, tirs_croises):
            print("-- " + partie.__name__, flush=True)
            partie(oreille)
    except (le.Echec, subprocess.SubprocessError, OSError) as e:
        echec = str(e)
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        session.fermer()
        serveur.shutdown()
    if oreille.coups:
        rapport = oreille.dans_les_coups / max(oreille.voyant, 1)
        print("-- Tirs Croisés: %d moves of the player, %.1f keys per move by ear (%d keys), "
              "%.1f for a sighted keyboard player (%d keys): %.2f times; %d keys only to listen "
              "(F2)" % (oreille.coups, oreille.dans_les_coups / oreille.coups,
                        oreille.dans_les_coups, oreille.voyant / oreille.coups, oreille.voyant,
                        rapport, oreille.pour_ecouter))
        oreille.verifier(rapport <= 1.2, "keys per move by ear at most 1.2 times a sighted "
                         "keyboard player's: %.2f" % rapport)
    le.conclure(session, echec, oreille.echecs,
                "Chromium said: " + session.journal("tolvane")[-1500:])


if __name__ == "__main__":
    main()
