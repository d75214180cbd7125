// Data files through the window: a spreadsheet dropped on it opens its sheet
// of numbers, and the data dialog's choice of rows (all, a sample from a
// code, a range) with a file that vanishes while the dialog is open.
#include "Form1.h"
#include "dialogo_datos.h"
#include "libro_prueba.h"
#include "ventana_datos.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace rectaviva;
using namespace rectaviva::pruebas;

TEST(Datos, UnLibroSoltadoAbreSuHojaDeNumerosYOtraHojaSeLeeAlElegirla) {
    QTemporaryDir dir;
    QFile archivo(dir.filePath("clase.xlsx"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    const auto texto = [](const char* t) {
        return QByteArray("<c t=\"inlineStr\"><is><t>") + t + "</t></is></c>";
    };
    archivo.write(prueba::xlsx(
        {{"Portada", "<row>" + texto("Encuesta") + "</row>"},
         {"Datos", "<row>" + texto("Horas") + texto("Nota") +
                       "</row><row><c><v>0.1</v></c><c>"
                       "<v>5</v></c></row><row><c><v>2</v></c><c><v>6.5</v></c></row><row><c><v>3"
                       "</v></c><c><v>8</v></c></row>"}}));
    archivo.close();
    Ventana v;
    QStringList visto;
    std::vector<double> x;
    v.f.setConfirmarDatos([&](DialogoDatos& d) {
        auto* hoja = d.findChild<QComboBox*>("cmbHoja");
        visto << hoja->currentText() << d.estado();
        x = d.muestra().x;
        hoja->setCurrentIndex(0);
        visto << d.estado();
        hoja->setCurrentIndex(1);
        return true;
    });
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(archivo.fileName())});
    QDragEnterEvent entra(QPoint(9, 9), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&v.f, &entra);
    EXPECT_TRUE(v.f.acceptDrops() && entra.isAccepted());
    QDropEvent suelta(QPointF(9, 9), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&v.f, &suelta);
    QCoreApplication::processEvents();
    ASSERT_EQ(visto.size(), 3);
    EXPECT_EQ(visto[0], "Datos");
    EXPECT_EQ(visto[1], "Se cargarán 3 puntos.");
    EXPECT_NE(visto[2], visto[1]);
    EXPECT_EQ(x, (std::vector<double>{0.1, 2, 3}));
    EXPECT_EQ(v.f.g.nPuntos, 3);
    EXPECT_EQ(v.f.g.nombreY, "Nota");
    // Two files, or text, are not a file to open.
    QMimeData otro;
    otro.setUrls({QUrl::fromLocalFile(archivo.fileName()), QUrl::fromLocalFile(dir.path())});
    QDragEnterEvent dos(QPoint(9, 9), Qt::CopyAction, &otro, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&v.f, &dos);
    EXPECT_FALSE(dos.isAccepted());
}

// The dialog's rows: all by default with a preview of 200; a sample from a
// code gives the same rows in a second dialog; a bad range or an empty entry
// disables "Cargar" and says why; a file deleted while the dialog is open loads.
TEST(Datos, LasFilasDelDialogoYUnArchivoQueDesaparece) {
    std::string texto = "x;y\n";
    for (int k = 1; k <= 1000; ++k) {
        texto += std::to_string(k) + ";" + std::to_string(k % 13) + "\n";
    }
    DialogoDatos d(nullptr, texto, QStringLiteral("t"));
    const auto* cargar = d.findChild<QPushButton*>(QStringLiteral("cmdCargar"));
    EXPECT_EQ(d.muestra().x.size(), 1000u);
    EXPECT_EQ(d.findChild<QTableWidget*>(QStringLiteral("tblVista"))->rowCount(), 200);
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblMas"))->text(),
              "La vista muestra los 200 primeros puntos; se cargarán 800 más.");
    d.findChild<QRadioButton*>(QStringLiteral("optMuestra"))->setChecked(true);
    d.findChild<QSpinBox*>(QStringLiteral("spnCodigoMuestra"))->setValue(4321);
    EXPECT_EQ(d.estado(), "Se cargarán 100 puntos.");
    DialogoDatos otro(nullptr, texto, QStringLiteral("t"));
    otro.findChild<QRadioButton*>(QStringLiteral("optMuestra"))->setChecked(true);
    otro.findChild<QSpinBox*>(QStringLiteral("spnCodigoMuestra"))->setValue(4321);
    EXPECT_EQ(otro.muestra().x, d.muestra().x);
    d.findChild<QRadioButton*>(QStringLiteral("optRango"))->setChecked(true);
    d.findChild<QSpinBox*>(QStringLiteral("spnDesde"))->setValue(20);
    d.findChild<QSpinBox*>(QStringLiteral("spnHasta"))->setValue(10);
    EXPECT_FALSE(cargar->isEnabled());
    EXPECT_EQ(d.estado(), "La última fila va antes de la primera.");
    d.findChild<QSpinBox*>(QStringLiteral("spnHasta"))->setValue(5000);
    EXPECT_EQ(d.muestra().x.front(), 20);
    EXPECT_EQ(d.estado(), "Se cargarán 981 puntos.");
    d.findChild<QSpinBox*>(QStringLiteral("spnDesde"))->findChild<QLineEdit*>()->clear();
    EXPECT_FALSE(cargar->isEnabled()) << d.estado().toStdString();

    QTemporaryDir dir;
    const QString ruta = dir.filePath("se-va.csv");
    std::ofstream(ruta.toStdString()) << "x;y\n1;2\n2;3\n4;4\n";
    Ventana v;
    v.f.setConfirmarDatos([&](DialogoDatos&) { return QFile::remove(ruta); });
    ASSERT_TRUE(v.f.abrirArchivo(ruta));
    EXPECT_EQ(v.f.g.nPuntos, 3);
    EXPECT_FALSE(QFile::exists(ruta));
}
