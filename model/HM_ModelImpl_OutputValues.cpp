// Output values at output times: the model evaluated at the output state, the values of every
// output reduced in space and aggregated in time, and one row appended to each output file.
// The value routines work in place on m_currentOutputValues and the records' vectors, all sized
// at set-up, through the element and side numbers resolved then: nothing is allocated.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <limits>

#include <omp.h>

#include <KOR_Exception.h>

#include <sundials_timer.h>

namespace HYGRION_MODEL {

void ModelImpl::cacheOutputs(double t, const double * y) {
	const bool timed = omp_get_thread_num() == 0;
	if (timed)
		TimerStart(TIMER_FEVAL);
	setTime(t);
	setY(y);
	ydot(nullptr);
	if (timed) {
		TimerStop(TIMER_FEVAL);
		// the framework times the whole call with this timer and stops it when the call returns:
		// restarted here, it measures the writing alone (stopping it here as well would count
		// the writing twice)
		TimerStart(TIMER_OUTPUT_WRITING);
	}
	m_feedback.writeFeedback(t, false);
	try {
		writeCurrentOutputs();
	}
	catch (KOR::Exception & ex) {
		// rows that cannot be written end the run: the files of a continued run go back as they
		// were
		if (m_continuedFiles.empty())
			throw;
		endContinuedRun(ex, "[ModelImpl::cacheOutputs]");
	}
}


void ModelImpl::updateModuleOutputQuantities() {
	for (unsigned int e = 0; e < m_nElements; ++e)
		m_moduleBE->updateOutputQuantities(e);
	for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
		for (unsigned int s = 0; s < m_nSides; ++s)
			m->updateOutputQuantities(s);
	for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
		for (unsigned int e = 0; e < m_nElements; ++e)
			m->updateOutputQuantities(e);
}


void ModelImpl::writeCurrentOutputs() {
	updateModuleOutputQuantities();

	const double x = m_t + m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START].value;
	const std::vector<HYGRION::OutputFile> & definitions = m_project.m_outputs.m_outputDefinitions;
	const std::size_t count = std::min(definitions.size(), m_outputFileData.size());
	for (std::size_t i = 0; i < count; ++i) {
		OutputFileData & d = m_outputFileData[i];
		if (d.m_resFile == nullptr)
			continue;
		const HYGRION::OutputGrid * grid = definitions[i].m_gridRef;
		if (grid == nullptr || !grid->isActive(x))
			continue;
		if (!updateOutputDataForWriting(*d.m_resFile, d, static_cast<int>(i), true))
			continue;
		m_currentOutputValues.m_unit = d.m_baseUnit;
		m_currentOutputValues.convert(d.m_valueUnit);
		d.m_resFile->appendData(x, m_currentOutputValues.m_data.data());
	}

	// interface model outputs: a row at every output time
	for (const OutputAuxiliaryModelData & a : m_outputAuxiliaryModelData)
		a.m_interface->m_modelData->appendModelOutput(a.m_resFile.get(), x, static_cast<unsigned int>(a.m_output));
	m_lastOutputTime = x;
}


