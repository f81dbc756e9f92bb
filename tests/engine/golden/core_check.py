"""Golden values of Calc_SleeveWithRing: one opening checked with one ring from
preparation to the result record, for six complete openings (both ends fixed,
simply supported, cantilever, one pin, SRC, calculation method 1).

Built on the other scripts of this folder (capacities, geometry, limits,
forces, the one-pin routine), which it runs in the order the check runs them,
and on the steps of the check itself written out here: preparation, the
plastic-zone move, the joint offsets, the range text, the five moment-shear
checks, the ratios, the final codes and the trace.

Run: python3 core_check.py   (writes core_check.csv)
Units of the outputs: those of the result record (kN, kN·m, mm, N/mm).
"""

import sys

sys.dont_write_bytecode = True  # keep the folder free of caches

import capacity
import geometry
import golden_lib as g
import hole_forces
import katapin
import limits
import plastic_zone

NG_KIND = {
    # the codes the six openings can reach and their kinds
    0: "なし", 3: "Lh_NG", 5: "e_NG", 9: "NG", 13: "NG", 14: "幅厚比NG", 17: "Lh_NG", 20: "Lh_NG",
}


def mq(kind, curve, M, Q, Mp, M0, Qu, n):
    """Chk_MQInteraction: (passes, limit)."""
    if kind != 3:
        curve = False
    if Mp == 0 or M0 == 0 or Qu == 0 or (M == 0 and Q == 0):
        return True, 0.0
    if Q > Qu:
        return False, 0.0
    q = Q / Qu
    A = (1 - q ** n) ** (1 / n) if curve else 1 - q
    limit = M0 + A * (Mp - M0)
    return M <= limit, limit


