// The page inside a saved web archive (MIME HTML): the first text/html part,
// its transfer encoding (quoted-printable, base64, 7bit, 8bit) undone. Parts
// are found by the boundary of a multipart body, nested ones too. Input is
// never trusted: anything that is not such an archive gives no page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace catalyx {

struct MhtPage {
    std::string html;    // the part's bytes, decoded from their transfer encoding
    std::string charset; // lower case, "" when the part names none
};

std::optional<MhtPage> MhtHtml(std::string_view bytes);

} // namespace catalyx
