// The characters of XML text and attribute values as Qt's reader gives them:
// UTF-8 checked, references replaced, a value's tabs and line breaks as
// spaces; anything it might refuse, refused.
#include "sencillo.h"

#include <charconv>

namespace rectaviva::hojas {

namespace {

constexpr auto npos = std::string_view::npos;

// A character that XML 1.0 allows in a document.
bool valido(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void anadir(std::u16string& d, char32_t c) {
    if (c < 0x10000) {
        d += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        d += static_cast<char16_t>(0xD800 + (c >> 10));
        d += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// The character that the UTF-8 bytes at `i` encode, with `i` moved past
// them; 0 for bytes that are not well-formed UTF-8, and for U+FFFE and
// U+FFFF, which Qt's reader refuses.
char32_t deUtf8(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Past the first byte: how many follow, and the least they may encode.
    const std::size_t n = c >= 0xC2 && c <= 0xDF   ? 1
                          : c >= 0xE0 && c <= 0xEF ? 2
                          : c >= 0xF0 && c <= 0xF4 ? 3
                                                   : 0;
    const char32_t minimo = n == 1 ? 0x80 : n == 2 ? 0x800 : 0x10000;
    char32_t v = c & (0x7Fu >> (n + 1));
    if (n == 0) {
        return 0;
    }
    if (i + n >= s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k <= n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            return 0;
        }
        v = (v << 6) | (d & 0x3Fu);
    }
    if (v < minimo || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF) || v == 0xFFFE || v == 0xFFFF) {
        return 0;
    }
    i += n + 1;
    return v;
}

// The reference that starts past the '&' at `i`, up to its ';': the
// character it stands for, with `i` moved past it; 0 for any but the five
// named entities and the references to characters that XML allows.
char32_t referencia(std::string_view s, std::size_t& i) {
    const std::size_t fin = s.find(';', i);
    if (fin == npos || fin - i > 10) {
        return 0;
    }
    const std::string_view n = s.substr(i, fin - i);
    char32_t v = 0;
    if (n == "amp" || n == "lt" || n == "gt" || n == "quot" || n == "apos") {
        v = n == "amp" ? '&' : n == "lt" ? '<' : n == "gt" ? '>' : n == "quot" ? '"' : '\'';
    } else if (n.size() >= 2 && n[0] == '#') {
        const bool hex = n[1] == 'x';
        const std::string_view cifras = n.substr(hex ? 2 : 1);
        std::uint32_t c = 0;
        const auto [hasta, error] =
            std::from_chars(cifras.data(), cifras.data() + cifras.size(), c, hex ? 16 : 10);
        if (cifras.empty() || cifras.size() > 8 || error != std::errc() ||
            hasta != cifras.data() + cifras.size() || !valido(c)) {
            return 0;
        }
        v = c;
    } else {
        return 0;
    }
    i = fin + 1;
    return v;
}

} // namespace

bool utf8Valido(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
        } else if (deUtf8(bytes, i) == 0) {
            return false;
        }
    }
    return true;
}

bool caracteresXml(std::string_view trozo, bool enAtributo, std::u16string& destino) {
    for (std::size_t i = 0; i < trozo.size();) {
        const auto c = static_cast<unsigned char>(trozo[i]);
        char32_t v = c;
        if (c >= 0x80 || c == '&') {
            i += c == '&' ? 1 : 0;
            v = c == '&' ? referencia(trozo, i) : deUtf8(trozo, i);
            if (v == 0) {
                return false;
            }
            anadir(destino, v);
            continue;
        }
        if ((c < 0x20 && c != '\t' && c != '\n') || c == '<' ||
            (c == ']' && !enAtributo && trozo.substr(i + 1, 2) == "]>")) {
            return false;
        }
        destino += enAtributo && c < 0x20 ? u' ' : static_cast<char16_t>(c);
        ++i;
    }
    return true;
}

} // namespace rectaviva::hojas
