/*
 * Matches a sensor's name prefix to an index into the project's output definitions, then uses such
 * an index to refresh and read the model's current output values; both steps need
 * ModelImpl::m_self to be set.
 */
#include "HM_SensorOutput.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

int SensorOutput::find(const std::string & prefix, const char * user, const char * functionId) {
	const std::vector<HYGRION::OutputFile> & definitions = ModelImpl::m_self->m_project.m_outputs.m_outputDefinitions;
	for (std::size_t i = 0; i < definitions.size(); ++i) {
		// A name shorter than the prefix never matches, but a longer one does: "T1" also finds
		// "T10" if that is defined first.
		if (definitions[i].m_name.compare(0, prefix.size(), prefix) != 0)
			continue;
		if (definitions[i].m_quantity != "Temperature")
			throw KOR::Exception(KOR::FormatString("Output file definition with name '%1' (reference from %2) must be a "
												   "'Temperature'.").arg(prefix).arg(user), functionId);
		return static_cast<int>(i);
	}
	throw KOR::Exception(KOR::FormatString("Missing output file definition with name '%1'").arg(prefix), functionId);
}


bool SensorOutput::value(int index, double & value) {
	ModelImpl & model = *ModelImpl::m_self;
	if (index < 0 || static_cast<std::size_t>(index) >= model.m_outputFileData.size())
		return false;
	ModelImpl::OutputFileData & data = model.m_outputFileData[static_cast<std::size_t>(index)];
	if (data.m_resFile == nullptr)
		return false;
	// The result is left in the model's shared m_currentOutputValues, so it must be read before
	// another output is updated.
	if (!model.updateOutputDataForWriting(*data.m_resFile, data, index, false))
		return false;
	if (model.m_currentOutputValues.m_data.empty())
		return false;
	value = model.m_currentOutputValues.m_data[0];
	return true;
}

} // namespace HYGRION_MODEL
