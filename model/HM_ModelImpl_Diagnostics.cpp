// Diagnostics of a model: the account of a failed integration, ranges of state quantities,
// pictures of the element numbering and the side numbers of the elements. A run calls only the
// account, when the integrator gives up.

#include "HM_ModelImpl.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>

#include <KOR_ClassicLocale.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>

#include <STEPRA_IntegratorErrorControlled.h>

#include "HM_Exceptions.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

/*! Field width for numbers below n: the decimal digits of 10^ceil(log10(n)) minus one, plus one
	blank (1 for n <= 1).
*/
int fieldWidth(std::uint64_t n) {
	// Counting in integers avoids the rounding of a logarithm. For n = 100 the loop passes p = 1
	// and 10 and the width is 3: two digits for 99 and a blank. For n = 101 it also passes p = 100
	// and the width is 4.
	int digits = 0;
	for (std::uint64_t p = 1; p < n; p *= 10)
		++digits;
	return digits + 1;
}

} // namespace


// Without stored warnings this returns normally whenever explainFailedStep() finds no cause, so
// the caller still has to treat the integration as failed. With warnings it always ends in an
// exception.
void ModelImpl::explainFailure(double t, const double * y) {
	const char * const FUNC_ID = "[ModelImpl::explainFailure]";
	if (m_coarseMoistureMaterials.empty()) {
		explainFailedStep(t, y);
		return;
	}
	// a material of small capacity at a coarse tolerance is the likely cause: the account is
	// followed by the set-up's warnings with the tolerance that resolves each
	KOR::Exception account;
	// The exception is held back so that the warnings can be chained to it. If none arrives,
	// account stays as constructed and the warnings are thrown all the same.
	try {
		explainFailedStep(t, y);
	}
	catch (KOR::Exception & ex) {
		account = ex;
	}
	for (const std::string & warning : m_coarseMoistureMaterials)
		account = KOR::Exception(account, warning, FUNC_ID);
	throw account;
}


// Keeps the latest step times in a ring buffer. m_progressNext is the next place to write and,
// once the buffer is full, also the oldest entry. With a window of 4, the first 4 calls only fill
// it; the fifth reads the time of the first and replaces it, so the span compared covers exactly 4
// steps.
void ModelImpl::checkProgress(double t) {
	const char * const FUNC_ID = "[ModelImpl::checkProgress]";
	if (m_progressTimes.size() != PROGRESS_WINDOW_STEPS) {
		m_progressTimes.assign(PROGRESS_WINDOW_STEPS, 0.0);
		m_progressNext = m_progressCount = 0;
	}
	// Adding the window size first keeps the unsigned index from wrapping below zero: with a
	// window of 4 and m_progressNext at 0 the result is 3. A time before the last one restarts the
	// count, and as a full round of writes must follow, no time from before the jump is compared.
	const std::size_t last = (m_progressNext + PROGRESS_WINDOW_STEPS - 1) % PROGRESS_WINDOW_STEPS;
	if (m_progressCount > 0 && t < m_progressTimes[last])
		m_progressCount = 0;
	// the place of the time the window's steps began
	const double start = m_progressTimes[m_progressNext];
	m_progressTimes[m_progressNext] = t;
	m_progressNext = (m_progressNext + 1) % PROGRESS_WINDOW_STEPS;
	if (m_progressCount < PROGRESS_WINDOW_STEPS) {
		++m_progressCount;
		return;
	}
	// A span of exactly PROGRESS_WINDOW_TIME still counts as progress.
	if (t - start >= PROGRESS_WINDOW_TIME)
		return;
	KOR::Exception ex(KOR::FormatString("The integration crawls: its last %1 steps took it only from t = %2 s to "
										"t = %3 s (%4), %5 s of simulated time. The run stops.")
					  .arg(PROGRESS_WINDOW_STEPS).arg(start).arg(t).arg(simTime2DateTimeString(t)).arg(t - start).str(),
					  FUNC_ID);
	for (const std::string & warning : m_coarseMoistureMaterials)
		ex = KOR::Exception(ex, warning, FUNC_ID);
	throw ex;
}


