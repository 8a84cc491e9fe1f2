#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

class QWidget;

namespace qavo {

namespace ui {
class Umgebung;
}

// The printer font through the font dialog, which starts at dialogSchrift.
// A confirmed choice becomes dialogSchrift, and druckerSchrift gets its name
// with its size number as the character-cell height; a cancel changes
// nothing. Both fonts outlive the dialog.
void druckerschriftWaehlen(ui::Umgebung& umgebung, QWidget* eltern, QFont& dialogSchrift,
                           QFont& druckerSchrift);

// Prints the evaluation in schrift: the title with the date and time of now,
// a blank, the heading, a rule, the protocol's lines. Where no printer takes
// it, offers a PDF file instead. danach runs once, when the learner is
// through with it.
void auswertungDrucken(ui::Umgebung& umgebung, QWidget* eltern, const QStringList& protokoll,
                       const QFont& schrift, std::function<void()> danach);

}  // namespace qavo
