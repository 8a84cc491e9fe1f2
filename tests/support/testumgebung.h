#pragma once

#include "model/zufall.h"
#include "ui/umgebung.h"

#include <QDialog>
#include <QPointer>

#include <deque>
#include <stdexcept>
#include <vector>

namespace qavo::test {

// A random source that plays back queued offsets: zahl(n) returns the next
// queued value, which must lie in 0 .. n-1. Empty queue: falls back to a
// seeded twister, so a test scripts only the draws it cares about.
class SkriptZufall final : public Zufall {
public:
    std::deque<std::int32_t> folge;
    std::int32_t zahl(std::int32_t n) override
    {
        if (folge.empty()) return rest_.zahl(n);
        const std::int32_t v = folge.front();
        folge.pop_front();
        if (v < 0 || v >= n) throw std::out_of_range("scripted draw outside 0 .. n-1");
        return v;
    }

private:
    MersenneZufall rest_{12345};
};

// A fixed screen, a scripted random source and a fixed clock; dialogs are
// shown for real (offscreen) and recorded, message boxes only recorded.
class TestUmgebung final : public ui::Umgebung {
public:
    explicit TestUmgebung(QSize schirm = QSize(1280, 1024)) : schirm_(schirm) {}

    QSize bildschirm() const override { return schirm_; }
    Zufall& zufall() override { return zufall_; }
    QDateTime jetzt() const override { return zeit; }

    void modalZeigen(QDialog& dialog, std::function<void(ui::ModalErgebnis)> danach) override
    {
        gezeigt.push_back(&dialog);
        QObject::connect(
            &dialog, &QDialog::finished, &dialog,
            [danach = std::move(danach)](int r) {
                if (danach) danach(static_cast<ui::ModalErgebnis>(r));
            },
            Qt::SingleShotConnection);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
    }

    void fehlermeldung(QWidget*, const QString& text, const QString& titel) override
    {
        meldungen.push_back({text, titel});
    }

    // Closes the dialog shown last with the given result, as its button would.
    void antworte(ui::ModalErgebnis r)
    {
        if (gezeigt.empty() || !gezeigt.back()) throw std::logic_error("no dialog is open");
        gezeigt.back()->done(static_cast<int>(r));
    }

    struct Meldung {
        QString text;
        QString titel;
    };
    std::vector<Meldung> meldungen;
    std::vector<QPointer<QDialog>> gezeigt;
    SkriptZufall zufall_;
    QDateTime zeit = QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0));

private:
    QSize schirm_;
};

}  // namespace qavo::test
