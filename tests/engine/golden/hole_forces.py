"""Golden values of Calc_HoleForce and Calc_HoleForce_KataPin: the ten design
forces at the opening.

Run: python3 hole_forces.py   (writes hole_forces.csv)
Inputs in mm, N/mm, N and N·mm; outputs in kN·m and kN.
"""

import sys

sys.dont_write_bytecode = True  # keep the folder free of caches

import golden_lib as g
import limits

NAMES = ["Mdlh", "Qdlh", "Mdsh1", "Qdsh1", "Mdsh2", "Qdsh2", "Mduh1", "Qduh1", "Mduh2", "Qduh2"]


def hole_force(p):
    """Calc_HoleForce (fixed-end short-term and ultimate formulas for every mode)."""
    o = {k: 0.0 for k in NAMES}
    o["Mdl_Right"] = 0.0
    L0, Lh, W, Qk, Qm, Mue = p["L0"], p["Lh"], p["W"], p["Qk"], p["Qm"], p["Mue"]
    mode = p["mode"]
    if mode == 0:
        M = W / 2 * (L0 * Lh - Lh ** 2) - W * L0 ** 2 / 12
        o["Mdlh"] = abs(M) / 1000000
        o["Qdlh"] = abs((L0 / 2 - Lh) * W) / 1000
    elif mode == 1:
        o["Mdlh"] = abs(Lh * W / 2 * (L0 - Lh) / 1000000)
        o["Qdlh"] = abs((L0 / 2 - Lh) * W) / 1000
    elif mode == 2:
        o["Mdlh"] = (L0 - Lh) ** 2 * W / 2 / 1000000
        o["Qdlh"] = (L0 - Lh) * W / 1000

    def st_m(x):
        return abs(-Qk * (L0 / 2 - x) + W / 2 * (L0 * x - x ** 2) - W * L0 ** 2 / 12)

    def st_q(x):
        return abs(W * (L0 / 2 - x) + Qk)

    def ul_m(x):
        return abs((W * x / 2 - Qm) * (L0 - x) - Mue)

    def ul_q(x):
        return abs(W * (L0 / 2 - x) + Qm)

    o["Mdsh1"], o["Qdsh1"] = st_m(Lh) / 1000000, st_q(Lh) / 1000
    o["Mdsh2"], o["Qdsh2"] = st_m(L0 - Lh) / 1000000, st_q(L0 - Lh) / 1000
    if p["ultimate"] == 1:
        o["Mduh1"], o["Qduh1"] = ul_m(Lh) / 1000000, ul_q(Lh) / 1000
        o["Mduh2"], o["Qduh2"] = ul_m(L0 - Lh) / 1000000, ul_q(L0 - Lh) / 1000
    return o


def hole_force_katapin(p):
    """Calc_HoleForce_KataPin (fixed at x = 0, pinned at L0)."""
    o = {k: 0.0 for k in NAMES}
    o["Mdl_Right"] = 0.0
    L0, Lh, W = p["L0"], p["Lh"], p["W"]
    if p["mode"] in (0, 1):
        M = W / 2 * (5 / 4 * L0 * Lh - Lh ** 2) - W * L0 ** 2 / 8
        o["Mdlh"] = abs(M) / 1000000
        o["Qdlh"] = abs((5 / 8 * L0 - Lh) * W) / 1000

    def kp_m(x, q):
        return abs(-q * (L0 - x) + W / 2 * (5 / 4 * L0 * x - x ** 2) - W * L0 ** 2 / 8)

    def kp_q(x, q):
        return abs((5 / 8 * L0 - x) * W + q)

    o["Mdsh1"], o["Qdsh1"] = kp_m(Lh, p["Qk1"]) / 1000000, kp_q(Lh, p["Qk1"]) / 1000
    o["Mdsh2"], o["Qdsh2"] = kp_m(Lh, p["Qk2"]) / 1000000, kp_q(Lh, p["Qk2"]) / 1000
    if p["ultimate"] == 1:
        o["Mduh1"], o["Qduh1"] = kp_m(Lh, p["Qm1"]) / 1000000, kp_q(Lh, p["Qm1"]) / 1000
        o["Mduh2"], o["Qduh2"] = kp_m(Lh, p["Qm2"]) / 1000000, kp_q(Lh, p["Qm2"]) / 1000
    return o


