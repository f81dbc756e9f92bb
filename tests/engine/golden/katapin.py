"""One-pin beam (fixed at 0, pinned at L0): placement limits Calc_LhLimitKataPin,
zone check Chk_KataPinZone and the ultimate step search Scan_KataPinUltimate,
worked out from the formulas alone (the expected values of KataPinTest.cpp).

The zone check's last step (windows cut to where the long-term check holds)
is not repeated here; the rows used do not reach it.
"""
import math
import sys

sys.dont_write_bytecode = True

def roundup(x):
    w = math.floor(x)
    return x if w == x else w + 1
def intpart(x): return math.floor(x)
def quad(a, b, c):
    disc = b*b - 4*a*c
    if disc < 0: return None
    r = math.sqrt(disc)
    return ((-b - r)/(2*a), (-b + r)/(2*a))
def max2(a,b): return b if a < b else a
def min2(a,b): return a if a < b else b
def eq(a,b): return abs(a-b) < 0.001
def cstr(v):
    if v == int(v): return str(int(v))
    return repr(v)

def scan(st, d, Mue, QueEdge, W, Muef, ku):
    Di = round(st['D']); Bi = round(st['B']); di = round(d)
    bF = st['bF']; Fw = st['Fw']; tw = st['tw']; tf = st['tf']; h = st['h']
    twS = Fw/bF*tw
    wsp = st['wsp']; tsp = st['tsp']; wspS = 325/bF*wsp
    code = st['type']
    letter = {8:'S',9:'R',10:'B',11:'R+S',12:'B+S'}.get(code,'')
    bsS = 325/bF*st['bs']
    tRk, bsk = (st['tR'], bsS) if letter in ('R','B','R+S') else (0,0)
    a = (1 - (bsk*tRk/(Bi - twS))/tf)*(1 - di/Di)
    be = 1.86*a**3 - 3.77*a**2 + 2.53*a + 0.39
    n = (1 - (di/Di)**2)*(1 - di/Di) + 1
    Mpw = (h*h - 4*(di/2 + tRk)**2)*0.25*twS*bF/1e6
    Mps = (di + tRk)*(bsk*tRk)*bF/1e6
    Msp = (st['dDash'] + tsp)*(wspS*tsp)*bF/1e6
    Mf = (Bi - twS)*be*tf*(Di - tf)*bF/1e6
    Quh = (((Di - di) - 2*tRk)*twS + 2*bsk*tRk)*bF/1e3/math.sqrt(3)*ku*st['ks']
    if letter in ('R','B'):
        Muh = (Mpw + Muef + Mps)*ku; Muhf = Mf*ku
    else:
        Muh = (Mpw + Muef + Mps + Msp)*ku; Muhf = (Mf + Msp)*ku
    L0 = st['L0']; L = L0/1000; X = st['X']
    Qm1 = max2(-(W*L*L/8 + X*X*W/2 + Mue - 5/8*W*L*X)/(L - X), 3/8*W*L - QueEdge)
    Qm2 = min2((Mue - W*L*L/8)/L, QueEdge - 5/8*W*L)
    def M(Q, x):
        xi = x/1000
        return (L - xi)*(-Q) + 5/8*W*L*xi - W/2*xi*xi - W*L*L/8
    def Qx(Q, x): return 5/8*W*L + Q - W*(x/1000)
    def margin(Q, x):
        q = abs(Qx(Q, x))
        return Muhf + (Muh - Muhf)*(1 - (q/Quh)**n)**(1/n) - abs(M(Q, x))
    P = ['']*9
    x = 0
    while x <= L0:
        xn = x + 1
        for j, Q in ((1, Qm1), (2, Qm2)):
            if not (abs(Qx(Q, x)) <= Quh and abs(Qx(Q, xn)) <= Quh): continue
            m0 = margin(Q, x); m1 = margin(Q, xn)
            if m0*m1 < 0 and m1 > 0:
                if j == 1:
                    if P[1] == '': P[1] = str(xn)
                    else: P[3] = str(xn)
                else:
                    if P[4] == '': P[4] = str(xn)
                    elif P[6] == '': P[6] = str(xn)
                    else: P[8] = str(xn)
            if m0*m1 < 0 and m1 < 0:
                if j == 1:
                    if P[0] == '': P[0] = str(x)
                    else: P[2] = str(x)
                else:
                    if P[5] == '': P[5] = str(x)
                    else: P[7] = str(x)
        x += 1
    for i in (0, 2, 5, 7):
        if P[i] == '': P[i] = cstr(L0)
    return P, dict(Quh=Quh, Muh=Muh, Muhf=Muhf, n=n, Qm1=Qm1, Qm2=Qm2)

