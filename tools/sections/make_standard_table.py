#!/usr/bin/env python3
"""Writes the text form of the standard steel profile table.

Reads the CSV section tables (one file per series, dimensions in mm and
catalogue values in cm units, see the data set's README) and writes one
profile line per section in the table-file format of the profile library:
SI units (m, m2, m3, m4, m6, kg/m), each field in its shape's field order
and format, exponents with three digits, CR LF line ends, Windows-1252.

Catalogue values are written as they are. Values that a catalogue does not
give (surface, web area, the warping constant of IPN sections, the second
moduli, the principal-axis moduli of angles, every value of the tees) are
computed from the dimensions with the formulas that the program's shapes
use, so a table line matches what the program would fill in itself.

The output depends only on the input files: run it again after a change of
the data and check the result in.

    make_standard_table.py DATA_DIR OUTPUT.sd
"""

import argparse
import csv
import math
import pathlib
import sys

PREFIX = "//STD/NOR"
HEADER = "!     Dette er en automatisk generert profiltabell."

# Group code -> group name, in the order the groups appear in the file.
GROUPS = {
    "/STL/I": "Profiler med I-tverrsnitt",
    "/STL/CH": "Profiler med sirkulært rørtverrsnitt",
    "/STL/RH": "Profiler med firkant-tverrsnitt",
    "/STL/U": "Profiler med U-tverrsnittt",
    "/STL/L": "Profiler med L-tverrnsitt",
    "/STL/T": "Profiler med T-tverrsnitt",
}

# Group code -> the number of value fields (3 to the shape's last field).
VALUE_COUNT = {"/STL/I": 17, "/STL/CH": 11, "/STL/RH": 16, "/STL/U": 20, "/STL/L": 29, "/STL/T": 19}

MM = 1e-3
CM = 1e-2
CM2 = 1e-4
CM3 = 1e-6
CM4 = 1e-8
DM6 = 1e-6
K4 = 4.0 - math.pi


class DataError(Exception):
    pass


def fmt(value, pattern):
    """A value as the program's field format writes it: the C format with a
    decimal point and an exponent of at least three digits."""
    text = pattern % value
    if "e" in text:
        mantissa, exponent = text.split("e")
        sign = exponent[0]
        text = "%se%s%03d" % (mantissa, sign, int(exponent[1:]))
    return text


def dimension(row, column, pattern, exact=True):
    """A dimension in metres; refused when the field format would round it,
    except for radii, which the format may round to a tenth of a millimetre."""
    value = float(row[column]) * MM
    if exact and abs(float(fmt(value, pattern)) - value) > 1e-9:
        raise DataError("%s: %s = %s mm does not fit the format %s" % (row["name"], column, row[column], pattern))
    return value


def num(row, column, scale):
    text = row[column].strip()
    if not text:
        raise DataError("%s: %s is empty" % (row["name"], column))
    return float(text) * scale


def num_or_none(row, column, scale):
    text = row[column].strip()
    return float(text) * scale if text else None


# Field formats of the shapes, fields 3 on.
F4, F3, E3, F2 = "%.4f", "%.3f", "%.3e", "%.2f"


def i_fields(row):
    """I sections (HEA, HEB, HEM, IPE, and IPN with the root radius r1)."""
    h = dimension(row, "h_mm", F3)
    b = dimension(row, "b_mm", F3)
    tf = dimension(row, "tf_mm", F4)
    tw = dimension(row, "tw_mm", F4)
    r = dimension(row, "r_mm" if "r_mm" in row else "r1_mm", F4, exact=False)
    iw = num_or_none(row, "Iw_dm6", DM6)
    if iw is None:
        iw = tf * b ** 3 * (h - tf) ** 2 / 24.0
    flate = 2.0 * (h + 2.0 * b - tw) - 2.0 * r * K4
    aliv = (h - 2.0 * tf) * tw
    return [
        (flate, F4), (num(row, "A_cm2", CM2), E3), (aliv, E3), (num(row, "G_kg_m", 1.0), F2),
        (h, F3), (b, F3), (tf, F4), (r, F4), (tw, F4),
        (num(row, "Iy_cm4", CM4), E3), (num(row, "Iz_cm4", CM4), E3),
        (num(row, "Wel_y_cm3", CM3), E3), (num(row, "Wel_z_cm3", CM3), E3),
        (num(row, "Wpl_y_cm3", CM3), E3), (num(row, "Wpl_z_cm3", CM3), E3),
        (num(row, "It_cm4", CM4), E3), (iw, E3),
    ]


