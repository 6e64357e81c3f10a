#!/usr/bin/python3
# Writes app/TabelleTestoGateway.h, the tables the gateway texts' check reads (app/TestoGateway.cpp):
# every named character reference of HTML (html.entities.html5) and the characters whose full case
# folding is more than one character (str.casefold), both from the standard library of Debian's Python,
# laid out by the committed .clang-format. The header is committed; the build does not run this script.
# Run it again (tools/tabelle_testo_gateway.py) to take a newer table, and commit the header it writes.
import html.entities
import os
import subprocess
import sys
import unicodedata

radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
destinazione = os.path.join(radice, "app", "TabelleTestoGateway.h")

nomi = html.entities.html5
senza = {n for n in nomi if not n.endswith(";")}
# Every older name, read also without its ";", is in the table with it too, standing for the same.
for n in senza:
    if nomi.get(n + ";") != nomi[n]:
        sys.exit(f"{n}: no name with ';' standing for the same characters")
riferimenti = sorted(n[:-1] for n in nomi if n.endswith(";"))
for n in riferimenti:
    if not (1 <= len(nomi[n + ";"]) <= 2) or not n.isascii() or not n.isalnum():
        sys.exit(f"{n}: not one or two characters, or not a name of letters and digits")

pieghe = []
for c in range(0x110000):
    if 0xD800 <= c <= 0xDFFF:
        continue
    piegato = chr(c).casefold()
    if len(piegato) > 1:
        if len(piegato) > 3:
            sys.exit(f"U+{c:04X}: folds to more than three characters")
        pieghe.append((c, piegato))


def esadecimale(s, quanti):
    punti = [f"0x{ord(x):X}" for x in s] + ["0"] * (quanti - len(s))
    return ", ".join(punti)


righe = [
    "// Written by tools/tabelle_testo_gateway.py from the standard library of Python "
    f"{sys.version_info.major}.{sys.version_info.minor}",
    f"// (html.entities.html5; str.casefold, Unicode {unicodedata.unidata_version}). Do not edit: run the "
    "script again.",
    "#pragma once",
    "",
    "// A named character reference of HTML: its name without the \";\", the one or two characters it stands",
    "// for (the second 0 for one), and whether HTML reads it also without its \";\" (the older names).",
    "struct RiferimentoHtml {",
    "    const char* nome;",
    "    char32_t primo, secondo;",
    "    bool ancheSenzaPuntoEVirgola;",
    "};",
    "",
    f"// All {len(riferimenti)} names, in the order of their bytes.",
    "inline constexpr RiferimentoHtml RiferimentiHtml[] = {",
]
for n in riferimenti:
    righe.append(f'    {{"{n}", {esadecimale(nomi[n + ";"], 2)}, {"true" if n in senza else "false"}}},')
righe += [
    "};",
    "",
    "// A character whose full case folding is two or three characters (\"ß\" folds to \"ss\"), and that",
    "// folding (0 after its end). Every other character folds to one, as QChar::toCaseFolded gives it.",
    "struct PiegaturaPiena {",
    "    char32_t carattere;",
    "    char32_t primo, secondo, terzo;",
    "};",
    "",
    f"// All {len(pieghe)} of them, in the order of their code points.",
    "inline constexpr PiegaturaPiena PieghePiene[] = {",
]
for c, piegato in pieghe:
    righe.append(f"    {{0x{c:X}, {esadecimale(piegato, 3)}}},")
righe += ["};", ""]

with open(destinazione, "w", encoding="utf-8") as f:
    f.write("\n".join(righe))
subprocess.run(["clang-format", "-i", "--style=file", destinazione], check=True)
print(f"{destinazione}: {len(riferimenti)} references, {len(pieghe)} foldings")
