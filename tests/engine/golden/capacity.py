"""Golden values of Calc_Capacity: capacities of the beam end and of the
reinforced opening, for calculation method 1 (J, C, S, M models) and method 2
(ring plate, stick part, ring plate with stick part, P plate).

Run: python3 capacity.py   (writes capacity.csv)
Units as inside the engine: mm, N/mm², N, N·mm.
"""

import math
import sys

sys.dont_write_bytecode = True  # keep the folder free of caches

import golden_lib as g

SQRT3 = math.sqrt(3)


def prepare(case):
    """The module quantities the core sets before the capacity routine runs:
    strengths, reduced flange, ring plate quantities and factors."""
    sec, end = case["section"], case["end_section"]
    ed, src = case["edition"], case["IsSRC"]
    q = {"case": case["case"], "note": case["note"], "edition": ed,
         "IsSRC": src, "flag": case.get("flag", 1)}
    q.update(g.ring_quantities(case["ring"]))
    q["section"] = sec["size"]
    q["end_section"] = end["size"]
    q["D"], q["B"], q["tw"], q["tf"] = sec["H"], sec["B"], sec["tw"], sec["tf"]
    q["r"] = g.section_r(sec)
    q["h"] = q["D"] - 2 * q["tf"]
    q["fgrade"], q["wgrade"] = sec["fgrade"], sec["wgrade"]
    q["bF"] = g.material(sec["fgrade"])[1]
    q["Fw"] = g.material(sec["wgrade"])[1]
    q["De"], q["Be"], q["twe"], q["tfe"] = end["H"], end["B"], end["tw"], end["tf"]
    q["fgrade2"], q["wgrade2"] = end["fgrade"], end["wgrade"]
    q["bF2"] = g.material(end["fgrade"])[1]
    q["Fw2"] = g.material(end["wgrade"])[1]
    q["Fh"] = min(q["bF"], q["Fw"], 325.0)
    q["Femax"] = max(q["bF2"], q["Fw2"])
    # Reduced flange for the axial force (edition 17, steel, VQ option).
    q["AxialVQ"] = case.get("AxialVQ", 0)
    q["AxialForce"] = case.get("N", 0.0)
    q["Ny1"] = g.calc_ny(sec)
    if ed >= 17 and src == 0 and q["AxialVQ"] == 1:
        an = g.calc_axial_ratio(sec, q["AxialForce"], q["Ny1"])
        q["tf'"] = q["tf"] - an / (2 * q["B"])
        q["h'"] = q["D"] - 2 * q["tf'"]
    else:
        q["tf'"] = q["tf"]
        q["h'"] = q["h"]
    # Ring plate quantities.
    q["Pr"] = ((q["d2"] + q["d1"]) / 2 - q["d"]) / 2 if q["calc_method"] == 1 else 0.0
    q["tRP"] = 0.0
    if q["calc_method"] == 2 and q["bs"] != 0:
        q["tRP"] = max(0.0, (q["Ap"] - (q["ds"] - q["d"]) * q["tw"] / 2) / q["bs"])
    q["L0"] = case["L0"]
    q["UltimateFactor"] = case.get("UltimateFactor", 0.0)
    q["ShearFactor"] = case.get("ShearFactor", 0.0)
    q["CheckRatio"] = case.get("CheckRatio", 0.0)
    q["ke"] = q["UltimateFactor"] if q["UltimateFactor"] != 0 else 1.0
    q["ks"] = 1 / q["ShearFactor"] if q["ShearFactor"] != 0 else 1.0
    q["ku"] = q["CheckRatio"] if q["CheckRatio"] != 0 else 1.0
    return q


