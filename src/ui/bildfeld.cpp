#include "ui/bildfeld.h"

#include <QMouseEvent>
#include <QPainter>

namespace qavo::ui {

Bildfeld::Bildfeld(int breite, int hoehe, QWidget* eltern) : QWidget(eltern), leinwand_(breite, hoehe)
{
    resize(breite, hoehe);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void Bildfeld::neueGroesse(int breite, int hoehe)
{
    leinwand_ = Leinwand(breite, hoehe);
    resize(breite, hoehe);
    update();
}

void Bildfeld::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect(), leinwand_.bild(), e->rect());
}

void Bildfeld::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit mausRunter(e->button(), p.x(), p.y());
}

void Bildfeld::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit mausBewegt(p.x(), p.y());
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit mausHoch(e->button(), p.x(), p.y());
}

}  // namespace qavo::ui
