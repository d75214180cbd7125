// What a data set of more than 50 points adds to the window: a scroll bar
// beside the point list and the mouse wheel move the 50 rows shown through
// the whole set, so that the list never holds more than 50 rows; a sentence
// sums the set up for a screen reader; and a line under the tests says when
// the t table's rows run out.
#pragma once

#include "Globales.h"

#include <QString>

class QScrollBar;

namespace rectaviva {

class Form1;

class DatosGrandes {
public:
    // The list's scroll bar, hidden, beside the list on f's point panel.
    explicit DatosGrandes(Form1& f);
    // The line under the tests, hidden, once the tests' panel exists.
    void componerAvisoTabla();

    // The bar for the sample shown: on while the list has more rows than it
    // shows, at the first row shown.
    void ajustarBarra();
    // Scrolls the list to point k's row.
    void mostrarFilaDe(Integer k);
    // What the set spans, in one sentence: its count and the range of each
    // coordinate, as the list writes them.
    QString resumen() const;
    // The line under the tests for the fit shown.
    void avisarTabla();

private:
    Form1& f_;
    QScrollBar* barra_ = nullptr;
};

} // namespace rectaviva
