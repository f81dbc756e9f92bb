"""Golden values of the placement-limit routines: Calc_LhLimitFixed with its
ultimate step search Search_UltimateRange (beam fixed at both ends),
Calc_LhLimitSimple (simply supported) and Calc_LhLimitCantilever.

Run: python3 limits.py   (writes limits_fixed.csv, limits_simple.csv and
limits_cantilever.csv)
Units as inside the engine: mm, N/mm (W), N, N·mm.
"""

import math
import sys

sys.dont_write_bytecode = True  # keep the folder free of caches

import capacity
import golden_lib as g

CAPACITY_COLUMNS = ["Male", "Qale", "Malh", "Malhf", "Qalh", "Mase", "Qase", "Mash", "Mashf",
                    "Qash", "Mue", "Que_Edge", "Muh", "Muhf", "Quh", "n"]


def roots(a, b, c):
    """(disc, r-, r+) exactly as written: (-b -/+ sqrt(disc)) / (2a)."""
    disc = b * b - 4 * a * c
    if disc < 0:
        return disc, None, None
    s = math.sqrt(disc)
    return disc, (-b - s) / (2 * a), (-b + s) / (2 * a)


def end_base(p):
    if p["IsSRC"] != 0:
        return 0.4 * p["RCDepthHole"]
    return p["d"] / 2 + max(p["D"] / 12, 100)


def governing_load(p, cands, use, o):
    """Steps 4 and 5 of the family: participation, smallest candidate, then
    the load rounding."""
    for i in range(5):
        o[f"WUse{i + 1}"] = use[i] if i < len(use) else False
        o[f"W{i + 1}"] = cands[i] if i < len(cands) else 0.0
    if p["WDirect"] == 1:
        w, case = p["WDirectValue"], 0
    else:
        w, case = None, None
        for i, (v, u) in enumerate(zip(cands, use)):
            if not u:
                continue
            if w is None or v < w:
                w, case = v, i + 1
        if w is None:
            raise ValueError(f"{p['case']}: no load criterion takes part")
    o["W"] = g.round_load(w)
    o["WCase"] = case


