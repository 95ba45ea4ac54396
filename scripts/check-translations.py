#!/usr/bin/env python3
"""Checks that every shipped language is complete: its .ts file, refreshed
from the sources by lupdate into a scratch copy, has a finished translation
for every source text (every plural form of one counted with %n), no entry
whose source text is gone, and the same placeholders (%1, %2, ...) as each
source text; a source text of fewer than three words carries a translator
comment (`//:` before its tr() call), since alone it says too little of
where it stands and what it means; and the desktop entry and the
AppStream metainfo name and summarise the program in that language too, and
the desktop entry gives the words a user of that language searches its menu
for; and the manual page has a translation into it.

Usage: check-translations.py LUPDATE PROJECT_DIR
Exits 1, naming each fault, when a language is not complete."""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# The folders whose sources hold the program's texts.
SOURCE_FOLDERS = ["app", "setupctrls", "plan", "platform"]
PLACEHOLDER = re.compile(r"%\d+")
# Source texts of fewer words need a translator comment.
WORDS_WITHOUT_COMMENT = 3


def refreshed(lupdate, project, ts_file, scratch):
    """The messages of `ts_file` as lupdate leaves them after reading the sources."""
    copy = Path(scratch) / ts_file.name
    shutil.copy(ts_file, copy)
    sources = [str(project / folder) for folder in SOURCE_FOLDERS]
    subprocess.run([lupdate, "-silent", "-locations", "none", *sources, "-ts", str(copy)], check=True)
    return ElementTree.parse(copy).getroot()


def translated_texts(translation):
    """The texts of a translation: its plural forms, or its one text."""
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


def message_faults(root, language):
    faults = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            texts = translated_texts(translation)
            where = f"{language}: {name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                faults.append(f"{where}: no longer in the sources")
                continue
            if kind == "unfinished" or not all(texts):
                faults.append(f"{where}: not translated")
            else:
                faults += [
                    f"{where}: the translation's placeholders differ: {text!r}"
                    for text in texts
                    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text))
                ]
            commented = message.findtext("extracomment") or message.findtext("comment")
            if len(source.replace("&", "").split()) < WORDS_WITHOUT_COMMENT and not commented:
                faults.append(f"{where}: a text this short needs a translator comment (//: before its tr() call)")
    return faults


def packaging_faults(project, language):
    desktop = (project / "packaging" / "app.desktop.in").read_text(encoding="utf-8")
    metainfo = ElementTree.parse(project / "packaging" / "app.metainfo.xml.in").getroot()
    faults = []
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        if not re.search(rf"^{key}\[{language}\]=\S", desktop, re.MULTILINE):
            faults.append(f"{language}: the desktop entry has no {key}[{language}]")
    if not (project / "packaging" / "man" / "po" / f"{language}.po").is_file():
        faults.append(f"{language}: the manual page has no translation packaging/man/po/{language}.po")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for tag in ("name", "summary"):
        if not any(element.get(lang) == language and element.text for element in metainfo.findall(tag)):
            faults.append(f"{language}: the metainfo has no {tag} in {language}")
    return faults


def main():
    lupdate, project = sys.argv[1], Path(sys.argv[2])
    ts_files = sorted((project / "translations").glob("setup_*.ts"))
    if not ts_files:
        print("no translations found in", project / "translations")
        return 1
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            language = ts_file.stem.split("_", 1)[1]
            faults += message_faults(refreshed(lupdate, project, ts_file, scratch), language)
            faults += packaging_faults(project, language)
    for fault in faults:
        print(fault)
    languages = ", ".join(f.stem.split("_", 1)[1] for f in ts_files)
    print(f"{len(ts_files)} languages ({languages}): {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
