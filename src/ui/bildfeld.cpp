#include "ui/bildfeld.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace qavo::ui {

namespace {

// The device pixel the image's top-left pixel goes to: the one nearest the
// widget's corner, which lies between device pixels at fractional ratios.
QPointF geraeteEcke(QPointF ecke) { return QPointF(std::floor(ecke.x() + 0.5), std::floor(ecke.y() + 0.5)); }

// The cross-hair in logical pixels around its centre: four arms from kLuecke
// to kArm pixels out, each 2 * kDicke + 1 pixels thick in blue with a white
// rim around, so that it shows on the white plot, on the axes (black) and on
// the lines (green, red). Blue is drawn in no task that draws by hand.
constexpr int kLuecke = 4;
constexpr int kArm = 14;
constexpr int kDicke = 1;

// Calls fuellen(x1, y1, x2, y2, farbe) for the half-open logical rectangles
// of the cross-hair at c, rim first.
template <typename F>
void fadenkreuzMalen(QPoint c, F fuellen)
{
    for (const auto& [rand, farbe] : {std::pair{1, QColor(Qt::white)}, std::pair{0, QColor(0, 0, 255)}}) {
        const int d = kDicke + rand;
        const int a = kArm + rand;
        const int l = kLuecke - rand;
        fuellen(c.x() - a, c.y() - d, c.x() - l + 1, c.y() + d + 1, farbe);
        fuellen(c.x() + l, c.y() - d, c.x() + a + 1, c.y() + d + 1, farbe);
        fuellen(c.x() - d, c.y() - a, c.x() + d + 1, c.y() - l + 1, farbe);
        fuellen(c.x() - d, c.y() + l, c.x() + d + 1, c.y() + a + 1, farbe);
    }
}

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
    leinwand_.setzeVorlaeufig(true);
    resize(breite, hoehe);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void Bildfeld::neueGroesse(int breite, int hoehe)
{
    leinwand_ = Leinwand(breite, hoehe, devicePixelRatioF());
    leinwand_.setzeVorlaeufig(!isVisible());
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
        verhaeltnisPruefen();
        break;
    case QEvent::Show:
        verhaeltnisPruefen();
        // Shown, the widget has its screen: from now on a change is a move.
        leinwand_.setzeVorlaeufig(false);
        break;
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
        if (strich_) {
            QImage mit = bild.copy();
            mit.setDevicePixelRatio(1);
            QPainter maler(&mit);
            strichMalen(maler, leinwand_.linienGebiet(strich_->anfang, strich_->ende));
            maler.end();
            p.drawImage(rect(), mit);
        } else {
            p.drawImage(rect(), bild);
        }
        if (fadenkreuz_)
            fadenkreuzMalen(*fadenkreuz_, [&](int x1, int y1, int x2, int y2, const QColor& farbe) {
                p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), farbe);
            });
        return;
    }
    // One image pixel on one device pixel: paint in device pixels from the
    // image's corner.
    const QPointF ecke = t.map(QPointF(0, 0));
    const QPointF ziel = geraeteEcke(ecke);
    p.setWorldTransform(QTransform(1 / r, 0, 0, 1 / r, (ziel.x() - ecke.x()) / r, (ziel.y() - ecke.y()) / r));
    // Piece by piece: a moved segment repaints short pieces along it, whose
    // bounding rectangle may be most of the image.
    QRegion gemalt;
    for (const QRect& stueck : e->region()) {
        const QRect neu = t.mapRect(QRectF(stueck)).toAlignedRect().translated(-ziel.toPoint());
        gemalt += neu.adjusted(-1, -1, 1, 1).intersected(bild.rect());
    }
    // The segment's pieces come with the picture under them; the rest is
    // the picture alone.
    const QRegion mitStrich =
        strich_ ? leinwand_.linienGebiet(strich_->anfang, strich_->ende) & gemalt : QRegion();
    for (const QRect& teil : gemalt - mitStrich) p.drawImage(QRectF(teil), bild, QRectF(teil));
    strichMalen(p, mitStrich);
    if (fadenkreuz_)
        fadenkreuzMalen(*fadenkreuz_, [&](int x1, int y1, int x2, int y2, const QColor& farbe) {
            const auto d = [&](int u) { return static_cast<int>(leinwand_.geraet(u)); };
            p.fillRect(QRect(QPoint(d(x1), d(y1)), QPoint(d(x2) - 1, d(y2) - 1)), farbe);
        });
}

void Bildfeld::fadenkreuzSetzen(std::optional<QPoint> p)
{
    if (p == fadenkreuz_) return;
    fadenkreuz_ = p;
    update();
}

void Bildfeld::keyPressEvent(QKeyEvent* e)
{
    // Ignored by the base, the key goes on to the parents unless a receiver
    // takes it.
    QWidget::keyPressEvent(e);
    emit taste(e);
}

