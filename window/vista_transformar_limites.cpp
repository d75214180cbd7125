// Where a sample's values stop a transformation: a drag on the transformed
// scale held at the edge where the inverse ends, and the choices the values
// rule out, disabled with the reason.
#include "vista_transformar.h"

#include "Form1.h"
#include "muestra_transformada.h"
#include "redondeo.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace rectaviva {

// A drag on the transformed scale stops where the transformation's inverse
// ends: no negative root or square, no reciprocal of 0, and a reciprocal
// stays on the side of 0 of the data's values (`lado`, the sign of the first
// point's, which all share), or 1/x would no longer keep their order.
void VistaTransformar::limitarArrastre(Single& x, Single& y) {
    const auto limitar = [](Transformacion t, Single& v, Integer decimales, Single lado) {
        const Single paso = S(std::pow(10.0, -static_cast<double>(decimales)));
        if (t == Transformacion::Inversa && v * lado < paso) {
            v = lado * paso;
            return true;
        }
        if (sePuedeDeshacer(t, v, decimales)) {
            return false;
        }
        v = t != Transformacion::Inversa ? 0 : v < 0 ? -paso : paso;
        return true;
    };
    const bool enX = limitar(transformacionX(g_), x, g_.redondeoX,
                             std::copysign(1.0f, std::as_const(g_).xObs(1)));
    const bool enY = limitar(transformacionY(g_), y, g_.redondeoY,
                             std::copysign(1.0f, std::as_const(g_).yObs(1)));
    if ((enX || enY) && !avisado_) {
        avisado_ = true;
        hablar(QCoreApplication::translate(
            "transformar", "El punto se detiene en el borde: más allá la transformación no se "
                           "puede deshacer."));
    }
}

// Each choice a value stops is disabled, and says how many values stop it;
// so is one that is not monotone over the values, and says so.
void VistaTransformar::habilitarOpciones() {
    const bool datos = g_.datosCargados == 1;
    for (int eje = 0; eje < 2; ++eje) {
        Matriz<OptionButton>& m = eje == 0 ? c_.Option4 : c_.Option5;
        const Transformacion actual = eje == 0 ? transformacionX(g_) : transformacionY(g_);
        for (int k = 0; k <= m.UBound(); ++k) {
            const Transformacion t = opciones[static_cast<std::size_t>(k)];
            const int impiden = !datos ? 0 : eje == 0 ? impidenX(g_, t) : impidenY(g_, t);
            const bool monotona = !datos || (eje == 0 ? monotonaEnX(g_, t) : monotonaEnY(g_, t));
            OptionButton& o = m(k);
            o.setValue(t == actual);
            o.setEnabled(datos && impiden == 0 && monotona);
            const QString porque =
                !datos ? QCoreApplication::translate("transformar",
                                                     "Solo con datos: «Datos» carga un conjunto.")
                : impiden != 0
                    ? QCoreApplication::translate("transformar", "Valores que no la admiten: %1.")
                          .arg(impiden)
                : !monotona
                    ? QCoreApplication::translate(
                          "transformar", "Hay valores negativos y positivos: así no es "
                                         "monótona, y la curva devuelta no tendría sentido.")
                    : QString();
            // Set only when it changes: each change is an event for a screen reader.
            if (o.accessibleDescription() != porque) {
                o.setToolTip(porque);
                o.setAccessibleDescription(porque);
            }
        }
    }
}

} // namespace rectaviva
