"""Shared helpers of the golden-value scripts: the engine's rounding rules, the
steel helpers, the sample catalogue rows used by the cases and the CSV writer.

Written from the routine descriptions only, independently of the C++ engine.
Every helper works in IEEE doubles, like the engine, so the numbers are the
ones a faithful implementation produces up to the order of its operations.
"""

import csv
import math
import os
import sys
from decimal import Decimal, ROUND_HALF_EVEN

HERE = os.path.dirname(os.path.abspath(__file__))

# Rounded results must not sit on a rounding boundary, or an implementation
# that orders its operations differently could land on the other side.
_warnings = []


def _guard(name, x):
    frac = abs(x - round(x))
    if 0.0 < frac < 1e-7:
        _warnings.append(f"{name}: {x!r} is within 1e-7 of a whole number")


def report_warnings():
    for w in _warnings:
        print("WARNING near rounding boundary:", w, file=sys.stderr)
    _warnings.clear()


# ---- rounding -------------------------------------------------------------

def fix(x):
    """Truncation towards zero, as a double."""
    return float(math.trunc(x))


def round_ex(v, digits, mode):
    """zPBCADProc.RoundEx: scale, offset by 0.5 / 0.9 away from zero, truncate,
    multiply by the negative power (not divide)."""
    p = 10.0 ** digits
    if mode == 0:
        x = v * p + 0.5 if v > 0 else v * p - 0.5
    elif mode == 1:
        x = v * p
    elif mode == 2:
        x = v * p + 0.9 if v > 0 else v * p - 0.9
    else:
        return 0.0
    _guard(f"RoundEx({v!r},{digits},{mode})", x)
    return fix(x) * 10.0 ** (-digits)


def round_cy(v, digits, mode):
    """zPBComProc.RoundCy: as RoundEx, but the offset value goes through a
    fixed-point number of four decimals (nearest, ties to even) before the
    truncation."""
    p = 10.0 ** digits
    if mode == 0:
        x = v * p + 0.5 if v > 0 else v * p - 0.5
    elif mode == 1:
        x = v * p
    elif mode == 2:
        x = v * p + 0.9 if v > 0 else v * p - 0.9
    else:
        return 0.0
    # The fixed-point step decides only within 0.00005 below a whole number.
    gap = math.floor(x) + 1 - x if x >= 0 else x - math.ceil(x) + 1
    if 0.00004 < gap < 0.00006:
        _warnings.append(f"RoundCy({v!r},{digits},{mode}): {x!r}")
    cy = Decimal(x).quantize(Decimal("0.0001"), rounding=ROUND_HALF_EVEN)
    if abs(cy) > Decimal("922337203685477.5807"):
        return v
    return float(int(cy)) * 10.0 ** (-digits)


def round_var(v, digits):
    return round_cy(float(v), int(digits), 0)


def trunc_var(v, digits):
    return round_cy(float(v), int(digits), 1)


def round_up(x):
    """modVelkorCalc.RoundUp: x when whole, else the next whole number above."""
    _guard("RoundUp", x)
    return float(math.ceil(x))


def int_part(x):
    """modVelkorCalc.IntPart: the greatest whole number not above x."""
    _guard("IntPart", x)
    return float(math.floor(x))


def half_away(x):
    """Half away from zero to a whole number (RoundEx(x, 0, 0))."""
    return round_ex(x, 0, 0)


def max_of8(*vals):
    """Max_Of8: the first of equal values wins (values only, so plain max)."""
    best = vals[0]
    for v in vals[1:]:
        if v > best:
            best = v
    return best


def max2(a, b):
    return b if a < b else a


def min2(a, b):
    return a if a < b else b


def max3(a, b, c):
    m = max2(a, b)
    return c if m < c else m


def max4(a, b, c, d):
    m = max3(a, b, c)
    return d if m < d else m


def min3(a, b, c):
    m = min2(a, b)
    return c if m > c else m


def min4(a, b, c, d):
    m = min3(a, b, c)
    return d if m > d else m


def round_load(x):
    """Round_Load: keep x when its hundredths digit (banker's rounding of the
    fractional part times 100) ends in 0, else half away from zero to one
    decimal."""
    i = fix(x)
    p = round((x - i) * 100)  # Python's round(): ties to even
    if str(int(p))[-1] == "0":
        return x
    return round_ex(x, 1, 0)


def round_plastic_zone(x):
    """Round_PlasticZone: RoundEx(RoundEx(x, 1, 2), 0, 0)."""
    return round_ex(round_ex(x, 1, 2), 0, 0)


# ---- steel ----------------------------------------------------------------