def search_ultimate(p, o, upper_lt):
    """Search_UltimateRange: walks of 100, 10, 1 mm (and finer for the band
    start) along the beam with the curved ultimate interaction."""
    W, L0, X1 = o["W"], p["L0"], o["X1"]
    mue, muh, muhf = p["Mue"] / 1e6, p["Muh"] / 1e6, p["Muhf"] / 1e6
    qm, quh, n = o["Qm"] / 1000, p["Quh"] / 1000, p["n"]

    def Q(x):
        return abs(W * (L0 / 2 - x) / 1000 + qm)

    def C(x):
        q = Q(x)
        if q > quh:
            return 0.0
        return muhf + (muh - muhf) * (1 - (q / quh) ** n) ** (1 / n)

    def M(x):
        return g.trunc_var(abs(-mue - (qm - W * x / 2000) * (L0 - x) / 1000), 5)

    def close(a, b):
        if a != b and abs(a - b) <= 1e-9 * max(abs(a), abs(b), 1.0):
            print(f"WARNING {p['case']}: near tie {a!r} / {b!r} in the ultimate search")

    def passes(x):
        for y in (x, L0 - x):
            close(M(y), C(y))
            close(Q(y), quh)
        return M(x) < C(x) and Q(x) < quh and M(L0 - x) < C(L0 - x) and Q(L0 - x) < quh

    def walk_passing(start, follower=None):
        """The walk from start; follower (when given) takes the same steps
        without being tested. Gives the end, the follower's end and the step."""
        pos, step = start, -100.0
        for _ in range(100000):
            pos = pos + step
            if follower is not None:
                follower = follower + step
            if passes(pos):
                continue
            pos = pos - step
            if follower is not None:
                follower = follower - step
            step = step / 10
            if abs(step) <= 0.9:
                return pos, follower, step
        raise RuntimeError("walk did not end")

    # Run A: from X1 (or mid-span) towards the beam end while passing.
    # Starts are whole millimetres through RoundCy (the Variant rounding of
    # the placement routines), not RoundEx.
    start = g.round_var(X1, 0) if (X1 != 0 and muh >= mue) else L0 / 2
    gA, _, _ = walk_passing(start)
    o["xL"] = gA - X1
    o["xR"] = (L0 - gA) - X1
    o["耐力左MtaL"], o["MduL"], o["QduL"] = C(gA), M(gA), Q(gA)
    o["耐力左MtaR"], o["MduR"], o["QduR"] = C(L0 - gA), M(L0 - gA), Q(L0 - gA)

    # Run B: towards the beam end while failing on the moment.
    z = g.round_var(2 * X1, 0) - gA if X1 <= gA else L0 / 2
    step = 100.0
    for _ in range(100000):
        z = z - step
        if C(z) != 0 and C(L0 - z) != 0 and M(z) > C(z):
            continue
        z = z + step
        step = step / 10
        if abs(step) <= 0.0009:
            break
    else:
        raise RuntimeError("run B did not end")
    if L0 / 2 == upper_lt:
        z = z + step - 0.0001
    else:
        z = z - step - 0.0009
    zL, zR = g.trunc_var(z, 0), z

    # Run C: from the band start towards the beam end while passing.
    # Run C: one walk from zL; the copy from zR takes the same steps.
    def start_c(zz):
        return zz if (gA - zz >= X1 or X1 <= zz) else g.round_var(X1, 0) - zz
    tL, tR, step = walk_passing(start_c(zL), start_c(zR))
    ts = [tL + step + 0.1, tR + step + 0.1]
    o["Lh2_1L"], o["Lh2_1R"] = ts
    o["Lh2_2L"], o["Lh2_2R"] = zL, zR
    o["Lh2_3"] = o["Lh2_3L"] = o["Lh2_3R"] = gA
    lh2, upper, lower = ts[0], g.min2(zL, zR), gA
    if p["ultimate_check"] == 0:
        lh2 = upper = lower = 0.0
        for k in ("Lh2_1L", "Lh2_2L", "Lh2_3L", "Lh2_1R", "Lh2_2R", "Lh2_3R", "Lh2_3",
                  "MduL", "MduR", "QduL", "QduR"):
            o[k] = 0.0
    return lh2, upper, lower


SEARCH_KEYS = ["Lh2_1L", "Lh2_2L", "Lh2_3L", "Lh2_1R", "Lh2_2R", "Lh2_3R", "Lh2_3", "xL", "xR",
               "耐力左MtaL", "耐力左MtaR", "MduL", "MduR", "QduL", "QduR"]