// Looks for the cause in three places, in this order: the recorded failed evaluation, the
// integrator's last attempt and the unknown that changes fastest. It returns without an account if
// y is null, the rates cannot be computed or nothing changes. The later two searches set the
// model's time and state, so do not count on the previous ones afterwards.
void ModelImpl::explainFailedStep(double t, const double * y) {
	const char * const FUNC_ID = "[ModelImpl::explainFailure]";
	const std::string dateTime = simTime2DateTimeString(t);

	// an evaluation failed since the last completed step: where and what
	const FailedEvaluation failed = m_failedEvaluation;
	if (failed.m_phase != EP_NONE) {
		std::string what;
		std::string where;
		// Has a meaning only where m_index is an element number. In the flux phase it is a side
		// number, so that case finds its element through the side and the test after the switch
		// leaves it out.
		const bool inElement = failed.m_index < m_nElements;
		switch (failed.m_phase) {
			case EP_STATES :
				// The values are quoted only if there is one for each equation; otherwise the
				// general text has to do.
				if (failed.m_rejected && failed.m_states.size() == m_nEquations) {
					what = "the state update rejected the ";
					for (unsigned int q = 0; q < m_nEquations; ++q)
						what += KOR::FormatString("%1%2 of %3 %4").arg(q == 0 ? "" : (q + 1 == m_nEquations ? " and the " : ", the "))
								.arg(conservedQuantityName(q)).arg(failed.m_states[q]).arg(conservedQuantityUnit(q)).str();
				}
				else {
					what = "the state update failed";
				}
				break;
			case EP_MODEL_DATA :
				what = "the modules' shared data could not be computed";
				break;
			case EP_FLUXES :
				what = KOR::FormatString(failed.m_rejected ? "the surface balance of side #%1 could not be solved"
														   : "the fluxes across side #%1 could not be computed")
					   .arg(failed.m_index).str();
				if (failed.m_index < m_sides.size() && m_sides[failed.m_index].m_leftElement != nullptr)
					where = elementText(m_sides[failed.m_index].m_leftElement->m_n);
				else if (failed.m_index < m_sides.size() && m_sides[failed.m_index].m_rightElement != nullptr)
					where = elementText(m_sides[failed.m_index].m_rightElement->m_n);
				break;
			case EP_SOURCES :
				what = "the sources could not be computed";
				break;
			default :
				what = "the balances could not be computed";
				break;
		}
		if (failed.m_phase != EP_FLUXES && failed.m_phase != EP_MODEL_DATA && inElement)
			where = elementText(failed.m_index);
		what += KOR::FormatString(" (at t = %1 s)").arg(failed.m_t).str();
		Exceptions::integrationFailure(FUNC_ID, t, dateTime, what, where);
	}

	if (y == nullptr || m_n == 0)
		return;

	// the integrator's own account of its last attempt: the unknown that failed its error test
	// most, or whose Newton correction was the largest, relative to the tolerances
	STEPRA::IntegratorInterface::StepFailure step;
	if (m_integrator != nullptr && m_integrator->failedStep(step) && step.m_localError.size() == m_n
		&& step.m_weights.size() == m_n)
	{
		// The value m_n stands for "none found". It remains when every term is zero, and the
		// search then goes on with the rates of change.
		std::size_t largest = m_n;
		double largestTerm = 0;
		for (std::size_t i = 0; i < m_n; ++i) {
			// The weight is the reciprocal of the admitted error: an error of 0.06 with a weight
			// of 50 gives 3, three times the admitted 0.02. This makes unknowns of different units
			// comparable.
			const double term = std::fabs(step.m_localError[i] * step.m_weights[i]);
			// a term that is not a number is the largest of all
			if (std::isnan(term)) {
				largest = i;
				break;
			}
			if (term > largestTerm) {
				largest = i;
				largestTerm = term;
			}
		}
		if (largest < m_n) {
			// The unknowns lie element by element, m_nEquations for each. With 2 equations,
			// unknown 7 is equation 7 % 2 = 1 of element 7 / 2 = 3.
			const unsigned int q = static_cast<unsigned int>(largest % m_nEquations);
			const char * unit = conservedQuantityUnit(q);
			const double admitted = step.m_weights[largest] > 0 ? 1 / step.m_weights[largest]
																 : std::numeric_limits<double>::infinity();
			std::string what = KOR::FormatString(step.m_kind == STEPRA::IntegratorInterface::StepFailure::SF_ErrorTest
				? "the %1 (%2 %3) failed the error test most: in the failed step of %4 s to t = %5 s its estimated "
				  "local error was %6 %3 where the tolerances admit %7 %3"
				: "the %1 (%2 %3) kept the Newton iteration from converging most: in the failed step of %4 s to "
				  "t = %5 s its correction was the largest relative to the tolerances, %6 %3 where they admit %7 %3")
				.arg(conservedQuantityName(q)).arg(y[largest]).arg(unit).arg(step.m_dt).arg(step.m_t)
				.arg(step.m_localError[largest]).arg(admitted).str();
			// how fast it changes at the end of the attempt, from the state the solver reached
			std::vector<double> rates(m_n, 0.0);
			// Time and state have to be set before ydot() evaluates them. If the evaluation fails,
			// only this addition is left out and the account is still given.
			setTime(step.m_t);
			setY(y);
			if (ydot(rates.data()) == CalculationSuccess)
				what += KOR::FormatString("; at t = %1 s it changes by %2 %3 per s").arg(step.m_t).arg(rates[largest])
						.arg(unit).str();
			Exceptions::integrationFailure(FUNC_ID, t, dateTime, what,
										   elementText(static_cast<unsigned int>(largest / m_nEquations)));
		}
	}

	// otherwise the unknown that changes fastest relative to the tolerances, where the solver's
	// steps shrank; none when nothing changes
	std::vector<double> rates(m_n, 0.0);
	setTime(t);
	setY(y);
	if (ydot(rates.data()) != CalculationSuccess)
		return;
	const STEPRA::IntegratorErrorControlled * tolerances =
		dynamic_cast<const STEPRA::IntegratorErrorControlled *>(m_integrator.get());
	// The cast gives null for an integrator without error control and also when there is none. The
	// relative tolerance of the project then applies and absTol stays 0.
	const double relTol = tolerances != nullptr ? tolerances->m_relTol
												: m_project.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_REL_TOL].value;
	std::size_t fastest = 0;
	double fastestRate = 0;
	for (std::size_t i = 0; i < m_n; ++i) {
		double absTol = 0;
		if (tolerances != nullptr)
			absTol = tolerances->m_absTolVec.size() == m_n ? tolerances->m_absTolVec[i] : tolerances->m_absTol;
		// With y = 2e6, relTol = 1e-5 and absTol = 1 the scale is 21, so a change of 42 per s
		// rates as 2. The scale is 0 when y and absTol are both 0; the plain rate then avoids a
		// division by zero.
		const double scale = relTol * std::fabs(y[i]) + absTol;
		const double rate = scale > 0 ? std::fabs(rates[i]) / scale : std::fabs(rates[i]);
		// a rate that is not a number is the fastest of all
		if (std::isnan(rate) || rate > fastestRate) {
			fastest = i;
			fastestRate = std::isnan(rate) ? std::numeric_limits<double>::infinity() : rate;
			if (std::isnan(rate))
				break;
		}
	}
	if (!(fastestRate > 0))
		return;
	const unsigned int q = static_cast<unsigned int>(fastest % m_nEquations);
	const std::string what = KOR::FormatString("the %1 (%2 %3) changes fastest relative to the solver's tolerances: by "
											   "%4 %3 per s")
							 .arg(conservedQuantityName(q)).arg(y[fastest]).arg(conservedQuantityUnit(q))
							 .arg(rates[fastest]).str();
	Exceptions::integrationFailure(FUNC_ID, t, dateTime, what,
								   elementText(static_cast<unsigned int>(fastest / m_nEquations)));
}