GRADE_TEXT = {1: "400", 3: "400", 5: "400", 2: "490", 4: "490", 6: "490",
              7: "520", 8: "550", 9: "590", 10: "490345"}
KIND_F = {1: 235.0, 2: 325.0, 3: 355.0, 4: 385.0, 5: 440.0, 6: 345.0}


def material(code):
    """Get_MaterialF: (kind, F) of a grade code."""
    text = GRADE_TEXT.get(code, "")
    kind = 5
    for sub, k in (("345", 6), ("400", 1), ("490", 2), ("520", 3),
                   ("550", 4), ("385", 4), ("325", 2)):
        if sub in text:
            kind = k
            break
    return kind, KIND_F[kind]


def web_rank(D, tw, tf, F):
    """Get_WebRank: (rank, width-thickness value)."""
    value = (D - 2 * tf) / tw if tw != 0 else 0.0
    s = math.sqrt(235 / F)
    if value <= 60 * s:
        return 1, value
    if value <= 65 * s:
        return 2, value
    if value <= 71 * s:
        return 3, value
    return 4, value


def calc_ny(sec):
    """Calc_Ny in kN."""
    _, ff = material(sec["fgrade"])
    _, fw = material(sec["wgrade"])
    H, B, tw, tf = sec["H"], sec["B"], sec["tw"], sec["tf"]
    return (2 * B * tf * ff + (H - 2 * tf) * tw * fw) / 1000


def calc_axial_ratio(sec, N, Ny):
    """Calc_AxialRatio in mm^2."""
    if N == 0 or Ny == 0:
        return 0.0
    A = 2 * sec["B"] * sec["tf"] + (sec["H"] - 2 * sec["tf"]) * sec["tw"]
    return abs(N) * A / Ny


def gross_i(D, B, tw, tf):
    """Calc_GrossI in mm^4."""
    return (B * D ** 3 - (B - tw) * (D - 2 * tf) ** 3) / 12


# ---- sample sections (rolled inner series) and built-up sections ----------

ROLLED = {
    # size: (H, B, tw, tf, r) from the rolled H table of the sample databases
    "250*125*6*9": (250.0, 125.0, 6.0, 9.0, 8.0),
    "400*200*8*13": (400.0, 200.0, 8.0, 13.0, 13.0),
    "404*201*9*15": (404.0, 201.0, 9.0, 15.0, 13.0),
    "450*200*9*14": (450.0, 200.0, 9.0, 14.0, 13.0),
    "500*200*10*16": (500.0, 200.0, 10.0, 16.0, 13.0),
    "600*200*11*17": (600.0, 200.0, 11.0, 17.0, 13.0),
    "700*300*13*24": (700.0, 300.0, 13.0, 24.0, 18.0),
}


def section(size, fgrade=2, wgrade=None):
    """A SectionRecord as the section filler makes it: rolled sizes from the
    table, any other "H*B*tw*tf" text as built-up with r = 0."""
    if wgrade is None:
        wgrade = fgrade
    if size in ROLLED:
        H, B, tw, tf, r = ROLLED[size]
        built = 0
    else:
        H, B, tw, tf = (float(x) for x in size.split("*"))
        r = 0.0
        built = 1
    return {"size": size, "built": built, "H": H, "B": B, "tw": tw, "tf": tf,
            "r": r, "fgrade": fgrade, "wgrade": wgrade}


def section_r(sec):
    """r as the core uses it: 0.8 tw for a built-up section."""
    return 0.8 * sec["tw"] if sec["built"] == 1 else sec["r"]


# ---- sample catalogue rows -------------------------------------------------
# Values copied from the sample ring databases shipped in data/ (tables
# DATA.mdb VQ, Data_new_20.mdb VQ, ZNT and SP金物). Only the rows the cases use.

def _ring(code, d, Bs=0.0, T=0.0, D1=0.0, D2=0.0, D3=0.0, A=0.0, TR=0.0,
          PBs=0.0, PD6=0.0, PW2=0.0, PAP=0.0, PDs=0.0, sp=None):
    return {"TypeCode": code, "D": d, "Bs": Bs, "T": T, "D1": D1, "D2": D2,
            "D3": D3, "A": A, "TR": TR, "PBs": PBs, "PD6": PD6, "PW2": PW2,
            "PAP": PAP, "PDs": PDs,
            "SP": sp or {"D": 0.0, "S1": 0.0, "Sb": 0.0, "Tb": 0.0, "W1": 0.0}}


def _sp(d, S1, sb, tb, w1):
    return {"D": d, "S1": S1, "Sb": sb, "Tb": tb, "W1": w1}


SP = {200: _sp(200, 9, 9, 32, 5)}

