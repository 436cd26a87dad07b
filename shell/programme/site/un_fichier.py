#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the whole site one HTML file that plays opened from a folder
(file://): the style, the scripts and the icon inline, the wasm in base64
handed to the program as its binary. What needs a server (the manifest, the
service worker, the preload) is left out.

Usage: un_fichier.py SITE_FOLDER OUTPUT"""

import base64
import os
import sys


def lire(site, nom, mode="r"):
    with open(os.path.join(site, nom), mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def script(code):
    # Inline, "</script" would end the element early.
    return "<script>" + code.replace("</script", "<\\/script") + "</script>"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, sortie = sys.argv[1], sys.argv[2]
    page = lire(site, "index.html")
    wasm = base64.b64encode(lire(site, "tolvane.wasm", "rb")).decode("ascii")
    icone = base64.b64encode(lire(site, "favicon.png", "rb")).decode("ascii")
    remplacements = [
        ('<link rel="icon" type="image/png" href="favicon.png">',
         '<link rel="icon" type="image/png" href="data:image/png;base64,%s">' % icone),
        ('<link rel="manifest" href="manifest.webmanifest">\n', ""),
        ('<link rel="preload" href="tolvane.wasm" as="fetch" type="application/wasm" crossorigin>\n',
         ""),
        ('<link rel="stylesheet" href="page.css">', "<style>\n%s</style>" % lire(site, "page.css")),
        ('<script src="page.js"></script>', script(lire(site, "page.js"))),
        # The binary decoded once page.js has made Module, before the program reads it.
        ('<script src="tolvane.js" async></script>',
         script('Module.wasmBinary = Uint8Array.from(atob("%s"), (c) => c.charCodeAt(0));' % wasm)
         + "\n" + script(lire(site, "tolvane.js"))),
        ('<script>if ("serviceWorker" in navigator) addEventListener("load", () => '
         'navigator.serviceWorker.register("sw.js"));</script>\n', ""),
    ]
    for avant, apres in remplacements:
        if page.count(avant) != 1:
            sys.exit("un_fichier.py: index.html has no single %r" % avant)
        page = page.replace(avant, apres)
    with open(sortie + ".part", "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(sortie + ".part", sortie)


if __name__ == "__main__":
    main()
