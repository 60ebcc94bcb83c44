#!/usr/bin/env python3
"""Keeps the translation sources in step with the string table.

  scripts/update-translations.py [--check] [TS_FILE...]

For every src/resources/translations/AddressEditorRes_<code>.ts (or the files named):
  - a string the table gained is added, untranslated (type="unfinished");
  - a string whose English text changed keeps its old translation, marked unfinished, so that
    the translator sees it again;
  - a string the table no longer has is dropped;
and the file is written back in the table's order. With --check nothing is written; the exit
status is 1 when a file would change. The build's `translations-update` target runs it.
"""
import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, 'src', 'resources', 'StringTableData.inc')
TS_DIR = os.path.join(ROOT, 'src', 'resources', 'translations')
C_ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}


def load_table(path):
    table = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            m = re.match(r'^\{(\d+), "(.*)"\},$', line.rstrip('\n'))
            if m:
                text = re.sub(r'\\(.)', lambda e: C_ESCAPES[e.group(1)], m.group(2))
                table.append((int(m.group(1)), text))
    return table


def load_ts(path):
    root = ET.parse(path).getroot()
    messages = {}
    for msg in root.iter('message'):
        comment = msg.find('comment')
        source = msg.find('source')
        translation = msg.find('translation')
        if comment is None or translation is None:
            continue
        messages[int(comment.text)] = (source.text or '' if source is not None else '',
                                       translation.text or '', translation.get('type'))
    return root.get('language'), messages


def xml_text(text):
    return escape(text, {'"': '&quot;'})


def render(language, table, messages):
    head = '<TS version="2.1" language="%s" sourcelanguage="en">' % language if language else '<TS version="2.1">'
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>', head,
           '<context>', '    <name>StringTable</name>']
    added = changed = 0
    for id_, english in table:
        old = messages.get(id_)
        if old is None:
            translation, kind = '', 'unfinished'
            added += 1
        else:
            source, translation, kind = old
            if source != english:
                kind = 'unfinished'
                changed += 1
            elif kind in ('vanished', 'obsolete'):
                kind = 'unfinished'
        out.append('    <message>')
        out.append('        <source>%s</source>' % xml_text(english))
        out.append('        <comment>%d</comment>' % id_)
        attribute = ' type="%s"' % kind if kind else ''
        out.append('        <translation%s>%s</translation>' % (attribute, xml_text(translation)))
        out.append('    </message>')
    out += ['</context>', '</TS>', '']
    ids = {id_ for id_, _ in table}
    removed = sum(1 for id_ in messages if id_ not in ids)
    return '\n'.join(out), added, changed, removed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--check', action='store_true', help='write nothing; exit 1 when a file is out of step')
    parser.add_argument('--table', default=TABLE, help=argparse.SUPPRESS)
    parser.add_argument('files', nargs='*')
    args = parser.parse_args()
    files = args.files or sorted(os.path.join(TS_DIR, f) for f in os.listdir(TS_DIR)
                                 if re.fullmatch(r'AddressEditorRes_[a-z]+\.ts', f))
    table = load_table(args.table)
    if not table:
        sys.exit('no strings in %s' % args.table)
    stale = 0
    for path in files:
        language, messages = load_ts(path)
        text, added, changed, removed = render(language, table, messages)
        with open(path, encoding='utf-8') as f:
            current = f.read()
        name = os.path.basename(path)
        if text == current:
            print('%s: in step' % name)
            continue
        stale += 1
        print('%s: %d added, %d changed in English, %d removed' % (name, added, changed, removed))
        if not args.check:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
    sys.exit(1 if args.check and stale else 0)


if __name__ == '__main__':
    main()
