#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives every file of the project that lacks them its two SPDX lines, as the
first lines of its header comment; the files that cannot carry them are named
in .reuse/dep5. Run from the project folder; `reuse lint` checks the result."""

import pathlib
import subprocess

# REUSE-IgnoreStart
COPYRIGHT = "SPDX-FileCopyrightText: 2026 The Tolvane developers"
GPL = "SPDX-License-Identifier: GPL-3.0-or-later"
CC0 = "SPDX-License-Identifier: CC0-1.0"
TAG = "SPDX-License-Identifier"
# REUSE-IgnoreEnd


def lines_for(path):
    """The comment lines for a file, and where they go: 'first //', 'top',
    'after shebang' or 'after xml'; None for files of .reuse/dep5."""
    name = path.name
    licence = CC0 if name.endswith(".metainfo.xml.in") else GPL
    if path.suffix in (".cpp", ".h"):
        return [f"// {COPYRIGHT}", f"// {licence}"], "first //"
    if path.suffix in (".svg",) or name.endswith(".xml.in"):
        return [f"<!-- {COPYRIGHT} -->", f"<!-- {licence} -->"], "after xml"
    if path.suffix == ".md":
        return [f"<!-- {COPYRIGHT} -->", f"<!-- {licence} -->"], "top"
    if name.endswith(".6.in"):
        return [f'.\\" {COPYRIGHT}', f'.\\" {licence}'], "top"
    if (path.suffix in (".sh", ".py", ".cmake", ".supp", ".desktop", ".lintian-overrides")
            or name in ("CMakeLists.txt", ".gitignore", ".clang-format", "run")):
        return [f"# {COPYRIGHT}", f"# {licence}"], "after shebang"
    return None, None


def annotate(path):
    lines, where = lines_for(path)
    if lines is None:
        return
    text = path.read_text(encoding="utf-8")
    if TAG in text:
        return
    rows = text.split("\n")
    if where == "first //":
        at = next(i for i, row in enumerate(rows) if row.startswith("//"))
    elif where == "after shebang":
        at = 1 if rows[0].startswith("#!") else 0
    elif where == "after xml":
        at = 1 if rows[0].startswith("<?xml") else 0
    else:
        at = 0
    rows[at:at] = lines
    path.write_text("\n".join(rows), encoding="utf-8")


files = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"],
                       capture_output=True, text=True, check=True).stdout.split()
for file in files:
    path = pathlib.Path(file)
    if path.exists() and not file.startswith("LICENSES/"):
        annotate(path)
