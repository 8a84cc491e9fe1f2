#include "ui/umgebung.h"

#include "model/zufall.h"
#include "ui/rahmen.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <memory>

namespace qavo::ui {

struct QtUmgebung::Daten {
    MersenneZufall zufall{static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())};
};

QtUmgebung::QtUmgebung() : d_(new Daten) {}

QtUmgebung::~QtUmgebung() { delete d_; }

QSize QtUmgebung::bildschirm() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

Zufall& QtUmgebung::zufall() { return d_->zufall; }

QDateTime QtUmgebung::jetzt() const { return QDateTime::currentDateTime(); }

void QtUmgebung::modalZeigen(QDialog& dialog, std::function<void(ModalErgebnis)> danach)
{
    QObject::connect(
        &dialog, &QDialog::finished, &dialog,
        [danach = std::move(danach)](int r) {
            if (danach) danach(static_cast<ModalErgebnis>(r));
        },
        Qt::SingleShotConnection);
    elternAktivierenNachSchliessen(dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
}

void QtUmgebung::fehlermeldung(QWidget* eltern, const QString& text, const QString& titel)
{
    auto* box = new QMessageBox(QMessageBox::Critical, titel, text, QMessageBox::Ok, eltern);
    box->setAttribute(Qt::WA_DeleteOnClose);
    elternAktivierenNachSchliessen(*box);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

}  // namespace qavo::ui
