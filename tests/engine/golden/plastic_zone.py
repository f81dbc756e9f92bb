"""Golden values of the plastic zone length Lp at the opening and Lp(W算出時)
for the load search, as the core check prepares them, with Round_PlasticZone.

Run: python3 plastic_zone.py   (writes plastic_zone.csv)
"""

import sys

sys.dont_write_bytecode = True  # keep the folder free of caches

import golden_lib as g

def plastic_zone(p):
    L, L0, De, Dw, rc = p["L"], p["L0"], p["De"], p["Dw"], p["RC_ends"]
    if p["edition"] >= 17:
        if p["IsSRC"] != 0:
            lp, lpw = max(0.1 * L, 2 * rc), max(0.1 * L0, 2 * rc)
        elif p["PlasticZoneGiven"] == 1:
            lp = max(L * p["PlasticZone_L0"], De * p["PlasticZone_D"], p["PlasticZoneValue"])
            lpw = max(L0 * p["PlasticZone_L0"], Dw * p["PlasticZone_D"], p["PlasticZoneValue"])
        else:
            lp = max(0.1 * L, De) if L / De <= 6 else max(0.1 * L, 2 * De)
            lpw = max(0.1 * L0, Dw) if L0 / Dw <= 6 else max(0.1 * L0, 2 * Dw)
    elif p["IsSRC"] != 0:
        lp = lpw = max(0.1 * L, 2 * rc)
    else:
        lp, lpw = max(0.1 * L, 2 * De), max(0.1 * L, 2 * Dw)
    return {"Lp_raw": lp, "LpW_raw": lpw, "Lp": g.round_plastic_zone(lp),
            "Lp(W算出時)": g.round_plastic_zone(lpw)}


def row(case, note, **over):
    p = {"case": case, "note": note, "edition": 17, "IsSRC": 0, "PlasticZoneGiven": 0,
         "PlasticZone_D": 2.0, "PlasticZone_L0": 0.1, "PlasticZoneValue": 0.0,
         "L": 6000.0, "L0": 6000.0, "De": 400.0, "Dw": 400.0, "RC_ends": 0.0}
    p.update(over)
    p.update(plastic_zone(p))
    return p


ROWS = [
    row("st17_short", "L/De = 6: max(0.1 L, De)", L=2400.0, L0=2400.0),
    row("st17_long", "L/De above 6: max(0.1 L, 2 De)"),
    row("st17_L0_Dw", "span and joints differ: L0 and Dw for the load search",
        L=7300.0, L0=2800.0, De=404.0, Dw=500.0),
    row("st17_round", "0.1 L = 1234.42: one decimal away from zero (1234.5), then 1235",
        L=12344.2, L0=12344.2),
    row("st17_given", "given: max(0.1 L, 2 De, 0)", PlasticZoneGiven=1, L=9000.0, L0=8000.0),
    row("st17_given_value", "given with a value of 1500", PlasticZoneGiven=1,
        PlasticZoneValue=1500.0),
    row("src17", "SRC: 2 x RC depth of the ends or 0.1 L (0.1 L0 for the load search)",
        IsSRC=1, L=20000.0, L0=18000.0, De=600.0, Dw=600.0, RC_ends=900.0),
    row("st16", "edition 16 steel: 0.1 L for both, never 0.1 L0", edition=16, L=20000.0,
        L0=18000.0, De=500.0, Dw=500.0),
    row("st16_given_ignored", "edition 16 ignores a given plastic zone", edition=16,
        PlasticZoneGiven=1, PlasticZoneValue=1500.0),
    row("src16", "edition 16 SRC: the same value twice", edition=16, IsSRC=1, L=20000.0,
        L0=18000.0, RC_ends=900.0),
]

COLUMNS = ["case", "note", "edition", "IsSRC", "PlasticZoneGiven", "PlasticZone_D",
           "PlasticZone_L0", "PlasticZoneValue", "L", "L0", "De", "Dw", "RC_ends",
           "Lp_raw", "LpW_raw", "Lp", "Lp(W算出時)"]

if __name__ == "__main__":
    g.write_csv("plastic_zone.csv", COLUMNS, ROWS)
