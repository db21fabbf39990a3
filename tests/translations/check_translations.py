#!/usr/bin/python3
"""Fails when a catalogue lacks a translation or one loses a placeholder of its source.

Usage: check_translations.py [--lupdate LUPDATE --sources LIST] TS...

With --lupdate, each catalogue is first brought up to date with lupdate over the sources named
in LIST (one a line), in a copy: the catalogue itself is never written. Then every catalogue is
read, and each of these is a problem, one line each:
- a text without a translation (lupdate's "unfinished"), or one that lupdate found in the
  sources and the catalogue lacks;
- an entry whose text is no longer in the sources ("vanished" or "obsolete");
- a translation, or a plural form of one, that drops a placeholder of its source (%1, %L1, %n)
  or adds one that the source lacks.
The catalogue of the source language (English) translates only the texts with plural forms:
lupdate brings in only those (-pluralonly), and its other entries may stay unfinished, since
their source is their text.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


def placeholders(text):
    return set(PLACEHOLDER.findall(text or ""))


def language_part(locale):
    return re.split(r"[_.@-]", locale or "", maxsplit=1)[0]


def is_source_catalogue(root):
    return language_part(root.get("language")) == language_part(root.get("sourcelanguage") or "en")


def entries(root):
    return {(context.findtext("name", ""), message.findtext("source", ""))
            for context in root.iter("context") for message in context.iter("message")}


def catalogue_problems(path, known=None):
    """Every problem of one catalogue, each as 'NAME: CONTEXT: "SOURCE": what'. Known, when
    given, holds the (context, source) entries the catalogue had before lupdate."""
    root = ElementTree.parse(path).getroot()
    source_catalogue = is_source_catalogue(root)
    name = os.path.basename(path)
    problems = []
    for context in root.iter("context"):
        context_name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            where = '%s: %s: "%s"' % (name, context_name, source)
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            plural = message.get("numerus") == "yes"
            if kind in ("vanished", "obsolete"):
                problems.append(where + ": no longer in the sources")
                continue
            forms = ([form.text or "" for form in translation.iter("numerusform")]
                     if plural and translation is not None
                     else [translation.text or "" if translation is not None else ""])
            if kind == "unfinished" or not all(forms):
                if plural or not source_catalogue:
                    new = known is not None and (context_name, source) not in known
                    problems.append(where + (": not in the catalogue" if new
                                             else ": not translated"))
                continue
            wanted = placeholders(source)
            for number, form in enumerate(forms, 1):
                label = "form %d " % number if plural else ""
                found = placeholders(form)
                for lost in sorted(wanted - found):
                    problems.append("%s: %sdrops %s" % (where, label, lost))
                for added in sorted(found - wanted):
                    problems.append("%s: %sadds %s, which the source lacks" % (where, label, added))
    return problems


def updated_copy(lupdate, sources, path, folder):
    """A copy of the catalogue in folder, brought up to date with the sources by lupdate."""
    copy = os.path.join(folder, os.path.basename(path))
    shutil.copyfile(path, copy)
    options = ["-pluralonly"] if is_source_catalogue(ElementTree.parse(path).getroot()) else []
    run = subprocess.run([lupdate, "-silent", *options, "@" + sources, "-ts", copy],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0:
        raise RuntimeError("lupdate failed on %s:\n%s" % (path, run.stdout))
    return copy


def check(catalogues, lupdate=None, sources=None):
    """The problems of every catalogue, after lupdate when it is given."""
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for path in catalogues:
            if lupdate:
                known = entries(ElementTree.parse(path).getroot())
                problems += catalogue_problems(updated_copy(lupdate, sources, path, folder), known)
            else:
                problems += catalogue_problems(path)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate")
    parser.add_argument("--sources")
    parser.add_argument("catalogues", nargs="+")
    arguments = parser.parse_args()
    if bool(arguments.lupdate) != bool(arguments.sources):
        parser.error("--lupdate and --sources go together")
    problems = check(arguments.catalogues, arguments.lupdate, arguments.sources)
    for problem in problems:
        print(problem)
    names = ", ".join(os.path.basename(path) for path in arguments.catalogues)
    if problems:
        print("check_translations: %d problem%s in %s"
              % (len(problems), "" if len(problems) == 1 else "s", names))
        return 1
    print("check_translations: %s: every text translated, every placeholder kept" % names)
    return 0


if __name__ == "__main__":
    sys.exit(main())
