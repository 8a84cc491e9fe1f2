#pragma once

#include "model/zufall.h"
#include "ui/umgebung.h"

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QTest>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qavo::test {

// A double that is asked for more than its test gave it fails that test, as
// a failed check would, and goes on with a neutral answer, so the binary
// runs its other tests. Outside a test function (a tool that uses the
// doubles) the mistake throws.
inline void doppelFehler(const std::string& was)
{
    if (!QTest::currentTestFunction()) throw std::logic_error(was);
    QTest::qFail(was.c_str(), __FILE__, __LINE__);
}

// A random source that plays back queued offsets: zahl(n) returns the next
// queued value, which must lie in 0 .. n-1 (else the test fails and 0 is
// drawn). Empty queue: falls back to a seeded twister, so a test queues only
// the draws it cares about.
class WarteschlangenZufall final : public Zufall {
public:
    std::deque<std::int32_t> folge;
    std::int32_t zahl(std::int32_t n) override
    {
        if (folge.empty()) return rest_.zahl(n);
        const std::int32_t v = folge.front();
        folge.pop_front();
        if (v < 0 || v >= n) {
            doppelFehler("queued draw " + std::to_string(v) + " outside 0 .. " + std::to_string(n - 1));
            return 0;
        }
        return v;
    }

private:
    MersenneZufall rest_{12345};
};

// A timer that ticks only when a test says so.
class TestZeitgeber final : public ui::Zeitgeber {
public:
    using Zeitgeber::Zeitgeber;
    void stoppen() override { aktiv_ = false; }
    bool aktiv() const override { return aktiv_; }

    // One tick, as the event loop would give it once the interval is over.
    // A stopped timer has no ticks to give: asked for one, the test fails.
    void ticken()
    {
        if (!aktiv_) {
            doppelFehler("tick of a stopped timer");
            return;
        }
        tick();
    }
    int starts = 0;  // every start and restart

protected:
    void anlaufen() override
    {
        aktiv_ = true;
        ++starts;
    }

private:
    bool aktiv_ = false;
};

// A fixed screen, a scripted random source, a fixed clock and hand-driven
// timers; dialogs are shown for real (offscreen) and recorded, message boxes,
// font and save dialogs answer from queues, and the printer records.
class TestUmgebung final : public ui::Umgebung {
public:
    explicit TestUmgebung(QSize schirm = QSize(1280, 1024)) : schirm_(schirm) {}

    QSize bildschirm() const override { return schirm_; }
    Zufall& zufall() override { return zufall_; }
    QDateTime jetzt() const override { return zeit; }

    void modalZeigen(QDialog& dialog, std::function<void(ui::ModalErgebnis)> danach) override
    {
        gezeigt.push_back(&dialog);
        ui::modalOeffnen(dialog, std::move(danach));
    }

    void fehlermeldung(QWidget*, const QString& text, const QString& titel) override
    {
        if (aufschieben(Dialogart::Meldung, text, [=, this] { fehlermeldung(nullptr, text, titel); })) return;
        meldungen.push_back({text, titel});
    }

    std::unique_ptr<ui::Zeitgeber> zeitgeber(bool einmalig) override
    {
        auto t = std::make_unique<TestZeitgeber>(einmalig);
        zeitgeberListe.push_back(t.get());
        return t;
    }

    // The answers come from the queues, at once; an empty queue is a test
    // that forgot to script the dialog: it fails, and the dialog is answered
    // "Nein" or cancelled.
    void frage(QWidget*, const QString& text, const QString& titel, std::function<void(bool)> danach) override
    {
        if (aufschieben(Dialogart::Frage, text, [=, this] { frage(nullptr, text, titel, danach); })) return;
        fragen.push_back({text, titel});
        const bool ja = naechste(fragenAntworten, "question", false);
        if (danach) danach(ja);
    }
    void schriftWaehlen(QWidget*, const QFont& start,
                        std::function<void(std::optional<QFont>)> danach) override
    {
        if (aufschieben(Dialogart::Schrift, start.family(),
                        [=, this] { schriftWaehlen(nullptr, start, danach); }))
            return;
        schriftStarts.push_back(start);
        const std::optional<QFont> f = naechste(schriftAntworten, "font dialog", std::optional<QFont>());
        if (danach) danach(f);
    }
    void speicherortWaehlen(QWidget*, const QString& vorschlag,
                            std::function<void(std::optional<QString>)> danach) override
    {
        if (aufschieben(Dialogart::Speicher, vorschlag,
                        [=, this] { speicherortWaehlen(nullptr, vorschlag, danach); }))
            return;
        speicherVorschlaege.push_back(vorschlag);
        const std::optional<QString> p = naechste(speicherAntworten, "save dialog", std::optional<QString>());
        if (danach) danach(p);
    }

    bool druckerVorhanden() const override { return drucker; }
    bool drucken(const QStringList& zeilen, const QFont& schrift) override
    {
        if (!drucker || druckFehler) return false;
        gedruckt.push_back({zeilen, schrift, QString()});
        return true;
    }
    bool alsPdf(const QStringList& zeilen, const QFont& schrift, const QString& pfad) override
    {
        if (druckFehler || (!unbeschreibbar.isEmpty() && pfad.startsWith(unbeschreibbar))) return false;
        gedruckt.push_back({zeilen, schrift, pfad});
        return true;
    }

    // Closes the dialog shown last with the given result, as its button
    // would; with none open, the test fails.
    void antworte(ui::ModalErgebnis r)
    {
        if (gezeigt.empty() || !gezeigt.back()) {
            doppelFehler("no dialog is open");
            return;
        }
        gezeigt.back()->done(static_cast<int>(r));
    }

    struct Meldung {
        QString text;
        QString titel;
    };
    std::vector<Meldung> meldungen;
    std::vector<Meldung> fragen;
    std::deque<bool> fragenAntworten;
    std::vector<QFont> schriftStarts;
    std::deque<std::optional<QFont>> schriftAntworten;
    std::vector<QString> speicherVorschlaege;
    std::deque<std::optional<QString>> speicherAntworten;

    // Every timer made, in order; each valid while its owner keeps it.
    std::vector<TestZeitgeber*> zeitgeberListe;

    // A printout: its lines and font; pfad is empty on the printer.
    struct Druck {
        QStringList zeilen;
        QFont schrift;
        QString pfad;
    };
    std::vector<Druck> gedruckt;
    bool drucker = true;       // a default printer exists
    bool druckFehler = false;  // every printout fails
    QString unbeschreibbar;    // a folder no PDF file can be written to
    std::vector<QPointer<QDialog>> gezeigt;
    WarteschlangenZufall zufall_;
    QDateTime zeit = QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0));

    // Answers that come later, as a real dialog's do: with spaeter on, a
    // message box, question, font or save dialog stays open when it is asked
    // while the event loop runs on (timers tick, the window may close), and
    // is answered only by zustellen(). It is recorded (meldungen, fragen …)
    // and takes its answer from its queue then; until then `offen` holds it.
    enum class Dialogart { Meldung, Frage, Schrift, Speicher };
    struct OffenerDialog {
        Dialogart art = Dialogart::Meldung;
        QString text;  // the message, the question, the start font's family, the proposed path
        std::function<void()> antworten;
    };
    bool spaeter = false;
    std::deque<OffenerDialog> offen;

    // Answers the dialog that opened first; false if none is open.
    bool zustellen()
    {
        if (offen.empty()) return false;
        const OffenerDialog d = std::move(offen.front());
        offen.pop_front();
        jetzt_ = true;
        d.antworten();
        jetzt_ = false;
        return true;
    }
    bool offenArt(Dialogart art) const
    {
        for (const OffenerDialog& d : offen)
            if (d.art == art) return true;
        return false;
    }

private:
    // Holds the dialog back if answers come later; the call it replays on
    // delivery answers at once.
    bool aufschieben(Dialogart art, const QString& text, std::function<void()> antworten)
    {
        if (!spaeter || std::exchange(jetzt_, false)) return false;
        offen.push_back({art, text, std::move(antworten)});
        return true;
    }
    bool jetzt_ = false;

    // The queue's next answer; sonst where the test queued none.
    template <typename T>
    static T naechste(std::deque<T>& q, const char* was, T sonst)
    {
        if (q.empty()) {
            doppelFehler(std::string("no answer queued for the ").append(was));
        } else {
            sonst = std::move(q.front());
            q.pop_front();
        }
        return sonst;
    }

    QSize schirm_;
};

}  // namespace qavo::test
