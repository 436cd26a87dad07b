#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lighthouse's scores of the site, measured (never a test): lighthouse@12.2.3
from npm, pinned, installed once in ~/.cache/tolvane, run against Debian's
Chromium on the site served locally; each audit that fails is named.

Usage: phare.py WEB_BUILD [desktop|mobile]"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import navigateur  # noqa: E402

VERSION = "12.2.3"


def lighthouse():
    dossier = os.path.join(os.path.expanduser("~"), ".cache", "tolvane", "lighthouse-" + VERSION)
    programme = os.path.join(dossier, "node_modules", ".bin", "lighthouse")
    if not os.path.exists(programme):
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--prefix", dossier,
                        "lighthouse@" + VERSION], check=True)
    return programme


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    site = os.path.join(sys.argv[1], "site")
    profil = sys.argv[2] if len(sys.argv) > 2 else "desktop"
    programme = lighthouse()
    serveur = navigateur.servir(site)
    dossier = tempfile.mkdtemp(prefix="tolvane-phare-")
    rapport = os.path.join(dossier, "rapport.json")
    try:
        options = ["--preset=desktop"] if profil == "desktop" else []
        subprocess.run([programme, "http://127.0.0.1:%d/index.html" % serveur.server_address[1],
                        "--output=json", "--output-path=" + rapport, "--quiet",
                        "--chrome-flags=--headless --no-sandbox --disable-gpu"] + options,
                       check=True, env=dict(os.environ, CHROME_PATH=shutil.which("chromium")))
        with open(rapport, encoding="utf-8") as f:
            resultat = json.load(f)
    finally:
        serveur.shutdown()
        shutil.rmtree(dossier, ignore_errors=True)
    print("Lighthouse %s, %s, Chromium %s" % (resultat["lighthouseVersion"], profil,
                                            resultat["environment"]["hostUserAgent"]))
    for categorie in resultat["categories"].values():
        print("%-15s %.2f" % (categorie["title"], categorie["score"]))
        for ref in categorie["auditRefs"]:
            audit = resultat["audits"][ref["id"]]
            if ref["weight"] and audit["score"] is not None and audit["score"] < 1:
                print("    %s: %s (%s)" % (ref["id"], audit["title"], audit.get("displayValue", "")))
    audits = resultat["audits"]
    for cle in ("first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
                "speed-index", "interactive"):
        print("%s: %s" % (cle, audits[cle].get("displayValue")))


if __name__ == "__main__":
    main()