def quh_coef(k, R, d):
    a, b, c = {1: (0.5739 + 0.0012 * d, 0.535 - 0.0024 * d, 0.0006 * d - 0.0671),
               2: (0.6992 + 0.0014 * d, 0.6841 - 0.0029 * d, 0.0007 * d - 0.0926),
               3: (0.838 + 0.0017 * d, 0.9093 - 0.0036 * d, 0.0008 * d - 0.123),
               4: (1.0035 + 0.0018 * d, 1.1575 - 0.0042 * d, 0.0009 * d - 0.1479)
               }.get(k, (0.0, 0.0, 0.0))
    return a * R ** 2 + b * R + c


def muhf_coef(k, R):
    a, b, c = {1: (-0.0908, 0.2758, 0.0017), 2: (0.1068, 0.2142, 0.0065),
               3: (0.385, 0.1657, 0.01), 4: (0.6433, 0.1562, 0.0112)
               }.get(k, (0.0, 0.0, 0.0))
    return a * R ** 2 + b * R + c


def capacity(q):
    """Calc_Capacity(flag) on the prepared quantities; returns the outputs."""
    o = {}
    ed17 = q["edition"] >= 17
    D, B, tw, tf, h, r = q["D"], q["B"], q["tw"], q["tf"], q["h"], q["r"]
    tf_, h_ = q["tf'"], q["h'"]
    bF, Fw, Fh = q["bF"], q["Fw"], q["Fh"]
    De, Be, twe, tfe = q["De"], q["Be"], q["twe"], q["tfe"]
    he = De - 2 * tfe
    Ffe, Fwe = q["bF2"], q["Fw2"]
    d, bs, tR = q["d"], q["bs"], q["tR"]
    tsp, wsp = q["tsp"], q["wsp"]
    L0, ke, ks, ku = q["L0"], q["ke"], q["ks"], q["ku"]
    k = q["type_code"]
    method, kind = q["calc_method"], q["type_group"]
    R = d / h

    # Beam end and section without opening.
    o["Mue"] = ke * (Be * tfe * (De - tfe) * Ffe + twe * he ** 2 / 4 * (Fwe if ed17 else Ffe))
    o["Que"] = ke * h * tw * (Fw if ed17 else bF) / SQRT3
    o["Que_Edge"] = he * twe * (Fwe if ed17 else Ffe) / SQRT3
    if q["flag"] == 1:
        v = 2 * o["Mue"] / L0
        o["uQd"] = v if v < o["Que_Edge"] else o["Que_Edge"]
    else:
        o["uQd"] = 0.0
    o["Muef(Mpf)"] = (D - tf_) * tf_ * B * bF
    base = h - 50 if ed17 else h - 2 * (r + 5)
    o["d'"] = base - 2 * tsp
    dd = o["d'"]
    o["Msp"] = (325 / bF) * wsp * tsp * (dd + tsp) * bF
    Muef, Msp = o["Muef(Mpf)"], o["Msp"]

    zero = ("Mpw", "Mps", "Z", "Zf", "Mpwp'", "Mpsp", "tRP'", "α1", "β1", "α1'",
            "β1'", "α1''", "β1''", "α2", "β2", "α2'", "β2'", "α2''", "β2''")
    for name in zero:
        o[name] = 0.0

    if method == 1:
        t = d / D
        v = R * (1 - 0.93 * 2 * tf / h)
        Bk = quh_coef(k, R, d)
        o["Quh"] = (o["Que"] * (1 - R) * (1 + 0.0319 * t - 0.4891 * t ** 2)
                    * ((bs / tw - 1) * Bk + 1 - 0.167 * v - 0.016 * v ** 2 - 0.292 * v ** 3))
        Pr = q["Pr"]
        o["Mpw"] = bF * tw * (h ** 2 - (d + 2 * Pr) ** 2) / 4
        o["Mps"] = bF * bs * Pr * (Pr + d)
        o["Muh"] = Muef + o["Mpw"] + o["Mps"]
        ck = muhf_coef(k, R)
        o["Muhf"] = Muef * (1 - ck * tw * h / (2 * B * tf))
    else:
        scaled = ed17 or q["IsSRC"] == 0
        tws = (Fw / bF) * tw if scaled else tw
        bss = (325 / bF) * bs if scaled else bs
        tRPd = 0.0
        if bss != 0:
            tRPd = max(0.0, ((325 / bF) * q["Ap"] - (q["ds"] - d) * tws / 2) / bss)
        o["tRP'"] = tRPd
        # Ultimate shear.
        if q["IsSRC"] != 0 or kind in (1, 3):
            br = (D - d - 2 * tR) * tws + 2 * bss * tR
        elif kind == 2:
            br = (D - d) * tws
        else:
            br = (D - d) * tws + 2 * bss * tRPd
        o["Quh"] = br * bF / SQRT3 * ks * ku
        # Ultimate moment at zero shear.
        o["Mpw"] = bF * tws * (h_ ** 2 - (d + 2 * tR) ** 2) / 4
        o["Mps"] = bF * bss * tR * (tR + d)
        if kind == 1:
            o["Muh"] = (o["Mpw"] + Muef + o["Mps"]) * ku
        elif kind == 2:
            o["Muh"] = (o["Mpw"] + Muef + Msp) * ku
        elif kind == 3:
            o["Muh"] = (o["Mpw"] + Muef + o["Mps"] + Msp) * ku
        else:
            o["Mpwp'"] = bF * tws * (h_ ** 2 - d ** 2) / 4
            o["Mpsp"] = bF * bss * tRPd * (d + tRPd)
            o["Muh"] = (o["Mpwp'"] + Muef + o["Mpsp"]) * ku
        # Ultimate moment at the ultimate shear.
        a1 = (1 - tR * bss / ((B - tws) * tf_)) * (1 - d / D)
        b1 = 1.86 * a1 ** 3 - 3.77 * a1 ** 2 + 2.53 * a1 + 0.39
        if (D - d) * tws > 2 * (B - tws) * tf:
            a1p = 1.0
        else:
            a1p = (D - d) * tws / (2 * (B - tws) * tf)
        b1p = 1.17 * a1p ** 3 - 4.3 * a1p ** 2 + 4.5 * a1p - 0.7
        a1pp = (1 - tRPd * bss / ((B - tws) * tf_)) * (1 - d / D)
        b1pp = 2.94 * a1pp ** 3 - 5.93 * a1pp ** 2 + 3.97 * a1pp + 0.02
        o["α1"], o["β1"], o["α1'"], o["β1'"], o["α1''"], o["β1''"] = a1, b1, a1p, b1p, a1pp, b1pp
        if kind == 1:
            o["Muhf"] = (B - tws) * b1 * tf_ * (D - tf_) * bF * ku
        elif kind == 2:
            o["Muhf"] = ((B - tws) * b1p * tf * (D - tf) * bF + Msp) * ku
        elif kind == 3:
            o["Muhf"] = ((B - tws) * b1 * tf * (D - tf) * bF + Msp) * ku
        else:
            o["Muhf"] = (B - tws) * b1pp * tf_ * (D - tf_) * bF * ku

    # Short-term allowables of the beam end.
    o["Ze"] = Be * De ** 2 / 6 - (De - 2 * tfe) ** 3 * (Be - twe) / (6 * De)
    o["Mase"] = o["Ze"] * (q["Femax"] if ed17 else Ffe)
    o["Qase"] = o["Que_Edge"]
    v = 2 * o["Mase"] / L0
    o["sQd"] = v if v < o["Qase"] else o["Qase"]

    # Short-term allowables of the opening.
    if method == 1:
        Pr = q["Pr"]
        o["Z"] = (B * (D ** 3 - h ** 3) / (6 * D) + tw * (h ** 3 - (2 * Pr + d) ** 3) / (6 * D)
                  + bs * ((2 * Pr + d) ** 3 - d ** 3) / (6 * D))
        o["Mash"] = bF * o["Z"]
        o["Mashf"] = o["Mash"] * o["Muhf"] / o["Muh"]
        o["Qash"] = 0.8 * o["Quh"]
    else:
        tRP = q["tRP"]

        def zfl(x):
            return B * (D ** 3 - x ** 3) / (6 * D)

        def zweb(x, a):
            return tw * (x ** 3 - a ** 3) / (6 * D)

        def zring(t):
            return bs * ((2 * t + d) ** 3 - d ** 3) / (6 * D)

        zsp = wsp * ((2 * tsp + dd) ** 3 - dd ** 3) / (6 * D)
        if kind == 1:
            o["Z"] = zfl(h_) + zweb(h_, 2 * tR + d) + zring(tR)
        elif kind == 2:
            o["Z"] = zfl(h) + zweb(h, d) + zsp
        elif kind == 3:
            o["Z"] = zfl(h) + zweb(h, 2 * tR + d) + zring(tR) + zsp
        else:
            o["Z"] = zfl(h_) + zweb(h_, d) + zring(tRP)
        o["Mash"] = Fh * o["Z"] * ku
        if kind in (1, 4):
            o["Zf"] = B * D ** 2 / 6 - B * h_ ** 3 / (6 * D)
        else:
            o["Zf"] = zfl(h) + zsp
        a2 = (1 - tR * bs / (tf_ * B)) * (1 - d / D)
        b2 = -4.46 * a2 ** 4 + 10.88 * a2 ** 3 - 10.04 * a2 ** 2 + 4.4 * a2 + 0.12
        if (h - d) * tw > 2 * tf * B:
            a2p = 1.0
        else:
            a2p = (h - d) * tw / (2 * tf * B)
        b2p = 0.35 * a2p + 0.64
        a2pp = (1 - tRP * bs / (tf_ * B)) * (1 - d / D)
        b2pp = -6.24 * a2pp ** 4 + 15.57 * a2pp ** 3 - 14.47 * a2pp ** 2 + 6.19 * a2pp - 0.15
        o["α2"], o["β2"], o["α2'"], o["β2'"], o["α2''"], o["β2''"] = a2, b2, a2p, b2p, a2pp, b2pp
        beta = b2p if kind == 2 else (b2pp if kind == 4 else b2)
        o["Mashf"] = beta * o["Zf"] * Fh * ku
        if kind == 2:
            br = (h - d) * tw
        elif kind == 4:
            br = (h - d) * tw + 2 * bs * tRP
        else:
            br = (h - d - 2 * tR) * tw + 2 * bs * tR
        o["Qash"] = br * Fh / SQRT3 * ks * ku

    # Long-term allowables.
    o["Male"] = o["Mase"] / 1.5
    o["Qale"] = o["Qase"] / 1.5
    o["Malh"] = o["Mash"] / 1.5
    o["Malhf"] = o["Mashf"] / 1.5
    o["Qalh"] = o["Qash"] / 1.5
    o["n"] = (1 + (1 - (d / D) ** 2) * (1 - d / D)) if method == 2 else 0.0
    return o


