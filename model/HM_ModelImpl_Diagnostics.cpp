// Diagnostics of a model: ranges of state quantities, pictures of the element numbering and the
// side numbers of the elements. Nothing in a run calls them.

#include "HM_ModelImpl.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>

#include <KOR_ClassicLocale.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>

#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

/*! Field width for numbers below n: the decimal digits of 10^ceil(log10(n)) minus one, plus one
	blank (1 for n <= 1).
*/
int fieldWidth(std::uint64_t n) {
	int digits = 0;
	for (std::uint64_t p = 1; p < n; p *= 10)
		++digits;
	return digits + 1;
}

} // namespace


void ModelImpl::writeDebugInfo(std::ostream & out) const {
	out << "Model state diagnostics at t=" << m_t << " s (" << simTime2DateTimeString(m_t) << ")\n";

	const struct {
		const char * name;
		const char * unit;
	} items[] = {
		{ QUANTITIES::State::Temperature, "K" },
		{ QUANTITIES::State::RelativeHumidity, "-" },
		{ QUANTITIES::State::LiquidContent, "m3/m3" },
		{ QUANTITIES::State::TotalLiquidPressurePotential, "Pa" }
	};
	for (const auto & item : items) {
		double minimum = 0, maximum = 0;
		unsigned int minElement = 0, maxElement = 0;
		bool found = false;
		try {
			const unsigned int index = resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, item.name));
			for (unsigned int e = 0; e < m_nElements; ++e) {
				const double v = m_elementStateQuantities.at(e).at(index);
				if (!std::isfinite(v))
					continue;
				if (!found || v < minimum) {
					minimum = v;
					minElement = e;
				}
				if (!found || v > maximum) {
					maximum = v;
					maxElement = e;
				}
				found = true;
			}
		}
		catch (std::exception &) {
			out << "  " << item.name << ": quantity not available\n";
			continue;
		}
		if (!found) {
			out << "  " << item.name << ": no finite values available\n";
			continue;
		}

		auto describe = [this](unsigned int n) {
			const HYGRION::Element & e = m_elements.at(n);
			return KOR::FormatString("#%1 grid=(%2,%3,%4) center=(%5,%6,%7) material='%8'").arg(n)
				.arg(e.m_i).arg(e.m_j).arg(e.m_k)
				.arg(e.m_xc, 0, 'g', -1, ' ').arg(e.m_yc, 0, 'g', -1, ' ').arg(e.m_zc, 0, 'g', -1, ' ')
				.arg(e.m_material == nullptr ? std::string("<no material>") : materialName(*e.m_material)).str();
		};
		try {
			const std::string minText = describe(minElement);
			const std::string maxText = describe(maxElement);
			out << "  " << item.name << " min=" << minimum << " " << item.unit << " at " << minText << "\n";
			out << "  " << item.name << " max=" << maximum << " " << item.unit << " at " << maxText << "\n";
		}
		catch (std::exception &) {
			out << "  " << item.name << ": quantity not available\n";
		}
	}
}


void ModelImpl::gridNumberingDebugOutput(const KOR::matrix_3d<HYGRION::Element> & elements,
										 const std::string & fileName) const
{
	const unsigned int nx = elements.sizeX();
	const unsigned int ny = elements.sizeY();
	const unsigned int nz = elements.sizeZ();
	const int w = fieldWidth(elements.size());

	std::ostringstream text = KOR::ClassicLocale::outputStream();
	text << std::right;
	for (unsigned int k = 0; k < nz; ++k) {
		for (unsigned int j = ny; j-- > 0; ) {
			for (unsigned int i = 0; i < nx; ++i) {
				const HYGRION::Element & e = elements(i, j, k);
				if (e.m_material != nullptr)
					text << std::setw(w) << e.m_n;
				else
					text << std::setw(w) << ' ';
			}
			text << '\n';
		}
		text << "\n======\n\n";
	}
	// a diagnostic: a file that cannot be written is left as it is, without report
	KOR::write_named_file_atomically(fileName, text.str());
}


void ModelImpl::gridSideDebugOutput(const std::string & fileName) const {
	const int w = fieldWidth(m_elements.size());
	// the side links in the order Left, Right, Top, Bottom, Front, Back
	const unsigned int order[6] = { 0, 1, 3, 2, 5, 4 };

	std::ostringstream text = KOR::ClassicLocale::outputStream();
	text << std::right;
	for (const HYGRION::Element & e : m_elements)
		for (unsigned int d : order) {
			if (e.m_material != nullptr && e.m_sides[d] != nullptr)
				text << std::setw(w) << e.m_sides[d]->m_index;
			else
				text << std::setw(w) << ' ';
		}
	KOR::write_named_file_atomically(fileName, text.str());
}

} // namespace HYGRION_MODEL