def text(v):
    """The general number text of a Double (15 significant digits)."""
    s = "%.15G" % v
    if "E" in s:
        mant, exp = s.split("E")
        if "." in mant:
            mant = mant.rstrip("0").rstrip(".")
        sign = exp[0]
        digits = exp[1:].lstrip("0").rjust(2, "0")
        return f"{mant}E{sign}{digits}"
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def opening(case, note, *, ring, size, fgrade=1, span=10000.0, L0=None, Lh=1000.0, level=-300.0,
            kind=0, support=0, one_pin_side=0, kata_pin_mode=25, src=0, rc=0.0, edition=17,
            load_width=0.0, pz=True):
    """One check. The work record is that of an opening in the centre part of
    a beam without joints; the switches of the design conditions are off, the
    factors 1, the ultimate check and the web width-thickness check on."""
    L0 = span if L0 is None else L0
    sec = g.section(size, fgrade)
    q = capacity.prepare(dict(case=case, note=note, edition=edition, IsSRC=src, ring=ring,
                              section=sec, end_section=sec, L0=L0, flag=2,
                              UltimateFactor=1.0, ShearFactor=1.0, CheckRatio=1.0))
    q.update(capacity.capacity(q))
    o = {"case": case, "note": note, "edition": edition, "ring": ring, "section": size,
         "fgrade": fgrade, "span": span, "L0": L0, "Lh": Lh, "HoleLevel": level, "kind": kind,
         "support": support, "one_pin_side": one_pin_side, "kata_pin_mode": kata_pin_mode,
         "IsSRC": src, "RC": rc, "LoadWidthIn": load_width}
    gate = kata_pin_mode >= 26 and one_pin_side != 0

    # Preparation: rank, plastic zone, positions, loads.
    rank, web_ratio = g.web_rank(q["D"], q["tw"], q["tf"], q["bF"])
    pzq = plastic_zone.plastic_zone(dict(edition=edition, IsSRC=src, PlasticZoneGiven=0,
                                         PlasticZone_D=0, PlasticZone_L0=0, PlasticZoneValue=0,
                                         L=span, L0=L0, De=sec["H"], Dw=sec["H"], RC_ends=rc))
    Lp, LpW = pzq["Lp"], pzq["Lp(W算出時)"]
    lh_real, far = Lh, False
    if not (support == 0 and one_pin_side == 1) and Lh >= span / 2:
        lh_real, far = span - Lh, True
    # The loaded width of the input counts only with the floor-load criterion,
    # which is off here.
    load_width = 3000.0 if support == 1 else span
    delta = [300.0, 300.0, 250.0]
    end_limit = g.round_up(q["d"] / 2 + max(q["D"] / 12, 100))
    ny = g.calc_ny(sec)

    gq = dict(q)
    gq.update({"L": span, "L0": L0, "Lh_Real": lh_real, "Lp": Lp, "HoleLevel": level,
               "between_joints": 0, "taper": 0, "pz_considered": 1 if pz else 0,
               "support_mode": support, "extra_option": 0, "one_pin_side": one_pin_side,
               "AxialPL": 0, "AxialVQ": 0, "AxialForce": 0.0, "Ny_centre": ny, "Ny_start": ny,
               "Ny_finish": ny, "depth_check": 0, "web_wt_check": 1, "MaxRatio": 2 / 3,
               "MaxDiameter": 700.0, "MinHoleCheck": 0, "MinHoleRatio": 0.0,
               "MinHoleDiameter": 0.0, "RC_ends": rc, "RC_hole": rc, "db_format": 1,
               "check_option": 0, "rank": rank, "WebRatio": web_ratio})
    geo = geometry.validate(gq)
    code = geo["code"]
    flag_a, flag_b = geo["flag_pz"], geo["flag_pz_rank"]

    # Placement limits.
    I = g.gross_i(sec["H"], sec["B"], sec["tw"], sec["tf"])
    p = {"case": case, "calc_method": q["calc_method"], "IsSRC": src, "D": q["D"], "d": q["d"],
         "RCDepthHole": rc, "L0": L0, "I": I, "kind": kind, "ultimate_check": 1,
         "joint_check": 0, "between_joints": 0, "in_end_part": 0, "joint_dist": 0.0,
         "Lh1Only": 0, "WDirect": 0, "WDirectValue": 0.0, "WLongTerm": 0, "k": 1.0,
         "WDeflection": 0, "delta": delta[min(support, 2)], "WFloorLoad": 0,
         "FloorLoad": 10000.0, "LoadWidth": load_width,
         "WMpLimit": 0, "LpW": LpW}
    for k in limits.CAPACITY_COLUMNS:
        p[k] = q[k]
    windows = [[0, 0.0, 0.0] for _ in range(4)]
    lim = {}
    routine_code = 0
    Qk = Qm = 0.0
    Qk1 = Qk2 = Qm1 = Qm2 = 0.0
    X1 = 0.0
    if gate and support in (0, 1):
        b = dict(L0=L0, D=q["D"], d=q["d"], I=I, delta=delta, WMp=0, LpW=LpW, floor=10000.0,
                 LoadWidth=load_width,
                 use=lambda c5: [False, True, True, True, True, c5])
        for k in ("Male", "Qale", "Malh", "Malhf", "Qalh", "Mase", "Qase", "Mash", "Mashf",
                  "Qash", "Mue", "Que", "Que_Edge", "Quh"):
            b[k] = q[k]
        b["Muef"] = q["Muef(Mpf)"]
        b["st"] = dict(D=q["D"], B=q["B"], tw=q["tw"], tf=q["tf"], h=q["h"], bF=q["bF"],
                       Fw=q["Fw"], wsp=q["wsp"], tsp=q["tsp"], dDash=q["d'"], ks=1.0,
                       type=q["type_code"], bs=q["bs"], tR=q["tR"])
        kp = katapin.lhlimit(b, -1 if support == 0 else 0, 1 if support == 0 else 0)
        z = kp["zone"]
        minimum = z.get("minimum", 0)
        routine_code = z.get("code", 0)
        for i, (a, e) in enumerate(z["windows"]):
            windows[i + 1] = [1, a, e]
        o["W"], o["WCase"] = kp["W"], kp["case"]
        Qk1, Qk2, Qm1, Qm2 = kp["Qk1"], kp["Qk2"], kp["Qm1"], kp["Qm2"]
        X1 = kp["X1"]
        o["range_routine"] = z["text"]
        o["Lh1_uncorrected"] = kp["Lh1"]
    else:
        fn = {0: limits.fixed, 1: limits.simple, 2: limits.cantilever}[support]
        lim = fn(p)
        minimum = lim["MinPosition"]
        for i in (1, 2):
            windows[i] = [lim.get(f"win{i}_flag", 0), lim.get(f"win{i}_from", 0.0),
                          lim.get(f"win{i}_to", 0.0)]
        o["W"], o["WCase"] = lim["W"], lim["WCase"]
        Qk, Qm, X1 = lim.get("Qk", 0.0), lim.get("Qm", 0.0), lim.get("X1", 0.0)
        o["Lh1_uncorrected"] = lim["補正しないLh1"]
        raw_to_1 = lim.get("win1_raw_to", 0.0)

    # Plastic-zone move (support mode 0), code merge, joint offsets (none here).
    P = Lp + 1
    moved = False
    if support == 0:
        if (flag_a or flag_b) and P > 0 + minimum:
            minimum, moved = P, True
        if routine_code != 0 and (code == 0 or NG_KIND.get(code) != "NG"):
            code = routine_code
    m1 = m2 = minimum
    if gate and (flag_a or flag_b):
        for k in (1, 2, 3):
            if windows[k][0] == 1 and windows[k][1] < P:
                windows[k][1] = P
                if windows[k][1] > windows[k][2]:
                    windows[k][0] = 0
        if windows[1][0] != 1 and windows[2][0] == 1:
            windows[1] = [1, windows[2][1], windows[2][2]]
            windows[2][0] = 0

    # Design forces.
    fp = {"L0": L0, "Lh": Lh, "W": o["W"], "Qk": Qk, "Qm": Qm, "Qk1": Qk1, "Qk2": Qk2,
          "Qm1": Qm1, "Qm2": Qm2, "Mue": q["Mue"], "mode": support, "ultimate": 1}
    f = (hole_forces.hole_force_katapin(fp) if gate and support in (0, 1)
         else hole_forces.hole_force(fp))

    # Range text (no joints, no end parts, zone rule kept).
    def closed(k):
        return text(windows[k][1]) + "～" + text(windows[k][2])
    w1, w2, w3 = (windows[k][0] == 1 for k in (1, 2, 3))
    rng = ""
    if gate:
        if w1 and not w2:
            rng = closed(1)
        elif w1 and w2 and not w3:
            rng = closed(1) + " or " + closed(2)
        elif w1 and w2 and w3:
            rng = closed(1) + " or " + closed(2) + " or " + closed(3)
    elif support == 0:
        if w1 and not w2:
            rng = closed(1)
            if m1 > windows[1][2]:
                rng += " or " + text(m1) + "～"
        elif w2 and not w1:
            windows[2][1] = max(windows[2][1], m1)
            rng = text(windows[2][1]) + "～"
            windows[1] = [1, windows[2][1], windows[2][2]]
            windows[2][0] = 0
            if m1 < windows[1][1]:
                m1 = m2 = windows[1][1]
        elif w1 and w2:
            if not (flag_a or flag_b) or windows[1][1] <= m1 < windows[1][2]:
                if flag_a or flag_b:
                    windows[1][1] = m1
                rng = closed(1) + " or " + text(windows[2][1]) + "～"
            else:
                windows[2][1] = max(windows[2][1], m1)
                rng = text(windows[2][1]) + "～"
                windows[1] = [1, windows[2][1], windows[2][2]]
                windows[2][0] = 0
                if m1 < windows[1][1]:
                    m1 = m2 = windows[1][1]
        else:
            if g.round_up(L0 / 2) == m1:
                rng = "-"
                if code in (0, 5, 9):
                    code = 17
            else:
                rng = text(m1) + "～"
    elif support == 1:
        if w1 and not w2:
            if L0 / 2 == raw_to_1:
                rng = text(windows[1][1]) + "～"
            else:
                rng = closed(1)
                if m1 > windows[1][2]:
                    rng += " or " + text(m1) + "～"
        elif w1 and w2:
            rng = closed(1) + " or " + text(windows[2][1]) + "～"
        else:
            rng, code = text(m1) + "～", 13
    elif support == 2:
        rng = closed(1) if w1 else text(m1) + "～"

    # The five checks.
    curve = q["calc_method"] != 1
    n = q["n"]
    cap = {k: q[k] / 1e6 for k in ("Malh", "Malhf", "Mash", "Mashf", "Muh", "Muhf")}
    cap.update({k: q[k] / 1000 for k in ("Qalh", "Qash", "Quh")})
    governs = kind == 0 and support == 0
    okl, mdl_right = mq(1, curve, f["Mdlh"], f["Qdlh"], cap["Malh"], cap["Malhf"], cap["Qalh"], n)

    def pair(kind_, m1_, q1_, m2_, q2_, Mp, M0, Qu):
        nonlocal code
        ok1, r1 = mq(kind_, curve, m1_, q1_, Mp, M0, Qu, n)
        ok2, r2 = mq(kind_, curve, m2_, q2_, Mp, M0, Qu, n)
        if governs and (not ok1 or not ok2) and code == 0:
            code = 9
        return r1, r2, (2 if ok1 and not ok2 else 1)
    ms1, ms2, sgov = pair(2, f["Mdsh1"], f["Qdsh1"], f["Mdsh2"], f["Qdsh2"], cap["Mash"],
                          cap["Mashf"], cap["Qash"])
    mu1, mu2, ugov = pair(3, f["Mduh1"], f["Qduh1"], f["Mduh2"], f["Qduh2"], cap["Muh"],
                          cap["Muhf"], cap["Quh"])

    def ratio(a, b):
        return a / b if b != 0 else 0.0

    # Final code and the code beside it.
    second = 0
    kind_name = NG_KIND.get(code, "NG")
    if code != 0:
        if kind_name == "Lh_NG":
            second = 5 if geo["flag_ecc"] else (14 if geo["flag_wt"] else 0)
        elif kind_name == "幅厚比NG" and geo["flag_ecc"]:
            code, second = 5, 14
        elif kind_name == "e_NG" and geo["flag_wt"]:
            second = 14

    o.update({
        "code": code, "second_code": second, "MinPosition": m1, "SecondMinPosition": m2,
        "EccentricityLimit": g.int_part(geo["eMax"]), "EndLimit": end_limit, "WebRank": rank,
        "Lp": Lp, "Lp(W算出時)": LpW, "Lh_Real": lh_real, "moved": int(moved),
        "RangeText": rng, "X1": X1,
        "win1_flag": windows[1][0], "win1_from": windows[1][1], "win1_to": windows[1][2],
        "win2_flag": windows[2][0], "win2_from": windows[2][1], "win2_to": windows[2][2],
        "win3_flag": windows[3][0], "win3_from": windows[3][1], "win3_to": windows[3][2],
        "Mdl": f["Mdlh"], "Qdl": f["Qdlh"], "Mdl_Right": mdl_right,
        "Mds_Right1": ms1, "Mds_Right2": ms2, "Mdu_Right1": mu1, "Mdu_Right2": mu2,
        "Mds": f["Mdsh%d" % sgov], "Qds": f["Qdsh%d" % sgov],
        "Mdu": f["Mduh%d" % ugov], "Qdu": f["Qduh%d" % ugov],
        "RatioMl": ratio(f["Mdlh"], mdl_right), "RatioQl": ratio(f["Qdlh"], cap["Qalh"]),
        "RatioMs1": ratio(f["Mdsh1"], ms1), "RatioQs1": ratio(f["Qdsh1"], cap["Qash"]),
        "RatioMu2": ratio(f["Mduh2"], mu2), "RatioQu2": ratio(f["Qduh2"], cap["Quh"]),
        "Malh": cap["Malh"], "Quh": cap["Quh"], "Mue": q["Mue"] / 1e6,
        # 172 lines, one per set window, and the one-pin text when there is one.
        "trace_lines": 172 + sum(1 for k in (1, 2, 3) if windows[k][0] == 1)
        + (1 if o.get("range_routine") else 0),
    })
    return o