void Bildfeld::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    emit fokus(true);
}

void Bildfeld::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    emit fokus(false);
}

QPoint Bildfeld::zeigerMerken(QPointF roh)
{
    const qreal r = leinwand_.verhaeltnis();
    // An event can carry any position; beyond int in logical pixels there is
    // none to report, and in device pixels it would overflow.
    const auto begrenzt = [](qreal v) {
        constexpr qreal grenze = std::numeric_limits<int>::max();
        return std::isnan(v) ? 0 : std::clamp(v, -grenze, grenze);
    };
    const QPointF position(begrenzt(roh.x()), begrenzt(roh.y()));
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
    const auto logisch = [this](std::int64_t g) {
        return static_cast<int>(std::clamp<std::int64_t>(
            leinwand_.logisch(g), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    const QPoint p(logisch(i), logisch(j));
    zeiger_ = Zeiger{p, QPointF(static_cast<qreal>(i) / r, static_cast<qreal>(j) / r)};
    return p;
}

QPointF Bildfeld::feinePosition(int x, int y) const
{
    if (zeiger_ && zeiger_->logisch == QPoint(x, y)) return zeiger_->fein;
    return QPointF(x, y);
}

void Bildfeld::strichAnfangen(int x, int y, QRgb farbe)
{
    strichWegnehmen();
    const QPointF p = feinePosition(x, y);
    strich_ = Strich{p, p, farbe};
}

void Bildfeld::strichZiehen(int x, int y)
{
    if (!strich_) return;
    const QPointF ende = feinePosition(x, y);
    if (ende == strich_->ende) return;
    strichGebietAktualisieren(strich_->anfang, strich_->ende);
    strich_->ende = ende;
    strichGebietAktualisieren(strich_->anfang, strich_->ende);
}

void Bildfeld::strichWegnehmen()
{
    if (!strich_) return;
    strichGebietAktualisieren(strich_->anfang, strich_->ende);
    strich_.reset();
}

void Bildfeld::strichLassen()
{
    if (!strich_) return;
    const QColor farbe = leinwand_.stiftFarbe;
    const Leinwand::StiftModus modus = leinwand_.stiftModus;
    leinwand_.stiftFarbe = QColor(strich_->farbe);
    leinwand_.stiftModus = Leinwand::StiftModus::NichtXor;
    leinwand_.bewegeZu(strich_->anfang);
    leinwand_.linieZu(strich_->ende);
    leinwand_.stiftFarbe = farbe;
    leinwand_.stiftModus = modus;
    strichWegnehmen();
}

std::optional<QLineF> Bildfeld::strich() const
{
    if (!strich_) return std::nullopt;
    return QLineF(strich_->anfang, strich_->ende);
}

QRegion Bildfeld::strichGebiet(QPointF a, QPointF b) const
{
    // Device rectangles to logical ones, a device pixel wider on each side
    // for the image's corner, which lies up to half a device pixel off the
    // widget's.
    const qreal r = leinwand_.verhaeltnis();
    QRegion logisch;
    for (const QRect& g : leinwand_.linienGebiet(a, b)) {
        const int x0 = static_cast<int>(std::floor((g.left() - 1) / r));
        const int y0 = static_cast<int>(std::floor((g.top() - 1) / r));
        const int x1 = static_cast<int>(std::ceil((g.right() + 2) / r));
        const int y1 = static_cast<int>(std::ceil((g.bottom() + 2) / r));
        logisch += QRect(x0, y0, x1 - x0, y1 - y0);
    }
    return logisch;
}

void Bildfeld::strichMalen(QPainter& p, const QRegion& teil)
{
    if (!strich_) return;
    const QImage& bild = leinwand_.bild();
    for (const QRect& stueck : teil) {
        if (streifen_.width() < stueck.width() || streifen_.height() < stueck.height())
            streifen_ = QImage(std::max(streifen_.width(), stueck.width()),
                               std::max(streifen_.height(), stueck.height()), QImage::Format_RGB32);
        // The piece of the picture, in a view of its own size, with the
        // segment over it.
        QImage ziel(streifen_.bits(), stueck.width(), stueck.height(), streifen_.bytesPerLine(),
                    QImage::Format_RGB32);
        const auto bytes = static_cast<std::size_t>(stueck.width()) * sizeof(QRgb);
        for (int y = 0; y < stueck.height(); ++y)
            std::memcpy(ziel.scanLine(y),
                        bild.constScanLine(stueck.top() + y) + stueck.left() * static_cast<int>(sizeof(QRgb)),
                        bytes);
        leinwand_.linieUeber(ziel, stueck.topLeft(), strich_->anfang, strich_->ende, strich_->farbe);
        p.drawImage(QRectF(stueck), ziel, QRectF(ziel.rect()));
    }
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