def fixed(p):
    """Calc_LhLimitFixed."""
    o = {}
    L0, D, d = p["L0"], p["D"], p["d"]
    half = L0 / 2
    e = g.round_up(end_base(p))
    o["補正しないLh1"] = o["EndDistance"] = e
    o["Lh1"] = 0.0 if (p["joint_check"] == 1 and p["between_joints"]) else e

    k, dl = p["k"], p["delta"]
    w4 = (p["FloorLoad"] / 1000000) * p["LoadWidth"]
    c5 = p["ultimate_check"] == 1 and p["WMpLimit"] == 1 and L0 > p["LpW"]
    w5 = 4 * p["Mue"] / (L0 - p["LpW"]) ** 2 if c5 else w4 + 1
    cands = [12 * p["Male"] * k / L0 ** 2, 2 * p["Qale"] * k / L0,
             78720000 * p["I"] / (L0 ** 3 * dl), w4, w5]
    use = [p["WLongTerm"] == 1, p["WLongTerm"] == 1, p["WDeflection"] == 1,
           p["WFloorLoad"] == 1, c5]
    if (p["WLongTerm"], p["WDeflection"], p["WFloorLoad"], p["WMpLimit"]) == (0, 0, 0, 0):
        use = [True] * 5
    governing_load(p, cands, use, o)
    W = o["W"]
    V0 = W * L0 / 2

    X1 = L0 - 2 * math.sqrt(p["Mue"] / W)
    o["X1"] = X1 = X1 if X1 >= 0 else 0.0
    o["Qk'"] = W * L0 / 6 - 2 * p["Mase"] / L0
    o["Qk''"] = V0 - p["Qase"]
    o["Qk"] = Qk = g.max2(o["Qk'"], o["Qk''"])
    o["Qm'"] = X1 * W / 2 - 2 * p["Mue"] / (L0 - X1)
    o["Qm''"] = V0 - p["Que_Edge"]
    o["Qm"] = Qm = g.max2(o["Qm'"], o["Qm''"]) if p["ultimate_check"] == 1 else 0.0

    # Long-term check.
    Malh = p["Malh"]
    kl = (Malh - p["Malhf"]) / (p["Qalh"] * Malh)
    a, b, c = W / (2 * Malh), -W * L0 / (2 * Malh) - W * kl, V0 * kl + W * L0 ** 2 / (12 * Malh) - 1
    o["aC1"], o["aC2"], o["aC3"] = a, b, c
    disc, rm, rp = roots(a, b, c)
    o["aLh4"] = 0.0 if (disc < 0 or rm < 0 or rm > half) else g.round_up(rm)
    a, b, c = -W / (2 * Malh), W * L0 / (2 * Malh) - W * kl, V0 * kl - W * L0 ** 2 / (12 * Malh) - 1
    o["bC1"], o["bC2"], o["bC3"] = a, b, c
    o["bLh4"] = 0.0
    disc, rm, rp = roots(a, b, c)
    if disc < 0:
        b_lower, b_upper = 0.0, half
    else:
        b_lower = min(max(rm, 0.0), half)
        b_upper = min(max(rp, 0.0), half)
    o["B_lower"], o["B_upper"] = b_lower, b_upper

    # Ultimate check.
    for key in SEARCH_KEYS + ["upper2", "lower2", "lower3", "upper4", "upperS", "lowerS"]:
        o[key] = 0.0
    Muh, Mue = p["Muh"], p["Mue"]
    ku = (Muh - p["Muhf"]) / p["Quh"]
    if p["calc_method"] == 1:
        disc, rm, rp = roots(W / 2, Qm - V0 - ku * W, Mue - (Qm - V0) * ku - Muh)
        o["Lh2"] = 0.0 if disc < 0 else rm
        disc, rm, rp = roots(-W / 2, V0 + Qm - ku * W, (V0 + Qm) * ku - Mue - Qm * L0 - Muh)
        o["upper2"] = half if disc < 0 else rp
        o["lower2"] = 0.0 if disc < 0 else rm
        disc, rm, rp = roots(-W / 2, ku * W + V0 + Qm, (-Qm - V0) * ku - Mue - Qm * L0 - Muh)
        o["lower3"] = 0.0 if disc < 0 else rm
        disc, rm, rp = roots(W / 2, V0 - Qm + ku * W, (V0 + Qm) * ku + Qm * L0 + Mue - Muh)
        up4 = half if disc < 0 else rm
        o["upper4"] = half if up4 < 0 else up4
    else:
        o["Lh2"], o["upperS"], o["lowerS"] = search_ultimate(p, o, b_upper)

    # Short-term check.
    Mash = p["Mash"]
    ks = (Mash - p["Mashf"]) / p["Qash"]
    a, b = -W / 2, V0 + Qk - ks * W
    c = -Qk * L0 / 2 - W * L0 ** 2 / 12 + ks * Qk + ks * V0 - Mash
    o["aS1"], o["aS2"], o["aS3"] = a, b, c
    disc, rm, rp = roots(a, b, c)
    o["Lh3_L1m"] = 0.0 if (disc < 0 or rm > half) else rm
    o["Lh3_L1p"] = half if (disc < 0 or rp > half) else rp
    disc, rm, rp = roots(W / 2, -V0 + Qk - ks * W,
                         W * L0 ** 2 / 12 - Qk * L0 / 2 - ks * Qk + ks * V0 - Mash)
    o["Lh3_r2m"] = g.round_up(0.0 if (disc < 0 or rm > half) else rm)
    a, b = W / 2, -V0 - Qk - ks * W
    c = W * L0 ** 2 / 12 + Qk * L0 / 2 + ks * Qk + ks * V0 - Mash
    o["cS1"], o["cS2"], o["cS3"] = a, b, c
    disc, rm, rp = roots(a, b, c)
    o["Lh3_L4m"] = g.round_up(0.0 if (disc < 0 or rm > half) else rm)

    # Forbidden band.
    if p["calc_method"] == 1:
        upper = g.min4(o["upper2"], o["upper4"], o["Lh3_L1p"], b_upper)
        lower = g.max4(o["lower2"], o["lower3"], o["Lh3_L1m"], b_lower)
    elif p["kind"] == 1:
        upper, lower = b_upper, b_lower
    else:
        upper = g.min3(o["upperS"], o["Lh3_L1p"], b_upper)
        lower = g.max3(o["lowerS"], o["Lh3_L1m"], b_lower)
    o["band_upper"], o["band_lower"] = upper, lower

    # Shear limits.
    def clamp(v):
        if p["joint_check"] == 1 and p["in_end_part"] and p["joint_dist"] < v:
            return half
        if v > half:
            return half
        if v < 0:
            return 0.0
        return v

    if p["ultimate_check"] == 1:
        o["Lh5_l"] = clamp(half + (Qm - p["Quh"]) / W)
        o["Lh5_r"] = clamp(half + (-Qm - p["Quh"]) / W)
    else:
        o["Lh5_l"] = o["Lh5_r"] = 0.0
    o["Lh5"] = g.round_up(g.max2(o["Lh5_l"], o["Lh5_r"]))
    o["Lh6_l"] = clamp(half + (Qk - p["Qash"]) / W)
    o["Lh6_r"] = clamp(half + (-Qk - p["Qash"]) / W)
    o["Lh6"] = g.round_up(g.max2(o["Lh6_l"], o["Lh6_r"]))
    o["Lh11"] = g.round_up(max(0.0, half - p["Qalh"] / W))

    eight = g.max_of8(o["Lh1"], g.round_up(o["Lh2"]), o["Lh3_r2m"], o["Lh3_L4m"], o["aLh4"],
                      o["Lh5"], o["Lh6"], o["Lh11"])
    three = max(o["Lh1"], o["aLh4"], o["Lh11"])
    minimum = three if p["kind"] == 1 else eight

    # Windows.
    win = [[0, 0.0, 0.0], [0, 0.0, 0.0]]
    s = three if (p["calc_method"] == 2 and p["kind"] == 1) else eight
    s1, u1, l1 = g.round_up(s), g.int_part(upper), g.round_up(lower)
    if s1 < u1 and u1 < l1:
        win[0] = [1, s1, u1]
        win[1] = [1, l1, half]
    elif u1 < l1 and u1 > 0:
        win[1] = [1, l1, half]
    elif minimum < l1:
        minimum = l1
    if win[1][0] == 1 and abs(win[1][1] - win[1][2]) < 0.001:
        win[1][0] = 0
    if p["Lh1Only"]:
        minimum = o["Lh1"]
    o["MinPosition"] = minimum
    for i in (0, 1):
        o[f"win{i + 1}_flag"], o[f"win{i + 1}_from"], o[f"win{i + 1}_to"] = win[i]
    return o