bool ModelImpl::updateOutputDataForWriting(const RESFILE::ResFile & file, OutputFileData & data, int index,
										   bool advance)
{
	const char * const FUNC_ID = "[ModelImpl::updateOutputDataForWriting]";
	const unsigned int i = static_cast<unsigned int>(index);
	const int timeType = data.m_timeType;
	const bool aggregated = timeType == HYGRION::OutputFile::TIME_MEAN || timeType == HYGRION::OutputFile::TIME_INTEGRAL;
	const bool extreme = timeType == HYGRION::OutputFile::TIME_MIN || timeType == HYGRION::OutputFile::TIME_MAX;

	// current values: at the start of the run, for a mean without time since the last written
	// value and for an extreme without a completed step since then
	bool current = timeType == HYGRION::OutputFile::TIME_NONE || (m_t == t0() && (extreme || timeType == HYGRION::OutputFile::TIME_MEAN));
	if (timeType == HYGRION::OutputFile::TIME_MEAN && !(m_t - data.m_lastOutputTime > 0))
		current = true;
	if (extreme && !data.m_extremeUpdated)
		current = true;
	if (!aggregated && !extreme)
		current = true;

	bool result = false;
	if (current) {
		switch (data.m_quantityType) {
			case KOR::Quantity::STATE :
				copyFieldOutputQuantities(i, m_elementStateQuantities);
				result = true;
				break;
			case KOR::Quantity::SOURCE :
				copyFieldOutputQuantities(i, m_elementSourceQuantities);
				result = true;
				break;
			case KOR::Quantity::FLUX :
			case KOR::Quantity::BCFLUX :
				copyFluxOutputQuantities(i);
				result = true;
				break;
			case KOR::Quantity::NUM_TYPES :
				return false;
			default :
				throw KOR::Exception("Unknown or unsupported quantity type.", FUNC_ID);
		}
		if (timeType == HYGRION::OutputFile::TIME_MEAN && advance)
			data.m_lastOutputTime = m_t;
	}
	else if (aggregated) {
		switch (data.m_quantityType) {
			case KOR::Quantity::STATE :
			case KOR::Quantity::FLUX :
			case KOR::Quantity::BCFLUX :
			case KOR::Quantity::SOURCE :
				break;
			default :
				return false;
		}
		interpolateOutputQuantities(i);
		if (timeType == HYGRION::OutputFile::TIME_MEAN) {
			// d > 0 here
			const double d = m_t - data.m_lastOutputTime;
			std::vector<double> & values = m_currentOutputValues.m_data;
			const std::size_t columns = std::min(values.size(), data.m_integralAtLastOutput.size());
			for (std::size_t j = 0; j < columns; ++j) {
				const double integral = values[j];
				values[j] = (integral - data.m_integralAtLastOutput[j]) / d;
				if (advance)
					data.m_integralAtLastOutput[j] = integral;
			}
			if (advance)
				data.m_lastOutputTime = m_t;
		}
		result = true;
	}
	else {
		// the running extreme since the last written value
		m_currentOutputValues.m_data.assign(data.m_lastValues.begin(), data.m_lastValues.end());
		if (advance && !data.m_lastValues.empty()) {
			const double reset = timeType == HYGRION::OutputFile::TIME_MAX ? std::numeric_limits<double>::lowest()
																			: std::numeric_limits<double>::max();
			std::fill(data.m_integral.begin(), data.m_integral.end(), reset);
			std::fill(data.m_lastValues.begin(), data.m_lastValues.end(), reset);
			data.m_extremeUpdated = false;
		}
		result = true;
	}

	// the file takes exactly its number of values per row
	if (result && m_currentOutputValues.m_data.size() != file.m_nValues)
		m_currentOutputValues.m_data.resize(file.m_nValues, 0.0);
	return result;
}


namespace {

/*! Reduces the values v (with weights w) of 'count' objects into 'values' by the space type:
	one value per object, or the weighted mean, the weighted sum, the minimum or the maximum.
	'value(n, weight)' gives object n's value and weight.
*/
template <typename ValueOf>
void reduceInSpace(int spaceType, std::size_t count, std::vector<double> & values, const ValueOf & valueOf) {
	double weight = 0;
	switch (spaceType) {
		case HYGRION::OutputFile::SPACE_SINGLE :
			values.resize(count);
			for (std::size_t n = 0; n < count; ++n)
				values[n] = valueOf(n, weight);
			break;
		case HYGRION::OutputFile::SPACE_MEAN :
		case HYGRION::OutputFile::SPACE_INTEGRAL : {
			double sum = 0, weights = 0;
			for (std::size_t n = 0; n < count; ++n) {
				const double v = valueOf(n, weight);
				sum += v * weight;
				weights += weight;
			}
			values.resize(1);
			values[0] = spaceType == HYGRION::OutputFile::SPACE_MEAN ? sum / weights : sum;
		} break;
		case HYGRION::OutputFile::SPACE_MIN : {
			double m = std::numeric_limits<double>::max();
			for (std::size_t n = 0; n < count; ++n)
				m = std::min(m, valueOf(n, weight));
			values.resize(1);
			values[0] = m;
		} break;
		case HYGRION::OutputFile::SPACE_MAX : {
			double m = std::numeric_limits<double>::lowest();
			for (std::size_t n = 0; n < count; ++n)
				m = std::max(m, valueOf(n, weight));
			values.resize(1);
			values[0] = m;
		} break;
		default :
			break;
	}
}

} // namespace