def chs_fields(row):
    d = dimension(row, "d_mm", F4)
    t = dimension(row, "t_mm", F4)
    a = num(row, "A_cm2", CM2)
    return [
        (math.pi * d, F4), (a, E3), (num(row, "G_kg_m", 1.0), F2), (d, F4), (t, F4),
        (num(row, "I_cm4", CM4), E3), (num(row, "Wel_cm3", CM3), E3), (num(row, "Wpl_cm3", CM3), E3),
        (num(row, "It_cm4", CM4), E3), (0.0, E3), (a / 2.0, E3),
    ]


def rhs_fields(row):
    """Square and rectangular hollow sections; the outer corner radius is
    the one the standard's section values are computed with."""
    h = dimension(row, "h_mm", F3)
    b = dimension(row, "b_mm", F3)
    t = dimension(row, "t_mm", F4)
    r = dimension(row, "ro_mm", F4, exact=False)
    a = num(row, "A_cm2", CM2)
    square = "I_cm4" in row
    iy = num(row, "I_cm4" if square else "Iy_cm4", CM4)
    iz = num(row, "I_cm4" if square else "Iz_cm4", CM4)
    wy = num(row, "Wel_cm3" if square else "Wel_y_cm3", CM3)
    wz = num(row, "Wel_cm3" if square else "Wel_z_cm3", CM3)
    wpy = num(row, "Wpl_cm3" if square else "Wpl_y_cm3", CM3)
    wpz = num(row, "Wpl_cm3" if square else "Wpl_z_cm3", CM3)
    iw = t * b ** 2 * h ** 2 * (h - b) ** 2 / (b + h) / 24.0
    return [
        (2.0 * (b + h) - 2.0 * r * K4, F4), (a, E3), (num(row, "G_kg_m", 1.0), F2),
        (h, F3), (b, F3), (t, F4), (iy, E3), (iz, E3), (wy, E3), (wz, E3),
        (num(row, "It_cm4", CM4), E3), (wpy, E3), (wpz, E3), (r, F4),
        (a * h / (b + h), E3), (iw, E3),
    ]


def channel_fields(row):
    """UPN (root radius r1) and UPE. The data give the shear centre from the
    centroid; the shape wants it from the back of the web."""
    h = dimension(row, "h_mm", F3)
    b = dimension(row, "b_mm", F3)
    tw = dimension(row, "tw_mm", F4)
    tf = dimension(row, "tf_mm", F4)
    r = dimension(row, "r_mm" if "r_mm" in row else "r1_mm", F4, exact=False)
    cz = num(row, "cz_cm", CM)
    cs = num(row, "cs_cm", CM) - cz
    iz = num(row, "Iz_cm4", CM4)
    iw = num_or_none(row, "Iw_dm6", DM6)
    if iw is None:
        iw = tf * b ** 3 * (h - tf) ** 2 / 24.0
    return [
        (2.0 * (h + 2.0 * b - tw) - K4 * r, F4), (num(row, "A_cm2", CM2), E3), (num(row, "G_kg_m", 1.0), F2),
        (h, F3), (b, F3), (tw, F4), (tf, F4), (cz, F4),
        (num(row, "Iy_cm4", CM4), E3), (iz, E3), (num(row, "Wel_y_cm3", CM3), E3),
        (num(row, "Wel_z_cm3", CM3), E3), (iz / cz, E3), (cs, F4),
        (num(row, "It_cm4", CM4), E3), (iw, E3),
        (num(row, "Wpl_y_cm3", CM3), E3), (num(row, "Wpl_z_cm3", CM3), E3),
        (r, F4), (tw * h, E3),
    ]