def zone(z, st=None):
    L = z['L']; W = z['W']; span = L*1000
    P = [0.0]*10; texts = ['']*9
    if z['all']:
        texts, _ = scan(st, z['d'], z['Mue'], z['QueEdge'], W, z['Muef'], z['ku'])
        P = [0.0] + [float(t) if t else 0.0 for t in texts]
    A = 5/8*W*L
    ks = (z['Mash'] - z['Mashf'])/z['Qash']
    kl = (z['Malh'] - z['Malhf'])/(z['Malh']*z['Qalh'])
    Qk1, Qk2, Qm1, Qm2 = z['Qk1'], z['Qk2'], z['Qm1'], z['Qm2']
    x0 = 5/8*L + Qk1/W
    if not x0 > 0: x0 = 0
    x1 = 2*Qk2/W + L/4
    if not x1 < L: x1 = L
    x2 = 5/8*L + Qk2/W
    if not x2 < L: x2 = L
    Mash = z['Mash']; Malh = z['Malh']
    E = {
     1: quad(W/2, -(A+Qk1)+ks*W, W*L*L/8 + L*Qk1 - (A+Qk1)*ks + Mash),
     2: quad(W/2, -(A+Qk1)-ks*W, W*L*L/8 + L*Qk1 + (A+Qk1)*ks + Mash),
     3: quad(-W/2, (A+Qk2)+ks*W, -W*L*L/8 - L*Qk2 - (A+Qk2)*ks + Mash),
     4: quad(W/2, -(A+Qk2)+ks*W, W*L*L/8 + L*Qk2 - (A+Qk2)*ks + Mash),
     5: quad(W/2, -(A+Qk2)-ks*W, W*L*L/8 + L*Qk2 + (A+Qk2)*ks + Mash),
     6: quad(-W/(2*Malh), kl*W + A/Malh, -W*L*L/(8*Malh) - 5/8*kl*W*L + 1),
     7: quad(W/(2*Malh), kl*W - A/Malh, W*L*L/(8*Malh) - 5/8*kl*W*L + 1),
    }
    def acc(root, lo, hi, dflt, up):
        v = root if (root is not None and lo <= root <= hi) else dflt
        return roundup(v*1000) if up else intpart(v*1000)
    def r(e, i): return None if E[e] is None else E[e][i]
    rR = z['cC2']**2 - 4*z['cC1']*z['cC3'] >= 0
    pL1 = acc(r(6,1), 0, L/4, 0, True)
    qL1 = acc(r(7,0), L/4, 5*L/8, L, False)
    pL2 = acc(z['rQp'] if E[7] is not None else None, L/4, 5*L/8, 0, True)
    qL2 = acc(z['rRm'] if rR else None, 5*L/8, L, L, False)
    pL3 = acc(z['rRp'] if rR else None, 5*L/8, L, 0, True)
    qS1a = acc(r(1,0), 0, x0, L, False); pS1b = acc(r(1,1), 0, x0, 0, True)
    qS1b = acc(r(2,0), x0, L, L, False); pS1c = acc(r(2,1), x0, L, 0, True)
    pS2a = acc(r(3,1), 0, x1, 0, True)
    qS2a = acc(r(4,0), x1, x2, L, False); pS2b = acc(r(4,1), x1, x2, 0, True)
    qS2b = acc(r(5,0), x2, L, L, False); pS2c = acc(r(5,1), x2, L, 0, True)
    def cl(v, up):
        v = L if v > L else (0 if v < 0 else v)
        return roundup(v*1000) if up else intpart(v*1000)
    q5 = 5/8*L
    hL = cl(q5 + z['Qalh']/W, False); gL = cl(q5 - z['Qalh']/W, True)
    hS1 = cl(q5 + (z['Qash']+Qk1)/W, False); hS2 = cl(q5 + (z['Qash']+Qk2)/W, False)
    hU1 = cl(q5 + (z['Quh']+Qm1)/W, False); hU2 = cl(q5 + (z['Quh']+Qm2)/W, False)
    gS1 = cl(q5 + (Qk1 - z['Qash'])/W, True); gS2 = cl(q5 + (Qk2 - z['Qash'])/W, True)
    gU1 = cl(q5 + (Qm1 - z['Quh'])/W, True); gU2 = cl(q5 + (Qm2 - z['Quh'])/W, True)
    e = roundup((max2(z['D']/12, 100) + z['d']/2)/1000*1000)
    startL = 0 if z['waived'] else e
    endL = span - e
    LT = [(pL1,qL1),(pL2,qL2),(pL3,span)]
    ST1 = [(0,qS1a),(pS1b,qS1b),(pS1c,span)]
    ST2 = [(pS2a,qS2a),(pS2b,qS2b),(pS2c,span)]
    UT1 = [(0,P[1]),(P[2],P[3]),(0,span)]
    UT2 = [(P[5],P[6]),(P[7],P[8]),(P[9],span)]
    def sp(c): return sum(1 for (a,b) in c if a != 0 or not eq(b, span)) >= 2
    s = {'LT': sp(LT), 'ST1': sp(ST1), 'ST2': sp(ST2)}
    al = z['all']
    s['UT1'] = (not al) or texts[3] != '' or not eq(P[3], span) or ((P[2] != 0 or not eq(P[1], span)) and P[2] >= P[1])
    s['UT2'] = (not al) or texts[8] != '' or texts[6] != '' or not eq(P[8], span)
    checks = {'LT': LT, 'ST1': ST1, 'ST2': ST2, 'UT1': UT1, 'UT2': UT2}
    def lo(name):
        if s[name]: return 0
        return P[2] if name == 'UT1' else max(a for a,b in checks[name])
    def hi(name):
        if s[name]: return span
        return P[1] if name == 'UT1' else min(b for a,b in checks[name])
    lows = [lo('LT')] + [lo(n) if al else 0 for n in ('ST1','ST2','UT1','UT2')] + [startL, gL] + ([gS1,gS2,gU1,gU2] if al else [0]*4)
    his = [hi('LT')] + [hi(n) if al else span for n in ('ST1','ST2','UT1','UT2')] + [endL, hL] + ([hS1,hS2,hU1,hU2] if al else [span]*4)
    lower = max(lows); upper = min(his)
    split = [n for n in ('LT','ST1','ST2','UT1','UT2') if s[n] and (n == 'LT' or al)]
    ins = lambda v: lower <= v <= upper
    clip = lambda v: v if ins(v) else (0 if v < lower else upper)
    Z = []; U = []
    for k in range(3):
        Z.append(max([lower] + [checks[n][k][0] for n in split if ins(checks[n][k][0])]))
        if k < 2: U.append(min([upper] + [clip(checks[n][k][1]) for n in split]))
    V1 = 0 if (Z[0] == lower and U[0] == upper) else U[0]
    V2 = 0 if (Z[1] == lower and U[1] == upper) else U[1]
    V3 = 0 if Z[2] == lower else upper
    res = dict(lower=lower, upper=upper, limits=[Z[0],V1,Z[1],V2,Z[2],V3], split=s, texts=texts)
    if not lower < upper:
        res.update(text='-', code=17, windows=[]); return res
    anysplit = any(s.values())
    if not anysplit or (Z[0]==lower and Z[1]==lower and Z[2]==lower and V1==0 and V2==0 and V3==0):
        res.update(text=cstr(lower)+'～'+cstr(upper), windows=[(lower,upper)], minimum=lower); return res
    wins = []; t = ['','','']
    if not (V1 == 0 or Z[0] > V1): t[0] = cstr(Z[0])+'～'+cstr(V1); wins.append((Z[0],V1))
    if not (V2 == 0 or (V2 == V3 and Z[2] > Z[1]) or Z[1] > V2):
        a = max2(Z[1],Z[0]); t[1] = cstr(a)+'～'+cstr(V2); wins.append((a,V2))
    if not (V3 == 0 or (V2 == V3 and Z[1] > Z[2]) or Z[2] > V3):
        a = max(Z); t[2] = cstr(a)+'～'+cstr(V3); wins.append((a,V3))
    res.update(text=' '.join(t), windows=wins, minimum=wins[0][0] if wins else 0)
    return res