std::string ModelImpl::conservedQuantityName(unsigned int q) const {
	// The low 24 bits of a salt or pollutant type hold the species number, the bits above them the
	// kind: BET_SALT | 3 reads as species #3. An index beyond the list is treated as type 0
	// instead of reading past its end.
	const unsigned int type = q < m_balanceEquationTypes.size() ? m_balanceEquationTypes[q] : 0u;
	if (type == BET_HEAT)
		return "energy density";
	if (type == BET_MOISTURE)
		return "moisture mass density";
	if ((type & BET_SALT) != 0 && (type & ~0xFFFFFFu) == BET_SALT)
		return KOR::FormatString("salt mass density (species #%1)").arg(type & 0xFFFFFFu).str();
	if ((type & BET_POLLUTANT) != 0 && (type & ~0xFFFFFFu) == BET_POLLUTANT)
		return KOR::FormatString("pollutant mass density (species #%1)").arg(type & 0xFFFFFFu).str();
	return KOR::FormatString("quantity #%1").arg(q).str();
}


const char * ModelImpl::conservedQuantityUnit(unsigned int q) const {
	const unsigned int type = q < m_balanceEquationTypes.size() ? m_balanceEquationTypes[q] : 0u;
	if (type == BET_HEAT)
		return "J/m3";
	const unsigned int kind = type & ~0xFFFFFFu;
	if (kind == BET_MOISTURE || kind == BET_SALT || kind == BET_POLLUTANT)
		return "kg/m3";
	return "-";
}