def simple(p):
    """Calc_LhLimitSimple."""
    o = {}
    L0 = p["L0"]
    half = L0 / 2
    e1 = end_base(p)
    o["Lh1"] = o["補正しないLh1"] = e1
    o["EndDistance"] = g.round_up(e1)
    for i in (1, 2):
        o[f"win{i}_flag"], o[f"win{i}_from"], o[f"win{i}_to"] = 0, 0.0, 0.0
        o[f"win{i}_raw_from"], o[f"win{i}_raw_to"] = 0.0, 0.0
    keys = ["W", "WCase", "Lh2_a", "Lh2_b", "a", "b", "c", "e"] + \
        [f"W{i}" for i in range(1, 6)] + [f"WUse{i}" for i in range(1, 6)]
    for k in keys:
        o[k] = 0.0
    if p["Lh1Only"]:
        o["MinPosition"] = e1
        return o
    k, dl = p["k"], p["delta"]
    cands = [8 * p["Male"] * k / L0 ** 2, 2 * p["Qale"] * k / L0,
             78720000 * p["I"] / (L0 ** 3 * 5 * dl), p["LoadWidth"] * p["FloorLoad"] / 1000000]
    use = [p["WLongTerm"] == 1, p["WLongTerm"] == 1, p["WDeflection"] == 1, p["WFloorLoad"] == 1]
    if (p["WLongTerm"], p["WDeflection"], p["WFloorLoad"], p["WMpLimit"]) == (0, 0, 0, 0):
        use = [True] * 4
    governing_load(p, cands, use, o)
    W, Malh = o["W"], p["Malh"]
    kl = (Malh - p["Malhf"]) / (p["Qalh"] * Malh)
    a, b, c = W / (2 * Malh), -L0 * W / (2 * Malh) + W * kl, 1 - (W * L0 / 2) * kl
    o["a"], o["b"], o["c"] = a, b, c
    e = max(e1, half - p["Qalh"] / W)
    o["e"] = e
    if a == 0:
        r1 = r2 = 0.0
    else:
        disc, rm, rp = roots(a, b, c)
        r1, r2 = (half, e) if disc < 0 else (rm, rp)
    o["Lh2_a"], o["Lh2_b"] = r1, r2
    if g.round_up(e) <= r1:
        o["win1_raw_from"], o["win1_raw_to"] = e, r1
        o["win1_flag"], o["win1_from"], o["win1_to"] = 1, g.round_up(e), g.int_part(r1)
    if r2 <= half:
        o["win2_raw_from"], o["win2_raw_to"] = r2, half
        o["win2_flag"], o["win2_from"], o["win2_to"] = 1, g.round_up(r2), g.round_up(half)
        if (o["win1_flag"] == 1 and o["win2_raw_from"] == o["win1_raw_from"]
                and o["win2_raw_to"] == o["win1_raw_to"]):
            o["win2_flag"], o["win2_from"], o["win2_to"] = 0, 0.0, 0.0
    o["MinPosition"] = g.round_up(e)
    return o


