#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a layer above its own.

The build already refuses such an include for the files it compiles (each layer's include root
holds only its own folder); this check covers every header and source line, compiled or not.
Usage: check-layers.py [source root]   (default: the checkout this script is in)
"""
import os
import re
import sys

# Folder under src/ -> layer. The longest matching folder names a file's layer.
FOLDERS = {
    "resources": "strings",
    "settings": "settings",
    "discovery": "discovery",
    "model": "model",
    "gateway": "gateway",
    "contacts": "contacts",
    "scansetup": "scansetup",
    "document": "document",
    "distribution": "distribution",
    "cli": "cli",
    "resources/icons": "icons",
    "platform": "platform",
    "dialogs": "dialogs",
    "views": "views",
    "app": "app",
}

# Layer -> the layers it links directly, bottom-up; it may include these and what they may.
LINKS = {
    "strings": [],
    "settings": ["strings"],
    "discovery": ["settings"],
    "model": ["strings"],
    "gateway": ["model"],
    "contacts": ["model"],
    "scansetup": ["model", "settings"],
    "document": ["gateway", "contacts", "scansetup", "settings"],
    "distribution": ["document", "discovery"],
    "cli": ["distribution"],
    "icons": [],
    "platform": ["model", "settings"],
    "dialogs": ["platform", "icons", "distribution"],
    "views": ["dialogs"],
    "app": ["views"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def allowed(layer, memo={}):
    if layer not in memo:
        below = set()
        for lower in LINKS[layer]:
            below |= {lower} | allowed(lower)
        memo[layer] = below
    return memo[layer]


def layer_of(path):
    """The layer of a path relative to src/, or None when no layer folder holds it."""
    best = None
    for folder in FOLDERS:
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return FOLDERS[best] if best else None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    src = os.path.join(root, "src")
    errors = []
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".inc", ".in")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src)
            own = layer_of(rel)
            if own is None:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if target.startswith("."):
                        # A relative path would step around the include roots.
                        target = os.path.normpath(os.path.join(os.path.dirname(rel), target))
                        if target.startswith(".."):
                            continue
                    other = layer_of(target)
                    if other is None or other == own or other in allowed(own):
                        continue
                    errors.append(f"src/{rel}:{number}: layer '{own}' includes \"{m.group(1)}\" of layer "
                                  f"'{other}' (it may use: {', '.join(sorted(allowed(own))) or 'nothing'})")
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} include(s) run upward; see docs/ARCHITECTURE.md, Layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