def angle_fields(row):
    """Equal and unequal angles, the long leg h upright. The distances of
    the principal axes from the farthest points and the warping constant
    follow the shape's own formulas (toe radius r/2); plastic moduli are
    not tabulated."""
    h = dimension(row, "h_mm", F3)
    b = dimension(row, "b_mm", F3)
    t = dimension(row, "t_mm", F4)
    r = dimension(row, "r1_mm", F4, exact=False)
    equal = "c_cm" in row
    cy = num(row, "c_cm" if equal else "cy_cm", CM)
    cz = num(row, "c_cm" if equal else "cz_cm", CM)
    iy = num(row, "Iy_cm4", CM4)
    iz = iy if equal else num(row, "Iz_cm4", CM4)
    wy = num(row, "Wel_y_cm3", CM3)
    wz = wy if equal else num(row, "Wel_z_cm3", CM3)
    tan_a = 1.0 if equal else num(row, "tan_alpha", 1.0)
    iu = num(row, "Iu_cm4", CM4)
    iv = num(row, "Iv_cm4", CM4)
    a = num(row, "A_cm2", CM2)

    alpha = math.atan(tan_a)
    s, c = math.sin(alpha), math.cos(alpha)
    r2 = r / 2.0
    hv = cz * s - cy * c
    hu = -cz * c - cy * s
    du = max(abs(hv + h * c), abs(hv - b * s))
    dv = max(max(abs(hu + h * s + t * c), abs(hu + t * s + b * c)) - r2 * (s + c - 1.0), abs(hu))
    return [
        (2.0 * (h + b) - (2.0 - math.pi / 2.0) * r, F4), (a, E3), (num(row, "G_kg_m", 1.0), F2),
        (h, F3), (b, F3), (t, F4), (cy, F4), (cz, F4),
        (iy, E3), (iz, E3), (wy, E3), (wz, E3), (iu, E3), (iv, E3), (r, F4),
        (du, F4), (dv, F4), (tan_a, F3),
        (num(row, "It_cm4", CM4), E3), ((h ** 3 + b ** 3) * t ** 3 / 36.0, E3),
        (iy / cy, E3), (iz / cz, E3), (0.0, E3), (0.0, E3),
        (iu / du, E3), (iv / dv, E3), (0.0, E3), (0.0, E3),
        (a * h / (h + b), E3),
    ]


def tee_fields(row):
    """Tees: the data give the dimensions only; the section values are the
    shape's own (without fillets, no radius)."""
    h = dimension(row, "h_mm", F3)
    b = dimension(row, "b_mm", F3)
    tf = dimension(row, "tf_mm", F4)
    tw = dimension(row, "tw_mm", F4)
    a = (h - tf) * tw + b * tf
    cy = ((h + tf) / 2.0 * (h - tf) * tw + b * tf ** 2 / 2.0) / a
    iy = (tw * (h - tf) ** 3 / 12.0 + b * tf * (tf / 2.0 - cy) ** 2
          + tw * (h - tf) * (cy - (h + tf) / 2.0) ** 2 + b * tf ** 3 / 12.0)
    iz = tf * b ** 3 / 12.0 + (h - tf) * tw ** 3 / 12.0
    it = ((b - 0.63 * tf) * tf ** 3 + (h - tf) * tw ** 3) / 3.0
    iw = (cy - tf) ** 2 * b ** 3 * tf / 48.0
    return [
        (2.0 * (h + b), F4), (a, E3), (a * 1000.0 * 7.85, F2), (h, F3), (b, F3), (tf, F4), (cy, F4),
        (iy, E3), (iz, E3), (iy / (h - cy), E3), (2.0 * iz / b, E3), (iy / cy, E3),
        (it, E3), (iw, E3), (0.0, E3), (0.0, E3), (0.0, F4), (tw, F4), (tw * h, E3),
    ]


def standard_text(standard):
    def text(row):
        if "check availability" in row["source"]:
            return standard + ", sjekk tilgjengelighet"
        return standard
    return text


def no_text(row):
    return ""


def renamed(old, new):
    def name(row):
        return new + row["name"][len(old):] if row["name"].startswith(old) else row["name"]
    return name


def own_name(row):
    return row["name"]


