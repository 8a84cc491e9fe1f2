/*
 * Drives the test by joining the phase machine to the view. Each event goes through schritt(), and
 * the returned effects are turned one by one into calls on ansicht_, in list order. Printing is
 * the exception: it splits the list, and the remainder runs from a callback.
 */
#include "assessment/kontrolle.h"

#include "assessment/testansicht.h"

namespace qavo {

using ablauf::Art;

Kontrolle::Kontrolle(Testansicht& ansicht, Zufall& zufall) : ansicht_(ansicht), zufall_(zufall) {}

// The new phase is already stored in ablauf_ before the first effect runs, so an event raised from
// within an effect meets the updated state.
void Kontrolle::ereignis(ablauf::Ereignis e) { ausfuehren(ablauf::schritt(ablauf_, e, zufall_), 0); }

void Kontrolle::ausfuehren(std::vector<ablauf::Wirkung> w, std::size_t ab)
{
    for (std::size_t i = ab; i < w.size(); ++i) {
        const ablauf::Wirkung& x = w[i];
        switch (x.art) {
        case Art::AnsichtZuruecksetzen: ansicht_.AnsichtZuruecksetzen(); break;
        case Art::MenueFreigeben: ansicht_.MenueFreigeben(x.an); break;
        case Art::EinfuehrungZeigen: ansicht_.einfuehrungZeigen(ablauf::einfuehrung); break;
        case Art::EinfuehrungVerbergen: ansicht_.einfuehrungVerbergen(); break;
        case Art::ProtokollLeeren: ansicht_.protokollLeeren(); break;
        case Art::ProtokollZeile: ansicht_.protokollZeile(x.zeile); break;
        case Art::AufgabeStellen: ansicht_.aufgabeStellen(x.typ, ablauf_.buch); break;
        case Art::Timer1Starten: ansicht_.timer1Starten(x.ms); break;
        case Art::Timer2Starten: ansicht_.timer2Starten(x.ms); break;
        case Art::Timer2Stoppen: ansicht_.timer2Stoppen(); break;
        case Art::Form2Zeigen: ansicht_.zwischendialogZeigen(x.anzahl); break;
        case Art::ErgebnisdialogZeigen: ansicht_.ergebnisdialogZeigen(x.anzahl, x.punkte); break;
        case Art::AuswertungZeigen: ansicht_.auswertungZeigen(); break;
        case Art::AuswertungVerbergen: ansicht_.auswertungVerbergen(); break;
        // The callback keeps its own copy of w, since this call's list is gone once it returns.
        // For print, menu, dialog it resumes at index 1. It also holds this, so the object must
        // still exist then.
        case Art::Drucken:
            // The rest (menu, result dialog) waits for any question the
            // printout asks when no printer takes it.
            ansicht_.auswertungDrucken([this, w, i] { ausfuehren(w, i + 1); });
            return;
        case Art::SchriftdialogOeffnen: ansicht_.schriftdialogOeffnen(); break;
        case Art::ProgrammBeenden: ansicht_.programmBeenden(); break;
        }
    }
}

}  // namespace qavo
