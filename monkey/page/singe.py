#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The monkey in headless Chromium: opens its page (build-web/singe), which
runs the seeded events and the checks, and follows it to the end, printing the
trace as it comes (TOLVANE_MONKEY_TRACE=1), the failure with its seed and
event, or the run's figures: events, time, the browser's peak memory.

Usage: TOLVANE_MONKEY_SEED=<seed> TOLVANE_MONKEY_EVENTS=<count> singe.py PAGE_FOLDER
(TOLVANE_MONKEY_SLOW=<ms>: a pause after each event, as a loaded machine gives;
TOLVANE_MONKEY_GC=1: at each 50000 events, the memory the page keeps once
Chromium has collected its garbage, which it otherwise leaves for long)
Exit 77 (skipped) without Chromium, its driver or Selenium."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "shell", "programme", "site", "tests"))
from navigateur import SAUTE, manquants, navigateur, servir  # noqa: E402

SILENCE = 120  # seconds without a new event: the page has stopped


def descendants(racine):
    """The processes under `racine`, itself included."""
    enfants = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/stat" % pid) as f:
                parent = int(f.read().rsplit(")", 1)[1].split()[1])
        except OSError:
            continue
        enfants.setdefault(parent, []).append(int(pid))
    vus, pile = [], [racine]
    while pile:
        pid = pile.pop()
        vus.append(pid)
        pile += enfants.get(pid, [])
    return vus


def renderer(pid, champ):
    """A page's process (a renderer): a field of its status in kB (VmHWM, its
    peak resident memory; VmRSS, today's); 0 for any other process."""
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            if b"--type=renderer" not in f.read():
                return 0
        with open("/proc/%d/status" % pid) as f:
            for ligne in f:
                if ligne.startswith(champ + ":"):
                    return int(ligne.split()[1])
    except OSError:
        pass
    return 0


def gardee(pilote):
    """The page's resident memory in kB once the garbage of both heaps, the
    script's and the page's own objects', is collected."""
    pilote.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    time.sleep(2)
    return max(renderer(p, "VmRSS") for p in descendants(pilote.service.process.pid))


def memoires(pointe_ko, etat):
    return ("au plus %.0f Mo pour la page (le tas du programme %.0f Mo, celui du script %.0f Mo, "
            "%d éléments)" % (pointe_ko / 1024, etat.get("tas", 0) / 2**20,
                              etat.get("js", 0) / 2**20, etat.get("noeuds", 0)))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: singe.py PAGE_FOLDER")
    absents = manquants()
    if absents:
        print("SKIPPED: the browser monkey needs %s (scripts/prepare.sh installs them)"
              % ", ".join(absents))
        sys.exit(SAUTE)
    graine = os.environ.get("TOLVANE_MONKEY_SEED") or str(time.time_ns())
    evenements = os.environ.get("TOLVANE_MONKEY_EVENTS") or "3000"
    trace = os.environ.get("TOLVANE_MONKEY_TRACE", "0") not in ("", "0")
    lenteur = int(os.environ.get("TOLVANE_MONKEY_SLOW") or 0)
    ramasser = os.environ.get("TOLVANE_MONKEY_GC", "0") not in ("", "0")
    serveur = servir(sys.argv[1])
    pilote, profil = navigateur()
    debut = time.monotonic()
    echec, etat, memoire, garde = "", {}, 0, ""
    try:
        pilote.get("http://127.0.0.1:%d/singe.html?graine=%s&evenements=%s&trace=%d&lenteur=%d"
                   % (serveur.server_address[1], graine, evenements, trace, lenteur))
        dernier, depuis = -1, time.monotonic()
        while True:
            etat = pilote.execute_script(
                "if (typeof singeEtat === 'undefined') return null;"
                "return {fait: singeEtat.fait, fini: singeEtat.fini, echec: singeEtat.echec,"
                " trace: singeEtat.trace.splice(0), incidents: singeEtat.incidents.slice(),"
                " tas: singeEtat.tas || 0, noeuds: document.getElementsByTagName('*').length,"
                " js: performance.memory ? performance.memory.usedJSHeapSize : 0}") or {}
            for ligne in etat.get("trace", []):
                print(ligne, file=sys.stderr)
            pids = descendants(pilote.service.process.pid)
            memoire = max([memoire] + [renderer(p, "VmHWM") for p in pids])
            if etat.get("fini"):
                echec = etat.get("echec", "")
                break
            if etat.get("fait", 0) != dernier:
                if etat.get("fait", 0) // 50000 != max(dernier, 0) // 50000:
                    print("%d événements en %.0f s, %s%s" % (
                        etat["fait"], time.monotonic() - debut, memoires(memoire, etat),
                        ", %.0f Mo gardés après ramassage" % (gardee(pilote) / 1024)
                        if ramasser else ""), flush=True)
                dernier, depuis = etat.get("fait", 0), time.monotonic()
            elif time.monotonic() - depuis > (5 if etat.get("incidents") else SILENCE):
                echec = ("Échec à l'événement %d de la graine %s : la page s'est arrêtée (%s)\n"
                         "Pour le rejouer : TOLVANE_MONKEY_SEED=%s TOLVANE_MONKEY_EVENTS=%d %s %s"
                         % (dernier + 1, graine, " ; ".join(etat.get("incidents", [])) or "?",
                            graine, dernier + 1, sys.argv[0], sys.argv[1]))
                break
            time.sleep(0.2)
        garde = ", %.0f Mo gardés après ramassage" % (gardee(pilote) / 1024) if ramasser else ""
        erreurs = [l["message"] for l in pilote.get_log("browser") if l.get("level") == "SEVERE"]
        if erreurs and not echec:
            echec = "le navigateur a dit : %s (graine %s)" % (" ; ".join(erreurs), graine)
    finally:
        pilote.quit()
        serveur.shutdown()
        import shutil
        shutil.rmtree(profil, ignore_errors=True)
    if echec:
        print(echec, file=sys.stderr)
        sys.exit(1)
    secondes = time.monotonic() - debut
    print("graine %s : %s événements en %.1f s (%.0f par seconde), aucun échec ; %s%s"
          % (graine, etat["fait"], secondes, etat["fait"] / secondes, memoires(memoire, etat),
             garde))


if __name__ == "__main__":
    main()