def sec(size, fg=2, wg=None):
    return g.section(size, fg, wg)


S400 = "400*200*8*13"

CASES = [
    # Method 1 (J, C, M models of DATA.mdb)
    dict(case="m1_J_steel_17", note="200J, steel, edition 17",
         edition=17, IsSRC=0, ring="200J", section=sec(S400), end_section=sec(S400), L0=6000.0),
    dict(case="m1_J_mixed_17", note="200J, flange 490 / web 400, end section 404*201*9*15, flag 2",
         edition=17, IsSRC=0, ring="200J", section=sec(S400, 2, 1),
         end_section=sec("404*201*9*15", 2, 1), L0=6000.0, flag=2),
    dict(case="m1_J_mixed_16", note="as m1_J_mixed_17 in edition 16",
         edition=16, IsSRC=0, ring="200J", section=sec(S400, 2, 1),
         end_section=sec("404*201*9*15", 2, 1), L0=6000.0, flag=2),
    dict(case="m1_M_src_16", note="200M, SRC, edition 16, ultimate factor 1.1",
         edition=16, IsSRC=1, ring="200M", section=sec(S400, 2, 1), end_section=sec(S400, 2, 1),
         L0=7200.0, UltimateFactor=1.1),
    dict(case="m1_C_steel_17", note="250C on 600*200*11*17, steel",
         edition=17, IsSRC=0, ring="250C", section=sec("600*200*11*17"),
         end_section=sec("600*200*11*17"), L0=9000.0),
    # Method 2, kind 1 (ring plate)
    dict(case="k1_R_steel_17", note="200R, steel, edition 17",
         edition=17, IsSRC=0, ring="200R", section=sec(S400), end_section=sec(S400), L0=6000.0),
    dict(case="k1_R_mixed_17", note="200R, flange 490 / web 400, edition 17",
         edition=17, IsSRC=0, ring="200R", section=sec(S400, 2, 1), end_section=sec(S400, 2, 1),
         L0=6000.0),
    dict(case="k1_R_mixed_16", note="as k1_R_mixed_17 in edition 16",
         edition=16, IsSRC=0, ring="200R", section=sec(S400, 2, 1), end_section=sec(S400, 2, 1),
         L0=6000.0),
    dict(case="k1_B_src_17", note="200B, SRC, edition 17 (scaled thicknesses)",
         edition=17, IsSRC=1, ring="200B", section=sec(S400, 2, 1), end_section=sec(S400, 2, 1),
         L0=7200.0),
    dict(case="k1_B_src_16", note="200B, SRC, edition 16 (plain thicknesses)",
         edition=16, IsSRC=1, ring="200B", section=sec(S400, 2, 1), end_section=sec(S400, 2, 1),
         L0=7200.0),
    dict(case="k1_A_factors_17", note="200A, ke 1.1, shear factor 1.5 (ks 2/3), ku 0.9",
         edition=17, IsSRC=0, ring="200A", section=sec(S400), end_section=sec(S400), L0=6000.0,
         UltimateFactor=1.1, ShearFactor=1.5, CheckRatio=0.9),
    dict(case="k1_A_factors1_17", note="as k1_A_factors_17 with all factors 1",
         edition=17, IsSRC=0, ring="200A", section=sec(S400), end_section=sec(S400), L0=6000.0,
         UltimateFactor=1.0, ShearFactor=1.0, CheckRatio=1.0),
    dict(case="k1_R_axialVQ_17", note="200R, axial VQ, N 500 kN: reduced flange tf'",
         edition=17, IsSRC=0, ring="200R", section=sec(S400), end_section=sec(S400), L0=6000.0,
         AxialVQ=1, N=500.0),
    dict(case="k1_R_axialVQ_16", note="as k1_R_axialVQ_17 in edition 16 (no reduction)",
         edition=16, IsSRC=0, ring="200R", section=sec(S400), end_section=sec(S400), L0=6000.0,
         AxialVQ=1, N=500.0),
    dict(case="k1_R250_big_17", note="250R on 600*200*11*17, grade 520 flange",
         edition=17, IsSRC=0, ring="250R", section=sec("600*200*11*17", 7, 2),
         end_section=sec("600*200*11*17", 7, 2), L0=9000.0, flag=2),
    # Method 2, kind 2 (stick part only)
    dict(case="k2_S_steel_17", note="200S, steel, edition 17",
         edition=17, IsSRC=0, ring="200S", section=sec(S400), end_section=sec(S400), L0=6000.0),
    dict(case="k2_S_steel_16", note="200S, steel, edition 16 (lever h - 2(r + 5))",
         edition=16, IsSRC=0, ring="200S", section=sec(S400), end_section=sec(S400), L0=6000.0),
    dict(case="k2_S_caps_17", note="200S on built-up 600*200*14*12: alpha1' and alpha2' capped at 1",
         edition=17, IsSRC=0, ring="200S", section=sec("600*200*14*12"),
         end_section=sec("600*200*14*12"), L0=8000.0),
    dict(case="k2_S_src_17", note="200S, SRC, edition 17",
         edition=17, IsSRC=1, ring="200S", section=sec(S400), end_section=sec(S400), L0=7200.0),
    # Method 2, kind 3 (ring plate and stick part)
    dict(case="k3_RS_steel_17", note="200R+S, steel, edition 17",
         edition=17, IsSRC=0, ring="200R+S", section=sec(S400), end_section=sec(S400), L0=6000.0),
    dict(case="k3_RS_mixed_16", note="200R+S, flange 490 / web 400, edition 16",
         edition=16, IsSRC=0, ring="200R+S", section=sec(S400, 2, 1), end_section=sec(S400, 2, 1),
         L0=6000.0),
    dict(case="k3_BS_src_17", note="200B+S, SRC, edition 17",
         edition=17, IsSRC=1, ring="200B+S", section=sec(S400), end_section=sec(S400), L0=7200.0),
    # Method 2, kind 4 (P plate)
    dict(case="k4_P_steel_17", note="P200, steel, edition 17",
         edition=17, IsSRC=0, ring="P200", section=sec(S400), end_section=sec(S400), L0=6000.0),
    dict(case="k4_P_mixed_17", note="P200, flange 490 / web 400, ku 0.9",
         edition=17, IsSRC=0, ring="P200", section=sec(S400, 2, 1), end_section=sec(S400, 2, 1),
         L0=6000.0, CheckRatio=0.9),
    dict(case="k4_P_src_17", note="P200, SRC, edition 17: ring-plate shear bracket (tR 0)",
         edition=17, IsSRC=1, ring="P200", section=sec(S400), end_section=sec(S400), L0=7200.0),
    dict(case="k4_P_smallAP_17", note="P200 with AP 10 (not a catalogue row): tRP and tRP' clamped to 0",
         edition=17, IsSRC=0, ring="P200(AP10)", section=sec(S400), end_section=sec(S400), L0=6000.0),
    dict(case="k4_P250_big_17", note="P250 on 600*200*11*17, axial VQ 800 kN",
         edition=17, IsSRC=0, ring="P250", section=sec("600*200*11*17"),
         end_section=sec("600*200*11*17"), L0=9000.0, AxialVQ=1, N=800.0),
]