S600 = "600*200*11*17"
ROWS = [
    opening("fixed_100R", "100R in a 600*200*11*17 girder of grade 400, span 10000, Lh 1000, "
            "hole level -300", ring="100R", size=S600),
    opening("simple_100R", "as fixed_100R, simply supported", ring="100R", size=S600, support=1),
    opening("cantilever_100R", "100R, cantilever of 3000, Lh 800, loaded width 9000", ring="100R",
            size=S600, kind=2, support=2, span=3000.0, Lh=800.0, load_width=9000.0),
    opening("onepin_100R", "100R, one pin (method 26, pinned side 1), span 8000, Lh 2000",
            ring="100R", size=S600, span=8000.0, Lh=2000.0, one_pin_side=1, kata_pin_mode=26),
    opening("src_200B", "SRC girder 400*200*8*13 of grade 490 with 200B, RC depth 900, span 7200, "
            "Lh 1500, hole at mid-depth", ring="200B", size="400*200*8*13", fgrade=2, src=1,
            rc=900.0, span=7200.0, Lh=1500.0, level=-200.0),
    opening("method1_200J", "200J (calculation method 1) in 400*200*8*13 of grade 490, span 6000, "
            "Lh 1200, hole at mid-depth", ring="200J", size="400*200*8*13", fgrade=2,
            span=6000.0, Lh=1200.0, level=-200.0),
]

COLUMNS = ["case", "note", "edition", "ring", "section", "fgrade", "span", "L0", "Lh", "HoleLevel",
           "kind", "support", "one_pin_side", "kata_pin_mode", "IsSRC", "RC", "LoadWidthIn",
           "code", "second_code", "MinPosition", "SecondMinPosition", "EccentricityLimit",
           "EndLimit", "WebRank", "Lp", "Lp(W算出時)", "Lh_Real", "moved", "W", "WCase", "X1",
           "RangeText", "win1_flag", "win1_from", "win1_to", "win2_flag", "win2_from", "win2_to",
           "win3_flag", "win3_from", "win3_to", "Mdl", "Qdl", "Mdl_Right", "Mds_Right1",
           "Mds_Right2", "Mdu_Right1", "Mdu_Right2", "Mds", "Qds", "Mdu", "Qdu", "RatioMl",
           "RatioQl", "RatioMs1", "RatioQs1", "RatioMu2", "RatioQu2", "Malh", "Quh", "Mue",
           "trace_lines"]

if __name__ == "__main__":
    for r in ROWS:
        print(r["case"], r["code"], r["RangeText"], r["MinPosition"], r["W"])
    g.write_csv("core_check.csv", COLUMNS, ROWS)
    g.report_warnings()
