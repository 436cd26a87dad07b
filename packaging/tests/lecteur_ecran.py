#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Tolvane by keyboard alone under the Orca screen reader and checks what
Orca said: the boxes' names, the cells walked by the arrow keys, the state on
F2, each move told in order, a refusal, each verdict; then gives the keys the
player pressed per move in each game.

Everything runs in a private session under a temporary folder: Xvfb, a D-Bus
session bus, the accessibility bus, speech-dispatcher with only its dummy
output module (it logs every text it is given), Orca, then the program. Orca
refuses to start while another Orca of the same user runs: run as root, the
check runs under a user of its own (made on first use), so that it never
clashes with another Orca on the machine; run by another user, it waits for
that user's other Orca to end.
Usage: lecteur_ecran.py PROGRAM
Exits 77 (skipped) when a tool is missing; scripts/prepare.sh installs them.
"""
import atexit
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SAUTE = 77
# How long the desktop may take to come up, each piece polled until it is
# ready: a loaded machine starts speech-dispatcher, the bus and Orca in
# seconds, or in minutes.
DEMARRAGE = 300
# Below CTest's limit, so that the desktop is always taken down by this script.
DUREE_MAXIMALE = DEMARRAGE + 780
# How long another Orca may keep this check waiting, before that limit starts.
ATTENTE_ORCA = 600
# Keys per move by ear, against a sighted keyboard player's, at most.
RAPPORT_MAXIMAL = 1.2
OUTILS = ["Xvfb", "xdotool", "dbus-daemon", "speech-dispatcher", "orca", "pgrep"]
LANCEUR_ATSPI = "/usr/libexec/at-spi-bus-launcher"
UTILISATEUR = "tolvane-lecteur"
MODULE_MUET = "/usr/lib/speech-dispatcher-modules/sd_dummy"

# Verdicts and replies, as the games word them.
VERDICT_CARRE = r"Vous gagnez|Je gagne|\*\* égalité \*\*"
VERDICT_TRAPPE = r"marque \d+ points?|marquez \d+ points?|Egalité"
VERDICT_TIRS = r"J'ai gagné|vous avez gagné|Egalité"


class Echec(Exception):
    pass


def attendre_autres_orca(delai=ATTENTE_ORCA):
    """Orca refuses to start while the same user runs another, anywhere on the
    machine (another check, a chroot's): waits until none runs."""
    fin = time.monotonic() + delai
    annonce = False
    while subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                         stdout=subprocess.DEVNULL).returncode == 0:
        if time.monotonic() > fin:
            raise Echec("another Orca still runs after %d s" % delai)
        if not annonce:
            print("waiting for another Orca to end", flush=True)
            annonce = True
        time.sleep(2)


def manquants():
    absents = [outil for outil in OUTILS if shutil.which(outil) is None]
    absents += [chemin for chemin in (LANCEUR_ATSPI, MODULE_MUET) if not os.path.exists(chemin)]
    return absents


class Parole:
    """What speech-dispatcher was given to say, read from its log as it grows."""

    MESSAGE = re.compile(rb"Queueing message \|(.*?)\| with priority", re.S)
    DEBUT = b"Queueing message"

    def __init__(self, journal):
        self.journal = journal
        self.dits = []
        self.lus = 0  # the next utterance not yet looked at by attendre()
        self.position = 0  # how far the log has been read
        self.reste = b""  # read but not yet a whole message

    def relire(self):
        """Reads what the log gained since last time: it grows to megabytes."""
        try:
            with open(self.journal, "rb") as f:
                f.seek(self.position)
                neuf = f.read()
        except FileNotFoundError:
            return
        self.position += len(neuf)
        tampon = self.reste + neuf
        fin = 0
        for trouve in self.MESSAGE.finditer(tampon):
            self.dits.append(self.nettoyer(trouve.group(1).decode("utf-8", errors="replace")))
            fin = trouve.end()
        debut = tampon.rfind(self.DEBUT, fin)
        self.reste = tampon[debut:] if debut >= 0 else tampon[-len(self.DEBUT):]

    @staticmethod
    def nettoyer(brut):
        propre = re.sub(r"<[^>]*>", "", brut)
        for entite, signe in (("&apos;", "'"), ("&quot;", '"'), ("&lt;", "<"), ("&gt;", ">"),
                              ("&amp;", "&")):
            propre = propre.replace(entite, signe)
        return " ".join(propre.split())

    def entendu(self, motif):
        """Whether anything said so far matches."""
        self.relire()
        return any(re.search(motif, d) for d in self.dits)

    def marque(self):
        self.relire()
        self.lus = len(self.dits)
        return self.lus

    def depuis(self, marque):
        self.relire()
        return self.dits[marque:]

    def attendre(self, motif, delai=20.0):
        """The first utterance not yet looked at that matches, or Echec."""
        fin = time.monotonic() + delai
        expression = re.compile(motif)
        while True:
            self.relire()
            for i in range(self.lus, len(self.dits)):
                if expression.search(self.dits[i]):
                    self.lus = i + 1
                    return self.dits[i]
            if time.monotonic() > fin:
                raise Echec("not heard within %.0f s: /%s/; last heard: %s" %
                            (delai, motif, " | ".join(self.dits[-8:])))
            time.sleep(0.1)

    def silence(self, duree=1.0, delai=15.0):
        """Waits until nothing new has been said for `duree` seconds."""
        fin = time.monotonic() + delai
        nombre, depuis = -1, time.monotonic()
        while time.monotonic() < fin:
            self.relire()
            if len(self.dits) != nombre:
                nombre, depuis = len(self.dits), time.monotonic()
            elif time.monotonic() - depuis >= duree:
                return
            time.sleep(0.1)


