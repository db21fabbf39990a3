#!/usr/bin/python3
"""The translation checker on small catalogues of its own, with and without lupdate.

Usage: check_translations_test.py LUPDATE
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_translations  # noqa: E402

LUPDATE = None
RUSSIAN = os.path.join(HERE, "sample_ru.ts")
ENGLISH = os.path.join(HERE, "sample_en.ts")

# What is wrong with sample_ru.ts as written: an unfinished text, a dropped %1, an added %2, a
# plural form without %n, an entry whose text left the sources.
RUSSIAN_PROBLEMS = [
    'sample_ru.ts: Sample: "Not translated yet": not translated',
    'sample_ru.ts: Sample: "Cannot open %1": drops %1',
    'sample_ru.ts: Sample: "Wrote %1": adds %2, which the source lacks',
    'sample_ru.ts: Sample: "%n problem(s)": form 3 drops %n',
    'sample_ru.ts: Sample: "Removed from the sources": no longer in the sources',
]


def contents(paths):
    result = []
    for path in paths:
        with open(path, "rb") as file:
            result.append(file.read())
    return result


class CheckTranslations(unittest.TestCase):
    def test_a_catalogue_as_written(self):
        self.assertEqual(check_translations.check([RUSSIAN]), RUSSIAN_PROBLEMS)
        # English needs its plural forms only, and has them.
        self.assertEqual(check_translations.check([ENGLISH]), [])

    def test_texts_that_lupdate_finds_in_the_sources(self):
        with tempfile.TemporaryDirectory() as folder:
            sources = os.path.join(folder, "sources.lst")
            with open(sources, "w") as listing:
                listing.write(os.path.join(HERE, "sample.cpp") + "\n")
            before = contents([RUSSIAN, ENGLISH])
            problems = check_translations.check([RUSSIAN, ENGLISH], LUPDATE, sources)
            after = contents([RUSSIAN, ENGLISH])
        added = 'Sample: "Added after the catalogue was written": not in the catalogue'
        self.assertCountEqual(problems, RUSSIAN_PROBLEMS + [
            "sample_ru.ts: " + added,
            'sample_en.ts: Sample: "%n problem(s)": not in the catalogue',
        ])
        self.assertEqual(after, before, "a catalogue was written")

    def test_the_command_fails_on_a_problem_and_passes_without(self):
        with tempfile.TemporaryDirectory() as folder:
            good = os.path.join(folder, "good_ru.ts")
            with open(good, "w") as catalogue:
                catalogue.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                                '<TS version="2.1" language="ru_RU" sourcelanguage="en">\n'
                                "<context><name>A</name><message><source>Saved %1</source>"
                                "<translation>Записан %1</translation></message></context>\n"
                                "</TS>\n")
            for arguments, status in (([good], 0), ([good, RUSSIAN], 1)):
                run = subprocess.run([sys.executable, os.path.join(HERE, "check_translations.py"),
                                      *arguments], stdout=subprocess.PIPE, text=True)
                self.assertEqual(run.returncode, status, run.stdout)


if __name__ == "__main__":
    LUPDATE = sys.argv.pop(1)
    unittest.main()