def cantilever(p):
    """Calc_LhLimitCantilever."""
    o = {}
    L0 = p["L0"]
    e1 = end_base(p)
    o["Lh1"] = o["補正しないLh1"] = e1
    o["EndDistance"] = g.round_up(e1)
    k, dl = p["k"], p["delta"]
    cands = [2 * p["Male"] * k / L0 ** 2, p["Qale"] * k / L0,
             1640000 * p["I"] / (L0 ** 3 * dl), p["LoadWidth"] * p["FloorLoad"] / 1000000]
    use = [p["WLongTerm"] == 1, p["WLongTerm"] == 1, p["WDeflection"] == 1, p["WFloorLoad"] == 1]
    if (p["WLongTerm"], p["WDeflection"], p["WFloorLoad"], p["WMpLimit"]) == (0, 0, 0, 0):
        use = [True] * 4
    governing_load(p, cands, use, o)
    W, Malh = o["W"], p["Malh"]
    kc = (Malh - p["Malhf"]) / p["Qalh"]
    a, b, c = W / 2, -W * (L0 + kc), W * L0 ** 2 / 2 + L0 * W * kc - Malh
    o["a"], o["b"], o["c"] = a, b, c
    disc, rm, rp = roots(a, b, c)
    o["Lh2"] = 0.0 if disc < 0 else rm
    m = g.round_up(max(e1, o["Lh2"], L0 - p["Qalh"] / W))
    o["win1_flag"], o["win1_from"], o["win1_to"] = 1, m, L0 - g.round_up(e1)
    o["MinPosition"] = m
    return o


