/*
 * Adapts the main window to the Testansicht interface, so that the test's driver can show, hide
 * and time things without knowing the form. As a nested class it may reach the private members of
 * TForm1.
 */
#pragma once

#include "app/geraden.h"
#include "assessment/testansicht.h"

namespace qavo {

// The main window and its two test dialogs as the test's driver sees them.
class TForm1::Testseite final : public Testansicht {
public:
    explicit Testseite(TForm1& f) : f_(f) {}

    void AnsichtZuruecksetzen() override;
    void MenueFreigeben(bool frei) override;
    void einfuehrungZeigen(std::span<const std::string_view> zeilen) override;
    void einfuehrungVerbergen() override;
    void protokollLeeren() override;
    void protokollZeile(std::string_view zeile) override;
    void aufgabeStellen(char typ, Testbuch& buch) override;
    void timer1Starten(std::int32_t ms) override;
    void timer2Starten(std::int32_t ms) override;
    void timer2Stoppen() override;
    void zwischendialogZeigen(std::int32_t rest) override;
    void ergebnisdialogZeigen(std::int32_t anzahl, std::int32_t punkte) override;
    void auswertungZeigen() override;
    void auswertungVerbergen() override;
    // The driver holds back its remaining effects until danach runs, so every way out of printing
    // has to call it.
    void auswertungDrucken(std::function<void()> danach) override;
    void schriftdialogOeffnen() override;
    void programmBeenden() override;

private:
    // Held by reference, so the form must outlive this object.
    TForm1& f_;
};

}  // namespace qavo