RINGS = {
    # DATA.mdb (by position): TwMax, d, bs, T, ts, d1, d2, d3
    "200J": _ring(1, 200, Bs=28, T=9, D1=216, D2=272, D3=284),
    "200M": _ring(4, 200, Bs=34, T=15, D1=216, D2=296, D3=308),
    "250C": _ring(2, 250, Bs=31, T=12, D1=270, D2=358, D3=370),
    # Data_new_20.mdb VQ: d, bs, tR, T, a, d1, d2, d3
    "100R": _ring(9, 100, Bs=21, TR=21, T=4.5, A=4.5, D1=146, D2=138, D3=155),
    "200A": _ring(5, 200, Bs=42, TR=34, T=5.5, A=5.5, D1=272, D2=264, D3=283),
    "200B": _ring(10, 200, Bs=41, TR=42, T=8, A=8, D1=288, D2=280, D3=304),
    "200R": _ring(9, 200, Bs=35, TR=35, T=5.5, A=5.5, D1=274, D2=266, D3=285),
    "250R": _ring(9, 250, Bs=41, TR=41, T=6, A=6, D1=336, D2=328, D3=348),
    "250B": _ring(10, 250, Bs=49, TR=50, T=9, A=9, D1=354, D2=346, D3=372),
    "300R": _ring(9, 300, Bs=49, TR=49, T=6, A=6, D1=402, D2=394, D3=414),
    # Data_new_20.mdb ZNT: d, bs, d6, w2, AP, ds
    "P200": _ring(14, 200, PBs=19, PD6=292, PW2=8, PAP=1130.5, PDs=204),
    "P250": _ring(14, 250, PBs=19, PD6=386, PW2=8, PAP=1548.5, PDs=256),
    # Not a catalogue row: P200 with its plate area cut to 10 mm², so that the
    # equivalent plate width comes out negative and is clamped to 0.
    "P200(AP10)": _ring(14, 200, PBs=19, PD6=292, PW2=8, PAP=10.0, PDs=204),
}
# Generated rows: an S model is an empty ring row carrying its SP part; an
# R+S / B+S model is the R / B row with the SP part of its diameter.
RINGS["200S"] = _ring(8, 200.0, sp=SP[200])
for _m in ("200R", "200B"):
    _r = dict(RINGS[_m])
    _r["TypeCode"] = 11 if _r["TypeCode"] == 9 else 12
    _r["SP"] = SP[int(_r["D"])]
    RINGS[_m + "+S"] = _r


def calc_method(code):
    if 1 <= code <= 4:
        return 1
    if 5 <= code <= 15:
        return 2
    return 0


def type_group(code):
    """mbytTypeGroup, which is also the reinforcement kind of method 2."""
    if code == 8:
        return 2
    if code in (11, 12):
        return 3
    if code in (14, 15):
        return 4
    return 1


def ring_quantities(mark):
    """The module ring quantities the core takes from a catalogue row."""
    r = RINGS[mark]
    g = type_group(r["TypeCode"])
    return {
        "ring": mark, "type_code": r["TypeCode"],
        "calc_method": calc_method(r["TypeCode"]), "type_group": g,
        "d": float(r["D"]),
        "bs": float(r["PBs"] if g == 4 else r["Bs"]),
        "bsf": float(r["T"]), "d1": float(r["D1"]), "d2": float(r["D2"]),
        "d3": float(r["D3"]), "d6": float(r["PD6"]), "w2": float(r["PW2"]),
        "Ap": float(r["PAP"]), "ds": float(r["PDs"]), "a": float(r["A"]),
        "tR": float(r["TR"]),
        "sp_d": float(r["SP"]["D"]), "sp_S1": float(r["SP"]["S1"]),
        "sp_w1": float(r["SP"]["W1"]), "tsp": float(r["SP"]["Sb"]),
        "wsp": float(r["SP"]["Tb"]),
    }


# ---- CSV -------------------------------------------------------------------

def fmt(v):
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, float):
        if v == 0.0:
            return "0.0"  # no "-0.0" in the files
        return repr(v)
    return str(v)


def write_csv(name, columns, rows):
    path = os.path.join(HERE, name)
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(columns)
        for row in rows:
            if "note" in row:  # plain comma-separated cells, no quoting
                row["note"] = row["note"].replace(",", ";")
            for c in columns:
                if c in row and any(ch in fmt(row[c]) for ch in ',"\n'):
                    raise ValueError(f"{name} row {row.get('case')}: {c} holds a comma or quote")
            missing = [c for c in columns if c not in row]
            if missing:
                raise KeyError(f"{name} row {row.get('case')}: missing {missing}")
            w.writerow([fmt(row[c]) for c in columns])
    report_warnings()
    print(f"{name}: {len(rows)} rows")
