# Reads vCards with python3-vobject and prints what it found as JSON, one card per line.
import json
import sys

import vobject

with open(sys.argv[1], encoding="utf-8") as f:
    for card in vobject.readComponents(f.read()):
        out = {"version": card.version.value, "fn": card.fn.value}
        out["tel"] = [[t.value, sorted(p.lower() for p in t.params.get("TYPE", []))]
                      for t in card.contents.get("tel", [])]
        out["email"] = [e.value for e in card.contents.get("email", [])]
        if "org" in card.contents:
            out["org"] = card.org.value[0]
        if "note" in card.contents:
            out["note"] = card.note.value
        if "categories" in card.contents:
            out["categories"] = card.categories.value
        print(json.dumps(out, ensure_ascii=False))
