// The list's scroll bar, the summary and the line under the tests of a data
// set of more than 50 points.
#include "datos_grandes.h"

#include "Form1.h"

#include "Grafico.h"
#include "colores.h"
#include "composicion.h"
#include "dato.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

namespace rectaviva {

namespace {

// Keeps the bar just right of the list, over none of its digits, and turns
// the wheel into its steps.
class FiltroLista : public QObject {
public:
    FiltroLista(QWidget* lista, QWidget* vecino, QScrollBar* barra)
        : QObject(lista), lista_(lista), vecino_(vecino), barra_(barra) {}

    // In the gap between the list and the panel right of it.
    void colocar() const {
        const QRect r = lista_->geometry();
        const int ancho =
            std::clamp(vecino_->geometry().left() - r.right() - 1, 4, barra_->sizeHint().width());
        barra_->setGeometry(r.right() + 1, r.top(), ancho, r.height());
        barra_->raise();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move) {
            colocar();
        } else if (e->type() == QEvent::Wheel && barra_->isVisible()) {
            const int pasos = static_cast<QWheelEvent*>(e)->angleDelta().y() / 40;
            barra_->setValue(barra_->value() - pasos);
            return true;
        }
        return false;
    }

private:
    QWidget* lista_;
    QWidget* vecino_;
    QScrollBar* barra_;
};

// Calls `colocar` whenever the widget watched moves or changes size.
class Seguir : public QObject {
public:
    Seguir(QObject* padre, std::function<void()> colocar)
        : QObject(padre), colocar_(std::move(colocar)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move) {
            colocar_();
        }
        return false;
    }

private:
    std::function<void()> colocar_;
};

bool puntoValido(const Globales& g, Integer k) {
    return k >= 1 && k <= g.nPuntos && k <= g.puntosReservados();
}

} // namespace

DatosGrandes::DatosGrandes(Form1& f) : f_(f) {
    Globales& g = f.g;
    barra_ = new QScrollBar(Qt::Vertical, f.Picture2->parentWidget());
    barra_->setObjectName(QStringLiteral("barraLista"));
    barra_->setVisible(false);
    // The keys walk the points themselves (and scroll the list to each).
    barra_->setFocusPolicy(Qt::NoFocus);
    barra_->setAccessibleName(
        QCoreApplication::translate("rectaviva::Form1", "Desplazar la lista de puntos"));
    auto* filtro = new FiltroLista(f.Picture2, f.Frame2, barra_);
    f.Picture2->installEventFilter(filtro);
    f.Frame2->installEventFilter(filtro);
    filtro->colocar();
    QObject::connect(barra_, &QScrollBar::valueChanged, &f, [&g](int v) {
        if (v == g.oMostrar->primeraFila()) {
            return;
        }
        g.oMostrar->setPrimeraFila(v);
        g.oMostrar->listarPuntos(g.nPuntos, g.xObs, g.yObs);
        if (g.listaSinResaltar == 0 && puntoValido(g, g.puntoSel)) {
            g.oMostrar->imprimirPunto(g.puntoSel, colorFilaElegida);
        }
    });
}

void DatosGrandes::ajustarBarra() {
    const Globales& g = f_.g;
    const bool larga = g.nPuntos > mostrar::filasVisibles;
    if (!larga) {
        g.oMostrar->setPrimeraFila(1);
    }
    const QSignalBlocker bloqueo(barra_);
    barra_->setRange(1, std::max<int>(1, g.nPuntos - mostrar::filasVisibles + 1));
    barra_->setPageStep(mostrar::filasVisibles);
    barra_->setValue(g.oMostrar->primeraFila());
    barra_->setVisible(larga);
    if (larga) {
        barra_->raise();
    }
}

QString DatosGrandes::resumen() const {
    const Globales& g = f_.g;
    double x0 = valorX(g, 1), x1 = x0, y0 = valorY(g, 1), y1 = y0;
    for (Integer k = 2; k <= g.nPuntos; ++k) {
        x0 = std::min(x0, valorX(g, k));
        x1 = std::max(x1, valorX(g, k));
        y0 = std::min(y0, valorY(g, k));
        y1 = std::max(y1, valorY(g, k));
    }
    const mostrar& m = *g.oMostrar;
    const auto t = [&m](double v, bool enX) {
        return QString::fromStdString(m.textoCoordenada(v, enX));
    };
    return QCoreApplication::translate("rectaviva::Form1", "%n puntos, x de %1 a %2, y de %3 a %4",
                                       nullptr, g.nPuntos)
        .arg(t(x0, true), t(x1, true), t(y0, false), t(y1, false));
}

void DatosGrandes::componerAvisoTabla() {
    Form1& f = f_;
    // Just under the analysis of variance, where the window has nothing.
    f.Label11 = new Label(f.Frame3->parentWidget(), QStringLiteral("Label11"));
    f.Label11->setFont(fuente(7));
    f.Label11->setTransparente(true);
    f.Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.Label11->setVisible(false);
    auto* filtro = new Seguir(f.Frame3, [&f] {
        const QRect r = f.Frame3->geometry();
        f.Label11->setGeometry(r.left(), r.bottom() + 3, r.width(),
                               f.Label11->fontMetrics().height() + 2);
    });
    f.Frame3->installEventFilter(filtro);
    alCambiarIdioma(f.Label11, ClaveTexto::Otro, [this] { avisarTabla(); });
}

void DatosGrandes::avisarTabla() {
    const Globales& g = f_.g;
    // Only the table's interpolation needs saying: the exact values are the
    // distribution's already.
    const bool pasada = f_.existeMuestra() && g.datosCargados == 1 && g.valoresExactos == 0 &&
                        g.glErr > Tablas::filasTabla;
    if (pasada) {
        f_.Label11->setCaption(
            QCoreApplication::translate("rectaviva::Form1",
                                        "La tabla llega a %1 grados de libertad; con %2 se usa "
                                        "la distribución t.")
                .arg(Tablas::filasTabla)
                .arg(g.glErr));
    }
    f_.Label11->setVisible(pasada);
}

void DatosGrandes::mostrarFilaDe(Integer k) {
    const mostrar& m = *f_.g.oMostrar;
    if (m.enLista(k) || !puntoValido(f_.g, k)) {
        return;
    }
    // The point's row comes into view at the edge it was past.
    barra_->setValue(k < m.primeraFila() ? k : k - mostrar::filasVisibles + 1);
}

} // namespace rectaviva