# End shears and load of two fixed-end rows of limits_fixed.csv, so that the
# forces belong to a real placement-limit run.
SRC_ROWS = {r["case"]: r for r in limits.FIXED}


def row(case, note, routine, mode, Lh, ultimate=1, src="f_m2_lt_windows", **over):
    s = SRC_ROWS[src]
    p = {"case": case, "note": note, "routine": routine, "mode": mode, "ultimate": ultimate,
         "source": src, "L0": s["L0"], "Lh": Lh, "W": s["W"], "Qk": s["Qk"], "Qm": s["Qm"],
         "Mue": s["Mue"], "Qk1": 0.0, "Qk2": 0.0, "Qm1": 0.0, "Qm2": 0.0}
    p.update(over)
    fn = hole_force if routine == "HoleForce" else hole_force_katapin
    p.update(fn(p))
    return p


# One-pin end shears (N) of the two loading directions; made-up but of the
# size a 6 m one-pin beam under 35.5 N/mm gives.
KP = dict(src="f_given_w", Qk1=61500.0, Qk2=-47200.0, Qm1=93300.0, Qm2=-71800.0)

ROWS = [
    row("m0_near_end", "fixed ends, 300 from the end", "HoleForce", 0, 300.0),
    row("m0_quarter", "fixed ends, 1500", "HoleForce", 0, 1500.0),
    row("m0_mid", "fixed ends at L0/2: Qdlh 0, Mdlh W L0²/24", "HoleForce", 0, 3000.0),
    row("m0_quarter_no_ult", "as m0_quarter, ultimate switch 0", "HoleForce", 0, 1500.0,
        ultimate=0),
    row("m0_m1_case", "fixed ends, 1500, loads of the method-1 windows row", "HoleForce", 0,
        1500.0, src="f_m1_windows"),
    row("m1_quarter", "simply supported, 1500", "HoleForce", 1, 1500.0),
    row("m1_mid", "simply supported at L0/2", "HoleForce", 1, 3000.0, ultimate=0),
    row("m2_root", "cantilever, 500 from the support", "HoleForce", 2, 500.0),
    row("m2_tip", "cantilever at the free end: long-term 0", "HoleForce", 2, 6000.0),
    row("m2_beyond", "cantilever past the free end: negative long-term shear", "HoleForce", 2,
        6200.0, ultimate=0),
    row("m3_other", "mode 3: no long-term forces, short-term and ultimate computed",
        "HoleForce", 3, 1500.0),
    row("kp_m0", "one pin, fixed-end mode, 1200", "HoleForce_KataPin", 0, 1200.0, **KP),
    row("kp_m0_far", "one pin, fixed-end mode, 4500 (near the pin)", "HoleForce_KataPin", 0,
        4500.0, **KP),
    row("kp_m1_no_ult", "one pin, mode 1, 2000, ultimate switch 0", "HoleForce_KataPin", 1,
        2000.0, ultimate=0, **KP),
    row("kp_m2", "one pin routine with mode 2: no long-term forces", "HoleForce_KataPin", 2,
        1500.0, **KP),
]

COLUMNS = (["case", "note", "routine", "mode", "ultimate", "source", "L0", "Lh", "W", "Qk", "Qm",
            "Mue", "Qk1", "Qk2", "Qm1", "Qm2"] + NAMES + ["Mdl_Right"])

if __name__ == "__main__":
    g.write_csv("hole_forces.csv", COLUMNS, ROWS)
