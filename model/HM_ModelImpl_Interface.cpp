// The simple operations of the model interface to the solver framework: sizes, initial values,
// times, state input, restart data, output times, dates and the ADI accessors.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <KOR_Time.h>

namespace HYGRION_MODEL {

// Answers the solver framework's queries from members and project settings, takes in its state
// vector and packs the output integrals for a restart. Simulation time counts from 0; the
// interval's start offset is added only for dates and output grids. The three serialization
// methods must walk m_outputFileData in the same order, or restored values land in the wrong
// output.
unsigned int ModelImpl::n() const {
	return m_n;
}


const double * ModelImpl::y0() const {
	return m_y0.data();
}


double ModelImpl::t0() const {
	return 0;
}


double ModelImpl::dt0() const {
	return m_project.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_INITIAL_TIME_STEP].value;
}


double ModelImpl::tEnd() const {
	return m_project.m_init.simulationDuration();
}


double ModelImpl::t() const {
	return m_t;
}


// The model is its own scheduler: the caller gets this object, not a new one to delete.
STEPRA::OutputScheduler * ModelImpl::outputScheduler() {
	return this;
}


STEPRA::ModelInterface::CalculationResult ModelImpl::setY(const double * y) {
	// The copy is capped at the size of m_yNew so that it can't write past the buffer; nothing is
	// evaluated here.
	std::memcpy(m_yNew.data(), y, sizeof(double) * std::min<std::size_t>(m_n, m_yNew.size()));
	m_yChanged = true;
	return CalculationSuccess;
}


std::string ModelImpl::simTime2DateTimeString(double t) const {
	const HYGRION::Init & init = m_project.m_init;
	return KOR::Time(init.m_intPara[HYGRION::Init::SIP_START_YEAR].value,
					 t + init.m_interval.m_para[HYGRION::Interval::P_START].value).toShortDateFormat();
}


std::size_t ModelImpl::serializationSize() const {
	std::size_t n = 0;
	for (const OutputFileData & d : m_outputFileData)
		n += d.m_integral.size();
	return n * sizeof(double);
}


void ModelImpl::serialize(void *& dataPtr) const {
	char * data = static_cast<char *>(dataPtr);
	for (const OutputFileData & d : m_outputFileData) {
		const std::size_t bytes = d.m_integral.size() * sizeof(double);
		// An empty vector may return a null data(), which memcpy must not be given even for zero
		// bytes.
		if (bytes == 0)
			continue;
		std::memcpy(data, d.m_integral.data(), bytes);
		data += bytes;
	}
}


// The buffer carries no lengths, so each m_integral must already have the size it had when
// written.
void ModelImpl::deserialize(void *& dataPtr) {
	const char * data = static_cast<const char *>(dataPtr);
	for (OutputFileData & d : m_outputFileData) {
		const std::size_t bytes = d.m_integral.size() * sizeof(double);
		if (bytes == 0)
			continue;
		std::memcpy(d.m_integral.data(), data, bytes);
		data += bytes;
		// a Mean output continues from the restored integral, not from 0
		if (d.m_integralAtLastOutput.size() == d.m_integral.size())
			std::copy(d.m_integral.begin(), d.m_integral.end(), d.m_integralAtLastOutput.begin());
	}
}


double ModelImpl::nextOutputTime(double t) {
	const double start = m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START].value;
	double next = std::numeric_limits<double>::max();
	// Grids work in time including the start offset. With a start of 3600 and t = 0 they are asked
	// at 3600; an answer of 7200 is returned as 3600.
	for (const HYGRION::OutputGrid & grid : m_project.m_outputs.m_grids)
		next = std::min(next, grid.computeNextOutputTime(t + start));
	return next - start;
}


unsigned int ModelImpl::nElements() const {
	return m_nElements;
}


unsigned int ModelImpl::nEquations() const {
	return m_nEquations;
}


void ModelImpl::setActiveFluxDirection(FluxDirection direction) {
	m_activeFluxDirection = direction;
}


STEPRA::ModelInterfaceADI::FluxDirection ModelImpl::activeFluxDirection() const {
	return m_activeFluxDirection;
}


const unsigned int * ModelImpl::indicesZ() {
	return nullptr;
}

} // namespace HYGRION_MODEL