# ---- cases -------------------------------------------------------------------

def case(name, note, cap, routine, L0, **over):
    """A row: capacities of capacity case `cap` (span replaced by L0), module
    load inputs as the core prepares them with every criterion switch off."""
    c = dict(capacity.CASE_BY_NAME[cap])
    c["L0"] = L0
    c.update(over.pop("capacity_over", {}))
    q = capacity.case_capacity(c)
    end = c["end_section"]
    p = {"case": name, "note": note, "capacity_case": cap, "routine": routine,
         "calc_method": q["calc_method"], "IsSRC": q["IsSRC"], "D": q["D"], "d": q["d"],
         "RCDepthHole": 0.0, "L0": L0, "I": g.gross_i(end["H"], end["B"], end["tw"], end["tf"]),
         "kind": 0, "ultimate_check": 1, "joint_check": 0, "between_joints": 0,
         "in_end_part": 0, "joint_dist": 0.0, "Lh1Only": 0,
         "WDirect": 0, "WDirectValue": 0.0, "WLongTerm": 0, "k": 1.0, "WDeflection": 0,
         "delta": 250.0 if routine == "cantilever" else 300.0, "WFloorLoad": 0,
         "FloorLoad": 10000.0, "LoadWidth": 3000.0 if routine == "simple" else L0,
         "WMpLimit": 0, "LpW": 0.0}
    for k in CAPACITY_COLUMNS:
        p[k] = q[k]
    p.update(over)
    fn = {"fixed": fixed, "simple": simple, "cantilever": cantilever}[routine]
    p.update(fn(p))
    return p


DEEP = {"section": g.section("1300*300*16*25"), "end_section": g.section("1300*300*16*25")}