void ModelImpl::copyFieldOutputQuantities(unsigned int index, const std::vector<std::vector<double> > & table) {
	const OutputFileData & d = m_outputFileData[index];
	const std::vector<unsigned int> & elements = d.m_resFile->m_nums;
	const std::size_t q = static_cast<std::size_t>(d.m_quantityIndex);
	reduceInSpace(m_project.m_outputs.m_outputDefinitions[index].m_spaceType, elements.size(),
				  m_currentOutputValues.m_data, [&](std::size_t n, double & weight) {
		const unsigned int e = elements[n];
		weight = m_elements[e].m_V;
		return table[e][q];
	});
}


void ModelImpl::copyFluxOutputQuantities(unsigned int index) {
	const OutputFileData & d = m_outputFileData[index];
	const std::vector<unsigned int> & sides = d.m_resFile->m_nums;
	const unsigned int fluxIndex = static_cast<unsigned int>(d.m_quantityIndex);
	reduceInSpace(m_project.m_outputs.m_outputDefinitions[index].m_spaceType, sides.size(),
				  m_currentOutputValues.m_data, [&](std::size_t n, double & weight) {
		const unsigned int s = sides[n];
		weight = m_sides[s].m_area;
		return computeOutputFlux(d.m_boundarySignConvention, s, fluxIndex, d.m_bcQuantityIndex);
	});
}


double ModelImpl::computeOutputFlux(bool boundarySign, unsigned int side, unsigned int fluxIndex, int bcFluxIndex) const {
	const HYGRION::Side & s = m_sides[side];
	const double * fluxes = m_sideFluxQuantities[side];
	if (s.m_interface == nullptr)
		return fluxes[fluxIndex];
	if (bcFluxIndex < 0)
		return 0;
	const double v = fluxes[bcFluxIndex];
	// the side closes the construction at its upper end: outwards becomes inwards
	return boundarySign && s.m_leftElement != nullptr ? -v : v;
}


bool ModelImpl::copyOutputQuantities(unsigned int index) {
	switch (m_outputFileData[index].m_quantityType) {
		case KOR::Quantity::STATE :
			copyFieldOutputQuantities(index, m_elementStateQuantities);
			return true;
		case KOR::Quantity::SOURCE :
			copyFieldOutputQuantities(index, m_elementSourceQuantities);
			return true;
		case KOR::Quantity::FLUX :
		case KOR::Quantity::BCFLUX :
			copyFluxOutputQuantities(index);
			return true;
		default :
			return false;
	}
}


void ModelImpl::interpolateOutputQuantities(unsigned int index) {
	const OutputFileData & d = m_outputFileData[index];
	const std::size_t columns = d.m_integral.size();
	std::vector<double> & values = m_currentOutputValues.m_data;
	// An integral taken by the integrator's formula lies at t on the formula's polynomial
	// through the integrals at the last step ends, as the states at t lie on the integrator's:
	// the values at t are not needed.
	const unsigned int order = m_lastQuadrature.m_order;
	if (d.m_integratorQuadrature && order > 0 && m_stepEndsKnown > order) {
		double w[TIME_QUADRATURE_MAX_ORDER + 1];
		m_lastQuadrature.interpolationWeights(m_t, w);
		const double * back[TIME_QUADRATURE_MAX_ORDER + 1] = {};
		for (unsigned int k = 1; k <= order; ++k)
			back[k] = integralsAtStepEnd(d, k);
		values.resize(columns);
		for (std::size_t j = 0; j < columns; ++j) {
			const double q0 = d.m_integral[j];
			double change = 0;
			for (unsigned int k = 1; k <= order; ++k)
				change += w[k] * (back[k][j] - q0);
			values[j] = q0 + change;
		}
		return;
	}
	// the values at the output time t
	const bool haveValues = copyOutputQuantities(index);
	const std::size_t known = haveValues ? std::min(values.size(), columns) : 0;
	values.resize(columns);
	// the integral at t: that at the end of the last step less the trapezoid over [t, step end]
	// (exact for values linear in time, as the step's own trapezoid); a column without a value
	// at t takes the step-end value over that part
	const double halfBack = m_lastStepTime == -1 ? 0.0 : 0.5 * (m_lastStepTime - m_t);
	for (std::size_t j = 0; j < columns; ++j) {
		const double atT = j < known ? values[j] : d.m_lastValues[j];
		values[j] = d.m_integral[j] - (atT + d.m_lastValues[j]) * halfBack;
	}
}

} // namespace HYGRION_MODEL