std::string ModelImpl::elementText(unsigned int element) const {
	// An index outside the grid still yields a text, so the callers can pass on a recorded number
	// without checking it.
	if (element >= m_elements.size())
		return KOR::FormatString("element #%1").arg(element).str();
	const HYGRION::Element & e = m_elements[element];
	return Exceptions::elementDescription(e, e.m_material != nullptr ? materialMessageName(*e.m_material) : std::string());
}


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
				// at() turns a missing row or column into an exception, which the handler reports
				// as a quantity not available; the loop then goes on with the next quantity.
				const double v = m_elementStateQuantities.at(e).at(index);
				if (!std::isfinite(v))
					continue;
				// The first finite value sets both bounds. Without found, temperatures of 280 to
				// 300 K would report the initial 0 as their minimum. Among equal values the lowest
				// element number is kept.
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
				.arg(e.m_material == nullptr ? std::string("<no material>") : materialMessageName(*e.m_material)).str();
		};
		// Both texts are complete before anything is written, so an exception from describe()
		// leaves no half-written line.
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
		// Rows are printed from the largest j down, so that y points upwards in the picture.
		// Decrementing inside the test lets the unsigned j reach row 0 and stop there: ny = 3
		// gives 2, 1, 0.
		for (unsigned int j = ny; j-- > 0; ) {
			for (unsigned int i = 0; i < nx; ++i) {
				const HYGRION::Element & e = elements(i, j, k);
				// A cell without material still takes up its width, which keeps the columns
				// aligned.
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
			// The third field of an element reads m_sides[3] and the fourth m_sides[2]; the last
			// two are exchanged in the same way. Blanks stand for a missing link or an element
			// without material, so each element fills six fields.
			if (e.m_material != nullptr && e.m_sides[d] != nullptr)
				text << std::setw(w) << e.m_sides[d]->m_index;
			else
				text << std::setw(w) << ' ';
		}
	KOR::write_named_file_atomically(fileName, text.str());
}

} // namespace HYGRION_MODEL
