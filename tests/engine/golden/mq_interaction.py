# Expected limits of the moment-shear interaction curve used in
# MQInteractionTest.cpp, worked out with plain Python floats:
#   q = Q / Qu, A = (1 - q^n)^(1/n), limit = M0 + A * (Mp - M0)
# Run: python3 mq_interaction.py
Mp, M0, Qu = 100.0, 60.0, 80.0
Q = 40.0
for n in (2.0, 0.5, 3.0):
    q = Q / Qu
    A = (1 - q ** n) ** (1 / n)
    print(f"n={n}: limit={M0 + A * (Mp - M0)!r}")
# n=2.0: limit=94.64101615137754
# n=0.5: limit=63.431457505076196
# n=3.0: limit=98.25862365544779
