#!/usr/bin/env python3
"""Keeps the program's German and French catalogs
(resources/translations/orvane_*.ts) in step with the code.

    scripts/translations.py update [TSV ...]   lupdate over the source folders,
                                               then add the given tables' entries
                                               that are missing or unfinished
    scripts/translations.py unfinished         list the entries still to translate
                                               as a table ready to be filled in
    scripts/translations.py apply TSV ...      write translations from tables
    scripts/translations.py check              lrelease every catalog and check
                                               placeholders, accelerators, markup

A table has one entry a line, fields separated by tabs:

    context  source  german  french  [disambiguation]

"\\n", "\\t" and "\\\\" stand for a line break, a tab and a backslash. The
plural forms of a %n text are separated by " || " (German: one || many;
French: zero and one || many). An entry missing from a catalog is added to
its context, so texts of code still being written can be translated ahead
(lupdate -no-obsolete drops them again while the code does not use them:
pass such tables to "update" to keep them; "update" never overwrites a
finished translation, "apply" does). A line without disambiguation stands for
the one entry of its source. Lines starting with # are comments.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TS_DIR = os.path.join(ROOT, "resources", "translations")
SOURCE_DIRS = ["app", "core", "windows", "control", "doorstation", "planner", "options", "wizard", "forms", "platform", "vocabulary"]
# Headers are included relative to these folders; without them lupdate cannot
# see the class declarations of some sources.
INCLUDE_DIRS = [".", "platform", "vocabulary"]
LANGUAGE_COLUMN = {"de": 2, "fr": 3}
FORMS_SEPARATOR = " || "


def qt_tool(name):
    for candidate in ("/usr/lib/qt5/bin/" + name, shutil.which(name) or ""):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit("translations: %s not found (Debian package qttools5-dev-tools)" % name)


def catalogs():
    return sorted(os.path.join(TS_DIR, name) for name in os.listdir(TS_DIR)
                  if name.startswith("orvane_") and name.endswith(".ts"))


def language_of(tree):
    return tree.getroot().get("language", "").split("_")[0]


def unescape(field):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), field)


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def read_tables(paths):
    entries = []
    for path in paths:
        with open(path, encoding="utf-8") as table:
            for number, line in enumerate(table, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                fields = line.split("\t")
                if len(fields) not in (4, 5):
                    sys.exit("%s:%d: expected 4 or 5 tab-separated fields, found %d" % (path, number, len(fields)))
                fields = [unescape(f) for f in fields] + [""] * (5 - len(fields))
                entries.append(fields)
    return entries


def message_key(message):
    return message.findtext("source") or "", message.findtext("comment") or ""


def find_context(root, name):
    for context in root.findall("context"):
        if context.findtext("name") == name:
            return context
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = name
    return context


def set_translation(message, text, plural_forms=2):
    translation = message.find("translation")
    if translation is None:
        translation = ET.SubElement(message, "translation")
    for child in list(translation):
        translation.remove(child)
    translation.attrib.pop("type", None)
    if message.get("numerus") == "yes":
        translation.text = None
        forms = text.split(FORMS_SEPARATOR)
        for form in forms:
            ET.SubElement(translation, "numerusform").text = form
    else:
        translation.text = text
        forms = [text]
    if not all(forms) or (message.get("numerus") == "yes" and len(forms) != plural_forms):
        translation.set("type", "unfinished")


def write(tree, path):
    """Writes the catalog and lets lconvert give it lupdate's layout."""
    tree.write(path, encoding="utf-8", xml_declaration=True)
    subprocess.run([qt_tool("lconvert"), "-locations", "none", "-i", path, "-o", path], check=True)


def find_message(context, source, comment):
    messages = context.findall("message")
    exact = [m for m in messages if message_key(m) == (source, comment)]
    if exact or comment:
        return exact[0] if exact else None
    # A table line without disambiguation stands for the one entry of
    # that source, whatever its disambiguation.
    same = [m for m in messages if message_key(m)[0] == source]
    return same[0] if len(same) == 1 else None


def apply(tables, keep_finished=False):
    """Writes the tables' translations; with keep_finished only into entries
    that are missing or not yet finished."""
    entries = read_tables(tables)
    for path in catalogs():
        tree = ET.parse(path)
        column = LANGUAGE_COLUMN.get(language_of(tree))
        if column is None:
            continue
        root = tree.getroot()
        written = added = 0
        for entry in entries:
            context_name, source, comment = entry[0], entry[1], entry[4]
            context = find_context(root, context_name)
            message = find_message(context, source, comment)
            if message is not None and keep_finished and finished(message):
                continue
            if message is None:
                message = ET.SubElement(context, "message")
                if "%n" in source:
                    message.set("numerus", "yes")
                ET.SubElement(message, "source").text = source
                if comment:
                    ET.SubElement(message, "comment").text = comment
                added += 1
            set_translation(message, entry[column])
            written += 1
        write(tree, path)
        print("%s: %d translation(s) written, %d entr(y/ies) added" % (os.path.relpath(path, ROOT), written, added))


