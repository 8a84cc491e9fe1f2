#include "ui/bildfeld.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace qavo::ui {

namespace {

// The device pixel the image's top-left pixel goes to: the one nearest the
// widget's corner, which lies between device pixels at fractional ratios.
QPointF geraeteEcke(QPointF ecke) { return QPointF(std::floor(ecke.x() + 0.5), std::floor(ecke.y() + 0.5)); }

// The plot as assistive tools meet it: Qt's interface for a plain widget,
// with its extents in device pixels. Qt's own interfaces report logical
// pixels, which on a scaled screen are not where the widget stands; AT-SPI
// takes a widget's screen extents from rect() as it comes.
class BildfeldZugang : public QAccessibleWidget {
public:
    explicit BildfeldZugang(QWidget* w) : QAccessibleWidget(w) {}

    QRect rect() const override
    {
        const QWidget* w = widget();
        if (!w->isVisible()) return {};
        const QScreen* schirm = w->screen();
        const qreal r = w->devicePixelRatioF();
        // Qt scales about each screen's top-left corner, which both pixel
        // kinds share.
        const QPointF ursprung = schirm ? QPointF(schirm->geometry().topLeft()) : QPointF();
        const QPointF ecke = ursprung + (QPointF(w->mapToGlobal(QPoint(0, 0))) - ursprung) * r;
        const QPointF ende = ecke + QPointF(w->width(), w->height()) * r;
        return QRect(QPoint(qRound(ecke.x()), qRound(ecke.y())),
                     QPoint(qRound(ende.x()), qRound(ende.y())) - QPoint(1, 1));
    }
};

QAccessibleInterface* zugangFuer(const QString&, QObject* o)
{
    auto* feld = qobject_cast<Bildfeld*>(o);
    return feld ? new BildfeldZugang(feld) : nullptr;
}

}  // namespace

Bildfeld::Bildfeld(int breite, int hoehe, QWidget* eltern)
    : QWidget(eltern), leinwand_(breite, hoehe, devicePixelRatioF())
{
    static const bool zugangEingerichtet = (QAccessible::installFactory(zugangFuer), true);
    Q_UNUSED(zugangEingerichtet);
    resize(breite, hoehe);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void Bildfeld::neueGroesse(int breite, int hoehe)
{
    leinwand_ = Leinwand(breite, hoehe, devicePixelRatioF());
    resize(breite, hoehe);
    update();
}

void Bildfeld::verhaeltnisPruefen()
{
    const qreal vorher = leinwand_.verhaeltnis();
    leinwand_.setzeVerhaeltnis(devicePixelRatioF());
    if (leinwand_.verhaeltnis() != vorher) update();
}

bool Bildfeld::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
    case QEvent::Show: verhaeltnisPruefen(); break;
    default: break;
    }
    return QWidget::event(e);
}

void Bildfeld::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QImage& bild = leinwand_.bild();
    const qreal r = leinwand_.verhaeltnis();
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || std::abs(t.m11() - r) > 1e-9 || std::abs(t.m22() - r) > 1e-9) {
        // A painter that does not scale by the canvas ratio gets it scaled.
        p.drawImage(rect(), bild);
        return;
    }
    // One image pixel on one device pixel: paint in device pixels from the
    // image's corner.
    const QPointF ecke = t.map(QPointF(0, 0));
    const QPointF ziel = geraeteEcke(ecke);
    p.setWorldTransform(QTransform(1 / r, 0, 0, 1 / r, (ziel.x() - ecke.x()) / r, (ziel.y() - ecke.y()) / r));
    const QRect neu = t.mapRect(QRectF(e->rect())).toAlignedRect().translated(-ziel.toPoint());
    const QRect teil = neu.adjusted(-1, -1, 1, 1).intersected(bild.rect());
    p.drawImage(QRectF(teil), bild, QRectF(teil));
}

QPoint Bildfeld::zeigerMerken(QPointF position)
{
    const qreal r = leinwand_.verhaeltnis();
    if (r == 1) {
        const QPoint p = position.toPoint();
        zeiger_ = Zeiger{p, QPointF(p)};
        return p;
    }
    // The device pixel under the pointer, counted from the image's corner.
    const QPointF ecke = QPointF(mapTo(window(), QPoint(0, 0))) * r;
    const QPointF versatz = ecke - geraeteEcke(ecke);
    const auto geraet = [&](qreal v, qreal s) {
        return static_cast<std::int64_t>(std::floor(v * r + s + 0.5));
    };
    const std::int64_t i = geraet(position.x(), versatz.x());
    const std::int64_t j = geraet(position.y(), versatz.y());
    const QPoint p(static_cast<int>(leinwand_.logisch(i)), static_cast<int>(leinwand_.logisch(j)));
    zeiger_ = Zeiger{p, QPointF(static_cast<qreal>(i) / r, static_cast<qreal>(j) / r)};
    return p;
}

QPointF Bildfeld::feinePosition(int x, int y) const
{
    if (zeiger_ && zeiger_->logisch == QPoint(x, y)) return zeiger_->fein;
    return QPointF(x, y);
}

void Bildfeld::strichAnfangen(int x, int y) { strichAnfang_ = strichEnde_ = feinePosition(x, y); }

void Bildfeld::strichZiehen(int x, int y)
{
    leinwand_.bewegeZu(strichAnfang_);
    leinwand_.linieZu(strichEnde_);
    strichEnde_ = feinePosition(x, y);
    leinwand_.bewegeZu(strichAnfang_);
    leinwand_.linieZu(strichEnde_);
}

void Bildfeld::strichWegnehmen()
{
    leinwand_.bewegeZu(strichAnfang_);
    leinwand_.linieZu(strichEnde_);
    strichEnde_ = strichAnfang_;
}

void Bildfeld::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = zeigerMerken(e->position());
    emit mausRunter(e->button(), p.x(), p.y());
    zeiger_.reset();
}

void Bildfeld::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = zeigerMerken(e->position());
    emit mausBewegt(p.x(), p.y());
    zeiger_.reset();
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = zeigerMerken(e->position());
    emit mausHoch(e->button(), p.x(), p.y());
    zeiger_.reset();
}

}  // namespace qavo::ui
