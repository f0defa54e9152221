#!/usr/bin/env python3
"""Writes the English texts of translations/zeilade_en.ts as JSON for the
page: {context: {German source: English}}. Unfinished entries are left out,
so the page shows the German source for them, as Qt does."""

import json
import sys
import xml.etree.ElementTree as ElementTree


def main():
    tree = ElementTree.parse(sys.argv[1])
    texts = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                  "vanished"):
                continue
            texts.setdefault(name, {})[message.findtext("source")] = translation.text or ""
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(texts, out, ensure_ascii=False, sort_keys=True, indent=0)


if __name__ == "__main__":
    main()
