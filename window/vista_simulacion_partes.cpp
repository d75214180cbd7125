// A batch of the simulation over many points, run in parts under a
// progress dialog that can stop it.
#include "vista_simulacion.h"

#include "Form1.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>

namespace rectaviva {

// A batch of many points (a large data set's) runs in parts, each a few
// tens of milliseconds in the slowest mode, under a progress dialog that
// shows once the batch is due to take longer than esperaProgresoMs and can
// stop it; the samples drawn until then stay.
void VistaSimulacion::agregarEnPartes(std::int64_t m) {
    constexpr double kPuntosPorParte = 500'000;
    const double puntos = std::max(1, sim_->n());
    const auto parte = std::max<std::int64_t>(1, std::llround(kPuntosPorParte / puntos));
    if (m <= parte) {
        sim_->agregar(g_, m);
        return;
    }
    QProgressDialog progreso(
        QCoreApplication::translate("simulacion", "Simulando %n muestras…", nullptr, int(m)),
        QCoreApplication::translate("simulacion", "Parar"), 0, int(m), &f_);
    progreso.setWindowModality(Qt::WindowModal);
    progreso.setMinimumDuration(esperaProgresoMs);
    progreso.setAutoReset(false);
    // The clock starts here; the dialog shows, and from then on takes its
    // events (the window's are blocked), once the batch is due to pass the wait.
    progreso.setValue(0);
    for (std::int64_t hechas = 0; hechas < m && !progreso.wasCanceled();) {
        const std::int64_t k = std::min(parte, m - hechas);
        sim_->agregar(g_, k);
        hechas += k;
        progreso.setValue(int(hechas));
    }
}

} // namespace rectaviva