def update(tables):
    sources = [d for d in SOURCE_DIRS if os.path.isdir(os.path.join(ROOT, d))]
    command = [qt_tool("lupdate"), "-no-obsolete", "-locations", "none"]
    for folder in INCLUDE_DIRS:
        command += ["-I", folder]
    command += sources + ["-ts"] + [os.path.relpath(p, ROOT) for p in catalogs()]
    result = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    lines = [l for l in result.stdout.splitlines() if not l.startswith("Scanning directory")]
    print("\n".join(lines))
    if result.returncode != 0:
        sys.exit("translations: lupdate failed")
    if tables:
        apply(tables, keep_finished=True)


def forms_of(message):
    translation = message.find("translation")
    if translation is None:
        return []
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.findall("numerusform")]
    return [translation.text or ""]


def finished(message):
    translation = message.find("translation")
    forms = forms_of(message)
    return translation is not None and translation.get("type") is None and bool(forms) and all(forms)


def unfinished():
    """Prints the entries that one of the catalogs lacks, as a table with
    the translations that the other catalogs already have."""
    rows, missing = {}, set()
    for path in catalogs():
        tree = ET.parse(path)
        column = LANGUAGE_COLUMN.get(language_of(tree))
        for context in tree.getroot().findall("context"):
            name = context.findtext("name")
            for message in context.findall("message"):
                key = (name,) + message_key(message)
                row = rows.setdefault(key, [name, key[1], "", "", key[2]])
                if not finished(message):
                    missing.add(key)
                elif column is not None:
                    row[column] = FORMS_SEPARATOR.join(forms_of(message))
    seen = {key: row for key, row in rows.items() if key in missing}
    for row in seen.values():
        fields = [escape(f) for f in row]
        print("\t".join(fields if fields[4] else fields[:4]))
    print("%d unfinished entr(y/ies)" % len(seen), file=sys.stderr)
    return len(seen)


HTML_TAGS = "a|b|big|body|br|center|code|div|em|font|h[1-6]|head|hr|html|i|img|li|nobr|ol|p|pre|qt|s|small|span|strong|sub|sup|table|td|th|tr|tt|u|ul"


def markers(text):
    """What a translation must keep of its source: placeholders, markup and
    the presence of an accelerator."""
    places = sorted(re.findall(r"%(?:\d+|n)", text))
    # Rich-text tags only: "<New Profile>" is a text in angle brackets.
    tags = sorted(re.findall(r"</?(?:%s)\b[^>]*>" % HTML_TAGS, text, re.IGNORECASE))
    accelerators = len(re.findall(r"&(?!&|[a-z]+;|#)", text.replace("&&", "")))
    return places, tags, accelerators


def check():
    problems = 0
    lrelease = qt_tool("lrelease")
    with tempfile.TemporaryDirectory() as folder:
        for path in catalogs():
            name = os.path.relpath(path, ROOT)
            tree = ET.parse(path)
            for context in tree.getroot().findall("context"):
                for message in context.findall("message"):
                    source = message.findtext("source") or ""
                    forms = forms_of(message)
                    if not finished(message):
                        print("%s: %s: %r: not translated" % (name, context.findtext("name"), source))
                        problems += 1
                        continue
                    if message.get("numerus") == "yes" and len(forms) != 2:
                        print("%s: %s: %r: %d plural form(s), expected 2" % (name, context.findtext("name"), source, len(forms)))
                        problems += 1
                    for form in forms:
                        wanted, found = markers(source), markers(form)
                        if message.get("numerus") == "yes":
                            # A singular form may spell the number out.
                            wanted = ([p for p in wanted[0] if p != "%n"],) + wanted[1:]
                            found = ([p for p in found[0] if p != "%n"],) + found[1:]
                        if wanted != found:
                            print("%s: %s: %r -> %r: placeholders, markup or accelerator differ"
                                  % (name, context.findtext("name"), source, form))
                            problems += 1
            result = subprocess.run([lrelease, path, "-qm", os.path.join(folder, "catalog.qm")],
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            output = result.stdout.strip()
            summary = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)", output)
            noise = [l for l in output.splitlines()
                     if not l.startswith("Updating") and not l.lstrip().startswith("Generated")]
            print("%s: %s" % (name, summary.group(0) if summary else output))
            if result.returncode != 0 or not summary or summary.group(3) != "0" \
                    or summary.group(1) != summary.group(2) or noise:
                for line in noise:
                    print("  " + line)
                problems += 1
    if problems:
        sys.exit("translations: %d problem(s)" % problems)
    print("translations: all catalogs complete")


def main(arguments):
    if not arguments or arguments[0] in ("-h", "--help", "help"):
        print(__doc__)
        return 0
    command, rest = arguments[0], arguments[1:]
    if command == "update":
        update(rest)
    elif command == "unfinished":
        return 1 if unfinished() else 0
    elif command == "apply":
        if not rest:
            sys.exit("translations: apply needs at least one table")
        apply(rest)
    elif command == "check":
        check()
    else:
        sys.exit("translations: unknown command %r (see --help)" % command)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
