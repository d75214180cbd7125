// The plain XML that spreadsheet programs write, read straight from its UTF-8
// bytes through the few calls of QXmlStreamReader that the book readers make,
// with the same tokens, local names, attributes and texts, many times faster.
// It takes elements with attributes and namespace prefixes, text with the
// five named entities and character references, and a declaration of XML 1.0
// in UTF-8. Anything else (a comment, CDATA, a document type, a processing
// instruction, a carriage return, another encoding, a fault of form) makes it
// give up, and the part is read again by Qt's reader, which accepts it or
// names the fault.
#pragma once

#include <QStringView>
#include <QXmlStreamReader>

#include <string>
#include <string_view>
#include <vector>

namespace rectaviva::hojas {

// The characters of a text, or with `enAtributo` of an attribute's value, in
// UTF-16 at the end of `destino`, with the references replaced and in a value
// tabs and line breaks as spaces, as Qt's reader gives them; false at
// anything that it refuses or might refuse.
bool caracteresXml(std::string_view trozo, bool enAtributo, std::u16string& destino);

// Whether the bytes are well-formed UTF-8 without U+FFFE or U+FFFF. Qt's
// reader decodes its input ahead of the tokens, so that a fault of encoding
// stops it before the cells that come earlier in the same stretch.
bool utf8Valido(std::string_view bytes);

class XmlSencillo {
public:
    struct Atributo {
        QStringView nombre, valor;
        QStringView name() const { return nombre; }
        QStringView value() const { return valor; }
    };
    using Token = QXmlStreamReader::TokenType;

    explicit XmlSencillo(std::string_view xml) : xml_(xml) {}

    // As QXmlStreamReader's; hasError() is true once it has given up, and
    // from then on it reads nothing more. The name, the text and the
    // attributes, and their views, hold only until the next token.
    Token readNext();
    bool readNextStartElement();
    void skipCurrentElement();
    bool atEnd() const { return fin_; }
    bool hasError() const { return renuncia_; }
    QStringView name() const { return nombre_; }
    QStringView text() const { return texto_; }
    const std::vector<Atributo>& attributes() const { return atributos_; }

private:
    struct Abierto {
        std::string_view nombre; ///< as written, with its prefix
        std::size_t prefijos;    ///< prefixes declared before it
    };
    Token renunciar();
    bool declaracion();
    Token etiqueta();
    Token cierre();
    Token caracteres();
    Token fin();
    bool espacios();
    bool nombre(std::string_view& n);
    bool pseudoatributo(std::string_view nombre, std::string_view& valor);
    bool asignado(std::string_view& valor);
    bool declarado(std::string_view prefijo) const;
    void nombreLocal(std::string_view n);

    std::string_view xml_;
    std::size_t pos_ = 0;
    bool empezado_ = false, fin_ = false, renuncia_ = false;
    bool vacio_ = false; ///< the element just started closes itself
    Token tipo_ = QXmlStreamReader::NoToken;
    std::vector<Abierto> abiertos_;
    std::vector<std::string_view> prefijos_;
    std::u16string nombreTexto_, texto16_, valores_;
    QStringView nombre_, texto_;
    std::vector<Atributo> atributos_;
    std::vector<std::string_view> nombresAtributos_;
    std::vector<std::size_t> cortes_;
};

} // namespace rectaviva::hojas
