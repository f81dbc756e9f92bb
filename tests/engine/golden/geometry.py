"""Golden values of Chk_SleeveGeometry: the code of the geometry validation of
an opening and its ring, the eccentricity limits and the four flags.

Run: python3 geometry.py   (writes geometry.csv)
"""

import sys

sys.dont_write_bytecode = True  # keep the folder free of caches

import golden_lib as g

def validate(q):
    """Chk_SleeveGeometry on the module quantities of one row."""
    o = {"code": 0, "step": 18, "e1": 0.0, "e2": 0.0, "e3": 0.0, "eMax": 0.0,
         "eHole": 0.0, "flag_pz": False, "flag_pz_rank": False, "flag_ecc": False,
         "flag_wt": False, "PClearance": 0.0}
    src = q["IsSRC"] != 0
    steel = not src
    ed17 = q["edition"] >= 17
    axial = q["AxialPL"] == 1 or q["AxialVQ"] == 1
    group, method = q["type_group"], q["calc_method"]
    B, D, tf, tw, h, r = q["B"], q["D"], q["tf"], q["tw"], q["h"], q["r"]
    d = q["d"]
    pz = q["pz_considered"]
    rank, wr = q["rank"], q["WebRatio"]

    def done(code, step):
        o["code"], o["step"] = code, step
        return o

    # 1 to 3
    if src and axial and 8 <= q["type_code"] <= 15:
        return done(24, 1)
    if 0 in (B, D, tf, tw, h):
        return done(1, 2)
    if src and q["bF"] not in (235.0, 325.0):
        return done(25, 3)
    # 4 eccentricity limits
    if group == 4:
        c = 25 if B <= 125 else 30 if B <= 400 else 40 if B <= 600 else 70
        x = g.max_of8(c, 2 * q["w2"] + r, 0, 0, 0, 0, 0, 0)
        e1 = D / 2 - (x + tf) - q["d6"] / 2
        o["PClearance"] = float(x)
    elif group == 1:
        e1 = D / 2 - (r + tf + q["d3"] / 2 + 5)
    elif ed17:
        if group == 2:
            e1 = D / 2 - (q["sp_d"] / 2 + tf + 25 + q["sp_S1"] + 2 * q["sp_w1"])
        else:
            e1 = D / 2 - (q["d3"] / 2 + tf + 25 + q["sp_S1"] + 2 * q["sp_w1"])
    else:
        if group == 2:
            e1 = D / 2 - (r + tf + q["sp_d"] / 2 + q["sp_S1"] + 5 + 30)
        else:
            e1 = D / 2 - (r + tf + q["d3"] / 2 + q["sp_S1"] + 5 + 25)
    o["e1"] = e1 = g.int_part(e1)
    o["e2"] = e2 = max(0.0, g.int_part((2 * D / 3 - d) / 2))
    if src:
        o["e3"] = e3 = q["RC_ends"] / 2 - d / 2 - 180
        o["eMax"] = min(e1, e2, e3)
    elif q["extra_option"] == 1 or (q["check_option"] == 0 and q["support_mode"] == 0
                                    and pz and q["Lh_Real"] <= q["Lp"]):
        o["eMax"] = min(e1, e2)
    else:
        o["eMax"] = e1
    # 5 depth
    if q["depth_check"] == 1:
        if D > (1200 if src else 2400):
            return done(2, 5)
        if B != 0 and D / B > 8:
            return done(21, 5)
        if src and q["RC_hole"] != 0 and D / q["RC_hole"] < 0.37:
            return done(22, 5)
    # 6 taper
    if q["taper"] == 1:
        return done(23, 6)
    # 7 web width-thickness
    code = 0
    if src:
        if wr > 95:
            code, o["step"] = 14, 7
            o["flag_wt"] = True
            if rank == 4:
                return done(14, 7)
    elif wr > 95:
        code, o["step"] = 14, 7
        o["flag_wt"] = True
        if pz and q["support_mode"] == 0:
            wt = q["web_wt_check"] == 1
            if ((q["Lh_Real"] <= q["Lp"] and (axial or (wt and group == 2) or (wt and rank >= 3)))
                    or (q["Lh_Real"] > q["Lp"] and axial)):
                o["flag_pz"] = True
        if rank == 4:
            return done(14, 7)
    elif pz and q["support_mode"] == 0:
        if q["Lh_Real"] <= q["Lp"] and axial:
            if q["Lp"] <= q["L"]:
                code, o["step"] = 9, 7
                o["flag_pz"] = True
        elif q["Lh_Real"] <= q["Lp"] and q["web_wt_check"] == 1:
            if group == 2 or rank >= 3:
                code, o["step"] = 9, 7
                o["flag_pz"] = True
        elif q["Lh_Real"] > q["Lp"] and axial:
            o["flag_pz"] = True
    # 8 axial force against a quarter of the squash loads
    if ed17 and steel and axial:
        for ny in (q["Ny_centre"], q["Ny_start"], q["Ny_finish"]):
            if abs(q["AxialForce"]) > g.round_cy(ny / 4, 1, 0):
                return done(27, 8)
    # 9 diameter
    if src:
        if 0.7 * D < d or 0.4 * q["RC_hole"] < d:
            return done(3, 9)
        if pz and 0.28 * q["RC_hole"] < d:
            o["flag_pz"] = True
    else:
        if 2 * D / 3 < d:
            return done(3, 9)
        limit = 0.5 * D if axial else q["MaxRatio"] * D
        if limit > q["MaxDiameter"]:
            limit = q["MaxDiameter"]
        if d > limit:
            return done(3, 9)
        if (pz and q["support_mode"] == 0 and q["web_wt_check"] == 1
                and not q["between_joints"] and rank >= 3):
            o["flag_pz_rank"] = True
    # 10 web thickness against the ring
    if method == 1:
        if q["bs"] - q["bsf"] < tw:
            return done(4, 10)
    else:
        if group in (2, 4):
            tmax = 32.0
        elif q["db_format"] == 1:
            tmax = min(3.5 * q["a"], 32.0)
        else:
            tmax = min(3 * q["a"], 25.0)
        if q["a"] > tw or tw > tmax:
            return done(4, 10)
    # 11, 12, 13
    if q["L0"] == 0:
        return done(6, 11)
    if o["eMax"] < 0:
        return done(15, 12)
    E = q["HoleLevel"]
    if E > 0:
        o["flag_ecc"] = True
        return done(5, 13)
    # 14 eccentricity of the hole centre
    Ed = g.round_ex(E, 1, 1) if D / 2 - abs(E) > 0 else g.round_ex(E, 1, 2)
    o["eHole"] = abs(D / 2 - abs(Ed))
    if o["eHole"] > o["eMax"]:
        if ed17 and steel and axial and rank >= 3:
            return done(29, 14)
        o["flag_ecc"] = True
        return done(5, 14)
    # 15 to 17
    if steel and pz and rank >= 3 and q["L"] / 2 <= q["Lp"] and q["one_pin_side"] == 0:
        return done(19, 15)
    if ed17 and steel and axial and rank >= 3:
        return done(29, 16)
    if q["MinHoleCheck"] and d <= q["MinHoleRatio"] * D and d <= q["MinHoleDiameter"]:
        return done(28, 17)
    o["code"] = code
    return o


