// The pixels of the painted plot grid: each holds the colour of what lies
// there, and the numbers along the axes stay inside the plot and apart.
#include "cuadricula.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

namespace {

constexpr double anchoPlano = 480; // logical pixels
constexpr double altoPlano = 450;

// Device pixel that holds the point (x, y) of the plot's user scale.
QPoint pixel(double x, double y, double dpr) {
    const double px = (x + 40) / 140 * anchoPlano * dpr;
    const double py = (100 - y) / 140 * altoPlano * dpr;
    return {static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py))};
}

QImage cuadricula(double dpr) {
    QImage imagen(static_cast<int>(anchoPlano * dpr), static_cast<int>(altoPlano * dpr),
                  QImage::Format_RGB32);
    imagen.setDevicePixelRatio(dpr);
    imagen.fill(Qt::black);
    QPainter p(&imagen);
    pintarCuadricula(p, QRectF(0, 0, anchoPlano, altoPlano));
    p.end();
    return imagen;
}

struct Punto {
    const char* nombre;
    double x, y; // plot units
    QColor esperado;
};

void PrintTo(const Punto& p, std::ostream* os) {
    *os << p.nombre;
}

class PixelCuadricula : public ::testing::TestWithParam<std::tuple<double, Punto>> {};

TEST_P(PixelCuadricula, TieneElColorDeLoQueHayAhi) {
    const auto& [dpr, punto] = GetParam();
    const QImage imagen = cuadricula(dpr);
    const QPoint d = pixel(punto.x, punto.y, dpr);
    EXPECT_EQ(imagen.pixelColor(d), punto.esperado)
        << punto.nombre << " at device pixel " << d.x() << "," << d.y() << " dpr " << dpr;
}

INSTANTIATE_TEST_SUITE_P(
    Dpr1y2, PixelCuadricula,
    ::testing::Combine(::testing::Values(1.0, 2.0),
                       ::testing::Values(Punto{"eje_x0", 0, 72.5, colorEjeCuadricula},
                                         Punto{"eje_y0", 52.5, 0, colorEjeCuadricula},
                                         Punto{"linea_x50", 50, 72.5, colorLineaCuadricula},
                                         Punto{"linea_y75", 52.5, 75, colorLineaCuadricula},
                                         Punto{"linea_xmenos25", -25, -32.5, colorLineaCuadricula},
                                         Punto{"centro_celda", 52.5, 72.5, colorCampoCuadricula},
                                         Punto{"centro_celda_abajo", -22.5, -27.5,
                                               colorCampoCuadricula})),
    [](const auto& info) {
        return std::string(std::get<1>(info.param).nombre) +
               (std::get<0>(info.param) == 1.0 ? "_dpr1" : "_dpr2");
    });

// Labels at the ends of the axes must be drawn inside the plot, not cut off.
TEST(RotulosCuadricula, LosDeLosExtremosQuedanDentro) {
    for (double dpr : {1.0, 2.0}) {
        const QImage imagen = cuadricula(dpr);
        auto hayTexto = [&](QRectF zona) {
            const QRect r(static_cast<int>(zona.left() * dpr), static_cast<int>(zona.top() * dpr),
                          static_cast<int>(zona.width() * dpr),
                          static_cast<int>(zona.height() * dpr));
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = imagen.pixelColor(x, y);
                    if (c.red() < 160 && c.green() < 160 && c.blue() < 160 &&
                        std::abs(c.red() - c.blue()) < 40)
                        return true;
                }
            return false;
        };
        const double ejeX = 40.0 / 140 * anchoPlano;
        const double ejeY = 100.0 / 140 * altoPlano;
        // "100" left of the y axis at the very top, "-40" at the bottom.
        EXPECT_TRUE(hayTexto({ejeX - 40, 0, 38, 14})) << "dpr " << dpr;
        EXPECT_TRUE(hayTexto({ejeX - 40, altoPlano - 14, 38, 14})) << "dpr " << dpr;
        // "-40" under the x axis at the left edge, "100" at the right edge.
        EXPECT_TRUE(hayTexto({0, ejeY + 2, 30, 14})) << "dpr " << dpr;
        EXPECT_TRUE(hayTexto({anchoPlano - 30, ejeY + 2, 30, 14})) << "dpr " << dpr;
    }
}

// Ten-digit labels every 40 px: each one drawn stands apart from the next
// (the runs of ink along the labels' row are no wider than one label).
TEST(RotulosCuadricula, LosAnchosNoSeMontan) {
    QImage imagen(static_cast<int>(anchoPlano), static_cast<int>(altoPlano), QImage::Format_RGB32);
    QPainter p(&imagen);
    pintarCuadriculaDe(p, QRectF(0, 0, anchoPlano, altoPlano), {0, 3e9, 2.5e8, 5e7, 0, {}}, {});
    p.end();
    QFont fuente;
    fuente.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    fuente.setPixelSize(11);
    const double ancho = QFontMetricsF(fuente).horizontalAdvance(QStringLiteral("3000000000"));
    const int fila = static_cast<int>(100.0 / 140 * altoPlano) + 3;
    int corrida = 0, mayor = 0, hueco = 99, corridas = 0;
    for (int x = 0; x < anchoPlano; ++x) {
        bool tinta = false;
        for (int y = fila; y < fila + 12; ++y) {
            tinta = tinta || qGray(imagen.pixel(x, y)) < 150;
        }
        hueco = tinta ? 0 : hueco + 1;
        corridas += tinta && corrida == 0;
        corrida = tinta ? corrida + 1 : hueco >= 3 ? 0 : corrida + 1;
        mayor = std::max(mayor, corrida);
    }
    EXPECT_LE(mayor, ancho + 2);
    EXPECT_GE(corridas, 4);
}

} // namespace
