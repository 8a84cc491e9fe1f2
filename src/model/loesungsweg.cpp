#include "model/loesungsweg.h"

#include "model/aufgabentypen.h"
#include "model/spaltentext.h"

#include <cstdlib>
#include <utility>

namespace qavo {

namespace {

using Q = Bruchzahl;

std::int64_t betrag(std::int64_t v) { return v < 0 ? -v : v; }

Q bruch(std::int64_t z, std::int64_t n)
{
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const std::int64_t g = z == 0 ? n : ggT(betrag(z), n);
    return {z / g, n / g};
}

Q ganz(std::int64_t v) { return {v, 1}; }
Q operator+(Q a, Q b) { return bruch(a.z * b.n + b.z * a.n, a.n * b.n); }
Q operator-(Q a, Q b) { return bruch(a.z * b.n - b.z * a.n, a.n * b.n); }
Q operator*(Q a, Q b) { return bruch(a.z * b.z, a.n * b.n); }
Q operator/(Q a, Q b) { return bruch(a.z * b.n, a.n * b.z); }
bool istGanz(Q q) { return q.n == 1; }
bool negativ(Q q) { return q.z < 0; }

// After an operator a negative number stands in parentheses: "4·(-3)".
std::string klammer(Q q) { return negativ(q) ? "(" + bruchText(q) + ")" : bruchText(q); }

std::string punktText(Q x, Q y) { return "(" + bruchText(x) + " | " + bruchText(y) + ")"; }

std::string einheiten(std::int64_t n) { return std::to_string(n) + (n == 1 ? " Einheit" : " Einheiten"); }

// "y = 4·x - 5": m as it is, b by its sign.
std::string gleichungText(Q m, Q b)
{
    return "y = " + bruchText(m) + "·x " + (negativ(b) ? "- " + bruchText(ganz(0) - b) : "+ " + bruchText(b));
}

// "-1 - 4·1": y - m·x of a point, or m·x + b of a value of x.
std::string minusProdukt(Q y, Q m, Q x) { return bruchText(y) + " - " + klammer(m) + "·" + klammer(x); }
std::string geradenwert(Q m, Q x, Q b)
{
    return klammer(m) + "·" + klammer(x) +
           (negativ(b) ? " - " + bruchText(ganz(0) - b) : " + " + bruchText(b));
}

Gleichung alsGleichung(Q m, Q b)
{
    return {static_cast<std::int32_t>(m.z), static_cast<std::int32_t>(m.n), static_cast<std::int32_t>(b.z),
            static_cast<std::int32_t>(b.n)};
}

struct Punkte {
    Q xa, ya, xb, yb;
};

// The slope from A to B: "Steigung: m = (3 - (-1)) / (2 - 1) = 4/1 = 4."
Schritt steigungsschritt(const Punkte& p, Q m)
{
    const Q dy = p.yb - p.ya;
    const Q dx = p.xb - p.xa;
    const std::string formel = "(" + bruchText(p.yb) + " - " + klammer(p.ya) + ") / (" + bruchText(p.xb) +
                               " - " + klammer(p.xa) + ")";
    const std::string quotient =
        (istGanz(dy) ? bruchText(dy) : "(" + bruchText(dy) + ")") + "/" + klammer(dx);
    std::vector<std::string> r{formel, quotient};
    if (quotient != bruchText(m)) r.push_back(bruchText(m));
    std::string text = "Steigung: m =";
    for (std::size_t i = 0; i < r.size(); ++i) text += (i ? " = " : " ") + r[i];
    return {text + ".", r};
}

// b from a point of the line: "y-Achsenabschnitt: b = y_A - m·x_A = -1 - 4·1 = -5."
Schritt abschnittsschritt(const std::string& vorn, const std::string& formel, Q x, Q y, Q m, Q b)
{
    const std::string term = minusProdukt(y, m, x);
    return {vorn + "b = " + formel + " = " + term + " = " + bruchText(b) + ".", {term, bruchText(b)}};
}

Schritt gleichungsschritt(Q m, Q b) { return {"Gleichung: " + gleichungText(m, b), {}}; }

// The triangle between two points of the line, left to right; none for a
// horizontal line, whose triangle has no height.
std::optional<WegDreieck> dreieckZwischen(Q xa, Q ya, Q xb, Q yb)
{
    if (xb.z * xa.n < xa.z * xb.n) {
        std::swap(xa, xb);
        std::swap(ya, yb);
    }
    const Q dx = xb - xa;
    const Q dy = yb - ya;
    if (dy.z == 0 || dx.z == 0) return std::nullopt;
    // The legs as whole numbers over one divisor, which the plot draws.
    const std::int64_t t = dx.n * dy.n / ggT(dx.n, dy.n);
    const Q zz = dy * ganz(t);
    const Q nn = dx * ganz(t);
    return WegDreieck{xa, ya, static_cast<std::int32_t>(zz.z), static_cast<std::int32_t>(nn.z),
                      static_cast<std::int32_t>(t)};
}

std::string punkteBeschreibung(const std::vector<WegPunkt>& p)
{
    std::string s;
    for (std::size_t i = 0; i < p.size(); ++i) {
        s += i == 0 ? "" : (i + 1 == p.size() ? " und " : ", ");
        s += std::string(1, p[i].buchstabe) + " " + punktText(p[i].x, p[i].y);
    }
    return s;
}

void beschreiben(Loesungsweg& w)
{
    if (!w.zeichnen) return;
    const Q m = bruch(w.gleichung.m_zaehler, w.gleichung.m_nenner);
    const Q b = bruch(w.gleichung.b_zaehler, w.gleichung.b_nenner);
    std::string s = "Lösungsweg: Punkte " + punkteBeschreibung(w.punkte);
    if (w.dreieck) {
        const WegDreieck& d = *w.dreieck;
        const Q rechts = bruch(d.nenner, d.teiler);
        const Q hoch = bruch(d.zaehler, d.teiler);
        s += ", Steigungsdreieck " + bruchText(rechts) + " nach rechts und " +
             bruchText(negativ(hoch) ? ganz(0) - hoch : hoch) +
             (negativ(hoch) ? " nach unten" : " nach oben");
    }
    w.beschreibung = s + ", Gerade " + gleichungText(m, b);
}

bool imBereich(Q y, std::int32_t anz) { return betrag(y.z) <= std::int64_t{anz} * y.n; }

// Kind '1': from the y-intercept by the slope's denominator to the right
// (or, where that leaves the plot, to the left) to a second point.
Loesungsweg gleichungZeichnen(const Weggaben& g)
{
    const Q m = bruch(g.z1, g.z2);
    const Q b = bruch(g.z3, g.z4);
    const std::int64_t n = betrag(g.z2);
    const std::int64_t z = g.z2 < 0 ? -std::int64_t{g.z1} : g.z1;
    const bool rechts = n <= g.anz_x && imBereich(b + ganz(z), g.anz_y);
    const Q px = ganz(rechts ? n : -n);
    const Q py = b + ganz(rechts ? z : -z);
    const bool hoch = rechts ? z > 0 : z < 0;

    Loesungsweg w;
    w.gleichung = alsGleichung(m, b);
    const std::string s = "S " + punktText(ganz(0), b);
    const std::string p = "P " + punktText(px, py);
    w.schritte.push_back({"Der y-Achsenabschnitt ist b = " + bruchText(b) +
                              ": Die Gerade schneidet die y-Achse im Punkt " + s + ".",
                          {}});
    std::string weg = einheiten(n) + (rechts ? " nach rechts" : " nach links");
    if (z != 0) weg += " und " + einheiten(betrag(z)) + (hoch ? " nach oben" : " nach unten");
    w.schritte.push_back({"Die Steigung ist m = " + bruchText(m) + ": Von " + s + " aus " + weg +
                              " liegt der Punkt " + p + ".",
                          {}});
    w.schritte.push_back({"Die Gerade geht durch " + s + " und " + p + ".", {}});
    w.zeichnen = true;
    w.punkte = {{'S', ganz(0), b}, {'P', px, py}};
    w.dreieck = dreieckZwischen(ganz(0), b, px, py);
    return w;
}

// Kinds '2' .. '5' and '8': the line through A and B.
Loesungsweg zweiPunkteWeg(const Aufgabentyp& t, const Weggaben& g)
{
    const bool aufAchse = t.gegeben == Gegeben::ZweiPunkteBAufYAchse;
    Punkte p{ganz(g.z2), ganz(g.z1), aufAchse ? ganz(0) : ganz(g.z4),
             aufAchse ? bruch(g.z3, g.z4) : ganz(g.z3)};
    const Q m = (p.yb - p.ya) / (p.xb - p.xa);
    const Q b = p.ya - m * p.xa;

    Loesungsweg w;
    w.gleichung = alsGleichung(m, b);
    // B's y as the task writes it: a half with one decimal where it is a sentence.
    const bool alsText = t.bild == Bild::Keins;
    const std::string yb = aufAchse && alsText ? dezimalText(g.z3, g.z4, 1) : bruchText(p.yb);
    const std::string a = "A " + punktText(p.xa, p.ya);
    const std::string bb = "B (" + bruchText(p.xb) + " | " + yb + ")";
    if (t.gegeben == Gegeben::DreiPunkte)
        w.schritte.push_back(
            {"Gegeben: " + a + ", " + bb + " und C " + punktText(ganz(g.c.x), ganz(g.c.y)) + ".", {}});
    else
        w.schritte.push_back(
            {std::string(alsText ? "Gegeben: " : "Abgelesen: ") + a + " und " + bb + ".", {}});
    w.schritte.push_back(steigungsschritt(p, m));
    if (aufAchse) {
        std::vector<std::string> r{yb};
        if (yb != bruchText(b)) r.push_back(bruchText(b));
        std::string text = "B liegt auf der y-Achse: b =";
        for (std::size_t i = 0; i < r.size(); ++i) text += (i ? " = " : " ") + r[i];
        w.schritte.push_back({text + ".", r});
    } else {
        w.schritte.push_back(abschnittsschritt("y-Achsenabschnitt: ", "y_A - m·x_A", p.xa, p.ya, m, b));
    }
    w.schritte.push_back(gleichungsschritt(m, b));

    if (t.gegeben == Gegeben::DreiPunkte) {
        const Q cx = ganz(g.c.x);
        const Q wert = m * cx + b;
        const std::string term = geradenwert(m, cx, b);
        w.schritte.push_back(
            {"C einsetzen: " + term + " = " + bruchText(wert) + ".", {term, bruchText(wert)}});
        w.aufGerade = wert == ganz(g.c.y);
        w.schritte.push_back({*w.aufGerade ? "Das ist die y-Koordinate von C: C liegt auf der Geraden."
                                           : "Das ist nicht " + std::to_string(g.c.y) +
                                                 ", die y-Koordinate von C: C liegt nicht auf der Geraden.",
                              {}});
    }

    if (t.bild == Bild::Punkte) {
        w.zeichnen = true;
        w.punkte = {{'A', p.xa, p.ya}, {'B', p.xb, p.yb}};
        // Where the line meets the y-axis, if B does not mark it already.
        if (!aufAchse && imBereich(b, g.anz_y)) w.punkte.push_back({'S', ganz(0), b});
        w.dreieck = dreieckZwischen(p.xa, p.ya, p.xb, p.yb);
    }
    return w;
}

// Kind '6': the intercept from A and the given slope.
Loesungsweg punktUndSteigungWeg(const Weggaben& g)
{
    const Q xa = ganz(g.z2);
    const Q ya = ganz(g.z1);
    const Q m = bruch(g.z3, g.z4);
    const Q b = ya - m * xa;
    Loesungsweg w;
    w.gleichung = alsGleichung(m, b);
    // The slope as the task writes it, two decimals where it is no whole number.
    const std::string gegeben = dezimalText(g.z3, g.z4, 2);
    std::vector<std::string> r{gegeben};
    if (gegeben != bruchText(m)) r.push_back(bruchText(m));
    std::string text = "Gegeben: m =";
    for (std::size_t i = 0; i < r.size(); ++i) text += (i ? " = " : " ") + r[i];
    w.schritte.push_back({text + " und A " + punktText(xa, ya) + ".", r});
    w.schritte.push_back(abschnittsschritt("", "y_A - m·x_A", xa, ya, m, b));
    w.schritte.push_back(gleichungsschritt(m, b));
    return w;
}

// Kind '7': two grid points of the shown line, next to each other, the one
// nearest the y-axis first; where the line passes no two grid points of the
// plot, its y-intercept and the point the slope leads to from there.
Loesungsweg geradeAblesenWeg(const Weggaben& g)
{
    const Q m = bruch(g.z1, g.z2);
    const Q b = bruch(g.z3, g.z4);
    const std::int64_t n = m.n;
    const std::int64_t z = m.z;
    // A zero slope keeps its denominator: the steps go that far to the right.
    const std::int64_t schritt = z == 0 ? betrag(g.z2) : n;
    auto aufGitter = [&](std::int64_t x) {
        const Q y = m * ganz(x) + b;
        return istGanz(y) && imBereich(y, g.anz_y) && betrag(x) <= g.anz_x;
    };
    std::optional<std::int64_t> p;
    for (std::int64_t d = 0; d <= g.anz_x && !p; ++d)
        for (std::int64_t x : {d, -d})
            if (!p && aufGitter(x)) p = x;
    std::optional<std::int64_t> q;
    if (p && aufGitter(*p + schritt))
        q = *p + schritt;
    else if (p && aufGitter(*p - schritt))
        q = *p - schritt;

    Q px, py, qx, qy;
    bool gitter = p && q;
    if (gitter) {
        px = ganz(*p);
        qx = ganz(*q);
    } else {
        px = ganz(0);
        const bool rechts = schritt <= g.anz_x && imBereich(b + m * ganz(schritt), g.anz_y);
        qx = ganz(rechts ? schritt : -schritt);
    }
    py = m * px + b;
    qy = m * qx + b;
    // Named left to right.
    const bool getauscht = qx.z < px.z;
    const Q lx = getauscht ? qx : px, ly = getauscht ? qy : py;
    const Q rx = getauscht ? px : qx, ry = getauscht ? py : qy;

    Loesungsweg w;
    w.gleichung = alsGleichung(m, b);
    w.schritte.push_back({std::string(gitter ? "Die Gerade geht durch die Gitterpunkte P "
                                             : "Die Gerade geht durch die Punkte P ") +
                              punktText(lx, ly) + " und Q " + punktText(rx, ry) + ".",
                          {}});
    // Neighbouring points of the line differ by the slope's own legs.
    const Q dy = ry - ly;
    w.schritte.push_back({"Steigung: " + einheiten((rx - lx).z) + " nach rechts, " + einheiten(betrag(dy.z)) +
                              (negativ(dy) ? " nach unten" : " nach oben") + ": m = " + bruchText(m) + ".",
                          {}});
    // b from the point nearer the y-axis: its arithmetic is the shorter.
    const Q bx = betrag(px.z) <= betrag(qx.z) ? px : qx;
    const std::string term = minusProdukt(m * bx + b, m, bx);
    w.schritte.push_back(
        {"y-Achsenabschnitt: b = " + term + " = " + bruchText(b) + ".", {term, bruchText(b)}});
    w.schritte.push_back(gleichungsschritt(m, b));
    w.zeichnen = true;
    w.punkte = {{'P', lx, ly}, {'Q', rx, ry}};
    w.dreieck = dreieckZwischen(lx, ly, rx, ry);
    return w;
}

}  // namespace

std::string bruchText(Bruchzahl q)
{
    const Q r = bruch(q.z, q.n);
    return r.n == 1 ? std::to_string(r.z) : std::to_string(r.z) + "/" + std::to_string(r.n);
}

Loesungsweg loesungswegBerechnen(const Weggaben& g)
{
    const Aufgabentyp* t = aufgabentypVon(g.typ);
    if (!t) return {};
    Loesungsweg w;
    switch (t->gegeben) {
    case Gegeben::Gleichung: w = gleichungZeichnen(g); break;
    case Gegeben::ZweiPunkteBAufYAchse:
    case Gegeben::ZweiPunkte:
    case Gegeben::DreiPunkte: w = zweiPunkteWeg(*t, g); break;
    case Gegeben::PunktUndSteigung: w = punktUndSteigungWeg(g); break;
    case Gegeben::Gerade: w = geradeAblesenWeg(g); break;
    }
    beschreiben(w);
    return w;
}

}  // namespace qavo
