#pragma once

#include "ui/leinwand.h"

#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QWidget>

class QKeyEvent;
class QPainter;

#include <optional>

namespace qavo::ui {

// Shows a canvas one to one on device pixels and reports the mouse in
// logical image pixels; while a button is held, positions outside the image
// are reported too. It owns its canvas, keeps it at its window's device pixel
// ratio, and paintEvent copies it, with a dragged segment and a cross-hair
// over it where they are set; neither is ever part of the canvas, so
// whatever ends them leaves the picture as it is. It reports the keys
// pressed while it has the focus and whether it has it.
class Bildfeld : public QWidget {
    Q_OBJECT

public:
    Bildfeld(int breite, int hoehe, QWidget* eltern);

    Leinwand& leinwand() { return leinwand_; }
    const Leinwand& leinwand() const { return leinwand_; }
    // Creates a fresh white canvas of the widget's new size.
    void neueGroesse(int breite, int hoehe);

    // The segment that follows the pointer while a line is drawn, shown over
    // the picture in not-xor in `farbe` (each device pixel the canvas would
    // set for it shows the inverse of the exclusive-or of the colour and the
    // picture's pixel): strichAnfangen at the press, strichZiehen at each
    // move, strichWegnehmen when it ends. Its ends are the device pixels
    // under the pointer while a mouse event of this widget reports (x, y),
    // and the logical pixel (x, y) otherwise.
    void strichAnfangen(int x, int y, QRgb farbe);
    void strichZiehen(int x, int y);
    void strichWegnehmen();
    // Draws the shown segment into the canvas as it shows, and ends it.
    void strichLassen();
    // The shown segment's ends as fine positions (see Leinwand::bewegeZu),
    // while one is shown.
    std::optional<QLineF> strich() const;
    // Where a segment between two fine positions shows, in logical pixels
    // of the widget: what a move repaints.
    QRegion strichGebiet(QPointF a, QPointF b) const;
    // Where the shown segment shows; empty while none is.
    QRegion strichGebiet() const { return strich_ ? strich_->gebiet : QRegion(); }

    // The cross-hair over logical pixel p, or none. It leaves p's own
    // device pixels free, so that what lies there stays visible.
    void fadenkreuzSetzen(std::optional<QPoint> p);
    std::optional<QPoint> fadenkreuz() const { return fadenkreuz_; }

signals:
    void mausRunter(Qt::MouseButton knopf, int x, int y);
    void mausBewegt(int x, int y);
    void mausHoch(Qt::MouseButton knopf, int x, int y);
    // A key while the widget has the focus; a receiver that acts on it
    // accepts e, otherwise it goes on to the window.
    void taste(QKeyEvent* e);
    void fokus(bool hat);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Takes the window's ratio; the canvas redraws itself if it changed.
    void verhaeltnisPruefen();
    // The logical pixel under a mouse position; remembers the pointer's
    // fine position for the time the event is reported.
    QPoint zeigerMerken(QPointF position);
    QPointF feinePosition(int x, int y) const;

    Leinwand leinwand_;
    struct Zeiger {
        QPoint logisch;
        QPointF fein;
    };
    std::optional<Zeiger> zeiger_;
    // Paints a piece of the segment (device pixels, inside the image) with
    // the picture under it, with a painter in device pixels from the image's
    // corner.
    void strichMalen(QPainter& p, const QRect& stueck);

    struct Strich {
        QPointF anfang;
        QPointF ende;
        QRgb farbe = 0;
        // strichGebiet(anfang, ende), what a move or the end repaints.
        QRegion gebiet;
    };
    std::optional<Strich> strich_;
    // Reused for the picture under the segment, a piece at a time.
    QImage streifen_;
    std::optional<QPoint> fadenkreuz_;
};

}  // namespace qavo::ui
