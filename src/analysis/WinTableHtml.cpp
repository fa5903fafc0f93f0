#include "analysis/WinTableHtml.h"

#include <algorithm>

#include "analysis/AnalysisCommon.h"

namespace {

// The length of the UTF-8 character that starts at text[i] and its code
// point; 0 when text[i] does not start a well-formed character (a lone or
// stray byte, an over-long form, a surrogate, a value above U+10FFFF).
std::size_t Utf8Character(const std::string& text, std::size_t i, unsigned int& cp)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned int c = byte(i);
    std::size_t len = 0;
    unsigned int low = 0x80;  // bounds of the second byte
    unsigned int high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0Fu;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07u;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + len > text.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned int b = byte(i + k);
        if (b < (k == 1 ? low : 0x80u) || b > (k == 1 ? high : 0xBFu))
            return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    return len;
}

// The title in ISO-8859-1, "*" dropped. A control character never goes in
// raw: white space (tab, line feed, vertical tab, form feed, carriage return)
// becomes a blank, the others are dropped. A byte that begins no UTF-8
// character stands for its Windows-1252 character, as in a file name from a
// single-byte system; it takes no byte after it along. Characters beyond
// ISO-8859-1 become "?".
std::string TitleBytes(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned int cp = c;
        std::size_t len = c < 0x80 ? 1 : Utf8Character(utf8, i, cp);
        if (len == 0) {
            // Windows-1252 matches ISO-8859-1 from 0xA0 on; its characters
            // at 0x80 to 0x9F lie beyond ISO-8859-1.
            cp = c >= 0xA0 ? c : 0x100;
            len = 1;
        }
        i += len;
        if (cp == '*' || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F))
            continue;
        if (cp < 0x20) {
            if (cp >= '\t' && cp <= '\r')
                out += ' ';
            continue;
        }
        out += static_cast<char>(cp <= 0xFF ? cp : '?');
    }
    return out;
}

// The title as it stands in the page: in ISO-8859-1 without "*", escaped
// for the title element and the attribute it also goes into.
std::string PageTitle(const std::string& utf8)
{
    return HtmlEscaped(TitleBytes(utf8));
}

std::string WithoutBlanks(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

}  // namespace

std::string HtmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string BuildWinTableHtml(const std::string& title, const std::string& webAddress, int nSystemNumbers,
                              int nRows, std::span<const std::array<std::string, 11>> rows, int firstRow)
{
    const std::string t = PageTitle(title);
    const char* const spacer =
        "<tr><td colspan=\"2\" align=\"center\" valign=\"top\" height=\"8\"> </td></tr>\r\n";
    std::string h;
    h += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n";
    h += "<html>\r\n";
    h += "<head>\r\n";
    h += "<title>Gewinntabelle " + t + "</title>\r\n";
    h += "<meta http-equiv=\"Content-Type\" content=\"text/html; no-cache; charset=ISO-8859-1\">\r\n"
         "<meta name=\"language\" content=\"de\">\r\n"
         "<meta name=\"robots\" content=\"index,follow\">\r\n"
         "<meta name=\"description\" content=\"Die Gewinntabelle des Lottosystems ";
    h += t + " Erstellt mit der Lottosoftware KAVO, " + webAddress + "\">\r\n";
    h += "<meta name=\"keywords\" content=\"Gewinntabelle, erstellt mit Lottoprogramm KAVO\">\r\n";
    h += "<style type=\"text/css\">\r\n";
    h += "TD           { font-family: Verdana, Helvetica, Arial, sans serif; color: #000000; font-size: "
         "11px; }\r\n";
    h += ".lh          { background-color: #B4B4F4; font-weight: bold; padding: 3px; text-align:center; "
         "margin:0 "
         "auto; }\r\n";
    h += ".lc    \t     { border-collapse:collapse; border-right: solid 1px #555; border-bottom: solid 1px "
         "#555; "
         "}\r\n";
    h += ".lc\t td      { border:solid 1px #555; padding: 2px;}\r\n";
    h += ".z1          { background-color: #E5E5E5; text-align:center; margin:0 auto; }\r\n";
    h += ".z2          { background-color: #FFFFFF; text-align:center; margin:0 auto; }\r\n";
    h += "</style>\r\n</head>\r\n<body bgcolor=\"#F5F5F5\" text=\"black\">\r\n<center>\r\n";
    h += "<table width=\"639\" cellspacing=\"1\" cellpadding=\"0\" border=\"0\" bgcolor=\"#F5F5F5\">\r\n";
    h += spacer;
    h += "<tr><td colspan=\"2\" align=\"center\" valign=\"top\"><div align=\"center\"><font size=\"2\" "
         "face=\"Verdana, Helvetica, Arial, sans-serif\">Erweiterte Gewinntabelle zum Lottosystem mit "
         "<strong>";
    h += FormatDecimalInt(nSystemNumbers) + " Systemzahlen</strong> in <strong>" + FormatDecimalInt(nRows) +
         " Spielreihen</strong>.</font></div></td></tr>\r\n";
    h += spacer;
    h += "<tr>\r\n<td colspan=\"2\" align=\"center\" valign=\"top\">\r\n";
    h += "<table class=\"lc\" width=\"100%\" bgcolor=\"#FFFFFF\">\r\n<tr>\r\n"
         "<td class=\"lh\" width=\"16%\">Richtige Systemzahlen</td>\r\n"
         "<td class=\"lh\" colspan=\"7\" width=\"56%\">Anzahl der Gewinne der Klassen<br>\r\n"
         "<span style=\"word-spacing: 24px;\">6er 5Zz 5er 4Zz 4er 3Zz 3er</span></td>\r\n"
         "<td class=\"lh\" width=\"15%\">Anzahl der Gewinnf&auml;lle</td>\r\n"
         "<td class=\"lh\" width=\"13%\">H&auml;ufigkeiten in %</td>\r\n</tr>";

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::array<std::string, 11>& r = rows[i];
        const long long a = firstRow + static_cast<long long>(i);
        h += a % 2 == 0 ? "<tr class=\"z2\">" : "<tr class=\"z1\">";
        h += "\r\n    ";
        const std::string& label = r[1];
        const bool zz = label.find("ZZ") != std::string::npos;
        if (label.find("entweder") != std::string::npos)
            h += zz ? "<td><span style=\"word-spacing: 12px;\">" : "<td><span style=\"word-spacing: 28px;\">";
        else if (label.find("oder") != std::string::npos)
            h += zz ? "<td><span style=\"word-spacing: 39px;\">" : "<td><span style=\"word-spacing: 55px;\">";
        else
            h += "<td><span style=\"float: left; padding-left: 1px;\">";
        std::string l = WithoutBlanks(label);
        if (l.size() > 1)
            l.insert(l[1] == 'Z' ? std::min<std::size_t>(3, l.size()) : 1, " ");
        h += l + "</span></td>\r\n    ";
        for (int c = 2; c <= 8; ++c)
            h += (a == 0 ? "<td width=\"51\">" : "<td>") + WithoutBlanks(r[c]) + "</td>";
        h += "\r\n    ";
        h += "<td>" + WithoutBlanks(r[9]) + "</td>\r\n    ";
        h += "<td>" + WithoutBlanks(r[10]) + "</td>\r\n";
        h += "</tr>\r\n";
    }

    h += "</table>\r\n</td>\r\n</tr>\r\n";
    h += "<tr>\r\n<td colspan=\"2\" align=\"center\" valign=\"top\"><br>\r\n";
    h += "</td></tr>\r\n";
    h += "</table>\r\n</center>\r\n</body>\r\n</html>\r\n";
    return h;
}
