#!/usr/bin/env python3
"""Independent check of the settings files zephLoom's writer produced during a unit-test run.

The unit tests, when ZL_XML_OUT names a folder, copy every settings file they wrote there as
<name>.xml together with <name>.json, a list of the document's elements as the program held them in
memory. This script parses each .xml with Python's own XML parser (xml.etree / expat, which knows
nothing of the program's reader) and checks that it sees the same elements, in the same order, with
the same text, plus the parts of the layout that a standard parser hides: the declaration line, the
byte-order mark, CR LF line ends and that every character is ASCII.

Usage:
  check.py FOLDER   check the files the unit tests already wrote into FOLDER
  check.py          run the settings unit tests ($ZL_NATIVE_DIR/zl_unit_tests, default
                    build/native/zl_unit_tests, filter Settings*) with ZL_XML_OUT set to a fresh
                    temporary folder, then check what they wrote
Exit status 0 when every file passes, 1 otherwise.
"""

import codecs
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

DECLARATION = re.compile(r'<\?xml version="1\.0" encoding="([^"]+)" standalone="(yes|no)"\?>\r\n')
BOMS = [(codecs.BOM_UTF8, "utf-8"), (codecs.BOM_UTF16_LE, "utf-16-le"), (codecs.BOM_UTF16_BE, "utf-16-be")]

# The file format writes the control characters 0-8, 11, 12 and 14-31 as character references, which
# XML 1.0 parsers refuse. They are moved to the private-use area (U+E000 + code) before parsing, and
# the expected values are moved the same way.
CONTROL_REF = re.compile(r"&#x([0-9A-F]{2});")
CONTROLS = {c for c in range(32) if c not in (9, 10, 13)}


def private_use(match):
    code = int(match.group(1), 16)
    return "&#x%X;" % (0xE000 + code) if code in CONTROLS else match.group(0)


def expected_text(value):
    # An XML parser reports CR LF and a lone CR in text as LF (end-of-line handling).
    value = value.replace("\r\n", "\n").replace("\r", "\n")
    return "".join(chr(0xE000 + ord(c)) if ord(c) in CONTROLS else c for c in value)


def split_bom(data):
    for bom, codec in BOMS:
        if data.startswith(bom):
            return bom, codec
    return b"", None


def walk(element, parent, out):
    path = element.tag if not parent else parent + "/" + element.tag
    children = list(element)
    out.append([path, "" if children else (element.text or ""), bool(children)])
    for child in children:
        walk(child, path, out)


def check_file(xml_path, sidecar):
    problems = []
    data = xml_path.read_bytes()
    bom, bom_codec = split_bom(data)
    if bool(bom) != sidecar["bom"]:
        problems.append("byte-order mark %s, expected %s" % (bool(bom), sidecar["bom"]))

    # Decode as the file says (the byte-order mark, else its declared encoding).
    head = data[len(bom):len(bom) + 200]
    if bom_codec and bom_codec.startswith("utf-16"):
        head = data[len(bom):len(bom) + 400].decode(bom_codec, errors="replace")
    else:
        head = head.decode("ascii", errors="replace")
    m = DECLARATION.match(head)
    if not m:
        problems.append("first line is not the three-attribute declaration: %r" % head[:80])
        return problems
    if m.group(1) != sidecar["encoding"]:
        problems.append("declared encoding %r, expected %r" % (m.group(1), sidecar["encoding"]))
    codec = bom_codec or m.group(1)
    try:
        text = data[len(bom):].decode(codec)
    except (LookupError, UnicodeDecodeError) as e:
        problems.append("cannot decode as %s: %s" % (codec, e))
        return problems
    if any(ord(c) > 127 for c in text):
        problems.append("characters outside ASCII")
    if not text.endswith("\r\n"):
        problems.append("last line does not end with CR LF")
    for number, line in enumerate(text.split("\r\n")[:-1], 1):
        if "\n" in line and not line.lstrip().startswith("<"):
            break  # a value with its own line breaks continues here; layout checks stop
        if line and not re.match(r"^( {2})*<", line):
            problems.append("line %d is not indented by two spaces per level: %r" % (number, line[:60]))

    # Parse the bytes themselves, so the parser meets the declared encoding.
    prepared = CONTROL_REF.sub(private_use, text)
    payload = bom + prepared.encode(codec) if bom_codec else prepared.encode(codec)
    try:
        root = ET.fromstring(payload)
    except ET.ParseError as e:
        problems.append("not well-formed for the standard parser: %s" % e)
        return problems
    seen = []
    walk(root, "", seen)
    expected = [[p, expected_text(v), c] for p, v, c in sidecar["elements"]]
    if seen != expected:
        for i, (a, b) in enumerate(zip(seen, expected)):
            if a != b:
                problems.append("element %d: parser sees %r, the program held %r" % (i, a, b))
                break
        if len(seen) != len(expected):
            problems.append("%d elements parsed, %d expected" % (len(seen), len(expected)))
    return problems


def run_unit_tests(folder):
    root = pathlib.Path(__file__).resolve().parents[2]
    native = pathlib.Path(os.environ.get("ZL_NATIVE_DIR", root / "build" / "native"))
    if not native.is_absolute():
        native = root / native
    binary = native / "zl_unit_tests"
    if not binary.exists():
        print("xmlcheck: %s not built" % binary)
        return False
    env = dict(os.environ, ZL_XML_OUT=str(folder))
    result = subprocess.run([str(binary), "--gtest_filter=Settings*", "--gtest_brief=1"], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        print(result.stdout)
        print("xmlcheck: the settings unit tests failed (exit status %d)" % result.returncode)
        return False
    return True


def main(argv):
    if len(argv) > 2:
        print(__doc__, file=sys.stderr)
        return 2
    if len(argv) == 1:
        with tempfile.TemporaryDirectory(prefix="zl-xml-") as tmp:
            if not run_unit_tests(tmp):
                return 1
            return check_folder(pathlib.Path(tmp))
    return check_folder(pathlib.Path(argv[1]))


def check_folder(folder):
    sidecars = sorted(folder.glob("*.json"))
    if not sidecars:
        print("xmlcheck: no written settings files in %s (was ZL_XML_OUT set for the unit tests?)" % folder)
        return 1
    passed = failed = 0
    for sidecar_path in sidecars:
        sidecar = json.loads(sidecar_path.read_text(encoding="utf-8"))
        xml_path = sidecar_path.with_name(sidecar["file"])
        problems = check_file(xml_path, sidecar) if xml_path.exists() else ["file missing"]
        if problems:
            failed += 1
            print("FAIL %s" % xml_path.name)
            for p in problems:
                print("     %s" % p)
        else:
            passed += 1
    print("xmlcheck: %d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
