#!/usr/bin/python3
# Writes app/TabelleTestoGateway.h, the tables the gateway texts' check reads (app/TestoGateway.cpp):
# every named character reference of HTML (html.entities.html5) and the characters whose full case
# folding is more than one character (str.casefold), both from the standard library of Debian's Python,
# and the code points Unicode marks Default_Ignorable_Code_Point, which that library does not carry:
# written out below from the Unicode version of its unicodedata and checked against it. Laid out by the
# committed .clang-format. The header is committed; the build does not run this script.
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

# Default_Ignorable_Code_Point of DerivedCoreProperties.txt, Unicode 14.0.0, line by line: each range
# with the general category the file gives it (Cn: not assigned).
IGNORABILI_UNICODE = "14.0.0"
ignorabili_per_categoria = [
    (0x00AD, 0x00AD, "Cf"),
    (0x034F, 0x034F, "Mn"),
    (0x061C, 0x061C, "Cf"),
    (0x115F, 0x1160, "Lo"),
    (0x17B4, 0x17B5, "Mn"),
    (0x180B, 0x180D, "Mn"),
    (0x180E, 0x180E, "Cf"),
    (0x180F, 0x180F, "Mn"),
    (0x200B, 0x200F, "Cf"),
    (0x202A, 0x202E, "Cf"),
    (0x2060, 0x2064, "Cf"),
    (0x2065, 0x2065, "Cn"),
    (0x2066, 0x206F, "Cf"),
    (0x3164, 0x3164, "Lo"),
    (0xFE00, 0xFE0F, "Mn"),
    (0xFEFF, 0xFEFF, "Cf"),
    (0xFFA0, 0xFFA0, "Lo"),
    (0xFFF0, 0xFFF8, "Cn"),
    (0x1BCA0, 0x1BCA3, "Cf"),
    (0x1D173, 0x1D17A, "Cf"),
    (0xE0000, 0xE0000, "Cn"),
    (0xE0001, 0xE0001, "Cf"),
    (0xE0002, 0xE001F, "Cn"),
    (0xE0020, 0xE007F, "Cf"),
    (0xE0080, 0xE00FF, "Cn"),
    (0xE0100, 0xE01EF, "Mn"),
    (0xE01F0, 0xE0FFF, "Cn"),
]
# The format characters Unicode leaves out of the property, as they show: the prepended concatenation
# marks, the interlinear annotation characters and the Egyptian hieroglyph format controls.
formato_visibile = [(0x0600, 0x0605), (0x06DD, 0x06DD), (0x070F, 0x070F), (0x0890, 0x0891), (0x08E2, 0x08E2),
                    (0xFFF9, 0xFFFB), (0x110BD, 0x110BD), (0x110CD, 0x110CD), (0x13430, 0x13438)]
if unicodedata.unidata_version != IGNORABILI_UNICODE:
    sys.exit(f"unicodedata is Unicode {unicodedata.unidata_version}: write out Default_Ignorable_Code_Point "
             "of that version")
fine_prima = -1
for primo, ultimo, categoria in ignorabili_per_categoria:
    if primo <= fine_prima or ultimo < primo:
        sys.exit(f"U+{primo:04X}: ranges out of order")
    fine_prima = ultimo
    for c in range(primo, ultimo + 1):
        if unicodedata.category(chr(c)) != categoria:
            sys.exit(f"U+{c:04X}: {unicodedata.category(chr(c))}, not {categoria}")
dentro = {c for primo, ultimo, _ in ignorabili_per_categoria + [(p, u, "") for p, u in formato_visibile]
          for c in range(primo, ultimo + 1)}
for c in range(0x110000):
    if unicodedata.category(chr(c)) == "Cf" and c not in dentro:
        sys.exit(f"U+{c:04X}: a format character neither ignorable nor known to show")
# Adjacent ranges joined.
ignorabili = []
for primo, ultimo, _ in ignorabili_per_categoria:
    if ignorabili and ignorabili[-1][1] + 1 == primo:
        ignorabili[-1] = (ignorabili[-1][0], ultimo)
    else:
        ignorabili.append((primo, ultimo))
quanti_ignorabili = sum(ultimo + 1 - primo for primo, ultimo in ignorabili)
# The total the file gives for the property: a code point not assigned cannot be checked one by one.
if quanti_ignorabili != 4174:
    sys.exit(f"{quanti_ignorabili} default ignorable code points, not the 4174 of Unicode "
             f"{IGNORABILI_UNICODE}")


def esadecimale(s, quanti):
    punti = [f"0x{ord(x):X}" for x in s] + ["0"] * (quanti - len(s))
    return ", ".join(punti)


righe = [
    "// Written by tools/tabelle_testo_gateway.py from the standard library of Python "
    f"{sys.version_info.major}.{sys.version_info.minor}",
    f"// (html.entities.html5; str.casefold, Unicode {unicodedata.unidata_version}) and from Unicode "
    f"{IGNORABILI_UNICODE}'s DerivedCoreProperties.txt",
    "// (Default_Ignorable_Code_Point, written out in the script). Do not edit: run the script again.",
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
righe += [
    "};",
    "",
    "// A range of code points, both ends in it.",
    "struct IntervalloPunti {",
    "    char32_t primo, ultimo;",
    "};",
    "",
    f"// The {quanti_ignorabili} code points Unicode marks Default_Ignorable_Code_Point, assigned or not",
    "// (format characters, variation selectors, the Hangul fillers, code points kept for more of them), in",
    "// the order of their code points: a program that cannot show one is to show nothing for it.",
    "inline constexpr IntervalloPunti IgnorabiliPredefiniti[] = {",
]
for primo, ultimo in ignorabili:
    righe.append(f"    {{0x{primo:X}, 0x{ultimo:X}}},")
righe += ["};", ""]

with open(destinazione, "w", encoding="utf-8") as f:
    f.write("\n".join(righe))
subprocess.run(["clang-format", "-i", "--style=file", destinazione], check=True)
print(f"{destinazione}: {len(riferimenti)} references, {len(pieghe)} foldings, "
      f"{quanti_ignorabili} default ignorable code points")
