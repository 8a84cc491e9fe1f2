#pragma once

#include "ui/farbe.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

class QPushButton;

#include <optional>
#include <string_view>

namespace qavo::ui {

// Sets the background a control paints behind itself.
void setzeHintergrund(QWidget* w, const QColor& farbe);

// Qt's pixmap cache (Qt 6.4) keeps the key of every picture it drops for
// want of room until the program ends. The style's keys carry the palette,
// which every colour change renews (the equation panel turns yellow for each
// solution shown): a session would grow with every task, some 4 KiB a change.
// The program keeps no pictures there; the style paints its controls anew.
void stilbilderNichtBehalten();

// The background colour of buttons and of the tooltip, as the program uses them.
inline QColor buttonFarbe() { return farbe(farben::knopf); }
inline QColor tooltipFarbe() { return farbe(farben::tooltip); }
// Silver behind task texts and the information box; yellow behind a shown solution.
inline QColor silber() { return farbe(farben::silber); }
inline QColor gelb() { return farbe(farben::gelb); }
// Aqua behind the test's between-tasks dialog.
inline QColor aqua() { return farbe(farben::aqua); }

// The core's UTF-8 texts for the controls.
QString text(std::string_view utf8);

class Label;
class Zeile;

// A button of the main window at its place; Enter presses it while it has
// the focus, as Space does.
QPushButton* knopf(const QString& text, const QRect& platz, QWidget* eltern);

// The dialogs' sentences and number fields: a black Arial label of 13-pixel
// characters, and a read-only centred field, each at the given place.
Label* satz(const QString& text, const QRect& platz, QWidget* eltern);
Zeile* zahlenfeld(const QRect& platz, const QString& name, QWidget* eltern);

// Centres a number field over the run of blanks in a sentence label, so that
// the sentence reads around it whatever the installed font's blank width.
void inLueckeSetzen(QWidget* feld, const QLabel* satz);
// The sentence of such a label with the number in its gap, as it is read.
QString satzMitZahl(const QLabel* satz, const QString& zahl);

// The font of a control hidden at start, taken when the control is first
// shown or lays out its text: every font the start loads costs it a font file, a
// glyph cache and the laying out of text nobody sees yet.
class WartendeSchrift {
public:
    // True if w, already shown, took the font at once.
    bool setzen(QWidget* w, const QFont& schrift);
    // True if a waiting font was taken now.
    bool anwenden(QWidget* w);

private:
    std::optional<QFont> schrift_;
};

// A label that sizes itself to its text when it is shown.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString& text, QWidget* eltern);
    void setzeText(const QString& text);
    // A place of its own instead of its text's size.
    void platzieren(const QRect& platz);
    // The font, taken when the label is first shown.
    void setzeSchrift(const QFont& schrift);
    void setzeFarbe(const QColor& farbe);
    QColor farbe() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    WartendeSchrift wartend_;
    bool groesseOffen_ = false;
};

// A raised panel with a background colour; to a screen reader a group of
// controls inside the window.
class Panel : public QFrame {
    Q_OBJECT

public:
    explicit Panel(QWidget* eltern);
    void setzeFarbe(const QColor& farbe);
    QColor farbe() const;
};

// A single-line edit.
class Zeile : public QLineEdit {
    Q_OBJECT

public:
    Zeile(const QString& text, QWidget* eltern);
};

// Tells a screen reader a short message the moment it appears, such as a
// verdict: an empty control of the notification role, shown anew for each
// message, once its window is active. A label that only changes its text is
// not read out unless it has the focus. Its parent must be shown for the
// message to appear.
class Ansage : public QWidget {
    Q_OBJECT

public:
    explicit Ansage(QWidget* eltern);
    void sagen(const QString& text);
    // The message is out of date: no longer found in the window.
    void verstummen();
    // Said, but waiting for its window to become active.
    bool wartet() const { return wartend_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool wartend_ = false;
};

// A read-only line of text that wraps onto further lines where its width is
// too small for it, as a learner must read the whole sentence: it grows
// downwards to fit, never below the height it was given.
class Satzfeld : public QPlainTextEdit {
    Q_OBJECT

public:
    Satzfeld(const QString& text, QWidget* eltern);
    void setText(const QString& text);
    QString text() const;
    // Sets the height the text needs at the current width, at least mindestens.
    void hoeheAnpassen(int mindestens);
};

// A text box without scroll bars of its own that scrolls sideways with
// fuehrend, as a table heading with its table. fuehrend's scroll bar decides.
void laeuftMit(QAbstractScrollArea* kopf, QAbstractScrollArea* fuehrend);
// The box kopf runs along with, or nullptr.
QAbstractScrollArea* fuehrendeLeiste(const QAbstractScrollArea* kopf);

// A multi-line text box addressed by lines.
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget* eltern);
    // Keeps a strip at the right free of text, as wide as a scroll bar there
    // would be, so that the text area matches a neighbour's that has one.
    void rechtsFreilassen(int pixel) { setViewportMargins(0, 0, pixel, 0); }
    void leeren();
    void zeileHinzufuegen(const QString& zeile);
    QStringList zeilen() const;
    // The font, taken when the memo is first shown or given a line.
    void setzeSchrift(const QFont& schrift);
    // The height that shows `anzahl` lines whole, in the memo's own font.
    int hoeheFuerZeilen(int anzahl);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool zeilenDa_ = false;  // a line was added since the last leeren()
    WartendeSchrift wartend_;
};

}  // namespace qavo::ui