FIXED = [
    case("f_m2_all_off", "200R, every criterion switch off: all five take part",
         "k1_R_steel_17", "fixed", 7000.0),
    case("f_m2_criteria", "200R+S, strength 80 %, deflection 1/300, floor 6000 N/m² x 4000, Mp "
         "limit with Lp 800: the floor load governs", "k3_RS_steel_17", "fixed", 7000.0,
         WLongTerm=1, k=0.8, WDeflection=1, WFloorLoad=1, FloorLoad=6000.0, LoadWidth=4000.0,
         WMpLimit=1, LpW=800.0),
    case("f_m2_mp_only", "P200, Mp limit only (with ultimate): criterion 5 governs alone",
         "k4_P_steel_17", "fixed", 6000.0, WMpLimit=1, LpW=800.0),
    case("f_tie", "criteria 1 and 2 tie at 40 N/mm (Male 120e6, Qale 120000 set so): case 1",
         "k1_R_steel_17", "fixed", 6000.0, WLongTerm=1, Male=120000000.0, Qale=120000.0),
    case("f_given_w", "W given 35.5 N/mm with the strength criterion on", "k1_R_steel_17",
         "fixed", 6000.0, WDirect=1, WDirectValue=35.5, WLongTerm=1),
    case("f_m2_windows", "200S, W 60: ultimate band inside the half span, two windows",
         "k2_S_steel_17", "fixed", 6000.0, WDirect=1, WDirectValue=60.0),
    case("f_m2_lt_windows", "200R, W 180: long-term band inside the half span, two windows",
         "k1_R_steel_17", "fixed", 6000.0, WDirect=1, WDirectValue=180.0),
    case("f_m2_win1_only", "200R, W 120: band up to mid-span, window 2 of zero length cleared",
         "k1_R_steel_17", "fixed", 8000.0, WDirect=1, WDirectValue=120.0),
    case("f_m2_win2_only", "200S, W 50: band start below the minimum, window 2 only",
         "k2_S_steel_17", "fixed", 6000.0, WDirect=1, WDirectValue=50.0),
    case("f_m2_raised", "200S, W 30: band from before the beam end, minimum raised to its end",
         "k2_S_steel_17", "fixed", 6000.0, WDirect=1, WDirectValue=30.0),
    case("f_m2_ult_off", "as f_m2_windows with the ultimate check off",
         "k2_S_steel_17", "fixed", 6000.0, WDirect=1, WDirectValue=60.0, ultimate_check=0),
    case("f_m2_kind1", "as f_m2_windows on a secondary beam (kind 1)",
         "k2_S_steel_17", "fixed", 6000.0, WDirect=1, WDirectValue=60.0, kind=1),
    case("f_m1_J", "200J, every switch off", "m1_J_steel_17", "fixed", 7000.0),
    case("f_m1_windows", "200J, W 125: ultimate band of the closed form, two windows",
         "m1_J_steel_17", "fixed", 6000.0, WDirect=1, WDirectValue=125.0),
    case("f_m1_w60", "200J, W 60: the minimum from the ultimate and short-term limits",
         "m1_J_steel_17", "fixed", 6000.0, WDirect=1, WDirectValue=60.0),
    case("f_m1_kind1", "as f_m1_w60 on a secondary beam (kind 1): Lh1, aLh4 and Lh11 only",
         "m1_J_steel_17", "fixed", 6000.0, WDirect=1, WDirectValue=60.0, kind=1),
    case("f_src", "SRC 200B, end distance 0.4 x RC depth 900", "k1_B_src_17", "fixed", 7200.0,
         RCDepthHole=900.0, WLongTerm=1),
    case("f_joints", "joint check, hole between joints: Lh1 0", "k1_R_steel_17", "fixed",
         7000.0, joint_check=1, between_joints=1, WDirect=1, WDirectValue=45.0),
    case("f_end_part", "joint check, hole in an end part, joint distance 100: shear limits at "
         "mid-span", "k2_S_steel_17", "fixed", 6000.0, joint_check=1, in_end_part=1,
         joint_dist=100.0, WDirect=1, WDirectValue=60.0),
    case("f_lh1_only", "hand-given stresses: the end distance alone", "k2_S_steel_17", "fixed",
         6000.0, Lh1Only=1, WDirect=1, WDirectValue=60.0),
    case("f_deep", "1300 deep built-up with 200R: end distance 100 + 108.33 rounded up",
         "k1_R_steel_17", "fixed", 10000.0, WLongTerm=1, capacity_over=DEEP),
]

SIMPLE = [
    case("s_all_off", "200R, every switch off: floor load 10000 N/m² on 3000 mm governs",
         "k1_R_steel_17", "simple", 6000.0),
    case("s_no_band", "200R, W 50: no failing band, window 2 equal to window 1 is cleared",
         "k1_R_steel_17", "simple", 6000.0, WDirect=1, WDirectValue=50.0),
    case("s_band_inside", "200R, W 60: failing band inside the half span, two windows",
         "k1_R_steel_17", "simple", 6000.0, WDirect=1, WDirectValue=60.0),
    case("s_band_past_mid", "200R, W 100: band beyond mid-span, window 1 only",
         "k1_R_steel_17", "simple", 6000.0, WDirect=1, WDirectValue=100.0),
    case("s_no_window", "200R, W 170: band starts before the lower limit, no window",
         "k1_R_steel_17", "simple", 6000.0, WDirect=1, WDirectValue=170.0),
    case("s_deep_criteria", "1300 deep: unrounded end base 208.33; deflection 1/250 and "
         "floor load 5000 N/m² x 3000", "k1_R_steel_17", "simple", 10000.0, WDeflection=1,
         delta=250.0, WFloorLoad=1, FloorLoad=5000.0, LoadWidth=3000.0, capacity_over=DEEP),
    case("s_lh1_only", "hand-given stresses: the unrounded end base is returned",
         "k1_R_steel_17", "simple", 10000.0, Lh1Only=1, capacity_over=DEEP),
]