def row(case, note, ring="200R", size="400*200*8*13", fgrade=2, wgrade=None, **over):
    """A row: the default opening is a 200 mm hole at mid-depth of a steel
    400*200*8*13 girder of span 6000, edition 17, nothing switched on."""
    sec = g.section(size, fgrade, wgrade)
    q = {"case": case, "note": note, "edition": 17, "IsSRC": 0, "section": size}
    q.update(g.ring_quantities(ring))
    q["B"], q["D"], q["tw"], q["tf"] = sec["B"], sec["H"], sec["tw"], sec["tf"]
    q["r"] = g.section_r(sec)
    q["bF"] = g.material(sec["fgrade"])[1]
    ny = g.calc_ny(sec)
    q.update({"L": 6000.0, "L0": 6000.0, "Lh_Real": 1500.0, "Lp": 800.0,
              "HoleLevel": -sec["H"] / 2, "between_joints": 0, "taper": 0,
              "pz_considered": 0, "support_mode": 0, "extra_option": 0, "one_pin_side": 0,
              "AxialPL": 0, "AxialVQ": 0, "AxialForce": 0.0,
              "Ny_centre": ny, "Ny_start": ny, "Ny_finish": ny,
              "depth_check": 0, "web_wt_check": 0, "MaxRatio": 2 / 3, "MaxDiameter": 700.0,
              "MinHoleCheck": 0, "MinHoleRatio": 1 / 3, "MinHoleDiameter": 0.0,
              "RC_ends": 0.0, "RC_hole": 0.0, "db_format": 1, "check_option": 0})
    q.update(over)
    # Derived after the overrides, as the core derives them.
    q["h"] = q["D"] - 2 * q["tf"]
    q["rank"], q["WebRatio"] = g.web_rank(q["D"], q["tw"], q["tf"], q["bF"])
    if "rank" in over:
        q["rank"] = over["rank"]
    q.update(validate(q))
    return q


