// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/sheet_address.h"

#include "core/ascii.h"

#include <filesystem>

namespace {

int hexValue(char c)
{
    // Returns 0 to 15, or -1 for a character that is no hex digit, which percentDecoded tests to
    // tell a real escape from a stray '%'.
    if (c >= '0' && c <= '9')
        return c - '0';
    c = ascii::toLower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a '%' among the last two characters is copied
        // as it stands, as is one not followed by two hex digits.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += char(high * 16 + low);
                // With the loop's own step this passes the whole escape, so text is decoded only
                // once: "%2541" gives "%41", not "A".
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The scheme of an absolute URL in lower case, "" when it has none. A
// single letter before ':' is a drive, not a scheme.
std::string schemeOf(std::string_view text)
{
    if (text.empty() || !((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z')))
        return {};
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':')
            return i > 1 ? [&] {
                std::string s(text.substr(0, i));
                ascii::makeLower(s);
                return s;
            }()
                         : std::string();
        // A character that no scheme may hold ends the search, so in "a/b:c" the '/' comes first
        // and the later ':' counts for nothing.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+'
                || c == '-' || c == '.'))
            return {};
    }
    return {};
}

// Works on the text alone without touching the disk: "css/../a.css" becomes "a.css", and links are
// not followed. Separators come out as '/', which the callers' tests for '/' rely on.
std::string normal(const std::string &path)
{
    std::string out = std::filesystem::path(path).lexically_normal().generic_string();
    return out;
}

} // namespace

SheetBase BaseOfFile(std::string_view path)
{
    SheetBase base;
    // A path as the system gives it: on Windows its folders may end in '\\'.
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.rfind('/');
#endif
    // The slash stays on the folder, since ResolveSheetAddress joins by plain concatenation. A
    // bare file name leaves the folder empty.
    if (slash != std::string_view::npos)
        base.folder = std::string(path.substr(0, slash + 1));
    return base;
}

SheetAddress ResolveSheetAddress(std::string_view address, const SheetBase &base)
{
    std::string_view text = ascii::trimmed(address);
    if (const std::size_t hash = text.find('#'); hash != std::string_view::npos)
        text = text.substr(0, hash);
    SheetAddress result;
    if (text.empty())
        return result;
    const std::string scheme = schemeOf(text);
    // Tested before base.remote, so an absolute file: address gives a file even under a remote
    // base.
    if (!scheme.empty()) {
        if (scheme != "file") {
            result.kind = SheetAddress::Kind::Remote;
            return result;
        }
        text.remove_prefix(5);
        if (text.starts_with("//")) {
            text.remove_prefix(2);
            const std::size_t slash = text.find('/');
            std::string host(text.substr(0, slash));
            ascii::makeLower(host);
            if (!host.empty() && host != "localhost") {
                result.kind = SheetAddress::Kind::Remote;
                return result;
            }
            text = slash == std::string_view::npos ? std::string_view("/") : text.substr(slash);
        }
        // The query is cut before decoding, so an escaped "%3F" stays in the file name as '?'.
        if (const std::size_t query = text.find('?'); query != std::string_view::npos)
            text = text.substr(0, query);
        result.kind = SheetAddress::Kind::File;
        result.path
            = normal(percentDecoded(text.starts_with('/') ? text : "/" + std::string(text)));
        return result;
    }
    // "//host/a.css" names a host without a scheme. Under a remote base, an address without a
    // scheme is remote too, even one that starts with '/'.
    if (text.starts_with("//") || base.remote) {
        result.kind = SheetAddress::Kind::Remote;
        return result;
    }
    if (const std::size_t query = text.find('?'); query != std::string_view::npos)
        text = text.substr(0, query);
    const std::string decoded = percentDecoded(text);
    result.kind = SheetAddress::Kind::File;
    result.path = normal(decoded.starts_with('/') ? decoded : base.folder + decoded);
    return result;
}

SheetBase ResolveBaseElement(std::string_view href, const SheetBase &page)
{
    const SheetAddress address = ResolveSheetAddress(href, page);
    SheetBase base;
    if (address.kind == SheetAddress::Kind::Remote) {
        base.remote = true;
        return base;
    }
    // An href that is empty, or only a fragment, leaves the page's own base in force.
    if (address.kind == SheetAddress::Kind::None)
        return page;
    const std::string_view text = ascii::trimmed(href);
    // "css/" is itself the folder, while "css/x.html" goes through BaseOfFile and also gives
    // "css/". The path is tested as well because "css/?v=1" shows its slash only once the query is
    // gone.
    if (text.ends_with('/') || address.path.ends_with('/'))
        base.folder = address.path.ends_with('/') ? address.path : address.path + '/';
    else
        base = BaseOfFile(address.path);
    // An href of "./" on a page with an empty folder normalises to "." and gains a slash above;
    // clearing it gives the same empty folder as BaseOfFile does for a bare name.
    if (base.folder == "./")
        base.folder.clear();
    return base;
}
