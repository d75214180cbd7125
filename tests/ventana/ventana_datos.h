// The window of the data tests, with its dialog accepted as it comes and
// its messages kept.
#pragma once

#include "Form1.h"
#include "dialogo_datos.h"

#include <QString>
#include <QStringList>

namespace rectaviva::pruebas {

struct Ventana {
    Form1 f;
    QStringList avisos;
    QString estado; ///< what the dialog said last
    Ventana() {
        f.setAvisar([this](const QString& t) { avisos << t; });
        f.setConfirmarDatos([this](DialogoDatos& d) {
            estado = d.estado();
            return true;
        });
    }
};

} // namespace rectaviva::pruebas
