// The usage notes.
#include "help/hinweise.h"

#include "ui/steuerelemente.h"

namespace qavo {

namespace {

// Each element is one line of the memo. A long line is split over adjacent literals, which the
// compiler joins as long as no comma stands between them: "Lineare " and "Funktionen\"." make one
// line. A comma added there breaks the line in two; one dropped at the end of an element runs two
// lines together. The figures in the sentences, such as 12 tasks in 30 minutes, are plain text and
// follow no constant, so a change to the test's rules has to be repeated here by hand.
const char* const kHinweise[] = {
    "  ",
    "  Dieses Programm ermöglicht Ihnen die Aufarbeitung wichtiger Zusammenhänge zum Thema \"Lineare "
    "Funktionen\".",
    "  Hierzu sollten Sie das beigefügte Arbeitsblatt (Dateiname: arbeitsblatt.doc) ausdrucken und dann mit "
    "Hilfe des",
    "  Programms (Menüpunkt \"Lernsequenz starten\") die einzelnen Anweisungen bearbeiten.",
    "  ",
    "  Sie können die Lernsequenz jederzeit beenden und sich den Übungsaufgaben zuwenden.",
    "  Hier finden Sie die wichtigsten Aufgabentypen zu Thema \"Lineare Funktionen\". Sie sollten von jedem "
    "Aufgabentyp",
    "  so viele Beispiele durchrechnen, bis Sie die notwendige Sicherheit erreicht haben.",
    "  ",
    "  Mit dem Menüpunkt \"Lernerfolgskontrolle\" können Sie das Bearbeiten von Aufgaben unter Zeitvorgabe "
    "(Klausur) üben.",
    "  Hier werden Ihnen 12 Aufgaben vorgelegt, die Sie in 30 Minuten lösen sollen. Dazu benötigen Sie "
    "Bleistift und Papier,",
    "  da bei einigen Aufgaben Nebenrechnungen durchzuführen sind, die nicht alleine im Kopf bewältigt "
    "werden können.",
    "  Nach dem Eintragen der Lösungswerte müssen Sie auf die \"Bewerten\"-Taste zu klicken und um mit der "
    "nächsten",
    "  Aufgabe fortzufahren, ist die \"nächste Aufgabe\"-Taste anzuklicken.",
    "  Nach Ablauf der Zeit bzw. nach der Bearbeitung der letzten Aufgabe erhalten Sie eine Auswertung über "
    "die erreichten",
    "  Punktzahlen und eine Note.",
    "  ",
    "  Eine Gerade können Sie auch mit der Tastatur zeichnen: Gehen Sie mit der Tab-Taste in das "
    "Koordinatensystem. Die Pfeiltasten",
    "  bewegen das Fadenkreuz um eine Einheit, zusammen mit der Umschalttaste um ein Pixel. Die Leertaste "
    "oder die Eingabetaste setzt",
    "  zuerst den Anfangspunkt und dann den Endpunkt der Geraden; die Escape-Taste verwirft einen gesetzten "
    "Anfangspunkt.",
    "  ",
    "  Nach der Überprüfung einer Übungsaufgabe zeigt die \"Lösungsweg\"-Taste, wie man die Lösung findet: "
    "die "
    "Rechenschritte",
    "  mit den Zahlen der Aufgabe und, wo die Aufgabe ein Koordinatensystem hat, die Punkte und das "
    "Steigungsdreieck darin.",
};

}  // namespace

QStringList nutzungshinweise()
{
    QStringList zeilen;
    // Goes through the array in order without filtering, so the spacer lines stay in the list. The
    // loop takes its length from the array itself: an added line needs no count to be updated.
    for (const char* zeile : kHinweise) zeilen << ui::text(zeile);
    return zeilen;
}

}  // namespace qavo
