#include "controls/common/SummedLine.h"

#include "controls/common/XorHexText.h"
#include "platform/text.h"

#include <algorithm>

namespace {

int codeSum(std::string_view text)
{
    int sum = 0;
    const char* t = text.data();
    for (std::size_t i = 0, n = std::min<std::size_t>(text.size(), 11); i < n; ++i)
        sum += static_cast<unsigned char>(t[i]);
    return sum;
}

// The sum field holds a whole number (blanks around allowed); else nullopt.
std::optional<int> sumField(std::string_view text)
{
    const auto n = platform::wholeNumber(text, 9);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

// Room for one line's text: on the stack for a line of the usual size.
class LineBuffer {
public:
    explicit LineBuffer(std::size_t size)
    {
        if (size > sizeof local_)
            longer_.resize(size);
    }
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;
    char* data() { return longer_.empty() ? local_ : longer_.data(); }

private:
    char local_[64];
    std::string longer_;
};

} // namespace

std::string scrambleSummedLine(std::string_view entry, std::string_view key)
{
    std::string out;
    appendSummedLine(out, entry, key);
    return out;
}

void appendSummedLine(std::string& out, std::string_view entry, std::string_view key)
{
    // The sum right-aligned in four after the entry; pairs are zero-padded
    // here. An entry of the usual size is put together on the stack.
    const std::string sum = std::to_string(codeSum(entry));
    const std::size_t pad = sum.size() < 4 ? 4 - sum.size() : 0;
    const std::size_t size = entry.size() + pad + sum.size();
    LineBuffer buffer(size);
    char* text = buffer.data();
    std::copy(entry.begin(), entry.end(), text);
    std::fill(text + entry.size(), text + entry.size() + pad, ' ');
    std::copy(sum.begin(), sum.end(), text + entry.size() + pad);
    XorHexAppendText(out, std::string_view(text, size), key, '0');
}

std::optional<std::string> unscrambleSummedLine(std::string_view line, std::string_view key)
{
    // Decoded on the stack when it is of the usual size: only the entry is kept.
    const std::size_t size = (line.size() + 1) / 2;
    LineBuffer buffer(size);
    char* decoded = buffer.data();
    XorHexDecodeTo(decoded, line, key);
    const std::string_view text(decoded, size);
    if (text.size() < 15)
        return std::nullopt;
    const std::optional<int> stored = sumField(text.substr(text.size() - 4));
    if (!stored || *stored != codeSum(text))
        return std::nullopt;
    return std::string(text.substr(0, text.size() - 4));
}
