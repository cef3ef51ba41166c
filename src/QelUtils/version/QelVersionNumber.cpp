#include "QelUtils/version/QelVersionNumber.h"

#include <algorithm>
#include <cstdlib>

QelVersionNumber::QelVersionNumber(const std::string& text) {
    std::size_t position = 0;
    for (std::uint16_t& part : parts) {
        position = text.find_first_not_of('.', position);
        if (position == std::string::npos) {
            break;
        }
        part = static_cast<std::uint16_t>(std::atoi(&text[position]));
        position = text.find('.', position);
    }
}

std::string QelVersionNumber::ToString(std::uint16_t count) const {
    std::string text = std::to_string(parts[0]);
    for (std::size_t i = 1; i < std::min(count, kPartCount); ++i) {
        text += '.' + std::to_string(parts[i]);
    }
    return text;
}

bool QelVersionNumber::IsZeroFrom(std::uint16_t first) const {
    return *this == Leading(first > kPartCount ? 0 : first);
}

bool QelVersionNumber::Equal(const QelVersionNumber& a, const QelVersionNumber& b, std::uint16_t count) {
    return a.Leading(count) == b.Leading(count);
}

bool QelVersionNumber::Less(const QelVersionNumber& a, const QelVersionNumber& b, std::uint16_t count) {
    return std::ranges::lexicographical_compare(a.Leading(count).parts, b.Leading(count).parts);
}

bool QelVersionNumber::Greater(const QelVersionNumber& a, const QelVersionNumber& b, std::uint16_t count) {
    return Less(b, a, count);
}

bool QelVersionNumber::IsValidText(const std::string& text, std::uint16_t count) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
        return false;
    }
    const auto dots = std::ranges::count(text, '.');
    return count == (text.ends_with('.') ? dots : dots + 1);
}

QelVersionNumber QelVersionNumber::Leading(std::uint16_t count) const {
    QelVersionNumber leading;
    std::copy_n(parts.begin(), std::min(count, kPartCount), leading.parts.begin());
    return leading;
}
