// Fuzz target of the helper-line file reader of the 2D construction input: the bytes are the
// file. A file that reads gives finite, ascending positions; written again and read back, it
// gives the same positions to 16 significant digits.

#include <cmath>
#include <vector>

#include <QByteArray>
#include <QString>

#include <HyrHelperLinesFile.h>

#include "FuzzSupport.h"

namespace {

bool ascendingAndFinite(const std::vector<double> & values) {
	for (std::size_t i = 0; i < values.size(); ++i) {
		if (!std::isfinite(values[i]) || (i > 0 && values[i] < values[i - 1]))
			return false;
	}
	return true;
}

bool samePositions(const std::vector<double> & a, const std::vector<double> & b) {
	if (a.size() != b.size())
		return false;
	for (std::size_t i = 0; i < a.size(); ++i) {
		if (std::fabs(a[i] - b[i]) > 1e-15 * std::fabs(a[i]) + 1e-300)
			return false;
	}
	return true;
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
	std::vector<double> horizontal;
	std::vector<double> vertical;
	QString error;
	QStringList warnings;
	if (!HyrHelperLinesFile::parse(bytes, "fuzz.hlml", horizontal, vertical, warnings, error)) {
		fuzz::check(!error.isEmpty());
		return 0;
	}
	fuzz::check(ascendingAndFinite(horizontal) && ascendingAndFinite(vertical));
	std::vector<double> h2;
	std::vector<double> v2;
	fuzz::check(HyrHelperLinesFile::parse(HyrHelperLinesFile::documentText(horizontal, vertical), "fuzz.hlml", h2, v2,
										  warnings, error) && warnings.isEmpty());
	fuzz::check(samePositions(horizontal, h2) && samePositions(vertical, v2));
	return 0;
}