def roundload(x):
    whole = math.trunc(x)
    hund = round((x - whole)*100)  # python round is half-even
    if str(hund).endswith('0'): return x
    return math.floor(x*10 + 0.5)/10 if x >= 0 else -math.floor(-x*10 + 0.5)/10

def lhlimit(b, kpe, ult, joint=0):
    L0 = b['L0']; c = b
    e = roundup(b['d']/2 + max(b['D']/12, 100))
    Lh1 = e
    k = b.get('k', 1.0); delta = b['delta'][0 if kpe == -1 else 1]
    W1 = 8*c['Male']*k/L0**2; W2 = 8*c['Qale']*k/(5*L0)
    W3 = 37925000*c['I']/(L0**3*delta); W4 = b.get('floor', 10000)/1e6*b.get('LoadWidth', 7000)
    crit5 = kpe == -1 and ult == 1 and b['WMp'] == 1 and L0 > b['LpW']
    W5 = 2*c['Mue']/(L0 - b['LpW'])**2 if crit5 else W4 + 1
    cands = {1: W1, 2: W2, 3: W3, 4: W4, 5: W5}
    use = b['use'](crit5)
    Wv = None; case = 0
    for i in range(1, 6):
        if use[i] and (Wv is None or cands[i] < Wv): Wv, case = cands[i], i
    W = roundload(Wv)
    X1 = max(0, L0 - math.sqrt(2*c['Mue']/W))
    X1m = max(0, L0/1000 - math.sqrt(2*(c['Mue']/1e6)/W))
    Xs = max(0, L0 - math.sqrt(2*c['Mase']/W))
    G = lambda x: 1.25*L0*x - x*x - L0*L0/4
    Qk1 = max2(W*G(Xs)/(2*(L0-Xs)) - c['Mase']/(L0-Xs), 3*W*L0/8 - c['Qase'])
    Qk2 = min2((c['Mase'] - W*L0*L0/8)/L0, c['Qase'] - 5*W*L0/8)
    Qm1 = max2(W*G(X1)/(2*(L0-X1)) - c['Mue']/(L0-X1), 3*W*L0/8 - c['Que_Edge'])
    Qm2 = min2((c['Mue'] - W*L0*L0/8)/L0, c['Que'] - 5*W*L0/8)
    if ult == 0: Qm1 = Qm2 = 0
    kl = (c['Malh'] - c['Malhf'])/(c['Qalh']*c['Malh'])
    m = W*L0*L0/(8*c['Malh']); q = 5*W*L0/8
    p = quad(-W/(2*c['Malh']), 5*W*L0/(8*c['Malh']) + W*kl, -m - q*kl + 1)
    k41 = 0 if (p is None or p[1] < 0 or p[1] > L0/4) else roundup(p[1])
    qq = quad(W/(2*c['Malh']), -5*W*L0/(8*c['Malh']) + W*kl, m - q*kl + 1)
    w = lambda r, a, b2: L0 if (r < a or r > b2) else r
    k42l, k42r = (L0, 0) if qq is None else (w(qq[0], L0/4, 5*L0/8), w(qq[1], L0/4, 5*L0/8))
    cc = (W/(2*c['Malh']), -5*W*L0/(8*c['Malh']) - W*kl, q*kl + m + 1)
    rr = quad(*cc)
    k43l, k43r = (L0, 0) if rr is None else (w(rr[0], 5*L0/8, L0), w(rr[1], 5*L0/8, L0))
    z = dict(all=kpe == -1, D=b['D'], L=L0/1000, d=b['d'], W=W, Qm1=Qm1/1000, Qm2=Qm2/1000,
             Qk1=Qk1/1000, Qk2=Qk2/1000, Qalh=c['Qalh']/1000, Qash=c['Qash']/1000, Quh=c['Quh']/1000,
             Malh=c['Malh']/1e6, Malhf=c['Malhf']/1e6, Mash=c['Mash']/1e6, Mashf=c['Mashf']/1e6,
             waived=False, rRm=k43l/1000, rRp=k43r/1000, rQp=k42r/1000, cC1=cc[0], cC2=cc[1], cC3=cc[2],
             Mue=c['Mue']/1e6, QueEdge=c['Que_Edge']/1000, Muef=c.get('Muef', 0)/1e6, ku=1)
    st = b.get('st')
    if st is not None: st = dict(st, X=X1m, L0=L0)
    res = zone(z, st)
    return dict(W=W, case=case, X1=X1, X1m=X1m, Xs=Xs, Qk1=Qk1, Qk2=Qk2, Qm1=Qm1, Qm2=Qm2,
                k41=k41, k42l=k42l, k42r=k42r, k43l=k43l, k43r=k43r, zone=res, Lh1=Lh1)