CANTILEVER = [
    case("c_all_off", "200R cantilever, every switch off", "k1_R_steel_17", "cantilever",
         2500.0),
    case("c_given", "200S cantilever, W given 40", "k2_S_steel_17", "cantilever", 2000.0,
         WDirect=1, WDirectValue=40.0),
    case("c_src", "SRC 200B cantilever, RC depth 900, strength 90 %", "k1_B_src_17",
         "cantilever", 3000.0, RCDepthHole=900.0, WLongTerm=1, k=0.9),
    case("c_deep", "1300 deep, W given 150: window ends 209 short of the free end",
         "k1_R_steel_17", "cantilever", 3500.0, WDirect=1, WDirectValue=150.0,
         capacity_over=DEEP),
]

INPUTS = ["case", "note", "capacity_case", "routine", "calc_method", "kind", "IsSRC",
          "RCDepthHole", "D", "d", "L0", "I", "ultimate_check", "joint_check",
          "between_joints", "in_end_part", "joint_dist", "Lh1Only", "WDirect", "WDirectValue",
          "WLongTerm", "k", "WDeflection", "delta", "WFloorLoad", "FloorLoad", "LoadWidth",
          "WMpLimit", "LpW"] + CAPACITY_COLUMNS
LOAD_OUT = ["W1", "W2", "W3", "W4", "W5", "WUse1", "WUse2", "WUse3", "WUse4", "WUse5", "W",
            "WCase"]
FIXED_OUT = (LOAD_OUT + ["補正しないLh1", "EndDistance", "Lh1", "X1", "Qk'", "Qk''", "Qk",
                         "Qm'", "Qm''", "Qm", "aC1", "aC2", "aC3", "aLh4", "bC1", "bC2", "bC3",
                         "bLh4", "B_lower", "B_upper", "Lh2", "upper2", "lower2", "lower3",
                         "upper4", "upperS", "lowerS"] + SEARCH_KEYS +
             ["aS1", "aS2", "aS3", "Lh3_L1m", "Lh3_L1p", "Lh3_r2m", "cS1", "cS2", "cS3",
              "Lh3_L4m", "band_upper", "band_lower", "Lh5_l", "Lh5_r", "Lh5", "Lh6_l",
              "Lh6_r", "Lh6", "Lh11", "MinPosition", "win1_flag", "win1_from", "win1_to",
              "win2_flag", "win2_from", "win2_to"])
SIMPLE_OUT = (LOAD_OUT[:4] + LOAD_OUT[5:9] + ["W", "WCase", "補正しないLh1", "EndDistance",
                                              "Lh1", "a", "b", "c", "e", "Lh2_a", "Lh2_b",
                                              "MinPosition", "win1_flag", "win1_from",
                                              "win1_to", "win1_raw_from", "win1_raw_to",
                                              "win2_flag", "win2_from", "win2_to",
                                              "win2_raw_from", "win2_raw_to"])
CANT_OUT = (LOAD_OUT[:4] + LOAD_OUT[5:9] + ["W", "WCase", "補正しないLh1", "EndDistance", "Lh1",
                                            "a", "b", "c", "Lh2", "MinPosition", "win1_flag",
                                            "win1_from", "win1_to"])

if __name__ == "__main__":
    g.write_csv("limits_fixed.csv", INPUTS + FIXED_OUT, FIXED)
    g.write_csv("limits_simple.csv", INPUTS + SIMPLE_OUT, SIMPLE)
    g.write_csv("limits_cantilever.csv", INPUTS + CANT_OUT, CANTILEVER)