INPUTS = ["case", "note", "edition", "IsSRC", "flag", "ring", "type_code", "calc_method",
          "type_group", "section", "D", "B", "tw", "tf", "r", "h", "fgrade", "wgrade", "bF",
          "Fw", "Fh", "AxialVQ", "AxialForce", "Ny1", "tf'", "h'", "end_section", "De", "Be",
          "twe", "tfe", "fgrade2", "wgrade2", "bF2", "Fw2", "Femax", "d", "bs", "d1", "d2",
          "tR", "Ap", "ds", "tsp", "wsp", "Pr", "tRP", "L0", "UltimateFactor", "ShearFactor",
          "CheckRatio", "ke", "ks", "ku"]
OUTPUTS = ["Mue", "Que", "Que_Edge", "uQd", "Quh", "Muef(Mpf)", "d'", "Msp", "Muh", "Muhf",
           "Mpw", "Mps", "Mpwp'", "Mpsp", "tRP'", "Ze", "Mase", "Qase", "sQd", "Z", "Mash",
           "Zf", "Mashf", "Qash", "Male", "Qale", "Malh", "Malhf", "Qalh", "n",
           "α1", "β1", "α1'", "β1'", "α1''", "β1''", "α2", "β2", "α2'", "β2'", "α2''", "β2''"]


def case_capacity(case):
    """Prepared inputs and outputs of one case (used by the limit scripts)."""
    q = prepare(case)
    q.update(capacity(q))
    return q


CASE_BY_NAME = {c["case"]: c for c in CASES}

if __name__ == "__main__":
    rows = [case_capacity(c) for c in CASES]
    g.write_csv("capacity.csv", INPUTS + OUTPUTS, rows)
