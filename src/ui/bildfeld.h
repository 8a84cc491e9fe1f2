#pragma once

#include "ui/leinwand.h"

#include <QWidget>

namespace qavo::ui {

// Shows a canvas one to one and reports the mouse in image pixels; while a
// button is held, positions outside the image are reported too. It owns its
// canvas; paintEvent only copies it.
class Bildfeld : public QWidget {
    Q_OBJECT

public:
    Bildfeld(int breite, int hoehe, QWidget* eltern);

    Leinwand& leinwand() { return leinwand_; }
    const Leinwand& leinwand() const { return leinwand_; }
    // Creates a fresh white canvas of the widget's new size.
    void neueGroesse(int breite, int hoehe);

signals:
    void mausRunter(Qt::MouseButton knopf, int x, int y);
    void mausBewegt(int x, int y);
    void mausHoch(Qt::MouseButton knopf, int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Leinwand leinwand_;
};

}  // namespace qavo::ui
