// The reader of plain XML: its tokens one at a time from the bytes, giving up
// at whatever it cannot be sure that Qt's reader takes in the same way.
#include "sencillo.h"

#include <algorithm>

namespace rectaviva::hojas {

namespace {

using Qx = QXmlStreamReader;
constexpr auto npos = std::string_view::npos;

bool inicioNombre(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool restoNombre(char c) {
    return inicioNombre(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

std::string_view prefijoDe(std::string_view n) {
    const std::size_t k = n.find(':');
    return k == npos ? std::string_view() : n.substr(0, k);
}
std::string_view localDe(std::string_view n) {
    return n.substr(n.find(':') + 1);
}

} // namespace

Qx::TokenType XmlSencillo::readNext() {
    if (fin_) {
        return tipo_ = Qx::Invalid;
    }
    if (!empezado_) {
        empezado_ = true;
        if (!utf8Valido(xml_) || !declaracion()) {
            return renunciar();
        }
        espacios();
        return pos_ < xml_.size() && xml_[pos_] == '<' ? tipo_ = etiqueta() : renunciar();
    }
    if (vacio_) {
        vacio_ = false;
        return tipo_ = fin();
    }
    if (abiertos_.empty()) {
        // Past the root only blanks may follow.
        espacios();
        if (pos_ < xml_.size()) {
            return renunciar();
        }
        fin_ = true;
        nombre_ = {};
        return tipo_ = Qx::EndDocument;
    }
    if (pos_ >= xml_.size()) {
        return renunciar();
    }
    if (xml_[pos_] != '<') {
        return tipo_ = caracteres();
    }
    return tipo_ = pos_ + 1 < xml_.size() && xml_[pos_ + 1] == '/' ? cierre() : etiqueta();
}

bool XmlSencillo::readNextStartElement() {
    while (readNext() != Qx::Invalid) {
        if (tipo_ == Qx::EndElement) {
            return false;
        }
        if (tipo_ == Qx::StartElement) {
            return true;
        }
    }
    return false;
}

void XmlSencillo::skipCurrentElement() {
    for (int prof = 1; prof > 0 && readNext() != Qx::Invalid;) {
        prof += tipo_ == Qx::StartElement ? 1 : tipo_ == Qx::EndElement ? -1 : 0;
    }
}

Qx::TokenType XmlSencillo::renunciar() {
    renuncia_ = fin_ = true;
    nombre_ = texto_ = {};
    atributos_.clear();
    return tipo_ = Qx::Invalid;
}

// An optional BOM and declaration of version 1.0 in UTF-8, as Qt's reader
// takes them; false for any other.
bool XmlSencillo::declaracion() {
    if (xml_.substr(0, 3) == "\xEF\xBB\xBF") {
        pos_ = 3;
    }
    if (xml_.substr(pos_, 5) != "<?xml") {
        return true;
    }
    pos_ += 5;
    std::string_view v;
    if (!espacios() || !pseudoatributo("version", v) || v != "1.0") {
        return false;
    }
    bool separado = espacios();
    if (separado && xml_.substr(pos_, 8) == "encoding") {
        const auto igual = [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? a | 0x20 : a) == b;
        };
        constexpr std::string_view utf8 = "utf-8";
        if (!pseudoatributo("encoding", v) ||
            !std::equal(v.begin(), v.end(), utf8.begin(), utf8.end(), igual)) {
            return false;
        }
        separado = espacios();
    }
    if (separado && xml_.substr(pos_, 10) == "standalone") {
        if (!pseudoatributo("standalone", v) || (v != "yes" && v != "no")) {
            return false;
        }
        espacios();
    }
    if (xml_.substr(pos_, 2) != "?>") {
        return false;
    }
    pos_ += 2;
    return true;
}

bool XmlSencillo::pseudoatributo(std::string_view nombre, std::string_view& valor) {
    if (xml_.substr(pos_, nombre.size()) != nombre) {
        return false;
    }
    pos_ += nombre.size();
    return asignado(valor);
}

// The '=' after an attribute's name and its quoted value, as written.
bool XmlSencillo::asignado(std::string_view& valor) {
    espacios();
    if (pos_ >= xml_.size() || xml_[pos_] != '=') {
        return false;
    }
    ++pos_;
    espacios();
    if (pos_ >= xml_.size() || (xml_[pos_] != '"' && xml_[pos_] != '\'')) {
        return false;
    }
    const std::size_t cierra = xml_.find(xml_[pos_], pos_ + 1);
    if (cierra == npos) {
        return false;
    }
    valor = xml_.substr(pos_ + 1, cierra - pos_ - 1);
    pos_ = cierra + 1;
    return true;
}

// A start tag from its '<': the element's name, its attributes, the
// namespaces it declares, and whether it closes itself.
Qx::TokenType XmlSencillo::etiqueta() {
    ++pos_;
    std::string_view n;
    if (!nombre(n)) {
        return renunciar();
    }
    const std::size_t antes = prefijos_.size();
    bool porDefecto = false;
    valores_.clear();
    cortes_.clear();
    nombresAtributos_.clear();
    for (;;) {
        const bool separado = espacios();
        if (pos_ >= xml_.size()) {
            return renunciar();
        }
        if (xml_[pos_] == '>' || xml_.substr(pos_, 2) == "/>") {
            vacio_ = xml_[pos_] == '/';
            pos_ += vacio_ ? 2 : 1;
            break;
        }
        std::string_view a, valor;
        if (!separado || !nombre(a) || !asignado(valor)) {
            return renunciar();
        }
        if (a == "xmlns" || a.starts_with("xmlns:")) {
            // A declaration that Qt's reader takes, of a plain URI.
            const std::string_view prefijo = a.size() > 5 ? a.substr(6) : std::string_view();
            const bool raro = std::any_of(valor.begin(), valor.end(), [](char c) {
                return c < 0x20 || c > 0x7E || c == '&' || c == '<';
            });
            if (raro || valor == "http://www.w3.org/XML/1998/namespace" ||
                valor == "http://www.w3.org/2000/xmlns/" || prefijo == "xml" ||
                prefijo == "xmlns" || (a.size() > 5 && valor.empty()) ||
                (prefijo.empty() && porDefecto) ||
                std::find(prefijos_.begin() + std::ptrdiff_t(antes), prefijos_.end(), prefijo) !=
                    prefijos_.end()) {
                return renunciar();
            }
            porDefecto = porDefecto || prefijo.empty();
            if (!prefijo.empty()) {
                prefijos_.push_back(prefijo);
            }
            continue;
        }
        nombresAtributos_.push_back(a);
        cortes_.push_back(valores_.size());
        for (const char c : localDe(a)) {
            valores_ += static_cast<char16_t>(c);
        }
        cortes_.push_back(valores_.size());
        if (!caracteresXml(valor, true, valores_)) {
            return renunciar();
        }
    }
    // Every prefix declared, and no attribute twice by its local name.
    if (!declarado(prefijoDe(n))) {
        return renunciar();
    }
    for (std::size_t i = 0; i < nombresAtributos_.size(); ++i) {
        const std::string_view a = nombresAtributos_[i];
        if (!declarado(prefijoDe(a)) ||
            std::any_of(nombresAtributos_.begin(), nombresAtributos_.begin() + std::ptrdiff_t(i),
                        [&](std::string_view b) { return localDe(b) == localDe(a); })) {
            return renunciar();
        }
    }
    cortes_.push_back(valores_.size());
    atributos_.clear();
    const auto vista = [this](std::size_t k) {
        return QStringView(valores_.data() + cortes_[k], qsizetype(cortes_[k + 1] - cortes_[k]));
    };
    for (std::size_t k = 0; k + 1 < cortes_.size(); k += 2) {
        atributos_.push_back({vista(k), vista(k + 1)});
    }
    abiertos_.push_back({n, antes});
    nombreLocal(n);
    texto_ = {};
    return Qx::StartElement;
}

// An end tag from its "</", which must close the element open last.
Qx::TokenType XmlSencillo::cierre() {
    pos_ += 2;
    std::string_view n;
    if (!nombre(n)) {
        return renunciar();
    }
    espacios();
    if (pos_ >= xml_.size() || xml_[pos_] != '>' || n != abiertos_.back().nombre) {
        return renunciar();
    }
    ++pos_;
    return fin();
}

Qx::TokenType XmlSencillo::fin() {
    const Abierto a = abiertos_.back();
    abiertos_.pop_back();
    prefijos_.resize(a.prefijos);
    nombreLocal(a.nombre);
    atributos_.clear();
    texto_ = {};
    return Qx::EndElement;
}

// The text up to the next tag.
Qx::TokenType XmlSencillo::caracteres() {
    const std::size_t hasta = xml_.find('<', pos_);
    texto16_.clear();
    if (hasta == npos || !caracteresXml(xml_.substr(pos_, hasta - pos_), false, texto16_)) {
        return renunciar();
    }
    pos_ = hasta;
    texto_ = QStringView(texto16_.data(), qsizetype(texto16_.size()));
    nombre_ = {};
    atributos_.clear();
    return Qx::Characters;
}

bool XmlSencillo::espacios() {
    const std::size_t desde = pos_;
    while (pos_ < xml_.size() && (xml_[pos_] == ' ' || xml_[pos_] == '\t' || xml_[pos_] == '\n')) {
        ++pos_;
    }
    return pos_ > desde;
}

// A name of ASCII letters, digits, '_', '.' and '-', with at most one
// prefix; false for any other.
bool XmlSencillo::nombre(std::string_view& n) {
    const std::size_t desde = pos_;
    if (pos_ >= xml_.size() || !inicioNombre(xml_[pos_])) {
        return false;
    }
    bool prefijo = false;
    for (++pos_; pos_ < xml_.size(); ++pos_) {
        if (xml_[pos_] == ':' && !prefijo && pos_ + 1 < xml_.size() &&
            inicioNombre(xml_[pos_ + 1])) {
            prefijo = true;
        } else if (!restoNombre(xml_[pos_])) {
            break;
        }
    }
    n = xml_.substr(desde, pos_ - desde);
    return n.size() <= 1000;
}

bool XmlSencillo::declarado(std::string_view prefijo) const {
    return prefijo.empty() || prefijo == "xml" ||
           std::find(prefijos_.begin(), prefijos_.end(), prefijo) != prefijos_.end();
}

void XmlSencillo::nombreLocal(std::string_view n) {
    nombreTexto_.clear();
    for (const char c : localDe(n)) {
        nombreTexto_ += static_cast<char16_t>(c);
    }
    nombre_ = QStringView(nombreTexto_.data(), qsizetype(nombreTexto_.size()));
}

} // namespace rectaviva::hojas