RANK3 = "600*200*10*16"     # built-up, F 325: width-thickness 56.8, rank 3
THIN = "1000*200*9*16"      # built-up: width-thickness 107.6, above 95, rank 4

ROWS = [
    row("valid_R200", "R200 at mid-depth: e1 26, e2 33, eHole 0"),
    row("s1_src_axial_ring8to15", "SRC with axial option and a type 9 ring", IsSRC=1, AxialPL=1,
        RC_ends=800.0, RC_hole=800.0),
    row("s1_src_axial_oldring", "SRC with axial option and a type 1 ring passes step 1",
        ring="200J", IsSRC=1, AxialPL=1, RC_ends=800.0, RC_hole=800.0),
    row("s2_zero_B", "B = 0", B=0.0),
    row("s3_src_grade355", "SRC with flange F 355", fgrade=7, IsSRC=1, RC_ends=800.0,
        RC_hole=800.0),
    row("s4_P_B400", "P200, B 200: c 30, x = max(30, 2 w2 + r = 29)", ring="P200"),
    row("s4_P_B600", "P200 on built-up 700*600*12*25: c 40", ring="P200", size="700*600*12*25"),
    row("s4_P_B601", "P200 on built-up 700*601*12*25: c 70", ring="P200", size="700*601*12*25"),
    row("s4_S_17", "200S, edition 17", ring="200S"),
    row("s4_S_16", "200S, edition 16", ring="200S", edition=16),
    row("s4_RS_17", "200R+S on 500*200*10*16, edition 17", ring="200R+S", size="500*200*10*16"),
    row("s4_RS_16", "200R+S on 500*200*10*16, edition 16", ring="200R+S", size="500*200*10*16",
        edition=16),
    row("s4_extra_option", "range-table run: eMax = min(e1, e2)", ring="100R", extra_option=1),
    row("s4_pz_end", "plastic zone considered, hole inside Lp: eMax = min(e1, e2)", ring="100R",
        pz_considered=1, Lh_Real=700.0),
    row("s4_pz_end_checkopt", "as s4_pz_end with check option 1: eMax = e1", ring="100R",
        pz_considered=1, Lh_Real=700.0, check_option=1),
    row("s4_src_e3", "SRC: e3 from the RC depth of the ends", ring="100R", IsSRC=1,
        RC_ends=700.0, RC_hole=700.0),
    row("s5_depth_steel", "depth check, steel D 2450", size="2450*400*16*25", depth_check=1),
    row("s5_depth_src", "depth check, SRC D 1250", size="1250*400*16*25", IsSRC=1,
        depth_check=1, RC_ends=2000.0, RC_hole=2000.0),
    row("s5_D_over_B", "depth check, D/B 8.5", size="850*100*12*16", depth_check=1),
    row("s5_src_rc_ratio", "depth check, SRC D / RC depth 0.333", IsSRC=1, depth_check=1,
        RC_ends=1200.0, RC_hole=1200.0),
    row("s5_off", "as s5_depth_steel without the depth check", size="2450*400*16*25"),
    row("s6_taper", "tapered part", taper=1),
    row("s7_wt_rank4", "width-thickness 107.6 (rank 4): ends with 14", ring="250R", size=THIN),
    row("s7_wt_rank4_pz", "as s7_wt_rank4, plastic zone, hole in Lp, axial PL: flag",
        ring="250R", size=THIN, pz_considered=1, Lh_Real=700.0, AxialPL=1, AxialForce=10.0),
    row("s7_src_wt", "SRC, width-thickness above 95", ring="250R", size=THIN, IsSRC=1,
        RC_ends=1500.0, RC_hole=1500.0),
    row("s7_code9_axial", "plastic zone, hole in Lp, axial PL: code 9 kept", ring="100R",
        pz_considered=1, Lh_Real=700.0, AxialPL=1, AxialForce=100.0),
    row("s7_code9_rank3", "plastic zone, hole in Lp, rank 3 with the web rule: code 9 kept",
        size=RANK3, pz_considered=1, Lh_Real=700.0, web_wt_check=1, L=8000.0, L0=8000.0),
    row("s7_code9_S", "plastic zone, hole in Lp, 200S with the web rule: code 9 kept",
        ring="200S", pz_considered=1, Lh_Real=700.0, web_wt_check=1),
    row("s7_flag_only", "plastic zone, hole beyond Lp, axial: flag only, code 0",
        pz_considered=1, Lh_Real=1500.0, AxialPL=1, AxialForce=100.0),
    row("s8_axial_27", "edition 17, axial PL, N 700 above Ny/4 665.6", AxialPL=1,
        AxialForce=700.0),
    row("s8_axial_start", "only the start-part squash load is exceeded", AxialVQ=1,
        AxialForce=-600.0, Ny_start=2000.0),
    row("s8_axial_16", "as s8_axial_27 in edition 16: no axial-force step", AxialPL=1,
        AxialForce=700.0, edition=16),
    row("s9_over_2D3", "300R on D 400: d above 2D/3", ring="300R"),
    row("s9_maxratio", "d/D 0.625 above a largest ratio of 0.5", ring="250R", MaxRatio=0.5),
    row("s9_maxdia", "d 200 above a largest diameter of 150", MaxDiameter=150.0),
    row("s9_axial_half", "axial option: limit 0.5 D", ring="250R", size="450*200*9*14",
        AxialVQ=1, AxialForce=10.0),
    row("s9_src_rc", "SRC, 0.4 x RC depth 180 below d", IsSRC=1, RC_ends=800.0,
        RC_hole=450.0),
    row("s9_src_pzflag", "SRC, 0.28 x RC depth below d: plastic-zone flag", IsSRC=1,
        pz_considered=1, RC_ends=800.0, RC_hole=700.0),
    row("s9_rank_flag", "rank 3 outside Lp with the web rule: rank flag", size=RANK3,
        pz_considered=1, web_wt_check=1, L=8000.0, L0=8000.0),
    row("s9_rank_flag_joints", "as s9_rank_flag between joints: no flag", size=RANK3,
        pz_considered=1, web_wt_check=1, between_joints=1, L=8000.0, L0=8000.0),
    row("s10_web_thin", "web 4.5 below a 5.5", size="400*200*4.5*13"),
    row("s10_web_thick", "web 20 above min(3.5 a, 32) = 19.25", size="400*200*20*13"),
    row("s10_web_fmt2", "web 17 above min(3 a, 25) = 16.5 of format 2", size="400*200*17*13",
        db_format=2),
    row("s10_web_fmt1", "as s10_web_fmt2 with format 1: fits", size="400*200*17*13"),
    row("s10_method1", "200J: bs - T = 19 below the web 20", ring="200J", size="400*200*20*13"),
    row("s10_P_32", "P200 takes a web of 32", ring="P200", size="500*200*32*16"),
    row("s10_P_33", "P200 refuses a web of 33", ring="P200", size="500*200*33*16"),
    row("s11_L0_zero", "L0 = 0", L0=0.0),
    row("s12_R250", "250R on 400*200*8*13: e1 -5", ring="250R"),
    row("s12_src_e3", "SRC with a small RC depth: e3 negative", IsSRC=1, RC_ends=500.0,
        RC_hole=800.0),
    row("s13_above_top", "hole centre above the beam top", HoleLevel=10.0),
    row("s14_ecc_trunc", "E -173.96 truncated to -173.9: eHole 26.1 above 26", HoleLevel=-173.96),
    row("s14_ecc_ok", "E -174: eHole 26 not above 26", HoleLevel=-174.0),
    row("s14_ecc_away", "E -226.05 beyond mid-depth, away from zero -226.1: eHole 26.1",
        HoleLevel=-226.05),
    row("s14_ecc_away_ok", "E -226.0: eHole 26", HoleLevel=-226.0),
    row("s14_ecc_29", "edition 17, axial, rank 3, eccentric: code 29", size=RANK3,
        HoleLevel=-150.0, AxialVQ=1, AxialForce=10.0),
    row("s14_ecc_29_16", "as s14_ecc_29 in edition 16: code 5", size=RANK3,
        HoleLevel=-150.0, AxialVQ=1, AxialForce=10.0, edition=16),
    row("s15_rank3_span", "rank 3, plastic zone, L/2 within Lp: code 19", size=RANK3,
        pz_considered=1, L=1500.0, L0=1500.0, Lh_Real=760.0, Lp=800.0),
    row("s15_one_pin", "as s15_rank3_span with a one-pin side", size=RANK3,
        pz_considered=1, L=1500.0, L0=1500.0, Lh_Real=760.0, Lp=800.0, one_pin_side=1),
    row("s16_axial_rank3", "edition 17, axial, rank 3: code 29", size=RANK3, AxialVQ=1,
        AxialForce=10.0),
    row("s16_axial_rank3_16", "as s16_axial_rank3 in edition 16", size=RANK3, AxialVQ=1,
        AxialForce=10.0, edition=16),
    row("s17_min_hole", "minimum-hole setting: 100 <= 400/3 and <= 200", ring="100R",
        MinHoleCheck=1, MinHoleDiameter=200.0),
    row("s17_min_hole_dia", "minimum-hole setting, d above its diameter", ring="100R",
        MinHoleCheck=1, MinHoleDiameter=90.0),
]

COLUMNS = ["case", "note", "edition", "IsSRC", "ring", "type_code", "calc_method", "type_group",
           "section", "B", "D", "tf", "tw", "h", "r", "bF", "rank", "WebRatio",
           "d", "d3", "d6", "w2", "bs", "bsf", "a", "sp_d", "sp_S1", "sp_w1",
           "L", "L0", "Lh_Real", "Lp", "HoleLevel", "between_joints", "taper",
           "pz_considered", "support_mode", "extra_option", "one_pin_side",
           "AxialPL", "AxialVQ", "AxialForce", "Ny_centre", "Ny_start", "Ny_finish",
           "depth_check", "web_wt_check", "MaxRatio", "MaxDiameter",
           "MinHoleCheck", "MinHoleRatio", "MinHoleDiameter", "RC_ends", "RC_hole",
           "db_format", "check_option",
           "code", "step", "e1", "e2", "e3", "eMax", "eHole",
           "flag_pz", "flag_pz_rank", "flag_ecc", "flag_wt", "PClearance"]

if __name__ == "__main__":
    g.write_csv("geometry.csv", COLUMNS, ROWS)