# One entry per table in file order: table code, its name, and the series
# (file, fields, text, name) in catalogue order. Tables that share a code in
# the program (cold-formed square and rectangular tubes) are one table.
TABLES = [
    ("/STL/I/HEA", "HEA-profiler", [("HEA.csv", i_fields, no_text, own_name)]),
    ("/STL/I/HEB", "HEB-profiler", [("HEB.csv", i_fields, no_text, own_name)]),
    ("/STL/I/HEM", "HEM-profiler", [("HEM.csv", i_fields, no_text, own_name)]),
    ("/STL/I/INP", "INP-profiler", [("IPN.csv", i_fields, no_text, renamed("IPN ", "INP "))]),
    ("/STL/I/IPE", "IPE-profiler", [("IPE.csv", i_fields, no_text, own_name)]),
    ("/STL/CH/PIPE", "Sirkulære rør-profiler", [
        ("CHS_EN10210_hot.csv", chs_fields, standard_text("EN 10210-2"), renamed("CHS ", "VKR ")),
        ("CHS_EN10219_cold.csv", chs_fields, standard_text("EN 10219-2"), renamed("CHS ", "KKR ")),
    ]),
    ("/STL/RH/VKR", "Varmvalsede firkantrør", [
        ("SHS_EN10210_hot.csv", rhs_fields, standard_text("EN 10210-2"), own_name),
        ("RHS_EN10210_hot.csv", rhs_fields, standard_text("EN 10210-2"), own_name),
    ]),
    ("/STL/RH/KKR", "Kaldvalsede liksidige firkantrør", [
        ("SHS_EN10219_cold.csv", rhs_fields, standard_text("EN 10219-2"), own_name),
        ("RHS_EN10219_cold.csv", rhs_fields, standard_text("EN 10219-2"), own_name),
    ]),
    ("/STL/U/UNP", "UNP-profiler", [("UPN.csv", channel_fields, no_text, renamed("UPN ", "UNP "))]),
    ("/STL/U/UPE", "UPE-profiler", [("UPE.csv", channel_fields, no_text, own_name)]),
    ("/STL/L/LEQ", "Liksidige L-profiler", [("L_equal.csv", angle_fields, no_text, own_name)]),
    ("/STL/L/LNEQ", "Uliksidige L-profiler", [("L_unequal.csv", angle_fields, no_text, own_name)]),
    ("/STL/T/T", "Liksidige T-profiler", [("T_EN10055.csv", tee_fields, standard_text("EN 10055"), own_name)]),
]


def profile_line(code, number, name, text, values):
    for piece in (name, text):
        if any(ch in piece for ch in ";\r\n'\t"):
            raise DataError("%r: name or text holds a character the line format cannot carry" % piece)
    tabs = "\t\t" if len(name) <= 12 else "\t"
    line = "%s;%4i;\t'%s';%s'%s';\t'';\t'';\t%2i;" % (code, number, name, tabs, text, 0)
    line += "".join("\t%s;" % fmt(value, pattern) for value, pattern in values)
    return line.rstrip(";")


def build_lines(data_dir):
    lines = [HEADER]
    written_groups = set()
    for table_code, table_name, series in TABLES:
        group_code = table_code[:table_code.rfind("/")]
        if group_code not in written_groups:
            written_groups.add(group_code)
            lines += ["!", "!     " + GROUPS[group_code], "!"]
        lines += ["!", "!     " + table_name, "!"]
        names = set()
        number = 0
        for file_name, fields, text, name_of in series:
            with open(data_dir / file_name, newline="", encoding="utf-8") as handle:
                for row in csv.DictReader(handle):
                    name = name_of(row)
                    if name in names:
                        raise DataError("%s: the name %s is twice in the table %s" % (file_name, name, table_code))
                    names.add(name)
                    number += 1
                    values = fields(row)
                    if len(values) != VALUE_COUNT[group_code]:
                        raise DataError("%s: %d values for the shape's %d" % (name, len(values), VALUE_COUNT[group_code]))
                    lines.append(profile_line(PREFIX + table_code, number, name, text(row), values))
    return lines


def main(argv):
    parser = argparse.ArgumentParser(description="Writes the standard steel profile table (.sd).")
    parser.add_argument("data_dir", type=pathlib.Path, help="folder of the section CSV files")
    parser.add_argument("output", type=pathlib.Path, help="the .sd file to write")
    args = parser.parse_args(argv)
    try:
        lines = build_lines(args.data_dir)
    except (OSError, KeyError, ValueError, DataError) as error:
        print("make_standard_table: %s" % error, file=sys.stderr)
        return 1
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_bytes(data)
    print("%s: %d profiles" % (args.output, sum(1 for line in lines if not line.startswith("!"))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
