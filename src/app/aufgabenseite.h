/*
 * Lets task objects read and change the main window without knowing the form itself. They call
 * through the abstract interface Aufgabenfenster, and each override here answers for the form held
 * in f_, the one piece of state this class has. Because the class is nested in TForm1, its methods
 * may reach the form's private members.
 */
#pragma once

#include "app/geraden.h"
#include "tasks/aufgabenfenster.h"

namespace qavo {

// The main window as the task objects see it.
class TForm1::Aufgabenseite final : public aufgaben::Aufgabenfenster {
public:
    // The form builds this object in its initializer list, before its controls exist, so the
    // constructor may only bind the reference.
    explicit Aufgabenseite(TForm1& f) : f_(f) {}

    plot::Geometrie geometrie() const override;
    double m_wert() const override;
    double b_wert() const override;
    // A definition that keeps these parameter names hides the methods m_wert() and b_wert() in its
    // body.
    void geradeSetzen(double m_wert, double b_wert) override;
    Zufall& zufall() override;
    void aufgabeOeffnen(aufgaben::Ansicht a) override;
    // The views own no characters: text needed after the call must be copied.
    void zeilenZeigen(std::string_view z1, std::string_view z2, std::string_view z3) override;
    void urteilZeigen(aufgaben::Zeile zeile, std::string_view urteil, Farbe farbe, bool ansagen) override;
    void zeilenLeeren() override;
    void tastenZeigen(aufgaben::Tasten t, bool fokus) override;
    void aufgabentextZeigen(std::string_view satz) override;
    Gleichung eingabe() const override;
    void eingabeSetzen(const Gleichung& g) override;
    void eingabeSperren(bool gesperrt) override;
    void eingabeFokus() override;
    void loesungsfeldZeigen(bool an) override;
    void BildLoeschen() override;
    void AchsenZeichnen() override;
    void GeradeZeichnen() override;
    void PunktMarkieren(char buchstabe, double x, double y) override;
    ui::Leinwand& leinwand() override;
    void bildZeigen() override;
    void strichAnfangen(QPoint p, Farbe farbe) override;
    void strichZiehen(QPoint p) override;
    void strichWegnehmen() override;
    void strichLassen() override;
    void bildFokussierbar(bool an) override;
    bool bildHatFokus() const override;
    void fadenkreuzZeigen(std::optional<QPoint> p) override;
    void ansagen(std::string_view text) override;
    void bildBeschreiben(std::string_view beschreibung) override;
    void bildNachGleichungBeschreiben() override;
    void wegZeigen(const Loesungsweg& weg) override;
    void wegVerbergen() override;
    void fehlermeldung(std::string_view meldung, std::string_view titel) override;
    void ProtokollSchreiben(const Testbuch& buch) override;

private:
    TForm1& f_;
};

}  // namespace qavo