class Session:
    """The private desktop: every process it starts is ended by fermer()."""

    def __init__(self):
        self.dossier = tempfile.mkdtemp(prefix="tolvane-orca-")
        self.processus = []  # (name, Popen), in start order
        self.compte = 0  # keys pressed so far
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.chemin("maison"),
            "XDG_RUNTIME_DIR": self.chemin("run"),
            "XDG_CONFIG_HOME": self.chemin("config"),
            "XDG_DATA_HOME": self.chemin("data"),
            "XDG_CACHE_HOME": self.chemin("cache"),
            "TMPDIR": self.chemin("tmp"),
            "LANG": "C.UTF-8",
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
        }
        for nom in ("maison", "run", "config", "data", "cache", "tmp", "journaux"):
            os.makedirs(self.chemin(nom), mode=0o700, exist_ok=True)
        self.parole = Parole(self.chemin("journaux", "speech-dispatcher.log"))

    def chemin(self, *parties):
        return os.path.join(self.dossier, *parties)

    def lancer(self, nom, commande, **options):
        sortie = open(self.chemin("journaux", nom + ".out"), "wb")
        env = options.pop("env", self.env)
        processus = subprocess.Popen(commande, env=env, stdout=sortie,
                                     stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                     start_new_session=True, **options)
        sortie.close()
        self.processus.append((nom, processus))
        return processus

    def lire_descripteur(self, nom, commande, delai=DEMARRAGE):
        """Starts a program that writes a line on the descriptor given as @FD@
        once it is ready, and returns that line."""
        lecture, ecriture = os.pipe()
        os.set_inheritable(ecriture, True)
        commande = [c.replace("@FD@", str(ecriture)) for c in commande]
        self.lancer(nom, commande, pass_fds=(ecriture,))
        os.close(ecriture)
        fin = time.monotonic() + delai
        recu = b""
        os.set_blocking(lecture, False)
        while not recu.endswith(b"\n"):
            if time.monotonic() > fin:
                os.close(lecture)
                raise Echec("waited %d s for %s to say it was ready, in vain" % (delai, nom))
            try:
                morceau = os.read(lecture, 256)
            except BlockingIOError:
                time.sleep(0.05)
                continue
            if not morceau:
                os.close(lecture)
                raise Echec("%s ended at start: %s" % (nom, self.journal(nom)))
            recu += morceau
        os.close(lecture)
        return recu.decode().strip()

    def journal(self, nom):
        try:
            with open(self.chemin("journaux", nom + ".out"), errors="replace") as f:
                return f.read()[-2000:]
        except FileNotFoundError:
            return ""

    def attendre(self, condition, quoi, processus=None, delai=DEMARRAGE):
        """Polls `condition` until it holds; fails at once if `processus`
        (a name given to lancer) has ended, else after `delai` seconds, saying
        what it waited for and how long."""
        debut = time.monotonic()
        while not condition():
            if processus and self.termine(processus):
                raise Echec("%s ended while waiting for %s: %s"
                            % (processus, quoi, self.journal(processus)))
            if time.monotonic() - debut > delai:
                raise Echec("waited %d s for %s, in vain" % (delai, quoi))
            time.sleep(0.1)
        duree = time.monotonic() - debut
        if duree > 5:
            print("-- waited %.0f s for %s" % (duree, quoi), flush=True)

    def termine(self, nom):
        return any(n == nom and p.poll() is not None for n, p in self.processus)

    def demarrer(self, programme):
        numero = self.lire_descripteur(
            "Xvfb", ["Xvfb", "-displayfd", "@FD@", "-screen", "0", "1280x1024x24", "-nolisten",
                     "tcp", "-noreset"])
        self.env["DISPLAY"] = ":" + numero
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.lire_descripteur(
            "dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     "--print-address=@FD@"])
        self.lancer("at-spi", [LANCEUR_ATSPI, "--launch-immediately"])
        self.attendre(self.bus_accessibilite_pret, "the accessibility bus", "at-spi")

        configuration = self.chemin("config", "speech-dispatcher")
        os.makedirs(configuration, exist_ok=True)
        with open(os.path.join(configuration, "speechd.conf"), "w") as f:
            f.write('LogLevel 5\nLogDir "%s"\nAudioOutputMethod "libao"\n'
                    'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    % self.chemin("journaux"))
        self.lancer("speech-dispatcher",
                    ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
                     configuration])
        prise = self.chemin("run", "speech-dispatcher", "speechd.sock")
        self.attendre(lambda: os.path.exists(prise), "speech-dispatcher's socket",
                      "speech-dispatcher")

        self.lancer("orca", ["orca", "--debug-file", self.chemin("journaux", "orca-debug.txt")])
        self.attendre(lambda: self.parole.entendu(r"Screen reader on"),
                      "Orca to say \"Screen reader on\"", "orca")

        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.programme = programme
        self.lancer("tolvane", [programme], env=env)

    def bus_accessibilite_pret(self):
        resultat = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, timeout=10)
        return resultat.returncode == 0

    def touches(self, *touches, pause=0.15):
        self.compte += len(touches)
        for touche in touches:
            subprocess.run(["xdotool", "key", "--clearmodifiers", touche], env=self.env,
                           timeout=10, check=True)
            time.sleep(pause)

    def focaliser(self, titre):
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", titre, "windowfocus"],
                       env=self.env, timeout=10, check=True)

    def reactiver(self, titre):
        """Takes the focus away from a window and gives it back, so that it is
        activated again."""
        racine = subprocess.run(["xdotool", "search", "--maxdepth", "0", ""], env=self.env,
                                timeout=10, capture_output=True, text=True).stdout.split()
        if racine:
            subprocess.run(["xdotool", "windowfocus", racine[0]], env=self.env, timeout=10)
            time.sleep(0.3)
        self.focaliser(titre)

    def taper(self, texte):
        self.compte += len(texte)
        subprocess.run(["xdotool", "type", "--delay", "60", texte], env=self.env, timeout=20,
                       check=True)

    def fermer(self):
        """Ends everything, the program first, each with what it started; Orca
        writes its log as it leaves."""
        for nom, processus in reversed(self.processus):
            try:
                os.killpg(processus.pid, signal.SIGTERM)
            except ProcessLookupError:
                continue
            if nom == "orca" and "DISPLAY" in self.env:
                # Orca acts on SIGTERM only once an event wakes it.
                for _ in range(3):
                    subprocess.run(["xdotool", "key", "shift"], env=self.env, timeout=10)
                    try:
                        processus.wait(2)
                        break
                    except subprocess.TimeoutExpired:
                        pass
            try:
                processus.wait(5)
            except subprocess.TimeoutExpired:
                pass
            try:
                os.killpg(processus.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            try:
                processus.wait(5)
            except subprocess.TimeoutExpired:
                print("could not end %s (%d)" % (nom, processus.pid))

    def effacer(self):
        shutil.rmtree(self.dossier, ignore_errors=True)


# What Orca says when the menu is activated.
MENU = r"Tolvane +\[ Juin 2002 \] frame"

# Key echo and other words Orca says for the keys themselves.
ECHO = re.compile(r"^((left|right) )?(tab|shift|control|alt|return|space|up|down|left|right|"
                  r"[a-z0-9])$", re.I)
# Orca 48 says a notification's role on its own, before the text it carries;
# the program announces its texts there instead, so it is never heard.
ROLE_SEUL = re.compile(r"^notification\.?$")


def parole(dit):
    """What Orca says of the game, not of the keys nor a role word alone."""
    return not ECHO.match(dit) and not ROLE_SEUL.match(dit)


# A push button's role: AT-SPI says "push button" up to Debian 12, "button" from
# Debian 13 on.
BOUTON = r"(?:push )?button"
# What Orca says last about a control that takes the focus: its role.
FOCUS = re.compile(r"(%s|radio button|\btext|panel|frame)\.?$" % BOUTON)
# An option of a group as Orca tells it on arriving: its name alone (Orca 43), or
# its name, state and role in one utterance (Orca 48: "+ not selected radio button.").
CHOIX = re.compile(r"([-+*/1-9])(?: (?:not )?selected)?(?: radio button)?\.?")


class Joueur:
    """Plays by keyboard and listens; every wait is bounded."""

    def __init__(self, session):
        self.session = session
        self.parole = session.parole
        self.verifications = []
        # game: (keys in all, in the moves, to listen, the player's moves, a
        # sighted keyboard player's keys for the same moves)
        self.touches = {}
        self.dans_les_coups = 0
        self.pour_ecouter = 0
        self.voyant = 0
        # Within the digits' group: the options reached, and the group's name
        # said again on the way.
        self.fleches = 0
        self.noms_de_groupe = 0

    def jouer(self, coup, voyant=None):
        """Plays one move of the player with `coup()`, counting its keys.
        `coup()` returns what it heard and the keys a sighted keyboard player
        presses for the same move, who sees where the focus is and what is
        chosen, and takes the shortest way there; or `voyant` gives them."""
        avant = self.session.compte
        resultat, touches = coup()
        self.dans_les_coups += self.session.compte - avant
        self.voyant += touches if voyant is None else voyant
        return resultat

    def ecouter(self, *touches, pause=0.15):
        """Presses keys that only ask what the window holds: F2, Orca's commands."""
        self.pour_ecouter += len(touches)
        self.session.touches(*touches, pause=pause)

    def compter(self, jeu, debut, coups):
        """Keeps the keys pressed since `debut` for the `coups` moves of `jeu`."""
        self.touches[jeu] = (self.session.compte - debut, self.dans_les_coups, self.pour_ecouter,
                             coups, self.voyant)
        if coups and self.voyant:
            rapport = self.dans_les_coups / self.voyant
            self.verifier(rapport <= RAPPORT_MAXIMAL,
                          "%s: %.2f keys per move by ear, %.2f for a sighted keyboard player: "
                          "%.2f times, at most %.1f" % (jeu, self.dans_les_coups / coups,
                                                        self.voyant / coups, rapport,
                                                        RAPPORT_MAXIMAL))
        self.dans_les_coups = self.pour_ecouter = self.voyant = 0

    def etat(self, motif, quoi):
        """Presses F2 and checks that the state told matches `motif`."""
        marque = self.parole.marque()
        self.ecouter("F2")
        dit = self.entendre(motif, 10)
        self.verifier(dit is not None, "F2 tells %s: %s" % (
            quoi, dit or " | ".join(self.parole.depuis(marque))))

    def verifier(self, condition, quoi):
        print(("ok      " if condition else "FAILED  ") + quoi, flush=True)
        if not condition:
            self.verifications.append(quoi)

    def appuyer(self, touche, attente=None, delai=10.0):
        """Presses a key and returns what was said after it, once Orca has said
        something matching `attente` (by default anything but the key's echo)
        and then nothing for a moment. Under load Orca may lag by seconds."""
        marque = self.parole.marque()
        self.session.touches(touche)
        fin = time.monotonic() + delai
        while time.monotonic() < fin:
            dits = self.parole.depuis(marque)
            if any(attente.search(d) if attente else not ECHO.match(d) for d in dits):
                break
            time.sleep(0.05)
        self.parole.silence(0.3, 5)
        return self.parole.depuis(marque)

    def aller_a(self, motif, touche="Tab", essais=45):
        """Tabs until Orca names a control matching `motif`; returns what it said."""
        for _ in range(essais):
            dit = " ".join(self.appuyer(touche, FOCUS))
            if re.search(motif, dit):
                return dit
        raise Echec("no control matching /%s/ in %d presses of %s" % (motif, essais, touche))

    def entendre(self, motif, delai=15.0):
        """What matches, once said, or None after `delai` seconds."""
        try:
            return self.parole.attendre(motif, delai)
        except Echec:
            return None

    def ouvrir(self, raccourci, titre, puis):
        """Opens a window by its access key in the menu; returns what was said
        up to the first message matching `puis`, and a moment after."""
        marque = self.parole.marque()
        self.session.touches(raccourci)
        try:
            self.parole.attendre(re.escape(titre) + r" frame", 10)
        except Echec:  # an access key is lost when it comes before the menu is active
            self.session.touches(raccourci)
            self.parole.attendre(re.escape(titre) + r" frame", 20)
        # With no window manager, a new window may lose its activation soon
        # after it opens; Orca then hears nothing more from it.
        self.session.focaliser("^%s$" % re.escape(titre))
        self.entendre(puis)
        self.parole.silence(0.6)
        return self.parole.depuis(marque)

    def fermer_fenetre(self):
        """Presses « Fin du Jeu »: with no window manager, the program itself
        gives the keyboard back to the menu, which is heard."""
        self.aller_a(r"Fin du Jeu " + BOUTON)
        marque = self.parole.marque()
        self.session.touches("Return")
        # Orca 48 says the title of a window it comes back to without its role.
        self.verifier(self.entendre(r"^Tolvane +\[ Juin 2002 \]", 20) is not None,
                      "closing the window brings the menu back, heard: %s"
                      % " | ".join(self.parole.depuis(marque)[-4:]))
        self.parole.silence(0.6)


def entendu_apres(dits, premier, second):
    """Whether `second` is said after `premier` in dits."""
    i = next((k for k, d in enumerate(dits) if re.search(premier, d)), None)
    return i is not None and any(re.search(second, d) for d in dits[i + 1:])


# ---- Carré Magique: a player that takes lines soon ----

SIGNES = "+-*/"


def lignes_du_carre(programme):
    """The digits of the eight lines, from the KOVAR.PRM beside the program."""
    with open(os.path.join(os.path.dirname(programme), "KOVAR.PRM"), encoding="latin-1") as f:
        items = [i.strip().strip('"') for i in re.split(r"[,\r\n]+", f.read()) if i.strip()]
    return {"".join(sorted(i)) for i in items[9:17]}


def calcul(nombre, operation, chiffre):
    if operation == "+":
        return nombre + chiffre
    if operation == "-":
        return nombre - chiffre
    if operation == "*":
        return nombre * chiffre
    return nombre // chiffre if nombre % chiffre == 0 else None


def ligne_de(nombre, lignes):
    if nombre is None or not 100 <= abs(nombre) <= 999:
        return None
    chiffres = "".join(sorted(str(abs(nombre))))
    return chiffres if chiffres in lignes else None


def prendre_ligne(nombre, lignes):
    ligne = ligne_de(nombre, lignes)
    if ligne:
        lignes.discard(ligne)


def coups(nombre):
    for operation in SIGNES:
        for chiffre in range(1, 10):
            resultat = calcul(nombre, operation, chiffre)
            if resultat is not None:
                yield operation, chiffre, resultat


def choisir_coup(nombre, lignes):
    """A move that takes a line, else one after which most lines can be taken."""
    def valeur(coup):
        resultat = coup[2]
        if ligne_de(resultat, lignes):
            return (2, 0)
        suivants = sum(1 for c in coups(resultat) if ligne_de(c[2], lignes))
        return (1 if suivants else 0, suivants, -abs(abs(resultat) - 500))
    return max(coups(nombre), key=valeur)


def nombre_dit(dits, avant):
    """The number told last in dits, or `avant` when none was told."""
    nombres = [int(m.group(1)) for d in dits
               for m in [re.search(r"Chiffre pour Calcul (-?\d+)\.?$", d)] if m]
    return nombres[-1] if nombres else avant


def choisi(dits):
    """Whether the option last named in dits was said to be selected."""
    etats = [m.group(1) for d in dits for m in [re.search(r"\b((?:not )?selected)\b", d)] if m]
    return bool(etats) and etats[-1] == "selected"


def nomme(dits):
    """The option Orca named last in dits, or None."""
    choix = [m.group(1) for m in map(CHOIX.fullmatch, dits) if m]
    return choix[-1] if choix else None


def choisir(j, entree, cible, membres):
    """Enters an option group with the key `entree`, walks its `membres` with
    the arrows, the shorter way round, until `cible` has the focus, then chooses
    it with Space, unless Orca said the arrows already did. Returns the keys a
    sighted keyboard player needs: the same way, decided from where the focus
    landed and whether that option was chosen, which they see."""
    dits = j.appuyer(entree, FOCUS)
    actuel = nomme(dits)
    if actuel is None:
        raise Echec("no option named in: %s" % " | ".join(dits))
    avance = (membres.index(cible) - membres.index(actuel)) % len(membres)
    touche, pas = ("Right", avance) if avance <= len(membres) - avance else \
        ("Left", len(membres) - avance)
    # The arrows choose where the option left was chosen.
    voyant = 1 + pas + (0 if choisi(dits) else 1)
    for _ in range(pas):
        attendu = membres[(membres.index(actuel) + (1 if touche == "Right" else -1))
                          % len(membres)]
        dits = j.appuyer(touche, FOCUS)
        actuel = nomme(dits)
        j.verifier(actuel == attendu, "%s reaches %s after %s in the group's order, heard: %s"
                   % (touche, attendu, membres[(membres.index(attendu) +
                                                (-1 if touche == "Right" else 1))
                                               % len(membres)], " | ".join(dits)))
        if actuel is None:
            raise Echec("no option named in: %s" % " | ".join(dits))
    if actuel != cible:
        raise Echec("option %s not reached, %s heard" % (cible, actuel))
    if not choisi(dits):
        j.appuyer("space")
    return voyant


def coup_carre(j, operation, chiffre):
    """From « Valider »: the operation, the digit, « Valider »; what was said
    after, and a sighted keyboard player's keys for it. The arrows choose in a
    group where an option is already chosen."""
    voyant = choisir(j, "shift+Tab", operation, SIGNES)
    j.appuyer("Tab", FOCUS)
    voyant += 1 + choisir(j, "Tab", str(chiffre), "123456789")
    j.appuyer("shift+Tab", FOCUS)
    marque = j.parole.marque()
    j.appuyer("Return")
    j.parole.attendre(r"J'ai joué|non divisible|" + VERDICT_CARRE, 30)
    # A loaded machine's Orca may say the rest of the step seconds later.
    j.parole.silence(1.5)
    return j.parole.depuis(marque), voyant + 2


# The games of the list, in the menu's order: (folder, button) from the
# jeux.txt the build writes beside the program; and those whose whole games
# are written here.
JEUX = []
JOUES = ("carre_magique", "chausse_trappe", "tirs_croises")


def jeux_du_programme(programme):
    with open(os.path.join(os.path.dirname(programme), "jeux.txt"), encoding="utf-8") as f:
        return [tuple(l.rstrip("\n").split("\t")) for l in f if l.strip()]


def menu(j):
    for jeu in (bouton.replace("&", "") for _, bouton in JEUX):
        dit = j.aller_a(r"text")
        j.verifier(jeu in dit, "the menu's rules box is named after « %s »: %s" % (jeu, dit))


def carre_magique(j):
    debut = j.session.compte
    dits = j.ouvrir("alt+m", "Carré Magique", r"Choisir qui joue en 1er")
    j.verifier(entendu_apres(dits, r"Carré Magique frame", r"Choisir qui joue en 1er"),
               "the opening message is told after the window's title")
    # The board by the arrow keys, from its first cell: place, then content.
    dit = " ".join(j.appuyer("Right", FOCUS))
    j.verifier("B1, bout de la colonne B" in dit, "Right names the border cell B1: " + dit)
    dit = " ".join(j.appuyer("Down", FOCUS))
    j.verifier(re.search(r"B2, \d", dit) is not None, "Down names the square's cell B2: " + dit)

    # Going backwards into the group, the focus lands on « Moi ».
    if "Moi" in j.aller_a(r"\b(Vous|Moi)\b.*radio button", "shift+Tab"):
        j.appuyer("Up", FOCUS)
    j.appuyer("space")
    j.verifier(j.entendre(r"Donner le chiffre de départ") is not None,
               "choosing « Vous » is answered « Donner le chiffre de départ »")

    dit = j.aller_a(r"\btext\b")
    j.verifier(re.search(r"Chiffre de Départ text\. \?\?\? selected", dit) is not None
               and dit.count("selected") == 1,
               "the start number's box is named and read once, whole: " + dit)
    j.session.touches("ctrl+a")
    j.session.taper("1e999")
    dit = j.aller_a(r"Valider le chiffre de départ " + BOUTON)
    marque = j.parole.marque()
    j.appuyer("Return")
    j.verifier(j.entendre(r"Chiffre de Départ invalide") is not None,
               "a start number that cannot be read is refused aloud")
    j.parole.silence(0.6)
    j.verifier(not any(FOCUS.search(d) for d in j.parole.depuis(marque)),
               "the refusal leaves the focus where it was")

    j.aller_a(r"Chiffre de Départ.*\btext\b|\btext\b.*Chiffre de Départ", "shift+Tab")
    j.session.touches("ctrl+a")
    j.session.taper("150")
    j.aller_a(r"Valider le chiffre de départ " + BOUTON)
    marque = j.parole.marque()
    j.appuyer("Return")
    j.parole.attendre(r"J'ai joué", 15)
    j.parole.silence(0.6)
    dits = j.parole.depuis(marque)
    j.verifier(any(re.search(r"J'ai joué [-+*/] ?\d", d) for d in dits),
               "the computer's first move is told")
    nombre = nombre_dit(dits, 150)
    j.verifier(nombre != 150, "the number after the computer's move is told: %s" % nombre)

    # The player's moves, chosen so that lines are taken soon, until the verdict.
    lignes = lignes_du_carre(j.session.programme)
    # Orca's title command gives the window's title; its status bar command
    # what the last step told, here the computer's move.
    marque = j.parole.marque()
    j.ecouter("Insert+KP_Enter")
    j.parole.attendre(r"\w", 10)
    j.parole.silence(0.3, 5)
    dit = " ".join(j.parole.depuis(marque))
    j.verifier("Carré Magique" in dit and "status bar" not in dit,
               "the title command gives the window's title: " + dit)
    marque = j.parole.marque()
    j.ecouter("Insert+KP_Enter", "Insert+KP_Enter", pause=0.05)
    j.parole.silence(0.6, 10)
    dit = " ".join(j.parole.depuis(marque))
    j.verifier("J'ai joué" in dit, "the status bar command gives the last messages: " + dit)
    j.etat(r"(À vous|À moi) de jouer\. Chiffre pour Calcul -?\d+\. Vous \d+ lignes?.* moi \d+ "
           r"lignes?", "the turn, the number and each side's lines")
    j.aller_a(r"Valider le coup " + BOUTON)
    coups_joues = 0
    partie = j.parole.marque()
    diviseur = next((d for d in range(2, 10) if nombre % d), None)
    if diviseur:
        dits = j.jouer(lambda: coup_carre(j, "/", diviseur))
        coups_joues += 1
        j.verifier(any("non divisible" in d for d in dits),
                   "a division that does not come out whole is refused aloud")
    verdict = None
    for _ in range(40):
        operation, chiffre, resultat = choisir_coup(nombre, lignes)
        dits = j.jouer(lambda: coup_carre(j, operation, chiffre))
        coups_joues += 1
        j.verifier(re.search(r"Chiffre pour Calcul %d\.?$" % resultat, dits[0] if dits else "")
                   or any(re.search(r"Chiffre pour Calcul %d\.?$" % resultat, d) for d in
                          dits[:3]), "the number after the player's move is told first: %d"
                   % resultat)
        prendre_ligne(resultat, lignes)
        # The verdict heard late, after the step seemed over, ends the game too.
        trouve = [d for d in dits if re.search(VERDICT_CARRE, d)] or \
            [d for d in j.parole.depuis(partie) if re.search(VERDICT_CARRE, d)]
        if trouve:
            verdict = trouve[0]
            j.verifier(entendu_apres(dits, VERDICT_CARRE, r"^Vous \d+ lignes?.* ; moi \d+ lignes?"),
                       "the verdict comes with each side's lines")
            j.verifier(not entendu_apres(dits, VERDICT_CARRE, r"Chiffre pour Calcul"),
                       "no number is told after the verdict")
            break
        j.verifier(any(re.search(r"J'ai joué [-+*/] ?\d", d) for d in dits),
                   "the computer's reply to %s %d is told" % (operation, chiffre))
        nombre = nombre_dit(dits, resultat)
        prendre_ligne(nombre, lignes)
    j.verifier(verdict is not None, "the verdict is told: %s" % verdict)
    j.verifier(any(re.search(r"^(Vous prenez|Je prends) la (ligne|colonne|diagonale)", d)
                   for d in j.parole.depuis(partie)), "each line taken is told, with who took it")
    j.compter("Carré Magique", debut, coups_joues)
    j.fermer_fenetre()


def appliquer(nombre, chiffre, operation):
    return [nombre + chiffre, nombre - chiffre, nombre * chiffre,
            nombre // chiffre][SIGNES.index(operation)]


def coup_loin(nombre, miens, siens):
    """The player's move after which the computer, with the digits it has
    left, can reach the fewest numbers from 20 to 99, where every secret lies:
    the game goes to the guessing stage, and its eighteenth move is heard."""
    def portee(coup):
        resultat = appliquer(nombre, coup[1], coup[0])
        atteints = {appliquer(resultat, c, o) for c in range(1, 10) if c not in siens
                    for o in SIGNES}
        return (20 <= resultat <= 99, sum(1 for a in atteints if 20 <= a <= 99))
    return min(((o, c) for c in range(1, 10) if c not in miens for o in SIGNES), key=portee)


def chausse_trappe(j):
    debut = j.session.compte
    coups_joues = 0
    dits = j.ouvrir("alt+t", "Chausse Trappe", r"Qui joue en 1er")
    j.verifier(entendu_apres(dits, r"Chausse Trappe frame", r"Qui joue en 1er \?"),
               "the opening message is told after the window's title")
    secret = re.search(r"Votre nombre secret (\d+)", " ".join(dits))
    # The window opens on « Vous »: choosing it starts the player's turn, heard.
    dits = j.appuyer("space", re.compile(r"À vous de jouer"))
    j.verifier(any(re.search(r"^À vous de jouer", d) for d in dits),
               "choosing « Vous » to begin is heard: " + " | ".join(dits))
    dit = j.aller_a(r"\btext\b")
    j.verifier(secret is not None and re.search(r"Nombre secret text\. %s selected" % secret.group(1),
                                                dit) is not None and dit.count("selected") == 1,
               "the secret number's box is named and read once, whole: " + dit)

    # Each move, from where the last one left the focus, back over the digits:
    # an operation, a digit, "Valider"; the computer answers.
    verdict = None
    reponses = 0
    nombre, miens, siens = 1, set(), set()
    depuis = "text"
    def jouer_coup(operation, chiffre):
        # Back to the operations: over « Valider » from the box, then the digits.
        retours = 3 if depuis == "text" else 2
        for _ in range(retours - 1):
            j.appuyer("shift+Tab", FOCUS)
        marque = j.parole.marque()
        voyant = retours - 1 + choisir(j, "shift+Tab", operation, SIGNES)
        entree = j.parole.depuis(marque)[:4]
        j.verifier(any("Opérations, groupe" in d for d in entree),
                   "entering the operations says their group: " + " | ".join(entree))
        libres = [str(c) for c in range(1, 10) if c not in miens]
        marque = j.parole.marque()
        voyant += choisir(j, "Tab", str(chiffre), libres)
        dans_le_groupe = j.parole.depuis(marque)
        j.noms_de_groupe += sum(1 for d in dans_le_groupe if "groupe" in d)
        j.fleches += sum(1 for d in dans_le_groupe if nomme([d]))
        j.aller_a(r"Valider " + BOUTON)
        marque = j.parole.marque()
        j.appuyer("Return")
        return marque, voyant + 2
    for coup in range(12):
        operation, chiffre = coup_loin(nombre, miens, siens)
        marque = j.jouer(lambda: jouer_coup(operation, chiffre))
        depuis = "Valider"
        miens.add(chiffre)
        coups_joues += 1
        j.parole.attendre(r"à vous|" + VERDICT_TRAPPE, 15)
        j.parole.silence(0.5)
        dits = j.parole.depuis(marque)
        reponses += any(re.search(r"j'ai joué [-+*/] \d", d) for d in dits)
        siens.update(int(m.group(1)) for d in dits
                     for m in [re.search(r"(?:j'ai joué|Mon dernier coup :) [-+*/] (\d)", d)] if m)
        nombres = [int(m.group(1)) for d in dits
                   for m in [re.search(r"Nombre pour Calcul (-?\d+)", d)] if m]
        nombre = nombres[-1] if nombres else nombre
        j.verifier(re.search(r"^Nombre pour Calcul -?\d+", next(
            (d for d in dits if parole(d) and not FOCUS.search(d)), "")) is not None,
                   "the number for calculation is told first after move %d" % coups_joues)
        trouve = [d for d in dits if re.search(VERDICT_TRAPPE + "|Essayez de deviner", d)]
        if trouve:
            verdict = trouve[0]
            if "Essayez de deviner" in verdict:
                j.verifier(verdict.rstrip(".") == "Tous les chiffres on été joués, Essayez de "
                           "deviner mon nombre secret, à vous", "the guessing stage's message is "
                           "told as shown: " + verdict)
                j.verifier(entendu_apres(dits, r"Essayez de deviner",
                                         r"^Mon dernier coup : [-+*/] \d, Nombre pour Calcul "
                                         r"-?\d+"),
                           "the computer's eighteenth move is told after the message: "
                           + " | ".join(dits[-3:]))
            break
        if coup == 0:
            j.etat(r"Nombre pour Calcul -?\d+\. Votre nombre secret \d+\. Chiffres disponibles",
                   "the number, the secret and the digits left")
    j.verifier(reponses > 0, "the computer's replies are told")
    j.verifier(verdict is not None and "Essayez de deviner" in verdict,
               "the game reaches the guessing stage: %s" % verdict)
    if verdict and "Essayez de deviner" in verdict:
        def proposer():
            dit = j.aller_a(r"\btext\b")
            j.verifier(re.search(r"Proposition text\. %s selected.* montre encore votre nombre "
                                 r"secret : tapez à sa place votre proposition"
                                 % (secret.group(1) if secret else ""), dit)
                       is not None, "the box says it still shows the player's secret: " + dit)
            j.session.touches("ctrl+a")
            j.session.taper("50")
            j.aller_a(r"Valider " + BOUTON, "shift+Tab")
            marque = j.parole.marque()
            j.appuyer("Return", re.compile(VERDICT_TRAPPE))
            # Tab, Control+A, the two figures, Shift+Tab, Enter.
            return marque, 6
        marque = j.jouer(proposer)
        coups_joues += 1
        verdict = j.entendre(VERDICT_TRAPPE)
        j.parole.silence(0.6)
        dits = j.parole.depuis(marque)
        j.verifier(entendu_apres(dits, r"^Votre proposition : 50\.?$", VERDICT_TRAPPE),
                   "the proposal is told before its verdict: " + " | ".join(dits))
        j.verifier(any(re.search(r"^Autre partie\b", d) for d in dits),
                   "« Valider » renamed « Autre partie » under the focus is heard: "
                   + " | ".join(dits))
    j.verifier(verdict is not None and re.search(VERDICT_TRAPPE, verdict) is not None,
               "the verdict is told: %s" % verdict)
    if verdict and "Egalité" not in verdict:  # a draw gives no point, so no score changes
        score = j.entendre(r"^Score( Programme)? \d+")
        j.verifier(score is not None, "the score the game gave is told by name: %s" % score)
    j.compter("Chausse Trappe", debut, coups_joues)
    j.fermer_fenetre()


COLONNES = "ABCDE"


def offertes(ligne, colonne, prises):
    """Tirs Croisés: the free cells of the row and the column offered."""
    return [c + str(r) for r in range(1, 6) for c in COLONNES
            if (r == ligne or c == colonne) and c + str(r) not in prises]


def tirs_croises(j):
    """Walks the grid with the arrow keys from where the player is to the
    nearest free cell offered, as the cells heard on the way tell."""
    debut = j.session.compte
    coups_joues = 0
    prises = set()  # the cells taken, as "C3"
    ouverture = j.parole.marque()
    dits = j.ouvrir("alt+c", "Tirs Croisés", r"Vous pouvez jouer|ne pouvez plus")
    j.verifier(entendu_apres(dits, r"Tirs Croisés frame", r"J'ai joué [A-E][1-5]"),
               "the computer's opening move is told after the window's title")
    j.verifier(entendu_apres(dits, r"J'ai joué [A-E][1-5]", r"^valeur \d"),
               "the value of the computer's cell is told")
    lieux = [m.group(1) for d in dits for m in [re.match(r"([A-E][1-5]), ", d)] if m]
    curseur = lieux[-1] if lieux else "A1"
    verdict = None
    dits = j.parole.depuis(ouverture)
    for coup in range(20):
        prises.update(m.group(1) for d in dits for m in [re.search(r"J'ai joué ([A-E][1-5])", d)]
                      if m)
        offre = [d for d in dits if d.startswith("Vous pouvez jouer")]
        fin = [d for d in j.parole.depuis(ouverture) if re.search(VERDICT_TIRS, d)]
        if fin:
            verdict = fin[-1]
            break
        if not offre:
            break
        m = re.search(r"ligne (\d) ou colonne ([A-E])", offre[-1])
        ligne, colonne = int(m.group(1)), m.group(2)
        if coup == 1:
            j.etat(r"ligne %d ou colonne %s\. Score Vous \d+, Score Moi \d+" % (ligne, colonne),
                   "the row and column offered and the totals")
        libres = offertes(ligne, colonne, prises)
        if not libres:
            break
        def plus_proche(cases):
            x, y = COLONNES.index(curseur[0]), int(curseur[1])
            return min(cases, key=lambda n: abs(COLONNES.index(n[0]) - x) + abs(int(n[1]) - y))
        def aller(cible):
            """The arrows from the cursor to `cible`, which a sighted keyboard
            player presses too."""
            x, y = COLONNES.index(curseur[0]), int(curseur[1])
            cx, cy = COLONNES.index(cible[0]), int(cible[1])
            touches = ["Down" if cy > y else "Up"] * abs(cy - y) + \
                      ["Right" if cx > x else "Left"] * abs(cx - x)
            dit = ""
            for touche in touches:
                dit = " ".join(j.appuyer(touche, re.compile(r"[A-E][1-5], ")))
            if touches:
                j.verifier(cible + ", " in dit, "the arrows reach %s and name it: %s" % (cible, dit))
            return len(touches)
        if coup == 0:
            # A free cell off the row and column offered: refused, and heard why.
            dehors = [c + str(r) for r in range(1, 6) for c in COLONNES
                      if r != ligne and c != colonne and c + str(r) not in prises]
            refusee = plus_proche(dehors)
            aller(refusee)
            curseur = refusee
            dits = j.appuyer("Return", re.compile(r"refusée"))
            j.verifier(any(re.fullmatch(r"%s refusée, vous pouvez jouer ligne %d ou colonne %s\.?"
                                        % (refusee, ligne, colonne), d) for d in dits),
                       "a refused cell is heard with the row and column offered: "
                       + " | ".join(dits))
        cible = plus_proche(libres)
        j.jouer(lambda: (None, aller(cible) + 1))
        curseur = cible
        vu = j.parole.marque()
        j.jouer(lambda: (j.appuyer("Return"), 0))
        coups_joues += 1
        prises.add(cible)
        if "plus" in (j.entendre(r"Vous pouvez jouer|ne pouvez plus|ne peux plus") or ""):
            j.entendre(VERDICT_TIRS)
        j.parole.silence(0.8, 10)
        dits = j.parole.depuis(vu)
        j.verifier(re.match(r"Vous prenez %s, valeur \d" % cible, next(
            (d for d in dits if parole(d)), "")) is not None,
                   "taking %s is told first, with its value" % cible)
        j.verifier(not any(re.search(r"[A-E][1-5], .*" + BOUTON, d) for d in dits),
                   "no cell is announced by itself after taking %s" % cible)
    j.verifier(verdict is not None, "the verdict is told: %s" % verdict)
    totaux = [d for d in j.parole.depuis(ouverture) if re.match(r"Score (Vous|Moi) \d+", d)]
    j.verifier(len(totaux) >= 2, "the totals are told by name as they change: %s" % totaux[:2])
    j.compter("Tirs Croisés", debut, coups_joues)


def autres_jeux(j):
    """Every game of the list that no whole game here is written for: opened
    from the menu by its access key, its window heard by its title."""
    for dossier, bouton in JEUX:
        if dossier in JOUES:
            continue
        print("-- " + dossier, flush=True)
        titre = bouton.replace("&", "")
        j.session.reactiver(r"^Tolvane    \[ Juin 2002 \]$")
        j.parole.silence(0.6)
        dits = j.ouvrir("alt+" + re.search(r"&(\w)", bouton).group(1).lower(), titre, r".")
        j.verifier(any(re.search(re.escape(titre) + r" frame", d) for d in dits),
                   "the window of « %s » is heard by its title: %s" % (titre, dits[-4:]))


def relancer(script, copies, arguments, env=None):
    """As root, runs `script` again under a user of its own, whose Orca never
    meets another user's, from a copy of the files and folders in `copies`:
    the clone may lie where that user cannot read, such as root's home. The
    copy is in a folder of that user's, in TOLVANE_COPIE, which the copy
    removes when it ends. Otherwise the check waits until this user runs no other
    Orca."""
    if os.geteuid() != 0 or not shutil.which("runuser") or not shutil.which("useradd"):
        return
    try:
        pwd.getpwnam(UTILISATEUR)
    except KeyError:
        subprocess.run(["useradd", "--system", "--user-group", "--no-create-home",
                        "--home-dir", "/nonexistent", "--shell", "/usr/sbin/nologin",
                        UTILISATEUR], check=True, timeout=30)
    copie = tempfile.mkdtemp(prefix="tolvane-lecteur-")
    for chemin in [script] + copies:
        if os.path.isdir(chemin):
            shutil.copytree(chemin, os.path.join(copie, os.path.basename(chemin)))
        elif os.path.exists(chemin):
            shutil.copy2(chemin, copie)
    for dossier, _, fichiers in os.walk(copie):
        shutil.chown(dossier, UTILISATEUR, UTILISATEUR)
        for f in fichiers:
            shutil.chown(os.path.join(dossier, f), UTILISATEUR, UTILISATEUR)
    env = dict(env or {}, PATH=os.environ.get("PATH", "/usr/bin:/bin"), TMPDIR="/tmp",
               LANG="C.UTF-8", TOLVANE_COPIE=copie)
    sys.stdout.flush()
    os.execvpe("runuser", ["runuser", "-u", UTILISATEUR, "--", sys.executable,
                           os.path.join(copie, os.path.basename(script))] +
               [os.path.join(copie, a) for a in arguments], env)


def copie_effacee_a_la_fin():
    """In the copy that relancer() started, the copy goes when the check ends."""
    if os.environ.get("TOLVANE_COPIE"):
        atexit.register(shutil.rmtree, os.environ["TOLVANE_COPIE"], True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: lecteur_ecran.py PROGRAM")
    absents = manquants()
    if absents:
        print("SKIPPED: the screen-reader check needs %s (scripts/prepare.sh installs them)"
              % ", ".join(absents))
        sys.exit(SAUTE)
    programme = os.path.abspath(sys.argv[1])
    relancer(os.path.abspath(__file__),
             [programme] + [os.path.join(os.path.dirname(programme), f)
                            for f in ("KOVAR.PRM", "jeux.txt")],
             [os.path.basename(programme)],
             {"TOLVANE_PARTIES": os.environ["TOLVANE_PARTIES"]}
             if os.environ.get("TOLVANE_PARTIES") else None)
    JEUX[:] = jeux_du_programme(programme)
    copie_effacee_a_la_fin()
    def interrompre(numero, _):
        raise Echec("stopped by signal %d after at most %d s" % (numero, DUREE_MAXIMALE))
    try:
        attendre_autres_orca()
    except Echec as e:
        sys.exit("FAILED  " + str(e))
    signal.signal(signal.SIGALRM, interrompre)
    signal.signal(signal.SIGTERM, interrompre)
    signal.alarm(DUREE_MAXIMALE)
    session = Session()
    joueur = Joueur(session)
    echec = None
    try:
        session.demarrer(os.path.abspath(sys.argv[1]))
        if joueur.entendre(MENU, 60) is None:
            print("-- the menu was not heard when it opened: activated again", flush=True)
            session.reactiver(r"^Tolvane    \[ Juin 2002 \]$")
            session.parole.attendre(MENU, 120)
        session.parole.silence(1.0)
        parties = [menu, carre_magique, chausse_trappe, tirs_croises, autres_jeux]
        if os.environ.get("TOLVANE_PARTIES"):
            parties = [p for p in parties if p.__name__ in os.environ["TOLVANE_PARTIES"].split(",")]
        for partie in parties:
            print("-- " + partie.__name__, flush=True)
            partie(joueur)
        # Typing over a selection unselects it, and is said so; Tab leaving a
        # box says nothing of its selection.
        tout = session.parole.depuis(0)
        desselections = [d for i, d in enumerate(tout) if re.search(r"\bunselected\b", d)
                         and any(re.fullmatch(r"(left shift|tab)", t) for t in tout[max(i - 2, 0):i])]
        joueur.verifier(not desselections, "no box left by Tab is said to be unselected: %s"
                        % " | ".join(desselections[:3]))
        roles = [d for d in session.parole.depuis(0) if ROLE_SEUL.match(d)]
        joueur.verifier(not roles, "no text is said after a role word of its own (%d times "
                        "\"notification\")" % len(roles))
    except (Echec, subprocess.SubprocessError, OSError) as e:
        echec = str(e)
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        session.fermer()
    if joueur.fleches:
        print("-- in the digits' group, %d options reached, and the group's name said %d times, "
              "once on entering it each move" % (joueur.fleches, joueur.noms_de_groupe))
    for jeu, (touches, dans_les_coups, pour_ecouter, coups, voyant) in joueur.touches.items():
        print("-- %s: %d moves of the player, %.1f keys per move by ear (%d keys) against %.1f "
              "for a sighted keyboard player (%d keys), %.2f times; %.1f with the opening, the "
              "checks and the closing (%d keys, %d of them only to listen: F2 and Orca's "
              "commands)" % (jeu, coups, dans_les_coups / max(coups, 1), dans_les_coups,
                             voyant / max(coups, 1), voyant, dans_les_coups / max(voyant, 1),
                             touches / max(coups, 1), touches, pour_ecouter))
    conclure(session, echec, joueur.verifications,
             "the program said: " + session.journal("tolvane"))


def conclure(session, echec, echecs, journal):
    """What Orca said, then the verdict: on a failure, what the program said
    (`journal`) and where the logs are kept, and exit 1."""
    print("-- what Orca said:")
    for dit in session.parole.depuis(0):
        print("   " + dit)
    if echec:
        print("FAILED  " + echec)
        print(journal)
    if echec or echecs:
        print("logs kept in " + session.dossier)
        sys.exit(1)
    session.effacer()
    print("every check passed")


if __name__ == "__main__":
    main()
