/*
 * Turns version texts into lists of numbers and compares such lists component by component.
 * parse() makes the lists, compare() orders them, and inRange() builds on compare() but turns
 * empty lists away first.
 */
#include "HyrVersionNumber.h"

#include <algorithm>

namespace HyrVersionNumber {

std::pair<std::vector<std::uint32_t>, QString> parse(const QString & text) {
	std::pair<std::vector<std::uint32_t>, QString> result;
	result.second = text.trimmed();
	std::uint64_t value = 0;
	bool inNumber = false;
	bool overflow = false;
	const auto finishNumber = [&]() {
		if (inNumber)
			result.first.push_back(overflow ? 0u : static_cast<std::uint32_t>(value));
		value = 0;
		inNumber = false;
		overflow = false;
	};
	for (const QChar c : result.second) {
		// only the ASCII digits make numbers: other Unicode digits separate like letters
		if (c >= u'0' && c <= u'9') {
			inNumber = true;
			if (!overflow) {
				value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
				// Before each step the value is at most 0xFFFFFFFF, so ten times it plus a digit
				// fits into 64 bits; after an overflow the remaining digits are only skipped.
				overflow = value > 0xFFFFFFFFull;
			}
		}
		else
			finishNumber();
	}
	// A text that ends in a digit has no separator after it, so its last number is stored here.
	finishNumber();
	return result;
}


int compare(const std::vector<std::uint32_t> & a, const std::vector<std::uint32_t> & b) {
	const std::size_t n = std::max(a.size(), b.size());
	for (std::size_t i = 0; i < n; ++i) {
		const std::uint32_t x = i < a.size() ? a[i] : 0u;
		const std::uint32_t y = i < b.size() ? b[i] : 0u;
		if (x < y)
			return -1;
		if (x > y)
			return 1;
	}
	return 0;
}


bool inRange(const std::vector<std::uint32_t> & version, const std::vector<std::uint32_t> & lower,
			 const std::vector<std::uint32_t> & upper)
{
	// compare() alone would treat an empty list like version 0.
	if (version.empty() || lower.empty() || upper.empty())
		return false;
	return compare(version, lower) >= 0 && compare(version, upper) <= 0;
}

} // namespace HyrVersionNumber
